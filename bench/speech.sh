#!/usr/bin/env bash
# Reading aloud: the time from a message box appearing to the first sample of
# its spoken text taken by the audio output, over BOXES real boxes on the real
# platform (headless, SDL's own choice of driver, its dummy one without a
# sound card). Goal: under 300 ms.
#
# usage: bench/speech.sh            env: LIMBASTO_BUILD (default build/), BOXES (20)
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build=${LIMBASTO_BUILD:-$top/build}
bin=$build/bench/bench_speech
[ -x "$bin" ] || { echo "no $bin: build first (cmake --build build --target bench_speech)" >&2; exit 1; }
config=$(mktemp -d)
trap 'rm -rf "$config"' EXIT
# A settings file of its own with reading aloud on; the player's stays as it is.
mkdir -p "$config/limbasto"
printf '[General]\nreadAloud=1\n' >"$config/limbasto/limbasto.conf"
out=$(XDG_CONFIG_HOME=$config QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen} "$bin" "${BOXES:-20}")
echo "$out" | tail -2
worst=$(echo "$out" | sed -n 's/.*median \([0-9.]*\) ms, worst \([0-9.]*\) ms (asked.*/\2/p')
median=$(echo "$out" | sed -n 's/.*median \([0-9.]*\) ms, worst.*(asked.*/\1/p')
printf '| %-28s | %8s ms | %8s ms | %s |\n' "box to first speech" "$median" "$worst" "< 300 ms"
awk -v w="$worst" 'BEGIN { exit !(w < 300) }' || { echo "over the goal" >&2; exit 1; }
