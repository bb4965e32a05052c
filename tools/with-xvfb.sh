#!/usr/bin/env bash
# Runs a command on a virtual X display of its own: with-xvfb.sh COMMAND [ARGS...]
# Xvfb picks a free display number itself (-displayfd), so runs in parallel
# never race for one, and -noreset keeps it from resetting (and refusing
# connections) each time its last client leaves. Sound goes to SDL's dummy
# driver unless set otherwise.
set -euo pipefail
fifo=$(mktemp -u)
mkfifo "$fifo"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$fifo" >/dev/null 2>&1 &
xvfb=$!
trap 'kill "$xvfb" 2>/dev/null; wait "$xvfb" 2>/dev/null; rm -f "$fifo"' EXIT
read -r -t 30 display <"$fifo" || { echo "with-xvfb.sh: Xvfb did not start" >&2; exit 1; }
export DISPLAY=":$display"
export SDL_AUDIODRIVER="${SDL_AUDIODRIVER:-dummy}"
# The system's graphics and bus libraries (Mesa, D-Bus) keep allocations until
# exit and are unloaded before the leak check can name them, so under the
# sanitizers the leak check is off here; every other check stays on.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
"$@"
