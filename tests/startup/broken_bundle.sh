#!/usr/bin/env bash
# Runs the game's executable from copies of its bundle with one file of its own data missing,
# in a real window: each run must print a notice that names the file on standard error and end
# with a non-zero status. Where the display can show the notice's dialog (an X server with fonts)
# the game waits there for a click that never comes: it is stopped once the notice is printed.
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
    exec "./$(basename "$bundle")/Contents/MacOS/$(basename "$exe")" </dev/null \
    >"$work/out.txt" 2>"$work/err.txt") &
  pid=$!
  # Up to 30 s for the game to end; once the notice is printed, a game still running waits in
  # the notice's dialog and is stopped.
  for _ in $(seq 60); do
    kill -0 $pid 2>/dev/null || break
    grep -qF "$2" "$work/err.txt" && { sleep 1; kill -9 $pid 2>/dev/null; break; }
    sleep 0.5
  done
  kill -9 $pid 2>/dev/null
  wait $pid
  status=$?
  grep -qF "$2" "$work/err.txt" || fail "$1 missing: no notice naming it: $(cat "$work/err.txt")"
  [ $status -ne 0 ] || fail "$1 missing: exit status 0"
  echo "$1 missing: status $status, $(head -c 200 "$work/err.txt")"
}

check "Skin/graphics/button.png" "Skin/graphics/button.png"
check "Skin/Panels/pan_settings.xml" "Skin/Panels/pan_settings.xml"
echo "broken bundle: ok"
