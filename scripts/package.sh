#!/usr/bin/env bash
# Makes the Debian package limbasto_VERSION_amd64.deb from the game's release
# build (build-play/, as ./play builds it) and has lintian judge it.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build=${LIMBASTO_PLAY_BUILD:-$top/build-play}
LIMBASTO_BUILD=$build LIMBASTO_BUILD_TYPE=Release LIMBASTO_TARGETS=limbasto_game "$top/scripts/build.sh"
cd "$build"
cpack -G DEB
deb=("$build"/limbasto_*_amd64.deb)
if command -v lintian >/dev/null; then lintian --fail-on error "${deb[@]}"; fi
echo "${deb[@]}"
