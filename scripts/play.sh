#!/usr/bin/env bash
# Sets up what is missing, builds the game and starts it.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
bash "$here/scripts/deps.sh" play
build="$here/build/release"
cmake -S "$here" -B "$build" -DCMAKE_BUILD_TYPE=Release -DCORVANE_TESTS=OFF -DCORVANE_BENCH=OFF >/dev/null
cmake --build "$build" -j"$(nproc)" --target Corvane
cd "$build"
exec ./Corvane.app/Contents/MacOS/Corvane "$@"
