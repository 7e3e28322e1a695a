# Shared steps of run.sh and test.sh, sourced by both; not run on its own.
# It says what it does as it goes, stops at the first failure with its
# message, installs the missing Debian packages of tools/packages.txt and
# keeps the time of each phase for the closing summary.

set -Eeuo pipefail
# A bare root or an `env -i` shell may lack these; everything below needs them.
export PATH="${PATH:-/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin}"
if [ -z "${HOME:-}" ]; then
  HOME=$(getent passwd "$(id -u)" | cut -d: -f6)
  export HOME="${HOME:-/root}"
fi
export LC_ALL=C.UTF-8

VXCF_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$VXCF_ROOT"

trap 'status=$?; printf "\n%s: stopped, this step failed (status %d): %s\n" "${0##*/}" "$status" "$BASH_COMMAND" >&2; exit "$status"' ERR

_phase_names=()
_phase_secs=()
_phase_name=""
_phase_start=0

# phase NAME: closes the running phase and starts the next one.
phase() {
  local now=$SECONDS
  if [ -n "$_phase_name" ]; then
    _phase_names+=("$_phase_name")
    _phase_secs+=($((now - _phase_start)))
  fi
  _phase_name="$1"
  _phase_start=$now
  [ -n "$1" ] && printf '\n==> %s\n' "$1"
  return 0
}

# Prints "==> Times: packages 12 s, build (dev) 300 s, ..." for the phases so far.
phase_times() {
  phase ""
  local i out=""
  for i in "${!_phase_names[@]}"; do
    out+="${out:+, }${_phase_names[$i]} ${_phase_secs[$i]} s"
  done
  printf '\n==> Times: %s\n' "$out"
}

die() { printf '%s: %s\n' "${0##*/}" "$*" >&2; exit 1; }

# package_list PART: the package names of tools/packages.txt, comments and
# blank lines left out, and those marked unless-command=NAME where the command
# NAME exists. PART "run" gives the [run] part alone (what the programs need),
# "all" both parts (with the test, check and release tools of [test]).
package_list() {
  local part="${1:-all}" line name cond section=run
  while IFS= read -r line || [ -n "$line" ]; do
    line="${line%%#*}"
    read -r name cond _ <<< "$line" || true
    [ -n "$name" ] || continue
    case "$name" in
      \[run\]) section=run; continue ;;
      \[test\]) section=test; continue ;;
      \[*) die "tools/packages.txt: unknown part $name (the parts are [run] and [test])" ;;
    esac
    [ "$part" = all ] || [ "$section" = "$part" ] || continue
    case "$cond" in
      unless-command=*) command -v "${cond#unless-command=}" >/dev/null && continue ;;
    esac
    printf '%s\n' "$name"
  done < "$VXCF_ROOT/tools/packages.txt"
}

# install_packages PART: installs the missing packages of package_list PART.
install_packages() {
  local part="${1:-all}"
  phase "packages"
  command -v dpkg-query >/dev/null && command -v apt-get >/dev/null ||
    die "this needs a Debian 12 system (dpkg and apt-get were not found)"
  local p missing=()
  while IFS= read -r p; do
    [ "$(dpkg-query -W -f='${db:Status-Abbrev}' "$p" 2>/dev/null || true)" = "ii " ] || missing+=("$p")
  done < <(package_list "$part")
  if [ ${#missing[@]} -eq 0 ]; then
    echo "All packages of tools/packages.txt ($part) are installed."
    return 0
  fi
  echo "Missing Debian packages: ${missing[*]}"
  local sudo=()
  if [ "$(id -u)" -ne 0 ]; then
    command -v sudo >/dev/null || die "these Debian packages are missing and sudo is not available:
  ${missing[*]}
Install them as root, then run ${0##*/} again:
  apt-get update && apt-get install --no-install-recommends ${missing[*]}"
    sudo=(sudo)
  fi
  echo "Installing them: ${sudo[*]}${sudo:+ }apt-get install --no-install-recommends"
  "${sudo[@]}" apt-get update
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive \
    apt-get install -y --no-install-recommends "${missing[@]}"
}

JOBS=$(nproc 2>/dev/null || echo 2)

# build_preset NAME: configure and build one CMake preset.
build_preset() {
  phase "build ($1)"
  cmake --preset "$1"
  cmake --build --preset "$1" -j "$JOBS"
}

# test_preset NAME: run that preset's tests through ctest.
test_preset() {
  phase "tests ($1)"
  ctest --preset "$1" -j "$JOBS" --schedule-random
}
