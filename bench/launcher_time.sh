#!/usr/bin/env bash
# Time from starting the game to its launcher window being mapped, over a number of runs, on the
# current X display (run it under xvfb-run). Each run uses a fresh home folder and is stopped
# once the window shows. Prints each time and the median, in seconds, for the wall clock and
# for the CPU time the game's main thread had used by then (less sensitive to a busy machine).
#   bench/launcher_time.sh <path to Corvane.app/Contents/MacOS/Corvane> [runs]
set -euo pipefail
for program in xwininfo xdotool bc; do
  command -v "$program" >/dev/null || { echo "$program is not installed (bash scripts/deps.sh test)" >&2; exit 1; }
done
source "$(dirname "${BASH_SOURCE[0]}")/../tests/support/game_display.sh"
hold_display >&2 || exit 1
exe=$(realpath "$1")
runs=${2:-15}
times=()
cpus=()
tick=$(getconf CLK_TCK)
for ((i = 0; i < runs; i++)); do
  home=$(mktemp -d)
  start=$(date +%s.%N)
  HOME="$home" XDG_CONFIG_HOME="$home/.config" SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy} \
    "$exe" >"$home/out.txt" 2>&1 &
  pid=$!
  shown=""
  for ((w = 0; w < 2000; w++)); do
    if xwininfo -root -tree | grep -q '"Corvane"'; then
      shown=$(date +%s.%N)
      # The main thread's own CPU time: workers (a sound decoding) run beside it.
      cpu=$(awk -v t="$tick" '{print ($14 + $15) / t}' "/proc/$pid/task/$pid/stat" 2>/dev/null || echo 0)
      break
    fi
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.005
  done
  # Before the game is stopped: what it printed, whether it runs, the windows there are.
  [ -n "$shown" ] || { echo "run $i: no window" && report_game "$pid" "$home/out.txt"; } >&2
  kill "$pid" 2>/dev/null || true
  for ((w = 0; w < 100; w++)); do kill -0 "$pid" 2>/dev/null || break; sleep 0.02; done
  kill -9 "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  rm -rf "$home"
  [ -n "$shown" ] || continue
  t=$(echo "$shown - $start" | bc -l)
  times+=("$t")
  cpus+=("$cpu")
  printf 'run %d: %.3f s wall, %.2f s CPU\n' "$i" "$t" "$cpu"
done
[ ${#times[@]} -gt 0 ] || exit 1
median() {
  sort -n | awk -v what="$1" '{a[NR]=$1} END {m = (NR % 2) ? a[(NR+1)/2] : (a[NR/2]+a[NR/2+1])/2; printf "%s: median %.3f s over %d runs (min %.3f, max %.3f)\n", what, m, NR, a[1], a[NR]}'
}
printf '%s\n' "${times[@]}" | median wall
printf '%s\n' "${cpus[@]}" | median CPU
