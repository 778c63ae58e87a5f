#!/usr/bin/env bash
# Zelvo against two floors, side by side, under Xvfb, median of 5 runs each:
#   first paint  - from process start to the first paint of the main window
#   start-up     - the CPU time the process has used by that paint (all
#                  threads, and its main thread alone), and the main thread's
#                  instructions to it (callgrind, when valgrind is installed;
#                  INSTRUCTIONS=0 leaves them out); the game's own start-up
#                  work is what it spends beyond the bare window
#   peak memory  - maximum resident set size (/usr/bin/time -v)
#   CPU          - user+system time over 10 s standing on the palm scene, with
#                  termites and music running (from /proc/PID/stat)
#   CPU at sea   - the same standing on the seashore, its 27 waves and the
#                  music running (Zelvo started there: LIMBASTO_START_SCENE=0)
#   peak on tour - maximum resident set size of a run that shows every scene
#                  once, as if walked there, the island last (LIMBASTO_TOUR=1)
# Floors: a bare Qt window, and a bare window repainting a small region every
# 30 ms while the real audio stack plays the same tune to SDL's dummy output.
#
# Usage: bench/zelvo.sh [build folder]   (default: build/)
#        PAD=1 bench/zelvo.sh   the same with a game controller plugged in (measure.sh)
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$top/build}
exes=$build/game/Exes
[ -x "$exes/Zelvo" ] && [ -x "$exes/bench_floor" ] || { echo "build first: scripts/build.sh" >&2; exit 1; }
RUNS=${RUNS:-5}
SECONDS_IDLE=${SECONDS_IDLE:-10}
# shellcheck source=measure.sh
source "$top/bench/measure.sh"

run_all bare "$exes/bench_floor" bare
run_all animated "$exes/bench_floor" animated
run_all zelvo "$exes/Zelvo"
run_all sea env LIMBASTO_START_SCENE=0 "$exes/Zelvo"
run_tour tour "$exes/Zelvo"
start_instructions bare "$exes/bench_floor" bare
start_instructions zelvo "$exes/Zelvo"

printf '%-28s %10s %10s %10s %10s\n' "" "bare" "animated" "Zelvo" "Zelvo sea"
printf '%-28s %10s %10s %10s %10s\n' "first paint (ms)" "${result[bare,1]}" "${result[animated,1]}" "${result[zelvo,1]}" "${result[sea,1]}"
printf '%-28s %10s %10s %10s %10s\n' "CPU to first paint (ms)" "${result[bare,4]}" "${result[animated,4]}" "${result[zelvo,4]}" "${result[sea,4]}"
printf '%-28s %10s %10s %10s %10s\n' "  main thread (ms)" "${result[bare,5]}" "${result[animated,5]}" "${result[zelvo,5]}" "${result[sea,5]}"
printf '%-28s %10s %10s %10s %10s\n' "instructions to paint (M)" "${result[bare,6]}" "" "${result[zelvo,6]}" ""
printf '%-28s %10s %10s %10s %10s\n' "peak memory (MB)" $(for n in bare animated zelvo sea; do echo $(( ${result[$n,2]} / 1024 )); done)
printf '%-28s %10s %10s %10s %10s\n' "peak memory on tour (MB)" "" "" $(( ${result[tour,2]} / 1024 )) ""
printf '%-28s %10s %10s %10s %10s\n' "CPU over ${SECONDS_IDLE} s (ms)" "${result[bare,3]}" "${result[animated,3]}" "${result[zelvo,3]}" "${result[sea,3]}"
awk -v tg="$memory_target" -v p="${result[zelvo,1]}" -v b="${result[bare,1]}" -v c="${result[zelvo,3]}" -v a="${result[animated,3]}" -v m="${result[zelvo,2]}" \
    -v s="${result[sea,3]}" -v sm="${result[sea,2]}" -v t="${result[tour,2]}" \
    -v zc="${result[zelvo,4]}" -v bc="${result[bare,4]}" -v zm="${result[zelvo,5]}" -v bm="${result[bare,5]}" \
    -v zi="${result[zelvo,6]}" -v bi="${result[bare,6]}" 'BEGIN {
  printf "first paint: %.2f x bare window (target <= 4)\n", p / (b > 0 ? b : 1)
  printf "own start-up: %.1f ms CPU, %.1f ms of the main thread", zc - bc, zm - bm
  if (zi != "") printf ", %.1f M instructions", zi - bi
  printf " beyond the bare window\n"
  printf "peak memory: %.1f MB, at sea %.1f MB, on tour %.1f MB (target <= %d)\n", m / 1024, sm / 1024, t / 1024, tg
  printf "idle CPU:    %.2f x animated floor (target <= 1.25)\n", c / (a > 0 ? a : 1)
  printf "CPU at sea:  %.2f x animated floor (target <= 1.25)\n", s / (a > 0 ? a : 1)
}'
