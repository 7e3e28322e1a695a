#!/bin/bash
# The three steps through the system's own dialogs, from outside the
# program (window_user, under black_box.sh), on the sample: the file written
# must be the golden one. Works in a new folder under WORK_BASE, removed when
# the steps pass.
#   black_box_steps.sh WINE_RUN PROGRAM USER CAPTION SAMPLE GOLDEN FORMAT WORK_BASE
set -u
wine_run=$1 program=$2 user=$3 caption=$4 sample=$5 golden=$6 format=$7 base=$8
mkdir -p "$base" && work=$(mktemp -d "$base/steps.XXXXXX") || exit 1
cp "$sample" "$work/sample.xcf"
windows() { "$wine_run" winepath -w "$1" | tr -d '\r'; }
"$(dirname "$0")/black_box.sh" "$wine_run" "$program" "$user" "$caption" \
  "$(windows "$work/sample.xcf")" "$(windows "$work/out.txt")" "$format" || exit 1
cmp "$work/out.txt" "$golden" || { echo "the file written is not the golden one (see $work)"; exit 1; }
rm -rf "$work"
echo "the three steps wrote the golden file"
