#!/usr/bin/env bash
# Installs the missing Debian packages that the programs need (the [run] part
# of tools/packages.txt), builds the programs alone (preset programs: no
# tests, no benchmarks) and starts the window.
# Arguments go to the window (for example an .xcf file to load).
source "$(dirname "$0")/tools/setup.sh"

install_packages run
build_preset programs
phase_times

if [ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  die "the build is ready, but there is no display to show the window on (DISPLAY is not set).
Run ./run.sh in a desktop session, or try it headless with QT_QPA_PLATFORM=offscreen ./run.sh"
fi
printf '\n==> Starting the window: build/programs/app/vorlantxcf\n'
exec build/programs/app/vorlantxcf "$@"
