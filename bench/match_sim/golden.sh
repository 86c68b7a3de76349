#!/bin/bash
# Plays one golden run (a name of goldens.list) and compares its summary, the measured lines
# aside, with tests/goldens/<name>.txt; on a difference prints the diff, so the commit that
# changes play can explain it, and how to write the goldens anew.
#   golden.sh <match_sim binary> <name>
set -u
sim="$1"
name="$2"
here=$(cd "$(dirname "$0")" && pwd)
golden="$here/../../tests/goldens/$name.txt"
opts=$(awk -v n="$name" '$1 == n { $1 = ""; print }' "$here/goldens.list")
[ -n "$opts" ] || { echo "no golden run named $name in goldens.list"; exit 1; }
[ -f "$golden" ] || { echo "missing $golden: run bench/match_sim/update_goldens.sh $sim"; exit 1; }
# shellcheck disable=SC2086
out=$("$sim" $opts) || { echo "$name: match_sim $opts failed"; exit 1; }
for key in updates_per_cpu_second: realtime_ratio: peak_rss_mb:; do
  grep -q "^$key " <<<"$out" || { echo "$name: no '$key' line"; echo "$out"; exit 1; }
done
got=$(grep -v -e '^updates_per_cpu_second: ' -e '^realtime_ratio: ' -e '^peak_rss_mb: ' <<<"$out")
if [ "$got" != "$(cat "$golden")" ]; then
  echo "$name (match_sim$opts): the match differs from its golden summary"
  diff -u "$golden" <(echo "$got") | sed "s|^+++ /dev/fd/[0-9]*|+++ this run|"
  echo "If the change in play is meant, write the goldens anew with"
  echo "  bash bench/match_sim/update_goldens.sh $sim"
  echo "and explain the difference in the commit message."
  exit 1
fi
echo "$name: as its golden summary"
grep -e '^result: ' -e '^updates_per_cpu_second: ' -e '^realtime_ratio: ' <<<"$out"
