#!/bin/bash
# Runs a command of the window's tests on a display of its own, in the wine
# prefix of the window's tests, whose server lives exactly as long as the
# command:
#   on_display.sh WINE_SERVER PREFIX COMMAND [ARGUMENTS...]
# WINE_SERVER is the build's wine-server script, PREFIX the prefix for it and
# for wine-run (VXCF_WINE_PREFIX). The display is a new Xvfb, which picks a
# free number itself (-displayfd), so two of them never meet; where a display
# is set already (a developer's desktop), the command runs there.
#
# Wine's server for PREFIX, with the programs it keeps (the desktop, the
# services), is ended before the display goes: a display torn down under
# them ends them with "X connection broken" halfway, and the next test
# would meet that server's remains. The tests of one prefix run one at a time
# (RUN_SERIAL): its server is always the command's own.
set -u
wine_server=$1 prefix=$2
shift 2
export VXCF_WINE_PREFIX=$prefix

xvfb=""
work=$(mktemp -d "${TMPDIR:-/tmp}/vxcf-display.XXXXXX") || exit 1
finish() {
  if [ -n "$xvfb" ]; then
    kill "$xvfb" 2>/dev/null
    wait "$xvfb" 2>/dev/null
  fi
  rm -rf "$work"
}
trap finish EXIT

if [ -z "${DISPLAY:-}" ]; then
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
  xvfb=$!
  # The number is written once the display takes connections.
  for _ in $(seq 200); do
    [ -s "$work/display" ] && break
    kill -0 "$xvfb" 2>/dev/null || { echo "Xvfb did not start:"; cat "$work/xvfb.log"; exit 1; }
    sleep 0.05
  done
  [ -s "$work/display" ] || { echo "Xvfb gave no display number within 10 s"; exit 1; }
  export DISPLAY=":$(head -n 1 "$work/display")"
fi

"$wine_server" start || exit 1
"$@"
status=$?
"$wine_server" stop
exit "$status"
