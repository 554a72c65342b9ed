# Run by `cmake --install`: the command links and the desktop entry, which
# name the installed program by its absolute path under the install prefix.
# KELVO_DATA_DIR is set by the install rules before this script runs.
set(root "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}")
set(program "${CMAKE_INSTALL_PREFIX}/lib/kelvo98/kelvo98")

file(MAKE_DIRECTORY "${root}/bin")
message(STATUS "Installing: ${root}/bin/kelvo98 -> ../lib/kelvo98/kelvo98")
file(CREATE_LINK "../lib/kelvo98/kelvo98" "${root}/bin/kelvo98" SYMBOLIC)
if(EXISTS "${root}/lib/kelvo98/kelvo98-spell")
  message(STATUS "Installing: ${root}/bin/kelvo98-spell -> ../lib/kelvo98/kelvo98-spell")
  file(CREATE_LINK "../lib/kelvo98/kelvo98-spell" "${root}/bin/kelvo98-spell" SYMBOLIC)
  list(APPEND CMAKE_INSTALL_MANIFEST_FILES "${CMAKE_INSTALL_PREFIX}/bin/kelvo98-spell")
endif()

# Exec is quoted, with the characters that are special inside the quotes
# escaped, and then escaped once more for the desktop file's string syntax.
set(quoted "${CMAKE_INSTALL_PREFIX}/bin/kelvo98")
string(REPLACE "\\" "\\\\\\\\" quoted "${quoted}")
foreach(special "\"" "`" "$")
  string(REPLACE "${special}" "\\\\${special}" quoted "${quoted}")
endforeach()
set(KELVO_EXEC "\"${quoted}\"")
set(KELVO_TRYEXEC "${program}")
string(REPLACE "\\" "\\\\" KELVO_TRYEXEC "${KELVO_TRYEXEC}")
set(desktop "${root}/share/applications/kelvo98.desktop")
message(STATUS "Installing: ${desktop}")
configure_file("${KELVO_DATA_DIR}/kelvo98.desktop.in" "${desktop}" @ONLY)

list(APPEND CMAKE_INSTALL_MANIFEST_FILES "${CMAKE_INSTALL_PREFIX}/bin/kelvo98"
     "${CMAKE_INSTALL_PREFIX}/share/applications/kelvo98.desktop")
