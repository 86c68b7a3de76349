#!/bin/bash
# Goal rates of the computer against itself: ten seeds at each difficulty (1, 2, 3) of
# 7-minute matches between rotating pairings; prints goals per match and shots per goal for
# each difficulty and whether every match ended.
#   rates.sh <match_sim binary> [seeds per difficulty]
set -u
sim="$1"
count="${2:-10}"
nations=(BRA CRO USA CMR ESP URU SEN AUS GER COL KOR NGA ARG SUI ECU SCO FRA MEX DEN GRE)
all_ended=yes
for difficulty in 1 2 3; do
  goals=0 shots=0 ended=0
  for ((i = 1; i <= count; i++)); do
    home=${nations[$(( (2 * i) % ${#nations[@]} ))]}
    away=${nations[$(( (2 * i + 1) % ${#nations[@]} ))]}
    out=$("$sim" --seed "$i" --minutes 7 --difficulty "$difficulty" --home "$home" --away "$away" \
          --no-render) || { echo "difficulty $difficulty seed $i: the run failed"; all_ended=no; continue; }
    read -r g1 g2 < <(sed -n 's/^result: [A-Z]* \([0-9]*\)-\([0-9]*\) [A-Z]*$/\1 \2/p' <<<"$out")
    read -r s1 s2 < <(sed -n 's/^shots: \([0-9]*\)-\([0-9]*\)$/\1 \2/p' <<<"$out")
    goals=$((goals + g1 + g2))
    shots=$((shots + s1 + s2))
    if grep -q '^ended: yes' <<<"$out"; then ended=$((ended + 1)); else all_ended=no; fi
    echo "difficulty $difficulty seed $i $home-$away: $g1-$g2, shots $s1-$s2"
  done
  per_goal="n/a"
  [ "$goals" -gt 0 ] && per_goal=$(awk -v s="$shots" -v g="$goals" 'BEGIN { printf "%.2f", s / g }')
  per_match=$(awk -v g="$goals" -v n="$count" 'BEGIN { printf "%.2f", g / n }')
  echo "difficulty $difficulty: goals_per_match: $per_match shots_per_goal: $per_goal ended: $ended/$count"
done
echo "every_match_ended: $all_ended"
