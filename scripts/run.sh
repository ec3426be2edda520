#!/usr/bin/env bash
# Builds the program and its program folder (not the tests or the benchmarks) and starts it on the
# demo database.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh --program
exec ./build/app/kanvelo
