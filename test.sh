#!/usr/bin/env bash
# Installs the missing Debian packages (both parts of tools/packages.txt),
# then builds and runs every test:
#   dev    the whole suite (engine, command line, window, install, fuzz replay)
#   asan   the same again under AddressSanitizer and UndefinedBehaviorSanitizer,
#          with the strict warnings (conversion, sign, shadowing) as errors
#   clang  the engine, the command line and their tests built with clang++
#   web    the engine and the command line as WebAssembly, their tests under node,
#          and the web page with its tests in headless Chromium and Firefox
#   cross  the engine, the command line and the engine tests built for aarch64
#          and for s390x (big-endian) with Debian's cross compilers, run under
#          qemu-user; their golden-file output must match x86-64 byte for byte
#   windows  the engine and the command line for Windows (mingw-w64, static),
#          their tests under wine
source "$(dirname "$0")/tools/setup.sh"

install_packages all
for preset in dev asan clang web windows cross-aarch64 cross-s390x; do
  build_preset "$preset"
  test_preset "$preset"
done
phase_times
printf '==> All tests passed.\n'
