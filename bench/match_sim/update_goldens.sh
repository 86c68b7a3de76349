#!/bin/bash
# Writes tests/goldens/<name>.txt anew for every golden run of goldens.list: each run's
# summary without the measured lines. Then `git diff tests/goldens` shows what play changed.
#   update_goldens.sh <match_sim binary>
set -eu
sim=$(realpath "$1")
here=$(cd "$(dirname "$0")" && pwd)
dir="$here/../../tests/goldens"
mkdir -p "$dir"
grep -v -e '^#' -e '^[[:space:]]*$' "$here/goldens.list" | while read -r name opts; do
  echo "$name: match_sim $opts"
  # shellcheck disable=SC2086
  "$sim" $opts | grep -v -e '^updates_per_cpu_second: ' -e '^realtime_ratio: ' \
    -e '^peak_rss_mb: ' >"$dir/$name.txt.new"
  mv "$dir/$name.txt.new" "$dir/$name.txt"
done
