#!/bin/bash
# The three steps through the system's own dialogs, from outside the
# program (window_user, under black_box.sh), on the sample: the file written
# must be the golden one.
#   black_box_steps.sh WINE_RUN PROGRAM USER CAPTION SAMPLE GOLDEN FORMAT WORK_DIR
set -u
if [ -z "${DISPLAY:-}" ] && [ -z "${VXCF_ON_XVFB:-}" ]; then
  VXCF_ON_XVFB=1 exec xvfb-run -a -s '-screen 0 1280x1024x24' "$0" "$@"
fi
wine_run=$1 program=$2 user=$3 caption=$4 sample=$5 golden=$6 format=$7 work=$8
rm -rf "$work" && mkdir -p "$work" && cp "$sample" "$work/sample.xcf"
windows() { "$wine_run" winepath -w "$1" | tr -d '\r'; }
"$(dirname "$0")/black_box.sh" "$wine_run" "$program" "$user" "$caption" \
  "$(windows "$work/sample.xcf")" "$(windows "$work/out.txt")" "$format" || exit 1
cmp "$work/out.txt" "$golden" || { echo "the file written is not the golden one"; exit 1; }
echo "the three steps wrote the golden file"
