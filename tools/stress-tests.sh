#!/usr/bin/env bash
# Runs one preset's whole test suite several times, as a fresh clone would
# meet it and harder: no ctest cost data (so no order learnt from earlier
# runs), the tests in a random order, and 4 x the cores side by side. A test
# that shares a file, a folder, a display or a wine server with another, or
# depends on another's order, fails here sooner or later.
#   tools/stress-tests.sh PRESET [RUNS [JOBS]]
# RUNS defaults to 5, JOBS to 4 x nproc. The preset is built first (as
# test.sh builds it). Each run's log is kept in build/<preset>/stress/; the
# script ends with "N passed, N failed" (runs) and fails if any run failed.
set -Eeuo pipefail
cd "$(dirname "$0")/.."
preset=${1:?usage: tools/stress-tests.sh PRESET [RUNS [JOBS]]}
runs=${2:-5}
jobs=${3:-$((4 * $(nproc)))}
build=build/$preset

cmake --preset "$preset" >/dev/null
cmake --build --preset "$preset" -j "$(nproc)" >/dev/null
logs=$build/stress
mkdir -p "$logs"
passed=0 failed=0
for run in $(seq "$runs"); do
  rm -f "$build"/Testing/Temporary/CTestCostData.txt "$build"/Testing/Temporary/LastTestsFailed*.log
  log=$logs/run-$run.log
  start=$SECONDS
  if ctest --preset "$preset" -j "$jobs" --schedule-random >"$log" 2>&1; then
    passed=$((passed + 1))
    printf 'run %d of %d (%s, -j %d): passed in %d s\n' "$run" "$runs" "$preset" "$jobs" $((SECONDS - start))
  else
    failed=$((failed + 1))
    printf 'run %d of %d (%s, -j %d): FAILED in %d s (%s)\n' "$run" "$runs" "$preset" "$jobs" \
      $((SECONDS - start)) "$log"
    sed -n '/^The following tests FAILED:/,$p' "$log"
  fi
done
printf 'runs of the %s suite at -j %d:\n' "$preset" "$jobs"
printf 'stress: %d passed, %d failed\n' "$passed" "$failed"
[ "$failed" -eq 0 ]
