#!/usr/bin/env bash
# Runs the game's executable with an empty home folder: the first run makes the user folder, a
# second run changes nothing, and a folder standing where the settings file belongs ends the
# program with the SETTINGS1 notice and a non-zero status. Under a file-size limit of nothing
# (ulimit -f 0) every write fails as a write does: a first run ends with the notice, not the
# limit's signal, and a run with a user folder goes on; neither leaves a file behind. Headless, a normal run waits in the
# launcher for a key that never comes, so it is stopped after a few seconds; the user folder is
# made before the launcher opens.
set -u
exe=$1
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
fail() { echo "FAIL: $*"; exit 1; }
run() { (cd /tmp && HOME=$home XDG_CONFIG_HOME=$home/.config CORVANE_HEADLESS=1 SDL_AUDIODRIVER=dummy \
  timeout -k 5 8 "$exe" </dev/null >"$home/out.txt" 2>"$home/err.txt") 2>/dev/null; }

run
save=$home/Documents/Corvane
for d in Settings Save Replays Tactics; do [ -d "$save/$d" ] || fail "missing folder $d"; done
printf 'screenw=800\r\nscreenh=600\r\nfullscreen=1\r\ndetail=0\r\nlanguage=en\r\ndebug=0\r\n' > "$home/expected.ini"
cmp -s "$home/expected.ini" "$save/Settings/Settings.ini" || fail "settings file differs"
tac="$(dirname "$exe")/../Resources/Data/Media/Tactics/4-4-2 A.tac"
for i in 1 2 3; do cmp -s "$tac" "$save/Tactics/Custom $i.tac" || fail "Custom $i.tac differs"; done

before=$(cd "$save" && find . -type f -exec md5sum {} + | sort)
run
after=$(cd "$save" && find . -type f -exec md5sum {} + | sort)
[ "$before" = "$after" ] || fail "second run changed the user folder"

rm "$save/Settings/Settings.ini" && mkdir "$save/Settings/Settings.ini"
run; status=$?
[ $status -ne 0 ] && [ $status -ne 124 ] && [ $status -ne 137 ] || fail "exit status $status with an uncreatable settings file"
grep -q "Error SETTINGS1: Unable to create a settings file." "$home/err.txt" || fail "no SETTINGS1 notice: $(cat "$home/err.txt")"
# Standard error comes through a pipe: a file would be held to the limit too.
limited() { (cd /tmp && HOME=$home XDG_CONFIG_HOME=$home/.config CORVANE_HEADLESS=1 SDL_AUDIODRIVER=dummy \
  timeout -k 5 8 bash -c 'ulimit -f 0 && exec "$0"' "$exe" </dev/null 2>&1 >/dev/null); }
rm -rf "$home/Documents"
err=$(limited); status=$?
[ $status -eq 1 ] || fail "exit status $status under the file-size limit: $err"
grep -q "Error SETTINGS1: Unable to create a settings file. The file \"$save/Settings/Settings.ini\" could not be written." <<<"$err" \
  || fail "no SETTINGS1 notice naming the file under the file-size limit: $err"
left=$(find "$save" -type f)
[ -z "$left" ] || fail "files left under the file-size limit: $left"
printf 'screenw=800\r\nscreenh=600\r\nfullscreen=1\r\ndetail=0\r\nlanguage=en\r\ndebug=0\r\n' >"$save/Settings/Settings.ini"
err=$(limited); status=$?
[ $status -eq 124 ] || fail "exit status $status with a user folder under the file-size limit: $err"
left=$(find "$save" -type f ! -name Settings.ini)
[ -z "$left" ] || fail "files left under the file-size limit: $left"
echo "first run: ok"
