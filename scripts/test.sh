#!/usr/bin/env bash
# Sets up what is missing, builds everything with AddressSanitizer and UndefinedBehaviorSanitizer
# and runs every test (window tests under Xvfb when there is no display).
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
bash "$here/scripts/deps.sh" test
build="$here/build/test"
cmake -S "$here" -B "$build" -DCMAKE_BUILD_TYPE=Debug -DCORVANE_SANITIZE=ON >/dev/null
cmake --build "$build" -j"$(nproc)"

export ASAN_OPTIONS=detect_leaks=0:abort_on_error=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export SDL_AUDIODRIVER=dummy
export LIBGL_ALWAYS_SOFTWARE=1
cd "$build"
# The soak (label "soak", 100 sanitized matches) runs only when asked: CORVANE_SOAK=1.
if [ "${CORVANE_SOAK:-0}" = 1 ]; then
  set -- -L soak "$@"
else
  set -- -LE soak "$@"
fi
# -noreset: Xvfb would otherwise start over whenever its last client leaves, dropping a window
# test that is connecting at that moment while the one before it ends.
if [ -z "${DISPLAY:-}" ]; then
  exec xvfb-run -a -s "-screen 0 1920x1080x24 -noreset" ctest --output-on-failure -j"$(nproc)" "$@"
else
  exec ctest --output-on-failure -j"$(nproc)" "$@"
fi
