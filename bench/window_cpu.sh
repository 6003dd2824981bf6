#!/usr/bin/env bash
# The game's cost in a real window on a machine without a graphics card: starts Xvfb, opens a table
# (--match), lets the deal finish, then reads the process's CPU time over a span while the table
# waits for the player's discard, again with the window unmapped (hidden), and its resident memory.
# Usage: bench/window_cpu.sh BINARY ASSET_DIR [SECONDS] [extra arguments for the game...]
set -euo pipefail
bin=$1 assets=$2 span=${3:-10}
shift 3 || shift $#
display=:$((90 + RANDOM % 9))
data=$(mktemp -d)
Xvfb "$display" -screen 0 1920x1080x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill $game $xvfb 2>/dev/null || true; rm -rf "$data"' EXIT
sleep 1
DISPLAY=$display "$bin" --assets "$assets" --data "$data" --match 1,0,1 --seed 1 "$@" >/dev/null 2>&1 &
game=$!
sleep 8  # the table deals and waits for the first discard
ticks() { awk '{print $14 + $15}' "/proc/$game/stat"; }
hz=$(getconf CLK_TCK)
cpu() {
  local a b
  a=$(ticks); sleep "$span"; b=$(ticks)
  awk -v a="$a" -v b="$b" -v hz="$hz" -v s="$span" 'BEGIN { printf "%.1f", (b - a) * 100 / hz / s }'
}
rss() { awk '/VmRSS/ {printf "%d MB", $2 / 1024}' "/proc/$game/status"; }
threads() { awk '/Threads/ {print $2}' "/proc/$game/status"; }
echo "idle table: $(cpu) % of a core, $(rss), $(threads) threads"
window=$(DISPLAY=$display xdotool search --name "Riichi Duel" | head -1)
DISPLAY=$display xdotool windowunmap "$window"
sleep 1
echo "hidden: $(cpu) % of a core, $(rss)"
DISPLAY=$display xdotool windowmap "$window"
sleep 1
echo "shown again: $(cpu) % of a core, $(rss)"
