#!/bin/bash
# Runs the headless match runner twice for each of two seeds and fails when a seed's two runs
# print different summaries (the measured lines aside) or a run fails.
set -u
sim="$1"
for seed in 1 2; do
  a=$("$sim" --seed "$seed" --minutes 3) || { echo "seed $seed: the run failed"; exit 1; }
  b=$("$sim" --seed "$seed" --minutes 3) || { echo "seed $seed: the run failed"; exit 1; }
  for key in result: final_state: updates: position_digest: updates_per_cpu_second: realtime_ratio: peak_rss_mb:; do
    grep -q "^$key " <<<"$a" || { echo "seed $seed: no '$key' line"; echo "$a"; exit 1; }
  done
  keep() { grep -v -e "^updates_per_cpu_second: " -e "^realtime_ratio: " -e "^peak_rss_mb: " <<<"$1"; }
  if [ "$(keep "$a")" != "$(keep "$b")" ]; then
    echo "seed $seed: two runs differ"
    diff <(keep "$a") <(keep "$b")
    exit 1
  fi
  echo "seed $seed:"
  echo "$a"
done
