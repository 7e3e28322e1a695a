#!/usr/bin/env bash
# Installs the missing Debian packages, then builds and runs every test:
# the whole suite in the dev build, then again under AddressSanitizer and
# UndefinedBehaviorSanitizer (asan).
source "$(dirname "$0")/tools/setup.sh"

install_packages
build_preset dev
test_preset dev
build_preset asan
test_preset asan
phase_times
printf '==> All tests passed.\n'
