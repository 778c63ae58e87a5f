#!/usr/bin/env bash
# Reading aloud, on the real platform (headless):
# - the time from a message box appearing to the first sample of its spoken
#   text taken by the audio output, over BOXES real boxes (SDL's own choice of
#   driver, its dummy one without a sound card). Goal: under 300 ms.
# - the pace at each choice of "Скорость речи", in syllables a second, and the
#   pause where a line ends, on the newspaper and the briefing, measured in the
#   game's real output captured by SDL's disk driver (at about five times real
#   time; the samples are the same). Goal: about 3.5 syllables a second at the
#   default pace, as children's audiobooks are read.
#
# usage: bench/speech.sh            env: LIMBASTO_BUILD (default build/), BOXES (20)
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build=${LIMBASTO_BUILD:-$top/build}
bin=$build/bench/bench_speech
pace=$build/bench/bench_speech_pace
for b in "$bin" "$pace"; do
  [ -x "$b" ] || { echo "no $b: build first (cmake --build build --target bench_speech bench_speech_pace)" >&2; exit 1; }
done
run=$(mktemp -d)
trap 'rm -rf "$run"' EXIT
# A settings file and a home of its own with reading aloud on; the player's stay as they are.
mkdir -p "$run/config/limbasto"
printf '[General]\nreadAloud=1\n' >"$run/config/limbasto/limbasto.conf"
export XDG_CONFIG_HOME=$run/config HOME=$run XDG_DATA_HOME=$run/data QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
out=$("$bin" "${BOXES:-20}")
echo "$out" | tail -2
worst=$(echo "$out" | sed -n 's/.*median \([0-9.]*\) ms, worst \([0-9.]*\) ms (asked.*/\2/p')
median=$(echo "$out" | sed -n 's/.*median \([0-9.]*\) ms, worst.*(asked.*/\1/p')

# The game folder is the working directory, as the programs have it.
paced=$(cd "$build/game" && SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$run/output.raw" SDL_DISKAUDIODELAY=2 "$pace" 2>/dev/null)
echo "$paced"
# A row of the summary; the first column padded by its letters, not its bytes.
row() {
  local pad=$((28 - $(printf '%s' "$1" | wc -m)))
  printf '| %s%*s | %12s | %12s | %s |\n' "$1" "$pad" "" "$2" "$3" "$4"
}
row "box to first speech" "$median ms" "$worst ms" "median, worst; < 300 ms"
echo "$paced" | sed -n 's/^pace \([^:]*\): \([0-9.]*\) syllables a second, line-end pause median \([0-9]*\) ms$/\1 \2 \3/p' |
  while read -r name rate pause; do
    row "pace $name" "$rate syl/s" "$pause ms" "syllables a second, pause at a line end"
  done
normal=$(echo "$paced" | sed -n 's/^pace обычно: \([0-9.]*\) syllables.*/\1/p')
awk -v w="$worst" 'BEGIN { exit !(w < 300) }' || { echo "latency over the goal" >&2; exit 1; }
awk -v p="$normal" 'BEGIN { exit !(p >= 3.0 && p <= 3.8) }' || { echo "the default pace is not a children's pace" >&2; exit 1; }
