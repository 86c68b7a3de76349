# What a script that starts the game and waits for its window prints when the wait fails: the
# game's output so far, whether it is still running (or how it ended), and every window on the
# display with its name, size, map state and the process that owns it, so that a failure says
# whether the game died, hung, or another program's window stood in the way. Sourced by the
# scripts under tests/ and bench/ that drive the real executable; needs xwininfo and xdotool.
#   report_game <game's process id> <file of its output>...
# The game must be a child of the calling shell (started with &), for its exit status. Safe
# under set -euo pipefail.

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
