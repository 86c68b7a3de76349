#!/usr/bin/env bash
# Runs the game's executable from copies of its bundle with one file of its own data missing,
# in a real window: each run must print a notice that names the file on standard error and end
# with a non-zero status. Where the display can show the notice's dialog (an X server with fonts)
# the game waits there for a click that never comes: it is stopped once the notice is printed,
# with the dialog SDL forks off for it (the game leads a process group of its own). Then a
# terminate signal sent to the game alone while its dialog waits must end the game, and the
# dialog with it; that needs the dialog to show (xfonts-base, for Xvfb).
set -u
exe=$1
bundle=$(cd "$(dirname "$exe")/../.." && pwd)
work=$(mktemp -d)
pid=""
trap '[ -n "$pid" ] && kill -9 -- -$pid 2>/dev/null; rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }
source "$(dirname "${BASH_SOURCE[0]}")/../support/game_display.sh"
# A wait on the game that failed: what it printed, whether it runs, the windows there are.
fail_game() { echo "FAIL: $*"; report_game "$pid" "$work/out.txt" "$work/err.txt"; exit 1; }
command -v xwininfo >/dev/null ||
  fail "xwininfo is not installed (bash scripts/deps.sh test installs x11-utils)"
hold_display || fail "no display to run on"

start() {   # <file under the data folder>: the game started from a copy without it, as $pid
  rm -rf "$work/copy" "$work/home" && mkdir -p "$work/copy" "$work/home"
  cp -r "$bundle" "$work/copy/" || fail "cannot copy the bundle"
  rm "$work/copy/$(basename "$bundle")/Contents/Resources/Data/$1" || fail "no $1 to delete"
  (cd "$work/copy" && HOME=$work/home XDG_CONFIG_HOME=$work/home/.config SDL_AUDIODRIVER=dummy \
    exec setsid "./$(basename "$bundle")/Contents/MacOS/$(basename "$exe")" </dev/null \
    >"$work/out.txt" 2>"$work/err.txt") &
  pid=$!
}

# The processes of the game's group that are still running (an ended one waiting to be
# reaped does not count), one number a line. In /proc/<n>/stat, after the name in parentheses,
# come the state, the parent and the group.
running_in_group() {
  local stat
  for stat in /proc/[0-9]*/stat; do
    sed 's/.*) //' "$stat" 2>/dev/null |
      awk -v g="$pid" -v p="${stat//[^0-9]/}" '$3 == g && $1 != "Z" { print p }'
  done
}
running() { sed 's/.*) //' "/proc/$pid/stat" 2>/dev/null | grep -q '^[^Z]'; }

check() {   # <file under the data folder> <text the notice must hold>
  start "$1"
  # Up to 30 s for the game to end; once the notice is printed, a game still running waits in
  # the notice's dialog and is stopped.
  for _ in $(seq 60); do
    kill -0 $pid 2>/dev/null || break
    grep -qsF "$2" "$work/err.txt" && { sleep 1; kill -9 -- -$pid 2>/dev/null; break; }
    sleep 0.5
  done
  kill -9 -- -$pid 2>/dev/null
  wait $pid
  status=$?
  pid=""
  grep -qF "$2" "$work/err.txt" || fail "$1 missing: no notice naming it: $(cat "$work/err.txt")"
  [ $status -ne 0 ] || fail "$1 missing: exit status 0"
  echo "$1 missing: status $status, $(head -c 200 "$work/err.txt")"
}

check_signal() {   # <file under the data folder> <signal>
  start "$1"
  # The dialog is a second window of the game's name, beside the launcher's.
  local shown="" ended=""
  for _ in $(seq 120); do
    running || break
    [ "$(xwininfo -root -tree | grep -c '"Corvane":')" -ge 2 ] && { shown=yes; break; }
    sleep 0.25
  done
  [ -n "$shown" ] || fail_game "$1 missing: the notice's dialog did not show, so a signal under" \
    "it cannot be tried (the X server needs fonts: bash scripts/deps.sh test installs" \
    "xfonts-base)"
  kill -s "$2" "$pid"
  for _ in $(seq 120); do
    [ -n "$(running_in_group)" ] || { ended=yes; break; }
    sleep 0.25
  done
  [ -n "$ended" ] || fail "$1 missing: still running 30 s after SIG$2 under the notice:" \
    "$(running_in_group)"
  wait $pid
  local status=$?
  pid=""
  echo "$1 missing: SIG$2 under the notice ended the game (status $status) and its dialog"
}

check "Skin/graphics/button.png" "Skin/graphics/button.png"
check "Skin/Panels/pan_settings.xml" "Skin/Panels/pan_settings.xml"
check_signal "Skin/graphics/button.png" TERM
echo "broken bundle: ok"
