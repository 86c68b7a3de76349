#!/usr/bin/env bash
# The real executable in a real window: OK in the launcher, then a close request (what a
# window manager sends when the close box is clicked) while the splash fades in and the game
# loads. The program must end by itself with status 0, its settings file written. How soon it
# ends is printed, not judged: a busy machine stretches it, and the fades' own answer to a
# close request is checked in process by the shell's tests. Run under Xvfb.
#   close_during_start.sh <Corvane executable> <close_window helper>
set -u
exe=$1
close=$2
work=$(mktemp -d)
pid=""
trap '[ -n "$pid" ] && kill -9 "$pid" 2>/dev/null; rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }
source "$(dirname "${BASH_SOURCE[0]}")/../../support/game_display.sh"
# A wait on the game that failed: what it printed, whether it runs, the windows there are.
fail_game() { echo "FAIL: $*"; report_game "$pid" "$work/out.txt"; exit 1; }
command -v xdotool >/dev/null || fail "xdotool is not installed (bash scripts/deps.sh test installs it)"
hold_display || fail "no display to run on"

# Start, OK, close during the fade-in.
attempt() {
  rm -rf "$work/home"
  mkdir -p "$work/home/Documents/Corvane/Settings"
  printf 'screenw=800\r\nscreenh=600\r\nfullscreen=0\r\ndetail=0\r\nlanguage=en\r\ndebug=0\r\n' \
    >"$work/home/Documents/Corvane/Settings/Settings.ini"
  HOME=$work/home XDG_CONFIG_HOME=$work/home/.config \
    SDL_AUDIODRIVER=dummy "$exe" </dev/null >"$work/out.txt" 2>&1 &
  pid=$!

  # The launcher: wait for its window, point at it and press Enter (its OK).
  local launcher="" game="" status="" start elapsed
  for ((i = 0; i < 600; i++)); do
    launcher=$(xdotool search --name '^Corvane$' | head -n 1)
    [ -n "$launcher" ] && break
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.05
  done
  [ -n "$launcher" ] || fail_game "no launcher window"
  xdotool mousemove --window "$launcher" 20 20
  sleep 0.3
  xdotool key Return

  # The game window replaces the launcher's; the splash fade-in lasts about three seconds.
  for ((i = 0; i < 600; i++)); do
    game=$(xdotool search --name '^Corvane$' | grep -vx "$launcher" | head -n 1)
    [ -n "$game" ] && break
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.05
  done
  [ -n "$game" ] || fail_game "no game window after OK"
  sleep 0.5
  kill -0 "$pid" 2>/dev/null || fail_game "the game ended before the close request"
  start=$(date +%s%N)
  "$close" Corvane || fail "could not send the close request"

  for ((i = 0; i < 1500; i++)); do
    if ! kill -0 "$pid" 2>/dev/null; then
      wait "$pid"
      status=$?
      break
    fi
    sleep 0.02
  done
  elapsed=$(( ($(date +%s%N) - start) / 1000000 ))
  [ -n "$status" ] || fail_game "still running 30 s after the close request"
  pid=""
  [ "$status" -eq 0 ] || fail "exit status $status: $(cat "$work/out.txt")"
  local settings=$work/home/Documents/Corvane/Settings/Settings.ini
  for key in screenw screenh fullscreen detail language debug; do
    grep -q "^$key=" "$settings" || fail "the settings file lost $key: $(cat "$settings")"
  done
  echo "ended with status 0 after $elapsed ms, settings intact"
}

attempt
echo "close during the start: ok"
