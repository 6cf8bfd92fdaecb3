#!/bin/sh
# Figures of the game's window: the time from starting the process to its first frame (the
# median of five starts), its peak memory, and the CPU it uses over 10 s idle on the main menu.
# Runs under a virtual X display of its own unless DISPLAY is set.
#   bench/window_bench.sh [build/roomlock]
set -eu
game=${1:-build/roomlock}
dir=$(mktemp -d)
xvfb=""
cleanup() {
  [ -n "${pid:-}" ] && kill "$pid" 2>/dev/null || true
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null || true
  rm -rf "$dir"
}
trap cleanup EXIT

if [ -z "${DISPLAY:-}" ]; then
  Xvfb -displayfd 3 -screen 0 1280x720x24 -nolisten tcp 3>"$dir/display" 2>/dev/null &
  xvfb=$!
  while [ ! -s "$dir/display" ]; do sleep 0.05; done
  DISPLAY=":$(cat "$dir/display")"
  export DISPLAY
fi

now() { date +%s%N; }

# Starts the game and waits for its first frame; sets pid, and took to the milliseconds that
# took.
start_game() {
  : >"$dir/out"
  before=$(now)
  "$game" --bench --window 1280x720 --save-dir "$dir/save" >"$dir/out" 2>/dev/null &
  pid=$!
  until grep -q first-frame "$dir/out"; do sleep 0.005; done
  shown=$(awk '/first-frame/ { print $2 }' "$dir/out")
  took=$(((shown - before) / 1000000))
}

times=""
for run in 1 2 3 4 5; do
  start_game
  times="$times $took"
  kill "$pid"
  wait "$pid" 2>/dev/null || true
done
median=$(echo "$times" | tr ' ' '\n' | sed '/^$/d' | sort -n | sed -n 3p)
echo "first frame: $median ms after the process started (runs:$times ms)"

start_game
sleep 4 # past the loading wait: the main menu shows
ticks() { awk '{ print $14 + $15 }' "/proc/$pid/stat"; }
first=$(ticks)
sleep 10
last=$(ticks)
hz=$(getconf CLK_TCK)
echo "idle CPU on the main menu: $(awk -v t=$((last - first)) -v hz="$hz" \
  'BEGIN { printf "%.2f", t / hz / 10 * 100 }')% of one core over 10 s"
echo "peak memory: $(awk '/VmHWM/ { printf "%.1f", $2 / 1024 }' "/proc/$pid/status") MB"
