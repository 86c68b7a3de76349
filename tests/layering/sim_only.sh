#!/bin/bash
# usage: sim_only.sh FRONT_END_LIBRARY PROGRAM...
# Fails when a program holds a function or a global that the front end's library defines: the
# programs that play matches without the front end link the simulation and the floors below it
# alone.
set -euo pipefail
library=$1
shift
symbols() { nm --defined-only "$1" | awk '$2 ~ /^[TDBR]$/ { print $3 }' | sort -u; }
front=$(mktemp)
trap 'rm -f "$front"' EXIT
symbols "$library" > "$front"
if [ ! -s "$front" ]; then
  echo "no symbols read from $library"
  exit 1
fi
status=0
for program in "$@"; do
  found=$(symbols "$program" | comm -12 "$front" - | c++filt | head -n 5)
  if [ -n "$found" ]; then
    echo "$(basename "$program") holds the front end's:"
    echo "$found"
    status=1
  fi
done
exit $status
