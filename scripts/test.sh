#!/usr/bin/env bash
# Builds everything and runs the whole test suite headless.
#   --sanitize  builds the suite alone under AddressSanitizer and UndefinedBehaviorSanitizer in
#               build-sanitize/ and runs it there: any fault or leak they find fails its test.
# KANVELO_WARNINGS_AS_ERRORS=ON makes every compiler warning of the main build an error (CI sets
# it). The sanitizer build only shows its warnings: at its optimisation level, with the
# instrumentation, GCC's flow analysis warns of things that are not there.
set -euo pipefail
cd "$(dirname "$0")/.."

if [ "${1:-}" = "--sanitize" ]; then
  bash scripts/install-deps.sh
  # Stop at the first fault; leaks are looked for when each test program ends. The leak checker
  # does not follow the thread-local blocks of libraries loaded at run time (Qt's image plugins):
  # with this glibc it misreads one and crashes at exit.
  export ASAN_OPTIONS="halt_on_error=1:detect_leaks=1:detect_stack_use_after_return=1:check_initialization_order=1:strict_init_order=1:intercept_tls_get_addr=0"
  export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1:suppressions=$PWD/tests/sanitizers/ubsan.supp"
  # The build runs its own tools (the demo database, the pictures): they are checked as well.
  cmake -S . -B build-sanitize -DCMAKE_BUILD_TYPE=Debug -DKANVELO_SANITIZE=ON >/dev/null
  cmake --build build-sanitize --target kanvelo_tests -j"$(nproc)"
  cd build-sanitize
  QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j"$(nproc)"
  exit
fi

bash scripts/build.sh
cd build
QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j"$(nproc)"
