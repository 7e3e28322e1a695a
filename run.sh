#!/usr/bin/env bash
# Installs the missing Debian packages, builds the program and starts the window.
# Arguments go to the window (for example an .xcf file to load).
source "$(dirname "$0")/tools/setup.sh"

install_packages
build_preset dev
phase_times

if [ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  die "the build is ready, but there is no display to show the window on (DISPLAY is not set).
Run ./run.sh in a desktop session, or try it headless with QT_QPA_PLATFORM=offscreen ./run.sh"
fi
printf '\n==> Starting the window: build/dev/app/vorlantxcf\n'
exec build/dev/app/vorlantxcf "$@"
