# moc runs only for the targets that have a class for it. With AUTOMOC on, every
# target gets a moc step and a generated source to compile, which for most is
# empty yet still loads the precompiled headers (about a second each in the gcc
# tree). A target keeps AUTOMOC when any file that AUTOMOC itself would read (its
# listed sources and headers, and the header beside each source) has one of moc's
# macros, or when a source includes moc's output by name.
include(${CMAKE_CURRENT_LIST_DIR}/KelvoEachTarget.cmake)

function(kelvo_moc_where_needed target folder)
  get_target_property(automoc ${target} AUTOMOC)
  if(NOT automoc)
    return()
  endif()
  get_target_property(sources ${target} SOURCES)
  set(files "")
  foreach(source IN LISTS sources)
    cmake_path(ABSOLUTE_PATH source BASE_DIRECTORY ${folder} NORMALIZE)
    list(APPEND files ${source})
    cmake_path(REMOVE_EXTENSION source LAST_ONLY OUTPUT_VARIABLE base)
    list(APPEND files ${base}.h ${base}_p.h)
  endforeach()
  foreach(file IN LISTS files)
    if(EXISTS ${file} AND NOT IS_DIRECTORY ${file})
      file(STRINGS ${file} uses REGEX "Q_OBJECT|Q_GADGET|Q_NAMESPACE|#include \"(moc_.*|.*\\.moc)\"")
      if(uses)
        return()
      endif()
    endif()
  endforeach()
  set_target_properties(${target} PROPERTIES AUTOMOC OFF)
endfunction()

kelvo_each_target(${PROJECT_SOURCE_DIR} kelvo_moc_where_needed)
