# A Windows build's programs and tests run under wine (ctest's cross-compiling
# emulator), through build/<preset>/wine-run: a prefix of the build's own, so
# nothing depends on $HOME, and wine's own messages off. The prefixes are made
# once, when the build starts: creating one takes most of a minute, which the
# first test would otherwise spend and time out in.
#
# Two prefixes, each with one wine server at a time that outlives every
# program in it:
#   wine-prefix          the programs without a window (the engine's, the
#                        command line's tests), many side by side. Its server
#                        is started, persistent, before the first of them and
#                        ended after the last (the ctest fixture vxcf_wine).
#                        Left to itself a server ends a few seconds after its
#                        last program, and a program that connects just then
#                        dies with "wine client error: recvmsg".
#   wine-prefix-display  the window's tests, one at a time, each on a display
#                        of its own (tests/win32/on_display.sh), whose server
#                        ends before the display goes.
find_program(VXCF_WINE NAMES wine wine64 REQUIRED)
find_program(VXCF_WINESERVER NAMES wineserver REQUIRED)
set(VXCF_WINE_PREFIX ${CMAKE_BINARY_DIR}/wine-prefix)
set(VXCF_WINE_DISPLAY_PREFIX ${CMAKE_BINARY_DIR}/wine-prefix-display)
set(VXCF_WINE_RUN ${CMAKE_BINARY_DIR}/wine-run)
set(VXCF_WINE_SERVER ${CMAKE_BINARY_DIR}/wine-server)
# mscoree and mshtml off: no offer to install .NET or a browser engine.
file(CONFIGURE OUTPUT ${VXCF_WINE_RUN} @ONLY CONTENT [=[#!/bin/bash
# Runs a Windows program of this build under wine, in the build's own prefix
# (or in VXCF_WINE_PREFIX, where a caller names another).
export WINEPREFIX="${VXCF_WINE_PREFIX:-@VXCF_WINE_PREFIX@}" WINEDEBUG=-all WINEDLLOVERRIDES='mscoree,mshtml='
# GoogleTest lists its tests with CR LF line ends, which ctest's discovery
# would keep in the test names; all else passes unchanged.
if [[ " $* " == *" --gtest_list_tests "* ]]; then
  set -o pipefail
  '@VXCF_WINE@' "$@" | tr -d '\r'
  exit
fi
exec '@VXCF_WINE@' "$@"
]=])
file(CONFIGURE OUTPUT ${VXCF_WINE_SERVER} @ONLY CONTENT [=[#!/bin/bash
# The wine server of this build's prefix (or of VXCF_WINE_PREFIX):
#   wine-server start   waits for a server still ending, then starts one that
#                       stays until it is stopped
#   wine-server stop    ends the server and every program still in it, and
#                       returns once it has gone
set -u
export WINEPREFIX="${VXCF_WINE_PREFIX:-@VXCF_WINE_PREFIX@}" WINEDEBUG=-all
case "${1:-}" in
  start)
    '@VXCF_WINESERVER@' -w
    # The server, and the programs wine keeps beside it (services.exe and
    # those it starts), stay in the background after this: they must not
    # hold the caller's output open, which ctest waits to see closed. So
    # they start here, with no output of their own.
    '@VXCF_WINESERVER@' -p </dev/null >/dev/null 2>&1
    status=$?
    # 2: one is running already, started since the wait: it is kept.
    [ "$status" -eq 0 ] || [ "$status" -eq 2 ] || { echo "wineserver -p failed ($status)"; exit 1; }
    WINEDLLOVERRIDES='mscoree,mshtml=' '@VXCF_WINE@' wineboot </dev/null >/dev/null 2>&1 ||
      { echo "wineboot failed in $WINEPREFIX"; exit 1; } ;;
  stop)
    '@VXCF_WINESERVER@' -k 2>/dev/null
    '@VXCF_WINESERVER@' -w ;;
  *) echo "usage: ${0##*/} start|stop" >&2; exit 2 ;;
esac
]=])
foreach(script ${VXCF_WINE_RUN} ${VXCF_WINE_SERVER})
  file(CHMOD ${script} FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ
       GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
endforeach()
if(NOT CMAKE_CROSSCOMPILING_EMULATOR)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${VXCF_WINE_RUN})
endif()
# The tests are listed when ctest runs, not by the build, which thus needs
# no wine of its own.
set(CMAKE_GTEST_DISCOVER_TESTS_DISCOVERY_MODE PRE_TEST)

set(prefixes ${VXCF_WINE_PREFIX})
if(BUILD_TESTING)
  list(APPEND prefixes ${VXCF_WINE_DISPLAY_PREFIX})
endif()
set(made)
foreach(prefix ${prefixes})
  get_filename_component(name ${prefix} NAME)
  # The server wineboot started has ended when the prefix counts as made.
  add_custom_command(OUTPUT ${prefix}/system.reg
    COMMAND ${CMAKE_COMMAND} -E env VXCF_WINE_PREFIX=${prefix} ${VXCF_WINE_RUN} wineboot --init
    COMMAND ${CMAKE_COMMAND} -E env WINEPREFIX=${prefix} ${VXCF_WINESERVER} -w
    COMMENT "Creating the wine prefix ${name} for the tests (once; about a minute)"
    VERBATIM)
  list(APPEND made ${prefix}/system.reg)
endforeach()
add_custom_target(wine_prefix ALL DEPENDS ${made})

# The server of wine-prefix for the tests that run there: each such test
# names the fixture (PROPERTIES ${VXCF_WINE_FIXTURE}); ctest starts the server
# before the first of them and stops it after the last, whichever are run.
set(VXCF_WINE_FIXTURE FIXTURES_REQUIRED vxcf_wine)
add_test(NAME wine.server_start COMMAND ${VXCF_WINE_SERVER} start)
add_test(NAME wine.server_stop COMMAND ${VXCF_WINE_SERVER} stop)
set_tests_properties(wine.server_start PROPERTIES FIXTURES_SETUP vxcf_wine)
set_tests_properties(wine.server_stop PROPERTIES FIXTURES_CLEANUP vxcf_wine)
