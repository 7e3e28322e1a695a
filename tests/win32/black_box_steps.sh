#!/bin/bash
# The three steps through the system's own dialogs, from outside the
# program (window_user), on the sample; the file written must be the golden
# one, and the program must end with status 0 when its window is closed.
#   black_box_steps.sh WINE_RUN PROGRAM USER CAPTION SAMPLE GOLDEN FORMAT WORK_DIR
set -u
if [ -z "${DISPLAY:-}" ] && [ -z "${VXCF_ON_XVFB:-}" ]; then
  VXCF_ON_XVFB=1 exec xvfb-run -a -s '-screen 0 1280x1024x24' "$0" "$@"
fi
wine_run=$1 program=$2 user=$3 caption=$4 sample=$5 golden=$6 format=$7 work=$8
rm -rf "$work" && mkdir -p "$work" && cp "$sample" "$work/sample.xcf"
windows() { "$wine_run" winepath -w "$1" | tr -d '\r'; }
"$wine_run" "$program" &
pid=$!
"$wine_run" "$user" "$caption" "$(windows "$work/sample.xcf")" "$(windows "$work/out.txt")" "$format"
steps=$?
for _ in $(seq 300); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
if kill -0 "$pid" 2>/dev/null; then
  echo "the program did not end when its window was closed"
  kill "$pid"
  exit 1
fi
wait "$pid"
status=$?
[ "$steps" -eq 0 ] || exit 1
[ "$status" -eq 0 ] || { echo "the program ended with status $status"; exit 1; }
cmp "$work/out.txt" "$golden" || { echo "the file written is not the golden one"; exit 1; }
echo "the three steps wrote the golden file"
