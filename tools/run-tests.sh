#!/usr/bin/env bash
# Sets everything up, builds and runs every test, then runs them again under
# AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
jobs=$(nproc)
# A test that hangs fails after this many seconds instead of holding the run.
timeout=600
bash "$root/tools/setup.sh"

bash "$root/tools/build.sh" build -DVELMORAN_WERROR=ON
ctest --test-dir "$root/build" -j "$jobs" --timeout "$timeout" --output-on-failure

bash "$root/tools/build.sh" build-asan -DVELMORAN_SANITIZE=ON -DVELMORAN_BENCHMARKS=OFF -DVELMORAN_WERROR=ON
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  ctest --test-dir "$root/build-asan" -j "$jobs" --timeout "$timeout" --output-on-failure
