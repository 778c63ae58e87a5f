#!/usr/bin/env bash
# Zari against two floors, side by side, under Xvfb, median of 5 runs each:
#   first paint  - from process start to the first paint of the newspaper
#   start-up     - the CPU time the process has used by that paint (all
#                  threads, and its main thread alone), and the main thread's
#                  instructions to it (callgrind, when valgrind is installed;
#                  INSTRUCTIONS=0 leaves them out); the game's own start-up
#                  work is what it spends beyond the bare window
#   peak memory  - maximum resident set size (/usr/bin/time -v)
#   CPU          - user+system time over 10 s standing on the lake with the
#                  music playing (from /proc/PID/stat)
#   peak on tour - maximum resident set size of a run from the newspaper on
#                  that shows, as a player meets them, the briefing, every
#                  scene window, the button panel and the case (LIMBASTO_TOUR=1)
# Zari is started with a saved game of the lake, which skips the intro: the
# newspaper is painted once, then the lake opens with its music.
# Floors: a bare Qt window, and a bare window repainting a small region every
# 30 ms while the real audio stack plays the lake's tune, MusLvl1, to SDL's
# dummy output (as bench/zelvo.sh's floor plays Zelvo's).
#
# Usage: bench/zari.sh [build folder]   (default: build/)
#        PAD=1 bench/zari.sh   the same with a game controller plugged in (measure.sh)
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$top/build}
game=$build/game
[ -x "$game/Zari" ] && [ -x "$game/Exes/bench_floor" ] || { echo "build first: scripts/build.sh" >&2; exit 1; }
RUNS=${RUNS:-5}
SECONDS_IDLE=${SECONDS_IDLE:-10}
# shellcheck source=measure.sh
source "$top/bench/measure.sh"

# A saved game standing on the lake: the dog-yard fixture with the scene and
# the hero's place changed (CR LF line ends, as the game writes them).
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
lake=$work/lake.wsg
awk 'BEGIN { ORS = "\r\n" } { sub(/\r$/, "") }
     NR == 1 { $0 = "lake" } NR == 2 { $0 = "376" } NR == 3 { $0 = "152" } { print }' \
  "$top/tests/fixtures/savegame/type1_dog.wsg" > "$lake"

run_all bare "$game/Exes/bench_floor" bare
run_all animated "$game/Exes/bench_floor" animated '..\Music\MusLvl1.mid'
run_all zari "$game/Zari" "$lake"
run_tour tour "$game/Zari"
start_instructions bare "$game/Exes/bench_floor" bare
start_instructions zari "$game/Zari" "$lake"

printf '%-28s %10s %10s %10s\n' "" "bare" "animated" "Zari"
printf '%-28s %10s %10s %10s\n' "first paint (ms)" "${result[bare,1]}" "${result[animated,1]}" "${result[zari,1]}"
printf '%-28s %10s %10s %10s\n' "CPU to first paint (ms)" "${result[bare,4]}" "${result[animated,4]}" "${result[zari,4]}"
printf '%-28s %10s %10s %10s\n' "  main thread (ms)" "${result[bare,5]}" "${result[animated,5]}" "${result[zari,5]}"
printf '%-28s %10s %10s %10s\n' "instructions to paint (M)" "${result[bare,6]}" "" "${result[zari,6]}"
printf '%-28s %10s %10s %10s\n' "peak memory (MB)" $(for n in bare animated zari; do echo $(( ${result[$n,2]} / 1024 )); done)
printf '%-28s %10s %10s %10s\n' "peak memory on tour (MB)" "" "" $(( ${result[tour,2]} / 1024 ))
printf '%-28s %10s %10s %10s\n' "CPU over ${SECONDS_IDLE} s (ms)" "${result[bare,3]}" "${result[animated,3]}" "${result[zari,3]}"
awk -v tg="$memory_target" -v p="${result[zari,1]}" -v b="${result[bare,1]}" -v c="${result[zari,3]}" -v a="${result[animated,3]}" -v m="${result[zari,2]}" -v t="${result[tour,2]}" \
    -v zc="${result[zari,4]}" -v bc="${result[bare,4]}" -v zm="${result[zari,5]}" -v bm="${result[bare,5]}" \
    -v zi="${result[zari,6]}" -v bi="${result[bare,6]}" 'BEGIN {
  printf "first paint: %.2f x bare window (target <= 4)\n", p / (b > 0 ? b : 1)
  printf "own start-up: %.1f ms CPU, %.1f ms of the main thread", zc - bc, zm - bm
  if (zi != "") printf ", %.1f M instructions", zi - bi
  printf " beyond the bare window\n"
  printf "peak memory: %.1f MB, on tour %.1f MB (target <= %d)\n", m / 1024, t / 1024, tg
  printf "idle CPU:    %.2f x animated floor (target <= 1.25)\n", c / (a > 0 ? a : 1)
}'
