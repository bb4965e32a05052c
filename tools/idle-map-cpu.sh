#!/usr/bin/env bash
# Measures the share of a core the game takes while it rests on the map in
# its window: idle-map-cpu.sh [GAME_BINARY] [SECONDS]. Runs on a virtual
# display of its own, with the consent given: it clicks the title's play
# button until the map has loaded, lets the map settle, then reads the game's
# CPU time over SECONDS (10 by default) and prints it with the load average.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
if [[ -z "${DISPLAY:-}" || "${1:-}" != "--on-display" ]]; then
    exec "$here/with-xvfb.sh" "$0" --on-display "$@"
fi
shift
game=$(realpath "${1:-$here/../build/game}")
seconds=${2:-10}
data=$(mktemp -d)
trap 'kill "$pid" 2>/dev/null || true; wait "$pid" 2>/dev/null || true; rm -rf "$data"' EXIT
mkdir -p "$data/velmoran"
echo '{"com.brelcore.gdpr.state": 1}' >"$data/velmoran/prefs.json"
XDG_DATA_HOME="$data" "$game" >"$data/output.txt" 2>&1 &
pid=$!
window=$(timeout 30 xdotool search --sync --onlyvisible --name '^Velmoran$' | head -n 1)
height=$(xdotool getwindowgeometry "$window" | sed -n 's/.*Geometry: [0-9]*x\([0-9]*\).*/\1/p')
# The title's play button, in the window's scale of the 1080 x 1920 picture.
x=$((540 * height / 1920)) y=$((1320 * height / 1920))
for _ in $(seq 60); do
    grep -q "GoToScene sceneName: map_" "$data/output.txt" && break
    xdotool mousemove --window "$window" "$x" "$y" click 1
    sleep 1
done
grep -q "GoToScene sceneName: map_" "$data/output.txt" || { echo "idle-map-cpu.sh: the map did not load" >&2; exit 1; }
# The loading screen fades out and the map's buttons grow in.
sleep 5
ticks() { awk '{print $14 + $15}' "/proc/$pid/stat"; }
hz=$(getconf CLK_TCK)
before=$(ticks)
sleep "$seconds"
after=$(ticks)
echo "idle map: $(awk -v t=$((after - before)) -v hz="$hz" -v s="$seconds" 'BEGIN {printf "%.1f", 100 * t / hz / s}')% of a core over ${seconds} s; load average $(cut -d' ' -f1-3 /proc/loadavg)"
