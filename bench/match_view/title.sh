#!/usr/bin/env bash
# match_view's window carries a title: starts a short run on the current display and waits for
# a window named "Corvane match view" (xwininfo, from x11-utils).
#   title.sh <match_view>
set -u
command -v xwininfo >/dev/null || { echo "xwininfo is not installed (bash scripts/deps.sh test installs x11-utils)"; exit 1; }
source "$(dirname "${BASH_SOURCE[0]}")/../../tests/support/game_display.sh"
hold_display || exit 1
out=$(mktemp)
trap 'rm -f "$out"' EXIT
"$1" --seconds 600 --width 640 --height 480 >"$out" 2>&1 &
pid=$!
found=no
# Up to five minutes by the clock: a sanitized set-up on a busy machine is slow.
deadline=$((SECONDS + 300))
while ((SECONDS < deadline)); do
  if timeout 10 xwininfo -root -tree | grep -q '"Corvane match view"'; then
    found=yes
    break
  fi
  kill -0 "$pid" 2>/dev/null || break
  sleep 0.05
done
if [ "$found" != yes ]; then
  echo "no window titled \"Corvane match view\""
  report_game "$pid" "$out"
fi
# SDL turns a terminate signal into a quit event, which a run still setting up reads late.
kill "$pid" 2>/dev/null
for ((i = 0; i < 100; i++)); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
kill -9 "$pid" 2>/dev/null
wait "$pid" 2>/dev/null
[ "$found" = yes ] || exit 1
echo "window titled \"Corvane match view\""
