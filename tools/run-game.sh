#!/usr/bin/env bash
# Sets everything up, builds the game and runs it.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bash "$root/tools/setup.sh"
bash "$root/tools/build.sh" build
exec "$root/build/game" "$@"
