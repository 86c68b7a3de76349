#!/bin/bash
# Runs the replay reader fuzzer briefly: new inputs go into a scratch folder, the seed replays
# are read from the source tree and never written.
set -e
fuzzer="$1"; seeds="$2"; work="$3"; runs="${4:-20000}"
mkdir -p "$work"
exec "$fuzzer" -runs="$runs" -max_len=65536 -rss_limit_mb=2048 "$work" "$seeds"
