#!/usr/bin/env bash
# The real executable started where no display answers: SDL could only draw off-screen, where
# nobody would see the game or could close it. Unless SDL_VIDEODRIVER asks for such a driver,
# the game must end before any work (the user folder is never made) with status 1 and a message
# on standard error that names DISPLAY and WAYLAND_DISPLAY. When the user asks for the
# off-screen driver, the game goes on past that point (it makes the user folder; it is stopped
# there).
#   no_display.sh <Corvane executable>
set -u
exe=$1
work=$(mktemp -d)
pid=""
trap '[ -n "$pid" ] && kill -9 "$pid" 2>/dev/null; rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

# <what> <display> <wayland display> <message part expected>
refused() {
  rm -rf "$work/home" && mkdir -p "$work/home"
  local env=(env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER -u CORVANE_HEADLESS)
  [ -n "$2" ] && env+=(DISPLAY="$2")
  [ -n "$3" ] && env+=(WAYLAND_DISPLAY="$3")
  (cd "$work" && "${env[@]}" HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" \
    XDG_RUNTIME_DIR="$work" SDL_AUDIODRIVER=dummy timeout -k 5 60 "$exe" </dev/null \
    >"$work/out.txt" 2>"$work/err.txt")
  local status=$?
  [ "$status" -eq 1 ] || fail "$1: exit status $status, not 1: $(cat "$work/err.txt")"
  grep -qF "found no display" "$work/err.txt" || fail "$1: no message: $(cat "$work/err.txt")"
  grep -qF "$4" "$work/err.txt" || fail "$1: the message lacks '$4': $(cat "$work/err.txt")"
  [ -z "$(ls -A "$work/home")" ] || fail "$1: the game worked before ending: $(find "$work/home")"
  echo "$1: status 1, $(grep -F "found no display" "$work/err.txt")"
}

refused "neither set" "" "" "DISPLAY is not set; WAYLAND_DISPLAY is not set"
refused "an X display that does not answer" ":4093" "" "DISPLAY is \":4093\", which did not answer"
refused "a Wayland display that does not answer" "" "corvane-none" \
  "WAYLAND_DISPLAY is \"corvane-none\", which did not answer"

# Asked for: the off-screen driver is the user's choice.
rm -rf "$work/home" && mkdir -p "$work/home"
(cd "$work" && exec env -u DISPLAY -u WAYLAND_DISPLAY -u CORVANE_HEADLESS \
  SDL_VIDEODRIVER=offscreen HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" \
  SDL_AUDIODRIVER=dummy "$exe" </dev/null >"$work/out.txt" 2>"$work/err.txt") &
pid=$!
settings=$work/home/Documents/Corvane/Settings/Settings.ini
for ((i = 0; i < 1200; i++)); do
  [ -f "$settings" ] && break
  kill -0 "$pid" 2>/dev/null || break
  sleep 0.05
done
kill -9 "$pid" 2>/dev/null
wait "$pid" 2>/dev/null
pid=""
! grep -qF "found no display" "$work/err.txt" ||
  fail "asked for offscreen: refused: $(cat "$work/err.txt")"
[ -f "$settings" ] ||
  fail "asked for offscreen: the game did not go on to make its settings: $(cat "$work/err.txt")"
echo "asked for offscreen: goes on"
echo "no display: ok"
