#!/usr/bin/env bash
# Builds the program, its demo database and program folder (build/app), the tests and the benchmarks.
#   --clang    builds the same tree with Debian's clang in build-clang/ instead, and runs nothing:
#              the tree must build with both compilers Debian ships (CI builds it so).
#   --program  builds the program and its program folder alone, in build/ (what scripts/run.sh
#              starts): neither the tests nor the benchmarks.
# KANVELO_WARNINGS_AS_ERRORS=ON makes every compiler warning an error (CI sets it).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
dir=build
targets=()
case "${1:-}" in
  --clang)
    dir=build-clang
    export CC=clang CXX=clang++
    ;;
  --program)
    # The program's target brings its folder with it: the database, pictures and documents.
    targets=(--target kanvelo)
    ;;
esac
cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_COMPILE_WARNING_AS_ERROR="${KANVELO_WARNINGS_AS_ERRORS:-OFF}" >/dev/null
cmake --build "$dir" -j"$(nproc)" "${targets[@]}"
