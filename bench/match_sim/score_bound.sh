#!/bin/bash
# Plays one run of score_bounds.list and fails when the match did not end or a side scored
# more than eight: a score no computer match of seven minutes should reach.
#   score_bound.sh <match_sim binary> <name>
set -u
sim="$1"
name="$2"
here=$(cd "$(dirname "$0")" && pwd)
opts=$(awk -v n="$name" '$1 == n { $1 = ""; print }' "$here/score_bounds.list")
[ -n "$opts" ] || { echo "no run named $name in score_bounds.list"; exit 1; }
# shellcheck disable=SC2086
out=$("$sim" $opts) || { echo "$name: match_sim $opts failed"; exit 1; }
read -r g1 g2 < <(sed -n 's/^result: [A-Z]* \([0-9]*\)-\([0-9]*\) [A-Z]*$/\1 \2/p' <<<"$out")
[ -n "${g1:-}" ] || { echo "$name: no result line"; echo "$out"; exit 1; }
grep -q '^ended: yes' <<<"$out" || { echo "$name: the match did not end"; exit 1; }
echo "$name (match_sim$opts): $(grep '^result: ' <<<"$out")"
if [ "$g1" -gt 8 ] || [ "$g2" -gt 8 ]; then
  echo "$name: a side scored more than eight"
  grep '^goal: ' <<<"$out"
  exit 1
fi
