# A Windows build's programs and tests run under wine (ctest's cross-compiling
# emulator), through build/<preset>/wine-run: a prefix of the build's own, so
# nothing depends on $HOME, and wine's own messages off. The prefix is made
# once, when the build starts: creating it takes most of a minute, which the
# first test would otherwise spend and time out in.
find_program(VXCF_WINE NAMES wine wine64 REQUIRED)
set(VXCF_WINE_PREFIX ${CMAKE_BINARY_DIR}/wine-prefix)
set(VXCF_WINE_RUN ${CMAKE_BINARY_DIR}/wine-run)
# mscoree and mshtml off: no offer to install .NET or a browser engine.
file(CONFIGURE OUTPUT ${VXCF_WINE_RUN} @ONLY CONTENT [=[#!/bin/bash
# Runs a Windows program of this build under wine, in the build's own prefix.
export WINEPREFIX='@VXCF_WINE_PREFIX@' WINEDEBUG=-all WINEDLLOVERRIDES='mscoree,mshtml='
# GoogleTest lists its tests with CR LF line ends, which ctest's discovery
# would keep in the test names; all else passes unchanged.
if [[ " $* " == *" --gtest_list_tests "* ]]; then
  set -o pipefail
  '@VXCF_WINE@' "$@" | tr -d '\r'
  exit
fi
exec '@VXCF_WINE@' "$@"
]=])
file(CHMOD ${VXCF_WINE_RUN} FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ
     GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
if(NOT CMAKE_CROSSCOMPILING_EMULATOR)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${VXCF_WINE_RUN})
endif()
# The tests are listed when ctest runs, not by the build, which thus needs
# no wine of its own.
set(CMAKE_GTEST_DISCOVER_TESTS_DISCOVERY_MODE PRE_TEST)

add_custom_command(OUTPUT ${VXCF_WINE_PREFIX}/system.reg
  COMMAND ${VXCF_WINE_RUN} wineboot --init
  COMMENT "Creating the wine prefix for the tests (once; about a minute)"
  VERBATIM)
add_custom_target(wine_prefix ALL DEPENDS ${VXCF_WINE_PREFIX}/system.reg)
