#!/bin/sh
# Figures of the game's window beside a bare SDL2 window (bench/bare_window.cpp, built here in
# the same run), with the ratio of the two per figure: the time from starting the process to its
# first frame (the median of five starts each, taken in turns), peak memory on the main menu,
# after a room view and a close-up and back on the menu, the wake-ups a second of all its
# threads while idle (music off, on a working audio device and on the machine's own; music on),
# and its CPU while idle. The game plays on SDL's dummy audio device unless said otherwise. Runs under a
# virtual X display of its own unless DISPLAY is set.
#   bench/window_bench.sh [build/roomlock [build/bench/window_play]]
set -eu
game=${1:-build/roomlock}
play=${2:-$(dirname "$game")/bench/window_play}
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

bare="$dir/bare"
# shellcheck disable=SC2046
c++ -O2 -o "$bare" "$(dirname "$0")/bare_window.cpp" $(pkg-config --cflags --libs sdl2)

# Saved progress with the music switched off, and one with it on.
mkdir -p "$dir/quiet" "$dir/music"
printf 'roomlock-save 1\nimsc=true\nend\n' >"$dir/quiet/myStuff"

now() { date +%s%N; }

# launch AUDIODRIVER PROGRAM ARG...: starts the program and waits for its first frame; sets pid,
# and took to the milliseconds that took.
launch() {
  driver=$1
  shift
  : >"$dir/out"
  before=$(now)
  SDL_AUDIODRIVER=$driver "$@" >"$dir/out" 2>/dev/null &
  pid=$!
  until grep -q first-frame "$dir/out"; do sleep 0.005; done
  shown=$(awk '/first-frame/ { print $2 }' "$dir/out")
  took=$(((shown - before) / 1000000))
}
finish() {
  kill "$pid"
  wait "$pid" 2>/dev/null || true
  pid=""
}
game_in() { echo "$game --bench --window 1280x720 --save-dir $dir/$1"; }

# Context switches of every thread of the process: each is the thread waking up.
switches() { cat /proc/"$pid"/task/*/status | awk '/ctxt_switches/ { n += $2 } END { print n }'; }
ticks() { awk '{ print $14 + $15 }' "/proc/$pid/stat"; }
peak() { awk '/VmHWM/ { printf "%.1f", $2 / 1024 }' "/proc/$pid/status"; }
# idle SECONDS: sets wakeups (a second) and cpu (% of one core) over that long.
idle() {
  first=$(switches) first_ticks=$(ticks)
  sleep "$1"
  wakeups=$(awk -v n=$(($(switches) - first)) -v s="$1" 'BEGIN { printf "%.1f", n / s }')
  cpu=$(awk -v t=$(($(ticks) - first_ticks)) -v hz="$(getconf CLK_TCK)" -v s="$1" \
    'BEGIN { printf "%.2f", t / hz / s * 100 }')
}
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { if (b > 0) printf "%.2f x", a / b; else print "-" }'; }
median() { echo "$1" | tr ' ' '\n' | sed '/^$/d' | sort -n | sed -n 3p; }
row() { printf '%-52s %10s %10s %10s\n' "$1" "$2" "$3" "$4"; }

game_times="" bare_times=""
for run in 1 2 3 4 5; do
  # shellcheck disable=SC2046
  launch dummy $(game_in "run$run")
  game_times="$game_times $took"
  finish
  launch dummy "$bare"
  bare_times="$bare_times $took"
  finish
done
game_first=$(median "$game_times") bare_first=$(median "$bare_times")

launch dummy "$bare"
sleep 2
bare_peak=$(peak)
idle 10
bare_wakeups=$wakeups bare_cpu=$cpu
finish

# shellcheck disable=SC2046
launch dummy $(game_in quiet)
sleep 6 # past the loading wait and the audio's quiet time: the main menu, nothing sounding
menu_peak=$(peak)
idle 10
quiet_wakeups=$wakeups quiet_cpu=$cpu
"$play" "$pid" play_btn selectlvl_btn1 tut_btn0 tut_no s01_goright s01_gethammer s01_back1 \
  s01_goleft s01_getbox s01_back1 s01_box menu_btn >"$dir/played"
mb() { awk -v name="$1" '$1 == name { printf "%.1f", $2 / 1024 }' "$dir/played"; }
room_peak=$(mb s01_box) menu_again_peak=$(mb menu_btn)
finish

# shellcheck disable=SC2046
launch dummy $(game_in music)
sleep 4
idle 10
music_wakeups=$wakeups music_cpu=$cpu
finish

# The machine's own audio drivers, probed as they come: on a machine without a sound card, the
# case of no audio device.
# shellcheck disable=SC2046
launch "" $(game_in none)
sleep 4
idle 10
none_wakeups=$wakeups
finish

row "figure" "Roomlock" "bare SDL2" "ratio"
row "first frame, ms after the process started" "$game_first" "$bare_first" \
  "$(ratio "$game_first" "$bare_first")"
row "peak memory on the main menu, MB" "$menu_peak" "$bare_peak" "$(ratio "$menu_peak" "$bare_peak")"
row "peak memory after a room view and a close-up, MB" "$room_peak" "$bare_peak" \
  "$(ratio "$room_peak" "$bare_peak")"
row "peak memory back on the main menu, MB" "$menu_again_peak" "$bare_peak" \
  "$(ratio "$menu_again_peak" "$bare_peak")"
row "idle wake-ups a second, music off" "$quiet_wakeups" "$bare_wakeups" \
  "$(ratio "$quiet_wakeups" "$bare_wakeups")"
row "idle wake-ups a second, music off, own audio drivers" "$none_wakeups" "$bare_wakeups" \
  "$(ratio "$none_wakeups" "$bare_wakeups")"
row "idle wake-ups a second, music on" "$music_wakeups" "$bare_wakeups" \
  "$(ratio "$music_wakeups" "$bare_wakeups")"
row "idle CPU, music off, % of one core" "$quiet_cpu" "$bare_cpu" "$(ratio "$quiet_cpu" "$bare_cpu")"
row "idle CPU, music on, % of one core" "$music_cpu" "$bare_cpu" "$(ratio "$music_cpu" "$bare_cpu")"
echo "first frames (ms): Roomlock$game_times; bare SDL2$bare_times"
