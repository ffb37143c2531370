#!/usr/bin/env bash
# What the window costs at rest: the shipped executable of SOURCE_DIR's build in a window on an Xvfb screen of
# 720x1280 (the window 648x1152), one llvmpipe thread, pinned to CORE; clicked by xdotool to the level map and to
# planning the first level, it prints the CPU time the game took over 20 s on each screen, 6 s after it came to rest.
#   bench/resting_window.sh [SOURCE_DIR [DISPLAY [CORE]]]
# Run two at once, on displays and cores of their own, to compare two builds side by side.
set -euo pipefail
root=$(cd "${1:-$(dirname "${BASH_SOURCE[0]}")/..}" && pwd)
display=${2:-94}
core=${3:-11}
data=$(mktemp -d)
Xvfb ":$display" -screen 0 720x1280x24 >/dev/null 2>&1 &
server=$!
game=
cleanup() {
  [ -n "$game" ] && kill "$game" 2>/dev/null
  kill "$server" 2>/dev/null
  rm -rf "$data"
}
trap cleanup EXIT
export DISPLAY=":$display"
sleep 1.5
LP_NUM_THREADS=1 SDL_AUDIODRIVER=dummy taskset -c "$core" "$root/build/bin/elvenguard" --data-dir "$data" \
  >/dev/null 2>&1 &
game=$!
sleep 6
window=$(xdotool search --pid "$game" | tail -1)
ticks() { awk '{print $14 + $15}' "/proc/$game/stat"; }
rest() {
  sleep 6
  local before after
  before=$(ticks)
  sleep 20
  after=$(ticks)
  echo "$1: $((after - before)) ticks of 1/100 s in 20 s, $(awk "BEGIN {printf \"%.2f\", ($after - $before) / 20}")% of a core"
}
click() {
  xdotool mousemove --window "$window" "$1" "$2" click 1
  sleep "$3"
}
rest menu
click 324 522 4  # Play
rest "level map"
click 324 896 3  # level 1's marker
click 324 691 4  # its Battle! button
rest planning
