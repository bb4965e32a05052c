#!/usr/bin/env bash
# Sets everything up, builds and runs every test, then runs them again under
# AddressSanitizer and UndefinedBehaviorSanitizer, and last fuzzes the save
# document for a short bounded time.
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

# libFuzzer needs clang; only the fuzz target is built. It starts from the
# shipped saves and the seeds of tools/fuzz/save-seeds (saves at the edges of
# the counts, never shipped), and a finding fails the run with its input left
# in build-fuzz/.
export CCACHE_BASEDIR="$root" CCACHE_NOHASHDIR=1
CC=clang CXX=clang++ cmake -S "$root" -B "$root/build-fuzz" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DVELMORAN_FUZZ=ON -DVELMORAN_BENCHMARKS=OFF >/dev/null
cmake --build "$root/build-fuzz" --target fuzz_save
mkdir -p "$root/build-fuzz/corpus-save"
UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 "$root/build-fuzz/tools/fuzz/fuzz_save" -max_total_time=45 \
  -artifact_prefix="$root/build-fuzz/" "$root/build-fuzz/corpus-save" "$root/content/states" "$root/tools/fuzz/save-seeds"
