#!/usr/bin/env bash
# match_view's window carries a title: starts a short run on the current display and waits for
# a window named "Corvane match view" (xwininfo, from x11-utils).
#   title.sh <match_view>
set -u
"$1" --seconds 600 --width 640 --height 480 >/dev/null 2>&1 &
pid=$!
found=no
for ((i = 0; i < 4000; i++)); do   # up to minutes: a sanitized set-up on a busy machine is slow
  if xwininfo -root -tree 2>/dev/null | grep -q '"Corvane match view"'; then
    found=yes
    break
  fi
  kill -0 "$pid" 2>/dev/null || break
  sleep 0.05
done
kill "$pid" 2>/dev/null
wait "$pid" 2>/dev/null
[ "$found" = yes ] || { echo "no window titled \"Corvane match view\""; exit 1; }
echo "window titled \"Corvane match view\""
