#!/usr/bin/env bash
# Proves that ./test.sh, ./run.sh and tools/release.sh need nothing a bare
# Debian 12 lacks, and that what the release builds installs and runs there.
#
# It makes a fresh Debian 12 root with debootstrap (variant minbase, mirror
# and apt settings taken from this machine's apt sources), puts a clean clone
# of HEAD inside and there, chrooted in private mount and PID namespaces with
# an empty environment and no standard input, runs ./test.sh, then ./run.sh
# under QT_QPA_PLATFORM=offscreen for 15 s (the window run passes when the
# window is still up at the end and nothing it printed is an error), then
# tools/release.sh, which reuses the builds of the two scripts. Then the
# release is built a second time from its own fresh clone, in a folder of
# another name and depth, under another time zone, umask and locale, reusing
# no build (and running no tests): every file of dist/ must be the same
# bytes as the first build's, and diffoscope shows where one is not.
#
# The Windows archive is unpacked and its vorlantxcf-cli.exe converts the
# sample it carries under wine in that same root, where ./test.sh has installed wine and
# its windows build has made a wine prefix: a second root would install wine
# and make a prefix again for nothing. Each wine phase has a prefix of its
# own (a copy of that one), starts its wineserver persistent before the first
# wine program and stops it at the end, so no program meets a server that is
# shutting down; on a virtual display the server has ended before the
# display goes.
# The MSI is installed silently under wine in that root too, in a copy of the
# same prefix: the installed vorlantxcf-cli.exe converts the sample byte for
# byte, the installed window is started from its install folder on a virtual
# display and found by its caption, and after the silent removal no file,
# shortcut or registry entry of it is left in the prefix.
# The .deb is tested in a second bare root, as a user would: apt-get install
# ./vorlantxcf_<version>_amd64.deb, the installed vorlantxcf-cli converts the
# sample the package installs byte for byte as samples/example-arta.txt and draws a --plot
# picture, the installed window runs offscreen for 15 s, the man pages are
# there, and after apt-get purge none of the package's files is left.
# In a third bare root with build-essential and the source package's
# Build-Depends alone (apt-get build-dep), dpkg-buildpackage builds the .deb
# from the source tarball, so Build-Depends lacks nothing (whether it is the
# release's .deb byte for byte is told).
#
# Only the bare root is cached between runs, as a tarball under
# /var/cache/vorlantxcf-clean-room; nothing the project installs is kept.
# Every mount and folder is removed on any exit. Each phase prints its time;
# the last line is the verdict.
#
# Usage (as root): tools/clean-room.sh [--refresh-root]
#   --refresh-root   make the bare root anew instead of taking the cached one
set -Eeuo pipefail

suite=bookworm
cache_dir=/var/cache/vorlantxcf-clean-room
root_max_age_days=30
window_seconds=15

refresh=false
for arg in "$@"; do
  case "$arg" in
    --refresh-root) refresh=true ;;
    -h|--help) sed -n '2,46p' "$0" | sed 's/^# \{0,1\}//'; exit 0 ;;
    *) echo "clean-room: unknown argument $arg (see --help)" >&2; exit 2 ;;
  esac
done

say() { printf '\n[clean-room] %s\n' "$*"; }
verdict_fail() { printf '\nclean-room: FAIL: %s\n' "$*"; exit 1; }

[ "$(id -u)" -eq 0 ] || verdict_fail "run it as root (debootstrap, chroot and namespaces need it)"
repo=$(git -C "$(dirname "$0")/.." rev-parse --show-toplevel)
head=$(git -C "$repo" rev-parse HEAD)
[ -z "$(git -C "$repo" status --porcelain)" ] ||
  say "note: uncommitted changes are not part of the check; it runs on HEAD $head"

for tool in debootstrap unshare chroot; do
  command -v "$tool" >/dev/null || {
    say "installing $tool on this machine"
    apt-get update -q && DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends debootstrap
  }
done

# The Debian mirror of this machine's apt sources (not the security archive).
host_mirror() {
  local f uri
  for f in /etc/apt/sources.list.d/*.sources; do
    [ -f "$f" ] || continue
    while read -r uri; do
      case "$uri" in *security*) ;; *) echo "$uri"; return ;; esac
    done < <(sed -n 's/^URIs:[[:space:]]*//p' "$f" | tr ' ' '\n' | sed '/^$/d')
  done
  for f in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
    [ -f "$f" ] || continue
    uri=$(sed -n "s/^deb[[:space:]]\+\(\[[^]]*\][[:space:]]\+\)\{0,1\}\([^[:space:]]\+\)[[:space:]]\+$suite[[:space:]].*/\2/p" "$f" | head -n 1)
    [ -n "$uri" ] && { echo "$uri"; return; }
  done
  echo http://deb.debian.org/debian
}

work=""
inside_pid=""
cleanup() {
  local status=$?
  set +e
  # Killing the namespace's first process ends the PID namespace with every
  # process in it, and so the mount namespace with its mounts. (unshare
  # itself holds SIGTERM back while it waits for that process.)
  if [ -n "$inside_pid" ]; then
    local first
    first=$(cat "/proc/$inside_pid/task/$inside_pid/children" 2>/dev/null)
    [ -n "$first" ] && kill -KILL $first 2>/dev/null
    wait "$inside_pid" 2>/dev/null
  fi
  if [ -n "$work" ] && [ -d "$work" ]; then
    # The namespaces take their mounts with them; this only catches strays.
    findmnt -rn -o TARGET | grep -F "$work/" | sort -r | while read -r m; do umount -l "$m"; done
    rm -rf --one-file-system "$work"
  fi
  exit "$status"
}
trap cleanup EXIT
trap 'exit 130' INT TERM
work=$(mktemp -d /var/tmp/vorlantxcf-clean-room.XXXXXX)
root="$work/root"
start_all=$SECONDS

# --- Phase: the bare root -------------------------------------------------
t=$SECONDS
mirror=$(host_mirror)
mkdir -p "$cache_dir"
tarball="$cache_dir/debian12-$suite-minbase-$(printf '%s' "$mirror" | md5sum | cut -c1-8).tar"
if [ -f "$tarball" ] && ! $refresh && [ -z "$(find "$tarball" -mtime +"$root_max_age_days")" ]; then
  say "bare root: the cached $tarball"
else
  say "bare root: debootstrap --variant=minbase $suite from $mirror"
  mkdir -p "$work/bare"
  debootstrap --variant=minbase "$suite" "$work/bare" "$mirror" > "$work/debootstrap.log" 2>&1 ||
    { tail -n 30 "$work/debootstrap.log"; verdict_fail "debootstrap did not make the root"; }
  rm -rf "$work/bare/var/cache/apt/archives/"*.deb "$work/bare/var/lib/apt/lists/"* 2>/dev/null || true
  tar -C "$work/bare" -cf "$tarball.tmp" . && mv "$tarball.tmp" "$tarball"
  rm -rf --one-file-system "$work/bare"
fi
# prepare_root DIR: a bare root from the tarball, with this machine's apt
# sources and settings, its name resolution, and the usual container rule
# that package installs start no services.
prepare_root() {
  local dir="$1" f
  mkdir -p "$dir"
  tar -C "$dir" -xf "$tarball"
  rm -f "$dir/etc/apt/sources.list" "$dir/etc/apt/sources.list.d/"*
  for f in /etc/apt/sources.list /etc/apt/sources.list.d/*.list /etc/apt/sources.list.d/*.sources; do
    [ -f "$f" ] && cp "$f" "$dir${f}"
  done
  for f in /etc/apt/apt.conf /etc/apt/apt.conf.d/*; do
    [ -f "$f" ] && grep -q 'Acquire::' "$f" && cp "$f" "$dir${f}"
  done
  cp -L /etc/resolv.conf "$dir/etc/resolv.conf"
  # This machine's own trust anchors and npm settings (a proxy's CA, a
  # registry mirror): they belong to the machine's network, not to the project.
  if [ -d /usr/local/share/ca-certificates ]; then
    mkdir -p "$dir/usr/local/share/ca-certificates"
    cp -r /usr/local/share/ca-certificates/. "$dir/usr/local/share/ca-certificates/"
  fi
  [ -f /root/.npmrc ] && cp /root/.npmrc "$dir/root/.npmrc"
  printf '#!/bin/sh\nexit 101\n' > "$dir/usr/sbin/policy-rc.d"
  chmod 755 "$dir/usr/sbin/policy-rc.d"
}
prepare_root "$root"

# A clean clone of HEAD, as a user would get it.
git clone -q --no-hardlinks "$repo" "$root/src"
git -C "$root/src" checkout -q --detach "$head"
root_secs=$((SECONDS - t))

# run_inside SCRIPT [VAR=value ...]: runs SCRIPT with bash in the root, in new
# mount and PID namespaces, with only the given environment and no stdin.
# The namespace's own set-up: a minimal /dev of its own and sysfs read-only,
# all of which ends with the namespace; then the chroot with an empty
# environment (but the given variables) and no stdin.
ns_setup='
set -e
root="$1"; script="$2"; shift 2
mount -t tmpfs -o mode=755,nosuid dev "$root/dev"
for node in null zero full random urandom tty; do
  touch "$root/dev/$node"
  mount --bind "/dev/$node" "$root/dev/$node"
done
mkdir -p "$root/dev/pts" "$root/dev/shm"
mount -t devpts -o newinstance,ptmxmode=0666 devpts "$root/dev/pts"
ln -s pts/ptmx "$root/dev/ptmx"
mount -t tmpfs -o mode=1777,nosuid,nodev shm "$root/dev/shm"
ln -s /proc/self/fd "$root/dev/fd"
ln -s /proc/self/fd/0 "$root/dev/stdin"
ln -s /proc/self/fd/1 "$root/dev/stdout"
ln -s /proc/self/fd/2 "$root/dev/stderr"
mount -t sysfs -o ro sysfs "$root/sys"
exec chroot "$root" /usr/bin/env -i "$@" /bin/bash -c "$script"
'

# run_inside SCRIPT [VAR=value ...]: runs SCRIPT with bash in the root, in new
# mount and PID namespaces, with only the given environment and no stdin.
run_inside() {
  local script="$1"
  shift
  exec unshare --mount --pid --fork --kill-child --propagation private --mount-proc="$root/proc" -- \
    /bin/bash -c "$ns_setup" ns-setup "$root" "$script" "$@" < /dev/null
}

# run_logged LOG SCRIPT [VAR=value ...]: run_inside in the background, its
# output shown and kept in LOG, so that a signal reaches the trap at once.
run_logged() {
  local log="$1"
  shift
  : > "$log" # there before tail looks for it
  run_inside "$@" > "$log" 2>&1 &
  inside_pid=$!
  tail -n +1 -f --pid="$inside_pid" "$log" &
  local tail_pid=$! status=0
  wait "$inside_pid" || status=$?
  inside_pid=""
  wait "$tail_pid" || true
  return "$status"
}

# --- Phases: packages, builds and tests (./test.sh) -----------------------
say "./test.sh in the bare root"
t=$SECONDS
test_status=0
run_logged "$work/test.log" 'cd /src && ./test.sh' || test_status=$?
test_secs=$((SECONDS - t))
test_times=$(sed -n 's/^==> Times: //p' "$work/test.log" | tail -n 1)

print_times() {
  printf '\n[clean-room] times: root %d s' "$root_secs"
  if [ -n "$test_times" ]; then printf ', %s' "$test_times"; else printf ', ./test.sh %d s' "$test_secs"; fi
  [ -n "${window_secs:-}" ] && printf ', window %d s' "$window_secs"
  [ -n "${release_secs:-}" ] && printf ', release.sh %d s' "$release_secs"
  [ -n "${rebuild_secs:-}" ] && printf ', release.sh again elsewhere %d s' "$rebuild_secs"
  [ -n "${wine_secs:-}" ] && printf ', Windows zip under wine %d s' "$wine_secs"
  [ -n "${msi_secs:-}" ] && printf ', MSI under wine %d s' "$msi_secs"
  [ -n "${install_secs:-}" ] && printf ', .deb in a second root %d s' "$install_secs"
  [ -n "${builddeps_secs:-}" ] && printf ', source package in a third root %d s' "$builddeps_secs"
  printf ' (whole check %d s)\n' "$((SECONDS - start_all))"
}
if [ "$test_status" -ne 0 ]; then
  print_times
  verdict_fail "./test.sh ended with status $test_status on a bare Debian 12 root"
fi

# --- Phase: the window (./run.sh) ------------------------------------------
say "./run.sh in the bare root, QT_QPA_PLATFORM=offscreen, ${window_seconds} s"
t=$SECONDS
window_status=0
run_logged "$work/window.log" "
cd /src
./run.sh > /tmp/window.log 2>&1 &
pid=\$!
until grep -q '^==> Starting the window' /tmp/window.log; do
  if ! kill -0 \$pid 2>/dev/null; then
    cat /tmp/window.log; echo 'WINDOW: run.sh ended before it started the window'; exit 1
  fi
  sleep 1
done
sleep $window_seconds
up=yes
kill -0 \$pid 2>/dev/null || up=no
[ \$up = yes ] && kill \$pid
wait \$pid
status=\$?
cat /tmp/window.log
if [ \$up = no ]; then echo \"WINDOW: the window was gone before ${window_seconds} s (status \$status)\"; exit 1; fi
errors=\$(sed -n '/^==> Starting the window/,\$p' /tmp/window.log |
  grep -i -E 'error|fatal|critical|abort|segmentation|cannot|could not|failed' || true)
if [ -n \"\$errors\" ]; then echo 'WINDOW: the window printed errors:'; echo \"\$errors\"; exit 1; fi
echo 'WINDOW: up after ${window_seconds} s, no errors printed'
" QT_QPA_PLATFORM=offscreen || window_status=$?
window_secs=$((SECONDS - t))
[ "$window_status" -eq 0 ] || print_times
[ "$window_status" -eq 0 ] || verdict_fail "the window did not run cleanly from ./run.sh ($(grep '^WINDOW:' "$work/window.log" | tail -n 1))"

# --- Phase: the release (tools/release.sh) ---------------------------------
say "tools/release.sh in the same root (the builds of ./test.sh and ./run.sh reused)"
t=$SECONDS
release_status=0
run_logged "$work/release.log" 'cd /src && tools/release.sh' || release_status=$?
release_secs=$((SECONDS - t))
if [ "$release_status" -ne 0 ]; then
  print_times
  verdict_fail "tools/release.sh ended with status $release_status ($(grep '^release: FAIL' "$work/release.log" | tail -n 1))"
fi

# --- Phase: the release again, elsewhere, compared byte for byte -----------
say "tools/release.sh again: a fresh clone in another folder, another time zone, umask and locale"
t=$SECONDS
rebuild_status=0
run_logged "$work/rebuild.log" '
set -e
again=/var/tmp/release-again/of/vorlantxcf
rm -rf /var/tmp/release-again
mkdir -p "${again%/*}"
umask 077
git clone -q /src "$again"
cd "$again"
git checkout -q --detach "$HEAD_COMMIT"
TZ=CHAST-12:45 LANG=de_DE.UTF-8 tools/release.sh # a zone of its own (POSIX form: no tzdata needed)
cd dist
diff <(ls /src/dist) <(ls) || { echo "AGAIN: the second build wrote other files (lines marked > are its own)"; exit 1; }
same=yes
for f in *; do
  if ! cmp -s "$f" "/src/dist/$f"; then
    same=no
    echo "AGAIN: $f differs from the first build; diffoscope (head):"
    diffoscope --text - --max-report-size 200000 "/src/dist/$f" "$f" | head -n 150 || true
  fi
done
[ "$same" = yes ] || { echo "AGAIN: the second build is not the same bytes"; exit 1; }
echo "AGAIN: every file of dist/ the same bytes in both builds:"
cat SHA256SUMS
' HEAD_COMMIT="$head" || rebuild_status=$?
rebuild_secs=$((SECONDS - t))
if [ "$rebuild_status" -ne 0 ]; then
  print_times
  verdict_fail "the release does not rebuild to the same bytes ($(grep '^AGAIN:\|^release: FAIL' "$work/rebuild.log" | tail -n 1))"
fi

# --- Phase: the Windows archive under wine, in the same root ----------------
say "the Windows zip: vorlantxcf-cli.exe under wine on the sample"
t=$SECONDS
wine_status=0
run_logged "$work/wine.log" '
set -e
rm -rf /tmp/win && mkdir /tmp/win && cd /tmp/win
unzip -q /src/dist/vorlantxcf-*-windows-x64.zip
# A copy of the prefix that the windows build of ./test.sh made saves the
# minute a new one takes; a new one otherwise.
export WINEPREFIX=/tmp/zip-prefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
rm -rf "$WINEPREFIX"
if [ -f /src/build/windows/wine-prefix/system.reg ]; then
  cp -a /src/build/windows/wine-prefix "$WINEPREFIX"
else
  mkdir -p "$WINEPREFIX"
fi
# The server, and the services wine keeps beside it, start here with no
# output of their own: they stay until the end and must not hold open the
# output of a command whose end is awaited. wineboot makes a missing prefix.
wineserver -p </dev/null >/dev/null 2>&1
trap "wineserver -k 2>/dev/null; wineserver -w" EXIT
wineboot </dev/null >/dev/null 2>&1
wine ./vorlantxcf-cli.exe -f Arta -o example-arta.txt example.xcf
cmp example-arta.txt /src/samples/example-arta.txt
echo "WINE: vorlantxcf-cli.exe converted the sample byte for byte"
' || wine_status=$?
wine_secs=$((SECONDS - t))
if [ "$wine_status" -ne 0 ]; then
  print_times
  verdict_fail "the Windows vorlantxcf-cli.exe did not convert the sample exactly under wine (status $wine_status)"
fi

# --- Phase: the MSI under wine, in the same root -----------------------------
say "the MSI: silent install under wine, the installed programs, silent removal"
t=$SECONDS
msi_status=0
# The whole phase on one virtual display of its own, which outlives its
# wineserver: the script's last act, before it takes the display down, is
# to stop the server and wait until it has ended.
cat > "$root/tmp/msi-phase.sh" <<'PHASE'
set -e
# Xvfb picks a free display number itself (-displayfd) and writes it once the
# display takes connections.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>/tmp/msi-display 2>/tmp/msi-xvfb.log &
xvfb=$!
trap 'kill "$xvfb" 2>/dev/null; wait "$xvfb" 2>/dev/null || true' EXIT
for _ in $(seq 200); do
  [ -s /tmp/msi-display ] && break
  kill -0 "$xvfb" 2>/dev/null || { cat /tmp/msi-xvfb.log; echo "MSI: Xvfb did not start"; exit 1; }
  sleep 0.05
done
[ -s /tmp/msi-display ] || { echo "MSI: Xvfb gave no display number within 10 s"; exit 1; }
export DISPLAY=":$(head -n 1 /tmp/msi-display)"
msi=$(ls /src/dist/vorlantxcf-*-windows-x64.msi)
# A copy of the prefix the windows build made (a new one otherwise), so that
# what the MSI leaves behind is measured against a known state.
export WINEPREFIX=/tmp/msi-prefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
rm -rf "$WINEPREFIX"
if [ -f /src/build/windows/wine-prefix/system.reg ]; then
  cp -a /src/build/windows/wine-prefix "$WINEPREFIX"
else
  mkdir -p "$WINEPREFIX"
fi
# One persistent server at a time. It starts with the services wine keeps
# beside it, with no output of their own: they stay until it stops and must
# not hold open the output of a command whose end is awaited (wineboot also
# makes a missing prefix). The registry files are written when it stops, so
# it is stopped, and waited for, before they are read.
server_start() {
  wineserver -p </dev/null >/dev/null 2>&1
  wineboot </dev/null >/dev/null 2>&1
}
server_stop() { wineserver -k 2>/dev/null || true; wineserver -w; }
trap 'server_stop; kill "$xvfb" 2>/dev/null; wait "$xvfb" 2>/dev/null || true' EXIT
server_start
server_stop
c="$WINEPREFIX/drive_c"
traces() { # every file of the prefix, and the registry lines that name the product
  find "$c" | sort
  cat "$WINEPREFIX"/*.reg | grep -i -E "vorlant|\.xcf" | sed "s/^\(\[.*\]\) [0-9]*\$/\1/" || true
}
traces > /tmp/msi-before

server_start
wine msiexec /i "$msi" /qn
dir="$c/Program Files/VorlantXCF"
for f in vorlantxcf.exe vorlantxcf-cli.exe html/index.html samples/example.xcf LICENSE.txt NOTICES.txt README.txt; do
  [ -f "$dir/$f" ] || { echo "MSI: the install lacks $f"; exit 1; }
done
[ -n "$(find "$c" -name VorlantXCF.lnk)" ] || { echo "MSI: no Start menu shortcut"; exit 1; }
wine reg query "HKLM\\Software\\Classes\\.xcf\\OpenWithProgids" /v VorlantXCF.xcf > /dev/null ||
  { echo "MSI: .xcf files do not offer VorlantXCF under Open with"; exit 1; }
if wine reg query "HKLM\\Software\\Classes\\.xcf" /ve 2>/dev/null | grep -q VorlantXCF; then
  echo "MSI: the install took the .xcf extension as its own"; exit 1
fi

cd "$dir"
wine ./vorlantxcf-cli.exe -f Arta -o /tmp/msi-arta.txt samples/example.xcf
cmp /tmp/msi-arta.txt /src/samples/example-arta.txt
echo "MSI: the installed vorlantxcf-cli.exe converted the sample byte for byte"
caption="VorlantXCF, V 0.98"
wine ./vorlantxcf.exe & window=$!
found=0
wine /src/build/windows/tests/win32/win32_window_probe.exe "$caption" 560 691 90 || found=$?
wait $window || { echo "MSI: the installed window ended with status $?"; exit 1; }
[ "$found" -eq 0 ] || { echo "MSI: the installed window was not found as \"$caption\" (probe status $found)"; exit 1; }
echo "MSI: the installed window opened as \"$caption\" and closed"
cd /

wine msiexec /x "$msi" /qn
server_stop
# The system keeps its own (now empty) folder for installers.
traces | grep -v "^$c/windows/Installer\$" > /tmp/msi-after
if ! diff /tmp/msi-before /tmp/msi-after; then
  echo "MSI: the removal left the lines marked > above"; exit 1
fi
echo "MSI: installed, used and removed silently; nothing of it left"
PHASE
run_logged "$work/msi.log" 'bash /tmp/msi-phase.sh' || msi_status=$?
msi_secs=$((SECONDS - t))
if [ "$msi_status" -ne 0 ]; then
  print_times
  verdict_fail "the MSI did not install, run and remove cleanly under wine ($(grep '^MSI:' "$work/msi.log" | tail -n 1))"
fi

# --- Phase: the .deb in a second bare root ----------------------------------
say "the .deb in a second bare Debian 12 root"
t=$SECONDS
deb=$(cd "$root/src/dist" && ls vorlantxcf_*_amd64.deb)
first_root=$root
root="$work/root2"
prepare_root "$root"
mkdir -p "$root/tmp/release"
cp "$first_root/src/dist/$deb" "$first_root/src/samples/example-arta.txt" "$root/tmp/release/"
chmod -R a+rX "$root/tmp/release"
install_status=0
run_logged "$work/install.log" "
set -e
cd /tmp/release
step_start=\$SECONDS
step() { printf '[install] %s (%d s)\n' \"\$1\" \$((SECONDS - step_start)); step_start=\$SECONDS; }
fail() { echo \"INSTALL: \$*\"; exit 1; }
apt-get update -q > apt.log 2>&1 || { cat apt.log; fail 'apt-get update failed'; }
DEBIAN_FRONTEND=noninteractive apt-get install -y -q ./$deb > apt.log 2>&1 || { cat apt.log; fail 'apt-get install ./$deb failed'; }
step 'installed with apt-get install ./$deb'
dpkg-query -L vorlantxcf > files.list
cp /usr/share/doc/vorlantxcf/examples/example.xcf . || fail 'the .deb has no sample /usr/share/doc/vorlantxcf/examples/example.xcf'
vorlantxcf-cli -f Arta example.xcf > arta.txt
cmp arta.txt example-arta.txt || fail 'the installed vorlantxcf-cli did not write the golden file'
vorlantxcf-cli -f Arta -o plotted.txt --plot plot.png example.xcf
[ \"\$(head -c 8 plot.png | od -An -tx1 | tr -d ' \n')\" = 89504e470d0a1a0a ] || fail 'no PNG picture from --plot'
step 'vorlantxcf-cli: the sample byte for byte, a --plot picture'
QT_QPA_PLATFORM=offscreen vorlantxcf example.xcf > window.log 2>&1 &
pid=\$!
sleep $window_seconds
kill -0 \$pid 2>/dev/null || { cat window.log; fail 'the installed window was gone before ${window_seconds} s'; }
kill \$pid; wait \$pid || true
if grep -i -E 'error|fatal|critical|abort|segmentation|cannot|could not|failed' window.log; then fail 'the installed window printed errors'; fi
step 'the installed window up offscreen for ${window_seconds} s'
for page in vorlantxcf vorlantxcf-cli vorlantxcf-plot; do
  zcat /usr/share/man/man1/\$page.1.gz | grep -q '^\.TH ' || fail \"no man page \$page(1)\"
done
step 'the man pages of the three programs'
DEBIAN_FRONTEND=noninteractive apt-get purge -y -q vorlantxcf > apt.log 2>&1 || { cat apt.log; fail 'apt-get purge failed'; }
left=\$(while read -r f; do if [ -e \"\$f\" ] && [ ! -d \"\$f\" ]; then echo \"\$f\"; fi; done < files.list)
[ -z \"\$left\" ] || fail \"files left after the purge: \$left\"
for d in /usr/share/doc/vorlantxcf /usr/share/vorlantxcf; do [ ! -e \$d ] || fail \"\$d left after the purge\"; done
step 'purged, none of its files left'
echo 'INSTALL: installed, converted, drawn, shown and purged cleanly'
" || install_status=$?
root=$first_root
install_secs=$((SECONDS - t))
if [ "$install_status" -ne 0 ]; then
  print_times
  verdict_fail "the .deb in a second bare root: $(grep '^INSTALL:' "$work/install.log" | tail -n 1)"
fi

# --- Phase: the source package from its Build-Depends alone ----------------
say "the source package in a third bare Debian 12 root: Build-Depends and build-essential alone"
t=$SECONDS
root="$work/root3"
prepare_root "$root"
mkdir -p "$root/tmp/source/release"
cp "$first_root/src/dist/"vorlantxcf-*.tar.gz "$root/tmp/source/"
cp "$first_root/src/dist/$deb" "$root/tmp/source/release/"
chmod -R a+rX "$root/tmp/source"
builddeps_status=0
run_logged "$work/builddeps.log" "
set -e
export PATH=/usr/sbin:/usr/bin:/sbin:/bin
cd /tmp/source
fail() { echo \"BUILDDEPS: \$*\"; exit 1; }
apt-get update -q > apt.log 2>&1 || { cat apt.log; fail 'apt-get update failed'; }
tar -xzf vorlantxcf-*.tar.gz
cd vorlantxcf-*/
export DEBIAN_FRONTEND=noninteractive
apt-get install -y -q --no-install-recommends build-essential > ../apt.log 2>&1 ||
  { cat ../apt.log; fail 'apt-get install build-essential failed'; }
apt-get build-dep -y -q --no-install-recommends ./ > ../apt.log 2>&1 ||
  { cat ../apt.log; fail 'apt-get build-dep failed on debian/control'; }
DEB_BUILD_OPTIONS=parallel=\$(nproc) dpkg-buildpackage -us -uc -b > ../build.log 2>&1 ||
  { tail -n 80 ../build.log; fail 'dpkg-buildpackage failed with Build-Depends alone: one is missing'; }
cd ..
echo 'BUILDDEPS: Build-Depends complete: dpkg-buildpackage built the .deb from them alone'
# The same bytes as the release's is told, not required: this root holds
# fewer packages (fonts among them) than the one the release was built in.
if cmp -s release/$deb $deb; then
  echo 'BUILDDEPS: and it is the release'\''s .deb, byte for byte'
else
  echo 'BUILDDEPS: note: it differs from the release'\''s .deb; its files:'
  diff <(dpkg-deb -c release/$deb | awk '{print \$3, \$6}') <(dpkg-deb -c $deb | awk '{print \$3, \$6}') || true
fi
" SOURCE_DATE_EPOCH="$(git -C "$repo" log -1 --format=%ct "$head")" || builddeps_status=$?
root=$first_root
builddeps_secs=$((SECONDS - t))
print_times
[ "$builddeps_status" -eq 0 ] || verdict_fail "the source package in a third bare root: $(grep '^BUILDDEPS:' "$work/builddeps.log" | tail -n 1)"

printf '\nclean-room: PASS: ./test.sh, ./run.sh, tools/release.sh twice to the same bytes, the Windows zip and MSI under wine, the .deb installed and purged and built from its Build-Depends alone on bare Debian 12 roots, HEAD %s, %d s\n' "${head:0:12}" "$((SECONDS - start_all))"
