#!/usr/bin/env bash
# CPU time the game spends sitting idle: first in the launcher, then (after its OK) in the
# title menu, then in the pause menu of a quick match (Quick Game, >> on the nation choice, the
# kits and the tactics, the match loaded, Escape), each over the same span of seconds, on the
# current X display (run it under xvfb-run with LIBGL_ALWAYS_SOFTWARE=1 to see a display whose
# buffer flip does not wait). The CPU time is the whole process's (every thread: the software
# rasteriser's too), read from /proc's ticks; printed in seconds and as cores kept busy.
#   bench/idle_cpu.sh <path to Corvane.app/Contents/MacOS/Corvane> [seconds] [settle seconds]
# The settle time lets the splash fade and the loading end before the title menu is measured,
# and the match load before the pause.
# The game window takes a size the display offers (under Xvfb, its screen's), so each line
# names the window's size: the cost of a frame grows with it.
set -euo pipefail
exe=$(realpath "$1")
seconds=${2:-10}
settle=${3:-20}
tick=$(getconf CLK_TCK)
work=$(mktemp -d)
pid=""
cleanup() {
  if [ -n "$pid" ]; then
    kill "$pid" 2>/dev/null || true
    for ((w = 0; w < 100; w++)); do kill -0 "$pid" 2>/dev/null || break; sleep 0.05; done
    kill -9 "$pid" 2>/dev/null || true
  fi
  rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "idle_cpu: $*" >&2; exit 1; }
source "$(dirname "${BASH_SOURCE[0]}")/../tests/support/game_display.sh"
# What the game printed, whether it runs, and the windows there are.
fail_game() { echo "idle_cpu: $*" >&2; report_game "$pid" "$work/out.txt" >&2; exit 1; }

ticks() { awk '{print $14 + $15}' "/proc/$pid/stat"; }
size() { xdotool getwindowgeometry "$1" | awk '/Geometry:/ { print $2 }'; }
# Clicks a point of the menus' 800x600 layout, which larger windows centre.
click() {   # <window id> <x> <y>
  local w h
  IFS=x read -r w h <<<"$(size "$1")"
  xdotool mousemove --window "$1" $(($2 + (w > 800 ? (w - 800) / 2 : 0))) \
    $(($3 + (h > 600 ? (h - 600) / 2 : 0)))
  sleep 0.3
  xdotool click 1
  sleep 1
  kill -0 "$pid" 2>/dev/null || fail_game "the game ended"
}
# Finds the game's window by its title; prints its id, or nothing (a window closing while
# it looks, as the launcher's does, is no error).
window() {
  xdotool search --name '^Corvane$' 2>/dev/null | grep -vx "${1:-none}" | head -n 1 || true
}
# Prints the id of the game's next window; fails when the game ends or 60 s pass first. Run in
# a command substitution, it leaves the report to the caller, whose child the game is.
await_window() {   # <window id not to take>
  local id=""
  for ((w = 0; w < 1200; w++)); do
    id=$(window "${1:-}")
    [ -n "$id" ] && { echo "$id"; return 0; }
    kill -0 "$pid" 2>/dev/null || return 1
    sleep 0.05
  done
  return 1
}
measure() {   # <what>
  local before after
  before=$(ticks)
  sleep "$seconds"
  kill -0 "$pid" 2>/dev/null || fail_game "the game ended while measured"
  after=$(ticks)
  awk -v what="$1" -v t="$((after - before))" -v hz="$tick" -v s="$seconds" \
    'BEGIN { printf "%s: %.2f s CPU in %d s idle (%.2f cores)\n", what, t / hz, s, t / hz / s }'
}

command -v xdotool >/dev/null || fail "xdotool is not installed (bash scripts/deps.sh test)"
hold_display >&2 || fail "no display to run on"
mkdir -p "$work/home/Documents/Corvane/Settings"
printf 'screenw=800\r\nscreenh=600\r\nfullscreen=0\r\ndetail=0\r\nlanguage=en\r\ndebug=0\r\n' \
  >"$work/home/Documents/Corvane/Settings/Settings.ini"
HOME=$work/home XDG_CONFIG_HOME=$work/home/.config SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy} \
  "$exe" </dev/null >"$work/out.txt" 2>&1 &
pid=$!

launcher=$(await_window) || fail_game "no launcher window"
sleep 2
measure "launcher, $(size "$launcher")"
xdotool mousemove --window "$launcher" 20 20
sleep 0.3
xdotool key Return
game=$(await_window "$launcher") || fail_game "no game window after the launcher's OK"
sleep "$settle"
measure "title menu, $(size "$game")"
click "$game" 400 354   # Quick Game
click "$game" 728 558   # >>: two nations drawn at random
click "$game" 733 558   # >>: the kits as they stand, side 1 human
click "$game" 728 558   # >>: the tactics as they stand; the match loads
sleep "$settle"
xdotool key Escape
sleep 2
measure "pause menu, $(size "$game")"
