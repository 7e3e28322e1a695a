#!/usr/bin/env bash
# Builds the reader's fuzz target with clang's libFuzzer, AddressSanitizer and
# UndefinedBehaviorSanitizer into build/fuzz/fuzz_reader.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
out="$root/build/fuzz"
mkdir -p "$out"
sources=("$root"/xcf/*.cpp "$root"/convert/*.cpp "$root"/corrections/*.cpp "$root/fuzz/fuzz_reader.cpp")
clang++ -std=c++20 -O1 -g -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined \
  -I"$root" "${sources[@]}" -o "$out/fuzz_reader"
echo "$out/fuzz_reader"
