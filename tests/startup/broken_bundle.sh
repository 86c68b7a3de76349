#!/usr/bin/env bash
# Runs the game's executable from copies of its bundle with one file of its own data missing,
# in a real window on a display without fonts for message boxes: each run must print a notice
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
  # A display of its own with only the server's built-in fonts: the notice's message box needs
  # more and so cannot appear, where with the machine's fonts it would wait for a click.
  (cd "$work/copy" && HOME=$work/home XDG_CONFIG_HOME=$work/home/.config SDL_AUDIODRIVER=dummy \
    xvfb-run -a -s "-screen 0 1024x768x24 -fp built-ins" \
    timeout -k 5 60 "./$(basename "$bundle")/Contents/MacOS/$(basename "$exe")" </dev/null \
    >"$work/out.txt" 2>"$work/err.txt")
  status=$?
  [ $status -ne 0 ] && [ $status -ne 124 ] && [ $status -ne 137 ] || fail "$1 missing: exit status $status"
  grep -qF "$2" "$work/err.txt" || fail "$1 missing: no notice naming it: $(cat "$work/err.txt")"
  echo "$1 missing: status $status, $(head -c 200 "$work/err.txt")"
}

check "Skin/graphics/button.png" "Skin/graphics/button.png"
check "Skin/Panels/pan_settings.xml" "Skin/Panels/pan_settings.xml"
echo "broken bundle: ok"
