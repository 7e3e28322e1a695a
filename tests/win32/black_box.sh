#!/bin/bash
# The window started as a user starts it, and a tool working it from outside
# the program (finding it by its caption, closing it at the end); the program
# must then end by itself with status 0. Runs on the display on_display.sh
# gives it.
#   black_box.sh WINE_RUN PROGRAM TOOL [ARGUMENTS...]
set -u
wine_run=$1 program=$2
shift 2
"$wine_run" "$program" &
pid=$!
"$wine_run" "$@"
worked=$?
for _ in $(seq 300); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
if kill -0 "$pid" 2>/dev/null; then
  echo "the program did not end when its window was closed"
  kill "$pid"
  exit 1
fi
wait "$pid"
status=$?
[ "$status" -eq 0 ] || echo "the program ended with status $status"
[ "$worked" -eq 0 ] && [ "$status" -eq 0 ]
