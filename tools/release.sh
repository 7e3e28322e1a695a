#!/usr/bin/env bash
# Builds every release artifact from the committed tree into dist/, checks
# each, and only then writes dist/SHA256SUMS:
#
#   vorlantxcf_<version>_amd64.deb         the programs for Debian 12, built by
#                                          dpkg-buildpackage from debian/; its
#                                          source package and .changes checked by
#                                          lintian, desktop-file-validate, appstreamcli
#   vorlantxcf-<version>-windows-x64.zip   vorlantxcf.exe, vorlantxcf-cli.exe (preset
#                                          windows), the page, the guide (the help
#                                          page), the sample, README.txt, licence, notices
#   vorlantxcf-<version>-windows-x64.msi   the same programs, help page, sample,
#                                          licence and notices as an installer (wixl)
#   vorlantxcf-<version>.html              the web page alone (preset web)
#   vorlantxcf-<version>.tar.gz            the source: git archive of HEAD
#
# The version is the one of CMakeLists.txt's project() line. The .deb is
# built afresh, from the source package; the presets web and windows, where
# already built (as in the clean room after ./test.sh), are only brought up
# to date, not built again. Each step prints its time; the last
# line is the verdict. It needs the packages of both parts of
# tools/packages.txt (./test.sh installs them).
#
# The files are reproducible: built again from the same commit, in any
# folder, at any time, under any time zone, umask or locale, they are the
# same bytes. Every date written is the commit's (SOURCE_DATE_EPOCH, which
# the first lines print), in UTC; file modes and orders are fixed.
#
# Usage: tools/release.sh [--allow-dirty]
#   --allow-dirty   build even though the work tree has uncommitted changes
#                   (the .deb takes the tracked files as they are; the
#                   source archive still holds HEAD alone)
source "$(dirname "$0")/setup.sh"

allow_dirty=false
for arg in "$@"; do
  case "$arg" in
    --allow-dirty) allow_dirty=true ;;
    -h | --help) sed -n '2,32p' "$0" | sed 's/^# \{0,1\}//'; exit 0 ;;
    *) die "unknown argument $arg (see --help)" ;;
  esac
done

fail() { printf '\nrelease: FAIL: %s\n' "$*"; exit 1; }
trap 'status=$?; printf "\nrelease: FAIL: this step failed (status %d): %s\n" "$status" "$BASH_COMMAND"; exit "$status"' ERR

command -v git >/dev/null && git rev-parse --git-dir >/dev/null 2>&1 ||
  fail "this needs a git clone of the project (the source archive is git archive of HEAD)"
if [ -n "$(git status --porcelain --untracked-files=no)" ] && ! $allow_dirty; then
  fail "the work tree has uncommitted changes; commit them, or pass --allow-dirty"
fi
# Every date in the artifacts is the commit's: dpkg-buildpackage (and the
# tools it runs), rcc and gzip read SOURCE_DATE_EPOCH; the zip, the cabinet
# in the MSI and the MSI's summary take it from the files' times and the
# clock, set to it below.
SOURCE_DATE_EPOCH=$(git log -1 --format=%ct HEAD)
export SOURCE_DATE_EPOCH TZ=UTC
umask 022
version=$(sed -n 's/^project(VorlantXCF VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
[ -n "$version" ] || fail "no version in the project() line of CMakeLists.txt"
for tool in dpkg-buildpackage dpkg-deb dh lintian desktop-file-validate appstreamcli zip unzip file sha256sum wixl msiinfo msibuild faketime python3 x86_64-w64-mingw32-objdump; do
  command -v "$tool" >/dev/null || fail "$tool is missing: install the [test] part of tools/packages.txt (./test.sh does)"
done

dist="$VXCF_ROOT/dist"
deb="vorlantxcf_${version}_amd64.deb"
zip="vorlantxcf-${version}-windows-x64.zip"
msi="vorlantxcf-${version}-windows-x64.msi"
html="vorlantxcf-${version}.html"
src="vorlantxcf-${version}.tar.gz"
rm -rf "$dist"
mkdir -p "$dist"
stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT
commit=$(git rev-parse HEAD)
printf 'release: VorlantXCF %s from commit %s into dist/\n' "$version" "$commit"
printf 'release: SOURCE_DATE_EPOCH=%s (%s, the commit'"'"'s date)\n' "$SOURCE_DATE_EPOCH" "$(date -u -d "@$SOURCE_DATE_EPOCH" '+%Y-%m-%d %H:%M:%S UTC')"

# --- Builds -----------------------------------------------------------------
# The .deb from the source package, built afresh from the committed tree (with
# --allow-dirty: from the tracked files as they are) in a folder of its own.
phase "build (.deb: dpkg-buildpackage)"
tree=HEAD
if $allow_dirty; then tree=$(git stash create); [ -n "$tree" ] || tree=HEAD; fi
mkdir "$stage/debian"
git archive --prefix="vorlantxcf-${version}/" "$tree" | tar -x -C "$stage/debian"
(cd "$stage/debian/vorlantxcf-${version}" && DEB_BUILD_OPTIONS="parallel=$JOBS" dpkg-buildpackage -us -uc) \
  > "$stage/dpkg-buildpackage.log" 2>&1 ||
  { tail -n 80 "$stage/dpkg-buildpackage.log"; fail "dpkg-buildpackage did not build the package from debian/"; }
changes="$stage/debian/vorlantxcf_${version}_amd64.changes"
cp "$stage/debian/$deb" "$dist/$deb" || fail "dpkg-buildpackage made no $deb: $(ls "$stage/debian")"
mkdir "$stage/deb"
dpkg-deb -x "$dist/$deb" "$stage/deb"
phase "build (web page)"
cmake --preset web
cmake --build --preset web -j "$JOBS" --target vorlantxcf-web-site
phase "build (windows)"
grep -q '"windows"' <(cmake --list-presets 2>/dev/null) ||
  fail "CMakePresets.json has no preset windows (the mingw-w64 build of vorlantxcf-cli.exe)"
cmake --preset windows
cmake --build --preset windows -j "$JOBS" --target vorlantxcf-cli vorlantxcf
exe=build/windows/cli/vorlantxcf-cli.exe
win=build/windows/win32/vorlantxcf.exe
for f in "$exe" "$win"; do [ -f "$f" ] || fail "the windows preset did not make $f"; done

# --- The artifacts ----------------------------------------------------------
phase "package (page, zip, source)"
cp build/web/site/index.html "$dist/$html"
mkdir "$stage/zip"
cp "$exe" "$stage/zip/vorlantxcf-cli.exe"
cp "$win" "$stage/zip/vorlantxcf.exe"
# The help page the window's HELP opens: html\index.html beside it, as installed.
mkdir "$stage/zip/html"
cp "$stage/deb/usr/share/vorlantxcf/html/index.html" "$stage/zip/html/index.html"
cp build/web/site/index.html "$stage/zip/vorlantxcf.html"
cp samples/example.xcf "$stage/zip/example.xcf"
# Windows users read text files with CR LF line ends.
crlf() { sed 's/\r$//; s/$/\r/' "$1" > "$2"; }
sed "s/@VERSION@/$version/" packaging/windows/README.txt.in > "$stage/README.lf"
crlf "$stage/README.lf" "$stage/zip/README.txt"
crlf LICENSE "$stage/zip/LICENSE.txt"
crlf NOTICES.md "$stage/zip/NOTICES.txt"
# The zip keeps each file's mode and time: the same for every build.
find "$stage/zip" -type d -exec chmod 755 {} +
find "$stage/zip" -type f -exec chmod 644 {} +
chmod 755 "$stage/zip/vorlantxcf.exe" "$stage/zip/vorlantxcf-cli.exe"
find "$stage/zip" -exec touch -h -d "@$SOURCE_DATE_EPOCH" {} +
(cd "$stage/zip" && zip -q -X -9 "$dist/$zip" vorlantxcf.exe vorlantxcf-cli.exe vorlantxcf.html html/index.html example.xcf README.txt LICENSE.txt NOTICES.txt)

phase "package (msi)"
# wixl reads the sources relative to the working folder; the MSI's version has three parts.
mkdir "$stage/msi" "$stage/msi/samples"
cp -r "$stage/zip/vorlantxcf.exe" "$stage/zip/vorlantxcf-cli.exe" "$stage/zip/html" \
  "$stage/zip/README.txt" "$stage/zip/LICENSE.txt" "$stage/zip/NOTICES.txt" "$stage/msi/"
cp samples/example.xcf "$stage/msi/samples/"
cp build/windows/win32/vorlantxcf.ico "$stage/msi/"
find "$stage/msi" -exec touch -h -d "@$SOURCE_DATE_EPOCH" {} +
# The codes wixl would draw at random are derived instead: the product code
# from the version (one per version, so a newer one replaces it), the
# package code from the commit. wixl dates the summary by the clock, which
# faketime stops at the commit's date; msibuild then sets the package code.
uuid5() { python3 -c 'import sys, uuid; print(str(uuid.uuid5(uuid.UUID(sys.argv[1]), sys.argv[2])).upper())' "$@"; }
upgrade_code=$(sed -n 's/.*UpgradeCode="\([0-9A-F-]*\)".*/\1/p' packaging/windows/vorlantxcf.wxs)
[ -n "$upgrade_code" ] || fail "packaging/windows/vorlantxcf.wxs has no UpgradeCode"
product_code=$(uuid5 "$upgrade_code" "product $version")
package_code=$(uuid5 "$upgrade_code" "package $version $commit")
(cd "$stage/msi" && faketime "$(date -u -d "@$SOURCE_DATE_EPOCH" '+%Y-%m-%d %H:%M:%S')" \
  wixl --arch x64 -D Version="$version.0" -D ProductCode="$product_code" -D Stage=. -o "$dist/$msi" \
  "$VXCF_ROOT/packaging/windows/vorlantxcf.wxs") > "$stage/wixl.log" 2>&1 ||
  { cat "$stage/wixl.log"; fail "wixl did not make the MSI"; }
msi_subject=$(sed -n 's/^Subject: //p' <(msiinfo suminfo "$dist/$msi"))
msi_template=$(sed -n 's/^Template: //p' <(msiinfo suminfo "$dist/$msi"))
msibuild "$dist/$msi" -s "$msi_subject" "The VorlantXCF authors" "$msi_template" "{$package_code}" ||
  fail "msibuild did not set the MSI's package code"
git archive --format=tar.gz --prefix="vorlantxcf-${version}/" -o "$dist/$src" HEAD

# --- Checks -----------------------------------------------------------------
# A check reads a command's output through <(...), not a pipe: grep -q stops
# at the first match, and under pipefail the writer's broken pipe would fail
# a check that passed.
phase "check (.deb)"
control=$(dpkg-deb --field "$dist/$deb")
printf '%s\n' "$control" | grep -E '^(Package|Version|Architecture|Depends):'
grep -qx "Version: $version" <<< "$control" || fail "the .deb's version is not $version"
depends=$(printf '%s\n' "$control" | sed -n 's/^Depends: //p')
case ",$depends" in *libqt6widgets6*) ;; *) fail "the .deb's dependencies were not computed from its binaries: $depends" ;; esac
if grep -q -- '-dev\b' <(tr ',' '\n' <<< "$depends"); then fail "the .deb depends on a -dev package: $depends"; fi
dpkg-deb --contents "$dist/$deb" > "$stage/contents"
for f in usr/bin/vorlantxcf usr/bin/vorlantxcf-cli usr/bin/vorlantxcf-plot \
  usr/share/applications/vorlantxcf.desktop usr/share/mime/packages/vorlantxcf.xml \
  usr/share/icons/hicolor/256x256/apps/vorlantxcf.png usr/share/metainfo/org.vorlantxcf.VorlantXCF.metainfo.xml \
  usr/share/man/man1/vorlantxcf.1.gz usr/share/man/man1/vorlantxcf-cli.1.gz usr/share/man/man1/vorlantxcf-plot.1.gz \
  usr/share/doc/vorlantxcf/copyright usr/share/doc/vorlantxcf/NOTICES.md usr/share/vorlantxcf/html/index.html \
  usr/share/doc/vorlantxcf/examples/example.xcf; do
  grep -q " \./$f\$" "$stage/contents" || fail "the .deb lacks /$f"
done
if grep -qvx 'root/root' <(awk '{print $2}' "$stage/contents"); then fail "the .deb holds files not owned by root"; fi
"$stage/deb/usr/bin/vorlantxcf-cli" -f Arta -o "$stage/first.txt" "$stage/deb/usr/share/doc/vorlantxcf/examples/example.xcf" ||
  fail "the README's first conversion fails on the .deb's sample"
desktop-file-validate "$stage/deb/usr/share/applications/vorlantxcf.desktop"
appstreamcli validate --no-net "$stage/deb/usr/share/metainfo/org.vorlantxcf.VorlantXCF.metainfo.xml"
# The .changes names the source package and the binary ones: lintian checks all.
lintian -I --fail-on error,warning --tag-display-limit 0 "$changes" > "$stage/lintian" 2> "$stage/lintian.err" ||
  { cat "$stage/lintian" "$stage/lintian.err"; fail "lintian reports errors or warnings in the source package or the .deb"; }
if grep -E ': (hardening-|binary-has-unneeded-section)' "$stage/lintian"; then
  fail "the .deb's programs lack the hardening of Debian's packages (debian/rules) or keep their .comment section"
fi
if [ -s "$stage/lintian" ]; then
  echo "lintian:"
  sed 's/^/  /' "$stage/lintian"
else
  echo "lintian: nothing to report"
fi

phase "check (zip, page, source)"
unzip -Z1 "$dist/$zip" | sort > "$stage/zip.list"
printf '%s\n' LICENSE.txt NOTICES.txt README.txt example.xcf html/index.html vorlantxcf-cli.exe vorlantxcf.exe vorlantxcf.html |
  sort | diff - "$stage/zip.list" || fail "the zip does not hold exactly its eight files"
for f in "$exe" "$win"; do
  grep -q 'PE32+ executable.*x86-64' <(file -b "$f") || fail "$f is no 64-bit Windows program: $(file -b "$f")"
  # Static: nothing beside the program but what every Windows has.
  extra=$(x86_64-w64-mingw32-objdump -p "$f" | sed -n 's/^\tDLL Name: //p' | tr '[:upper:]' '[:lower:]' |
    grep -v -x -E '(kernel32|user32|gdi32|advapi32|comctl32|comdlg32|ole32|oleaut32|oleacc|shell32|shcore|msvcrt|ws2_32)\.dll' || true)
  [ -z "$extra" ] || fail "$f needs DLLs that Windows does not bring: $extra"
done
grep -qv $'\r$' <(unzip -p "$dist/$zip" README.txt) && fail "README.txt in the zip has a line without CR LF"
grep -q "VorlantXCF, V $version" "$dist/$html" || fail "the page does not carry version $version"
grep -q "^## uPlot" "$dist/$html" && grep -q "the VorlantXCF authors" "$dist/$html" ||
  fail "the page does not carry the licence and the notices"
if grep -Eq '<(script|link|img)[^>]* (src|href)="(https?:)?//' "$dist/$html"; then
  fail "the page loads something from elsewhere"
fi
tar -tzf "$dist/$src" > "$stage/src.list"
for f in CMakeLists.txt LICENSE NOTICES.md CHANGELOG.md run.sh samples/example.xcf; do
  grep -qx "vorlantxcf-${version}/$f" "$stage/src.list" || fail "the source archive lacks $f"
done

phase "check (msi)"
grep -q "^ProductVersion[[:space:]]$version.0" <(msiinfo export "$dist/$msi" Property) ||
  fail "the MSI's ProductVersion is not $version.0"
msiinfo export "$dist/$msi" File | tr -d '\r' | awk -F'\t' 'NR > 3 {print $3}' | sed 's/^.*|//' | sort > "$stage/msi.list"
printf '%s\n' LICENSE.txt NOTICES.txt README.txt example.xcf index.html vorlantxcf-cli.exe vorlantxcf.exe |
  diff - "$stage/msi.list" || fail "the MSI does not install exactly the seven files"
grep -q "^ProductCode[[:space:]]{$product_code}" <(msiinfo export "$dist/$msi" Property) ||
  fail "the MSI's ProductCode is not the one derived from its version"
grep -qx "Revision number (UUID): {$package_code}" <(msiinfo suminfo "$dist/$msi") ||
  fail "the MSI's package code is not the one derived from the commit"
msi_created=$(sed -n 's/^Created: //p' <(msiinfo suminfo "$dist/$msi"))
[ "$(date -u -d "$msi_created" +%s)" = "$SOURCE_DATE_EPOCH" ] ||
  fail "the MSI is dated $msi_created, not by the commit"
grep -q "INSTALLDIR" <(msiinfo export "$dist/$msi" Shortcut) || fail "the MSI's shortcut does not start in the install folder"

phase "checksums"
(cd "$dist" && sha256sum "$deb" "$zip" "$msi" "$html" "$src" > SHA256SUMS && cat SHA256SUMS)
# A user who downloads one file and SHA256SUMS checks it as the README says.
mkdir "$stage/one" && cp "$dist/$html" "$dist/SHA256SUMS" "$stage/one"
(cd "$stage/one" && sha256sum -c --ignore-missing --quiet SHA256SUMS) || fail "sha256sum -c --ignore-missing fails for one downloaded file"
phase_times
printf '\nrelease: sizes: %s\n' "$(cd "$dist" && stat -c '%n %s B' "$deb" "$zip" "$msi" "$html" "$src" | paste -sd, - | sed 's/,/, /g')"
printf 'release: PASS: VorlantXCF %s, 5 artifacts and SHA256SUMS in dist/\n' "$version"
