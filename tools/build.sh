#!/usr/bin/env bash
# Configures and builds one build directory: build.sh DIR [extra cmake args...]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
dir=$1; shift
# Paths below the checkout enter ccache's hashes relative to it, and the build
# folder's own path not at all, so a clone in another folder (as CI makes)
# hits the cache too.
export CCACHE_BASEDIR="$root"
export CCACHE_NOHASHDIR=1
cmake -S "$root" -B "$root/$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
# VELMORAN_JOBS caps the parallel compiles on a shared machine.
cmake --build "$root/$dir" ${VELMORAN_JOBS:+-j "$VELMORAN_JOBS"} -- -k 0
