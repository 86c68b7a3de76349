#!/usr/bin/env bash
# Installs the Debian packages that are missing for one command:
#   deps.sh play   what the game needs to build and run
#   deps.sh test   that, plus what the tests and benchmarks use: GoogleTest and Google
#                  Benchmark; Xvfb and xauth for the window tests (xvfb-run), with xfonts-base,
#                  the fonts the game's notice dialog needs on that X server; clang with its
#                  fuzzer and sanitizer runtimes for the replay reader's fuzz target; xdotool
#                  for the tests and benchmarks that find and drive the game's window; bc and
#                  x11-utils (xwininfo) for the benchmarks and the match viewer's window test
# Every program a script under tests/, bench/ or scripts/ calls must come from the base system
# or from a package below: tests/scripts/script_programs_test.cpp checks it.
set -euo pipefail

play=(
  build-essential cmake pkg-config
  libsdl2-dev libpng-dev zlib1g-dev libvorbis-dev libogg-dev libfreetype-dev libxml2-dev
  libgl-dev libgl1-mesa-dri libglx-mesa0 libegl-mesa0
  fonts-dejavu-core fonts-dejavu-extra
)
test=(
  googletest libgtest-dev libbenchmark-dev
  xvfb xauth xfonts-base
  clang libclang-rt-14-dev
  xdotool bc x11-utils
)

case "${1:-}" in
  play) packages=("${play[@]}") ;;
  test) packages=("${play[@]}" "${test[@]}") ;;
  *) echo "usage: $0 play|test" >&2; exit 2 ;;
esac

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  sudo=""
  if [ "$(id -u)" -ne 0 ]; then
    command -v sudo >/dev/null || {
      echo "Installing needs root: run this as root, or install sudo first." >&2
      exit 1
    }
    sudo="sudo"
  fi
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
