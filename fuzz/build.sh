#!/bin/sh
# Builds the libFuzzer targets of the file readers and of the build into
# fuzz/out/ (clang).
# Not part of the normal CMake build. Usage: fuzz/build.sh [target...]
set -e
here=$(cd "$(dirname "$0")" && pwd)
root=$(dirname "$here")
out=$here/out
mkdir -p "$out"
flags="-std=c++17 -g -O1 -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined -I$root -I$here"
targets=${*:-$(cd "$here" && ls fuzz_*.cpp | sed 's/\.cpp$//')}
for t in $targets; do
  echo "building $t"
  clang++ $flags "$here/$t.cpp" "$root"/io/*.cpp "$root"/model/*.cpp "$root"/solver/*.cpp -lpugixml -o "$out/$t"
done
