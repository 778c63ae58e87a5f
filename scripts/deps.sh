#!/usr/bin/env bash
# The one list of Debian packages the game needs, in two parts: what building
# and playing need (./play), and what the tests, the package and the looks on
# a real window need on top (./test).
#   deps.sh play    only the first part
#   deps.sh [test]  both parts
# Installs only what is missing; without root it prints the line to run.
set -euo pipefail

PLAY_PACKAGES=(
  cmake g++ ninja-build pkg-config
  # a faster linker: about a fifth off building the game from scratch
  lld
  qt6-base-dev qt6-svg-dev
  qt6-translations-l10n
  libfluidsynth-dev libsdl2-dev timgm6mb-soundfont
  fonts-dejavu-core fonts-dejavu-extra
  # reading aloud: espeak-ng's library (loaded at run time) and its Russian voice
  libespeak-ng-dev espeak-ng-data
)

TEST_PACKAGES=(
  ccache
  # tests and looks on a real window; clang for the saved-game fuzzer
  xvfb xauth xdotool x11-utils imagemagick clang libclang-rt-14-dev time procps
  # the house layout of the code (tests/style)
  clang-format-14
  # the desktop entry and AppStream file: checked, and started as a desktop menu starts it
  desktop-file-utils libglib2.0-bin appstream
  # the Debian package: its library dependencies, lintian's verdict, and
  # hardening-check (devscripts)
  dpkg-dev file lintian devscripts
  # the game's texts heard as the Russian voice says them (tools/speech)
  espeak-ng sox
  # random play of the real programs (tests/soak/real.sh): its driver and its X ping
  python3 libx11-dev
)

case "${1:-test}" in
play) PACKAGES=("${PLAY_PACKAGES[@]}") ;;
test) PACKAGES=("${PLAY_PACKAGES[@]}" "${TEST_PACKAGES[@]}") ;;
*) echo "usage: deps.sh [play|test]" >&2; exit 2 ;;
esac

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

[ ${#missing[@]} -eq 0 ] && exit 0

if [ "$(id -u)" -ne 0 ]; then
  echo "Missing packages. Please run:" >&2
  echo "  sudo apt-get install -y ${missing[*]}" >&2
  exit 1
fi

echo "Installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
apt-get update -qq
apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
