#!/bin/bash
# Writes the expected summary of every demo in tests/demo/demos/ anew, after a change in play
# that is meant: plays each demo and keeps its summary without the measured lines. Explain the
# difference in the commit message, as for the goldens.
#   update_demos.sh <match_sim binary>
# When the recorded moment no longer happens, record the demo again with the scripted human of
# bench/match_sim/demo_bot.cpp; the demos were made with
#   human_scores        --seed 2 --minutes 3 --difficulty 1 --stop-ms 40000 --bot scorer
#   human_fouls_booked  --seed 1 --minutes 3 --difficulty 2 --stop-ms 140000 --bot fouler
#   human_shootout      --seed 5 --minutes 3 --difficulty 1 --knockout --bot shootout
# each as: match_sim <options> --record-demo tests/demo/demos/<name>.demo
set -eu
sim="$1"
here=$(cd "$(dirname "$0")" && pwd)
for demo in "$here"/../../tests/demo/demos/*.demo; do
  "$sim" --demo "$demo" |
    grep -v -e '^updates_per_cpu_second: ' -e '^realtime_ratio: ' -e '^peak_rss_mb: ' \
      > "${demo%.demo}.txt"
  echo "$(basename "$demo"): $(grep '^result: ' "${demo%.demo}.txt")"
done
