#!/usr/bin/env bash
# Whole-process comparison on a calibration file of 65,536 lines, by CPU time
# (user + system), side by side in one run:
#   cat                     copying the file, the floor for any program reading it
#   awk                     a one-liner that only reshapes the same rows
#   vorlantxcf-cli          -f Arta: reads, verifies the checksum, converts
#   vorlantxcf-cli -o       the same, written to a file atomically (with fsync)
# Standard output goes to /dev/null. Then the peak memory of the converter and
# awk. Needs python3 and /usr/bin/time (Debian packages python3 and time).
#   bench/compare.sh            # builds the release preset if needed
#   CLI=path/to/vorlantxcf-cli RUNS=500 bench/compare.sh
set -euo pipefail
cd "$(dirname "$0")/.."

for tool in python3 /usr/bin/time; do
  command -v "$tool" >/dev/null || { echo "compare.sh: $tool is missing (apt-get install python3 time)" >&2; exit 1; }
done

CLI=${CLI:-build/release/cli/vorlantxcf-cli}
if [ ! -x "$CLI" ]; then
  cmake --preset release >/dev/null
  cmake --build build/release -j2 --target vorlantxcf-cli
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
big=$work/big.xcf
python3 tools/make_sample.py --lines 65536 -o "$big"
echo "input: $(wc -l <"$big") lines, $(wc -c <"$big") bytes"

# Every line after the [FRD];; marker becomes "frequency  magnitude" with CR LF.
awk_prog='f { printf "%s  %s\r\n", $1, $2 } /^\[FRD\];;/ { f = 1 }'

python3 bench/cputime.py --runs "${RUNS:-300}" --warmup 20 \
  "cat=cat $big" \
  "awk=awk -F; '$awk_prog' $big" \
  "vorlantxcf-cli=$CLI -f Arta $big" \
  "vorlantxcf-cli -o=$CLI -f Arta -o $work/out.txt $big"

for name in vorlantxcf-cli awk; do
  if [ "$name" = awk ]; then cmd=(awk -F';' "$awk_prog" "$big"); else cmd=("$CLI" -f Arta "$big"); fi
  peak=$(/usr/bin/time -v "${cmd[@]}" 2>&1 >/dev/null | sed -n 's/.*Maximum resident set size (kbytes): //p')
  echo "peak memory of $name: $peak kB"
done
