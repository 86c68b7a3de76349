# What the scripts that start the game (or another of its programs) on an X display and wait
# for its window share. Sourced by the scripts under tests/ and bench/ that do; needs xdotool
# and xwininfo. Safe under set -euo pipefail.
#   hold_display                 before the game starts: keeps the display from starting over
#   report_game <pid> <file>...  when a wait fails: the game's output so far, whether it is
#                                still running (or how it ended), and every window on the
#                                display with its name, size, map state and owner, so that a
#                                failure says whether the game died, hung, or another program's
#                                window stood in the way. The game must be a child of the
#                                calling shell (started with &), for its exit status.

# Xvfb (as xvfb-run starts it) starts over when its last client leaves, and drops a client that
# is still connecting then. A script's own short clients (each xdotool search, each xwininfo)
# that end while the game connects would leave the game without a display ("found no
# display"). One client kept connected for the script's whole run stops that: xdotool reading
# its commands from a pipe that closes when the script ends, however it ends. It is asked for
# the pointer's place first: its answer shows the connection made.
hold_display() {
  local answer tries w
  answer=$(mktemp)
  for ((tries = 0; tries < 5; tries++)); do
    : >"$answer"
    exec {display_hold}> >(display_holder "$answer")
    for ((w = 0; w < 200; w++)); do
      [ -s "$answer" ] && break
      sleep 0.05
    done
    if grep -q '^x:' "$answer"; then
      rm -f "$answer"
      return 0
    fi
    exec {display_hold}>&-
  done
  echo "could not hold display ${DISPLAY:-(none)}: $(cat "$answer")"
  rm -f "$answer"
  return 1
}

# The held client: its answer into the file, then the script's pipe read until it closes.
# Nothing of it writes where the script's output goes, which a test runner reads to the end.
display_holder() {   # <answer file>
  exec >/dev/null 2>&1
  { echo getmouselocation; exec cat; } | exec xdotool - >"$1" 2>&1
}

# Running, or how it ended. Bash reaps an ended child by itself and keeps its status for wait.
report_game_state() {   # <pid>
  local state status
  state=$(sed 's/.*) //' "/proc/$1/stat" 2>/dev/null | cut -c1 || true)
  if [ -n "$state" ] && [ "$state" != Z ]; then
    echo "the game (process $1) is still running, state $state"
    return
  fi
  status=0
  wait "$1" 2>/dev/null || status=$?
  if [ "$status" -eq 127 ]; then
    echo "the game (process $1) has ended; its exit status was already taken"
  elif [ "$status" -gt 128 ]; then
    echo "the game (process $1) was ended by signal $((status - 128))" \
      "(SIG$(kill -l $((status - 128)) 2>/dev/null)), status $status"
  else
    echo "the game (process $1) has ended with exit status $status"
  fi
}

# The top-level windows (without a window manager, every window a program opens).
report_windows() {
  local tree line id pid owner
  echo "windows on display ${DISPLAY:-(none)}:"
  if ! tree=$(xwininfo -root -children 2>&1); then
    echo "  xwininfo could not list them: $tree"
    return
  fi
  grep -q '^ *0x' <<<"$tree" || echo "  none"
  grep '^ *0x' <<<"$tree" | while read -r line; do
    id=${line%% *}
    pid=$(xdotool getwindowpid "$id" 2>/dev/null || true)
    owner="owner unknown"
    [ -n "$pid" ] && owner="process $pid ($(cat "/proc/$pid/comm" 2>/dev/null || echo ended))"
    echo "  $line  $(xwininfo -id "$id" 2>/dev/null | awk -F': *' '/Map State/ { print $2 }' || true), $owner"
  done || true
}

report_game() {   # <pid> <output file>...
  local pid=$1 file
  shift
  for file in "$@"; do
    echo "---- the game's output so far ($file, last 200 lines):"
    if [ ! -f "$file" ]; then
      echo "(no such file)"
    elif [ ! -s "$file" ]; then
      echo "(nothing)"
    else
      tail -n 200 "$file"
    fi
  done
  echo "----"
  report_game_state "$pid"
  report_windows
}
