# KELVO_UNITY_BUILD (scripts/bootstrap test's clang trees) compiles each target's
# sources in batches of KELVO_UNITY_BATCH, one object per batch: the headers, the
# inline functions and the templates that the sources of a batch share are parsed
# and generated once instead of once per source. CMake's own UNITY_BUILD is not used:
# it includes the sources by their absolute paths, so that no clone in another
# folder could share a single object through the compiler cache; these batches
# include them by their paths from the batch's own folder, the same in every clone.
#
# A batch hides a missing include that an earlier source of it supplies; the gcc
# tree compiles every source alone, and scripts/check-tidy reads it so, which still
# fails the run. Two sources of one target may not define the same name in an
# anonymous namespace. A source that cannot share a batch is given
# SKIP_UNITY_BUILD_INCLUSION and compiled alone, as one that includes its own moc
# output is.
include(${CMAKE_CURRENT_LIST_DIR}/KelvoEachTarget.cmake)

option(KELVO_UNITY_BUILD "Compile each target's sources in batches" OFF)
set(KELVO_UNITY_BATCH 8 CACHE STRING "Sources in one batch of KELVO_UNITY_BUILD")

function(kelvo_unity_batches target folder)
  get_target_property(sources ${target} SOURCES)
  get_target_property(object_folder ${target} BINARY_DIR)
  set(object_folder ${object_folder}/${target}_batches)
  set(batched "")
  foreach(source IN LISTS sources)
    cmake_path(ABSOLUTE_PATH source BASE_DIRECTORY ${folder} NORMALIZE)
    get_source_file_property(alone ${source} DIRECTORY ${folder} SKIP_UNITY_BUILD_INCLUSION)
    # The project's own sources: not those that the build generates.
    cmake_path(IS_PREFIX PROJECT_SOURCE_DIR ${source} in_checkout)
    cmake_path(IS_PREFIX PROJECT_BINARY_DIR ${source} generated)
    if(source MATCHES "\\.cpp$" AND in_checkout AND NOT generated AND NOT alone)
      # moc's output for a class in the source itself must be included by that source.
      file(STRINGS ${source} own_moc REGEX "^#include \".*\\.moc\"")
      if(NOT own_moc)
        list(APPEND batched ${source})
      endif()
    endif()
  endforeach()
  if(NOT batched)
    return()
  endif()
  set(number 0)
  set(content "")
  set(in_batch 0)
  foreach(source IN LISTS batched)
    cmake_path(RELATIVE_PATH source BASE_DIRECTORY ${object_folder} OUTPUT_VARIABLE relative)
    string(APPEND content "#include \"${relative}\"\n")
    math(EXPR in_batch "${in_batch} + 1")
    if(in_batch EQUAL KELVO_UNITY_BATCH)
      kelvo_unity_write(${target} ${folder} ${object_folder}/${number}.cpp "${content}")
      math(EXPR number "${number} + 1")
      set(content "")
      set(in_batch 0)
    endif()
  endforeach()
  if(in_batch GREATER 0)
    kelvo_unity_write(${target} ${folder} ${object_folder}/${number}.cpp "${content}")
  endif()
  # Still sources of the target (moc looks beside them for their headers), but
  # compiled only through their batches. The property holds in the whole folder: a
  # source of two targets there is in a batch of each, one that is alone in its
  # target too, so that none of them loses it.
  set_source_files_properties(${batched} DIRECTORY ${folder} PROPERTIES HEADER_FILE_ONLY ON)
endfunction()

function(kelvo_unity_write target folder file content)
  # Written only when it changes, so that a new configure rebuilds nothing.
  file(CONFIGURE OUTPUT ${file} CONTENT "${content}" @ONLY)
  target_sources(${target} PRIVATE ${file})
  set_source_files_properties(${file} DIRECTORY ${folder} PROPERTIES SKIP_AUTOGEN ON)
endfunction()

if(KELVO_UNITY_BUILD)
  kelvo_each_target(${PROJECT_SOURCE_DIR} kelvo_unity_batches)
endif()
