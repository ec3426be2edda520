#!/usr/bin/env bash
# Builds the program, its demo database and program folder (build/app), the tests and the benchmarks.
#   --clang  builds the same tree with Debian's clang in build-clang/ instead, and runs nothing:
#            the tree must build with both compilers Debian ships (CI builds it so).
# KANVELO_WARNINGS_AS_ERRORS=ON makes every compiler warning an error (CI sets it).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
dir=build
if [ "${1:-}" = "--clang" ]; then
  dir=build-clang
  export CC=clang CXX=clang++
fi
cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_COMPILE_WARNING_AS_ERROR="${KANVELO_WARNINGS_AS_ERRORS:-OFF}" >/dev/null
cmake --build "$dir" -j"$(nproc)"
