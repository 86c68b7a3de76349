#!/bin/bash
# Runs one fuzz target for a while. Makes the fuzz build when it is missing (build/fuzz: clang,
# libFuzzer, AddressSanitizer and UndefinedBehaviorSanitizer), builds the target, then fuzzes
# over its corpus (build/fuzz/corpus/<target>, grown by the run) and the committed seeds
# (bench/fuzz/seeds/<target>, or the tests' demos; only read), with the tokens of bench/fuzz/dicts/<target>.dict. A
# finding is written to build/fuzz/artifacts/<target>/.
#   bash bench/fuzz/run.sh saved_tournament|help_page|demo_file [seconds, default 1800] [libFuzzer options]
set -euo pipefail
here=$(cd "$(dirname "$0")/../.." && pwd)
target="${1:-}"
# The demos' seeds are the recorded demos of the tests, so they follow every update of them.
seeds="$here/bench/fuzz/seeds/$target"
# The targets that go through screens hold the whole front end: checking for leaks after every
# input would take most of the time, so leaks are looked for when the run ends.
case "$target" in
  saved_tournament) max_len=16384 leaks=0 ;;
  help_page) max_len=65536 leaks=0 ;;
  demo_file) max_len=65536 leaks=1 seeds="$here/tests/demo/demos" ;;
  *) echo "usage: $0 saved_tournament|help_page|demo_file [seconds] [libFuzzer options]" >&2; exit 2 ;;
esac
seconds="${2:-1800}"
shift $(($# < 2 ? $# : 2))
build="$here/build/fuzz"
if [ ! -f "$build/CMakeCache.txt" ]; then
  CC=clang CXX=clang++ cmake -S "$here" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCORVANE_FUZZ=ON \
    -DCORVANE_TESTS=OFF >/dev/null
fi
cmake --build "$build" -j4 --target "${target}_fuzz"
corpus="$build/corpus/$target"
artifacts="$build/artifacts/$target"
mkdir -p "$corpus" "$artifacts"
cd "$build"
exec "$build/bench/${target}_fuzz" -max_total_time="$seconds" -max_len="$max_len" -detect_leaks="$leaks" -timeout=30 \
  -rss_limit_mb=2048 -dict="$here/bench/fuzz/dicts/$target.dict" -artifact_prefix="$artifacts/" "$@" "$corpus" \
  "$seeds"
