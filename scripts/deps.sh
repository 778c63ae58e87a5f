#!/usr/bin/env bash
# The one list of Debian packages the game needs to build, test and look at.
# Installs only what is missing; without root it prints the line to run.
set -euo pipefail

PACKAGES=(
  cmake g++ ninja-build ccache pkg-config
  qt6-base-dev qt6-svg-dev
  qt6-translations-l10n
  libfluidsynth-dev libsdl2-dev timgm6mb-soundfont
  fonts-dejavu-core fonts-dejavu-extra
  # tests and looks on a real window; clang for the saved-game fuzzer
  xvfb xauth xdotool imagemagick clang libclang-rt-14-dev time procps
  # the desktop entry: checked, and started as a desktop menu starts it
  desktop-file-utils libglib2.0-bin
)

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
