# KELVO_PRECOMPILED_HEADERS (scripts/bootstrap test's trees) compiles the Qt,
# GoogleTest and standard headers that most sources include once per group of
# targets instead of once per source: parsing them is most of a source's compile
# time. A group shares one header, built by its first target with the flags all
# of them have (the same -O level and -fPIC: gcc refuses one made with other
# flags, and -Winvalid-pch makes that an error). Third-party headers go in, and
# the one header every test has in front anyway: a change to any other project
# header rebuilds exactly what includes it, as without.
#
# A source compiled this way sees these headers even where it forgets to include
# them; scripts/check-tidy parses every source without them, so a missing
# include still fails the run.
option(KELVO_PRECOMPILED_HEADERS "Precompile the Qt, GoogleTest and standard headers" OFF)

set(KELVO_PCH_STANDARD <algorithm> <functional> <memory> <string> <vector>)
# Qt Core only (platform/core, shell/core).
set(KELVO_PCH_QT_CORE ${KELVO_PCH_STANDARD} <QDir> <QFile> <QFileInfo> <QString> <QStringList>)
# The widget libraries.
set(KELVO_PCH_QT_WIDGETS ${KELVO_PCH_QT_CORE} <QAction> <QApplication> <QDialog> <QLabel>
  <QLineEdit> <QMenu> <QObject> <QPushButton> <QTimer> <QToolButton> <QWidget>)
# The tests of widgets, with the printers of Qt's values that kelvo_add_test puts
# in front of every test source (it must come first, as a precompiled header must;
# named by the include path, so that the header holds no absolute path).
set(KELVO_PCH_QT_TESTS ${KELVO_PCH_QT_WIDGETS} <QTemporaryDir> <QTest> <gtest/gtest.h>
  <qt_printers.h>)

# kelvo_precompile_headers(<group> <headers variable> <targets>...)
# The group's first target builds the headers; every later one, here or in a
# later call for the same group, reuses them.
function(kelvo_precompile_headers group headers)
  if(NOT KELVO_PRECOMPILED_HEADERS)
    return()
  endif()
  foreach(target IN LISTS ARGN)
    get_property(first GLOBAL PROPERTY KELVO_PCH_GROUP_${group})
    if(first)
      target_precompile_headers(${target} REUSE_FROM ${first})
    else()
      set_property(GLOBAL PROPERTY KELVO_PCH_GROUP_${group} ${target})
      target_precompile_headers(${target} PRIVATE ${${headers}})
    endif()
  endforeach()
endfunction()
