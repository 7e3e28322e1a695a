#!/usr/bin/env bash
# Whole-process comparison on a calibration file of 65,536 lines:
# `vorlantxcf-cli -f Arta` (reads, verifies the checksum, converts, writes)
# against an awk one-liner that only reshapes the same rows, then the peak
# memory of both. Needs python3, hyperfine and /usr/bin/time (Debian packages
# python3, hyperfine and time).
#   bench/compare.sh            # builds the release preset if needed
#   CLI=path/to/vorlantxcf-cli bench/compare.sh
set -euo pipefail
cd "$(dirname "$0")/.."

for tool in python3 hyperfine /usr/bin/time; do
  command -v "$tool" >/dev/null || { echo "compare.sh: $tool is missing (apt-get install python3 hyperfine time)" >&2; exit 1; }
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

hyperfine -N --warmup 20 --runs 400 \
  -n vorlantxcf-cli "$CLI -f Arta $big" \
  -n awk "awk -F; '$awk_prog' $big"

for name in vorlantxcf-cli awk; do
  if [ "$name" = awk ]; then cmd=(awk -F';' "$awk_prog" "$big"); else cmd=("$CLI" -f Arta "$big"); fi
  peak=$(/usr/bin/time -v "${cmd[@]}" 2>&1 >/dev/null | sed -n 's/.*Maximum resident set size (kbytes): //p')
  echo "peak memory of $name: $peak kB"
done
