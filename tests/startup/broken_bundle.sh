#!/usr/bin/env bash
# Runs the game's executable from copies of its bundle with one file of its own data missing,
# in a real window (under Xvfb the message boxes may not appear): each run must print a notice
# that names the file on standard error and end with a non-zero status.
set -u
exe=$1
bundle=$(cd "$(dirname "$exe")/../.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

check() {   # <file under the data folder> <text the notice must hold>
  rm -rf "$work/copy" "$work/home" && mkdir -p "$work/copy" "$work/home"
  cp -r "$bundle" "$work/copy/" || fail "cannot copy the bundle"
  rm "$work/copy/$(basename "$bundle")/Contents/Resources/Data/$1" || fail "no $1 to delete"
  (cd "$work/copy" && HOME=$work/home XDG_CONFIG_HOME=$work/home/.config SDL_AUDIODRIVER=dummy \
    timeout -k 5 60 "./$(basename "$bundle")/Contents/MacOS/$(basename "$exe")" </dev/null \
    >"$work/out.txt" 2>"$work/err.txt") &
  local game=$!
  # When the display can show the notice (it has the fonts for it), it waits for its OK like
  # any blocking notice: click it as the user would, at the middle of the box's foot.
  while kill -0 "$game" 2>/dev/null; do
    sleep 0.5
    xwininfo -root -tree 2>/dev/null | sed -n 's/^ *0x[0-9a-f]* "Corvane": () *\([0-9]*\)x\([0-9]*\)+\([0-9-]*\)+\([0-9-]*\).*/\1 \2 \3 \4/p' |
      while read -r w h x y; do
        xdotool mousemove $((x + w / 2)) $((y + h - 40)) click 1 2>/dev/null
      done
  done
  wait "$game"
  status=$?
  [ $status -ne 0 ] && [ $status -ne 124 ] && [ $status -ne 137 ] || fail "$1 missing: exit status $status"
  grep -qF "$2" "$work/err.txt" || fail "$1 missing: no notice naming it: $(cat "$work/err.txt")"
  echo "$1 missing: status $status, $(head -c 200 "$work/err.txt")"
}

check "Skin/graphics/button.png" "Skin/graphics/button.png"
check "Skin/Panels/pan_settings.xml" "Skin/Panels/pan_settings.xml"
echo "broken bundle: ok"
