#!/usr/bin/env bash
# Zari against two floors, side by side, under Xvfb, median of 5 runs each:
#   first paint  - from process start to the first paint of the newspaper
#   peak memory  - maximum resident set size (/usr/bin/time -v)
#   CPU          - user+system time over 10 s standing on the lake with the
#                  music playing (from /proc/PID/stat)
# Zari is started with a saved game of the lake, which skips the intro: the
# newspaper is painted once, then the lake opens with its music.
# Floors: a bare Qt window, and a bare window repainting a small region every
# 30 ms while the real audio stack plays a tune to SDL's dummy output.
#
# Usage: bench/zari.sh [build folder]   (default: build/)
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$top/build}
game=$build/game
[ -x "$game/Zari" ] && [ -x "$game/Exes/bench_floor" ] || { echo "build first: scripts/build.sh" >&2; exit 1; }
command -v xvfb-run >/dev/null && [ -x /usr/bin/time ] || { echo "needs xvfb-run and /usr/bin/time" >&2; exit 1; }
RUNS=${RUNS:-5}
SECONDS_IDLE=${SECONDS_IDLE:-10}
export SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}
tick=$(getconf CLK_TCK)

# A saved game standing on the lake: the dog-yard fixture with the scene and
# the hero's place changed (CR LF line ends, as the game writes them).
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
lake=$work/lake.wsg
awk 'BEGIN { ORS = "\r\n" } { sub(/\r$/, "") }
     NR == 1 { $0 = "lake" } NR == 2 { $0 = "376" } NR == 3 { $0 = "152" } { print }' \
  "$top/tests/fixtures/savegame/type1_dog.wsg" > "$lake"

# One run of a program: prints "paint_ms peak_kb cpu_ms".
measure() {
  local out; out=$(mktemp -d)
  xvfb-run -a -s "-screen 0 1024x768x24" bash -c '
    out=$1; tick=$2; idle=$3; shift 3
    cd "$(dirname "$1")"
    start=$(date +%s%3N)
    LIMBASTO_REPORT_FIRST_PAINT=1 LIMBASTO_QUIT_AFTER_MS=$(( (idle + 3) * 1000 )) \
      /usr/bin/time -v -o "$out/time" "$@" >"$out/stdout" 2>/dev/null &
    tpid=$!
    # The program is the child of /usr/bin/time.
    for _ in $(seq 100); do pid=$(pgrep -P $tpid | head -1) && [ -n "$pid" ] && break; sleep 0.05; done
    sleep 2
    read -r -a a < "/proc/$pid/stat"; c0=$(( a[13] + a[14] ))
    sleep "$idle"
    read -r -a a < "/proc/$pid/stat"; c1=$(( a[13] + a[14] ))
    wait $tpid || true
    paint=$(awk "/first paint/ {print \$3 - $start}" "$out/stdout")
    peak=$(awk -F": " "/Maximum resident/ {print \$2}" "$out/time")
    echo "$paint $peak $(( (c1 - c0) * 1000 / tick ))"
  ' _ "$out" "$tick" "$SECONDS_IDLE" "$@"
  rm -rf "$out"
}

median() { sort -n | awk '{v[NR]=$1} END {print v[int((NR+1)/2)]}'; }

declare -A result
for name in bare animated zari; do
  rows=()
  for _ in $(seq "$RUNS"); do
    case $name in
      bare) rows+=("$(measure "$game/Exes/bench_floor" bare)") ;;
      animated) rows+=("$(measure "$game/Exes/bench_floor" animated)") ;;
      zari) rows+=("$(measure "$game/Zari" "$lake")") ;;
    esac
  done
  for col in 1 2 3; do
    result[$name,$col]=$(printf '%s\n' "${rows[@]}" | awk -v c=$col '{print $c}' | median)
  done
done

printf '%-28s %10s %10s %10s\n' "" "bare" "animated" "Zari"
printf '%-28s %10s %10s %10s\n' "first paint (ms)" "${result[bare,1]}" "${result[animated,1]}" "${result[zari,1]}"
printf '%-28s %10s %10s %10s\n' "peak memory (MB)" $(for n in bare animated zari; do echo $(( ${result[$n,2]} / 1024 )); done)
printf '%-28s %10s %10s %10s\n' "CPU over ${SECONDS_IDLE} s (ms)" "${result[bare,3]}" "${result[animated,3]}" "${result[zari,3]}"
awk -v p="${result[zari,1]}" -v b="${result[bare,1]}" -v c="${result[zari,3]}" -v a="${result[animated,3]}" -v m="${result[zari,2]}" 'BEGIN {
  printf "first paint: %.2f x bare window (target <= 4)\n", p / (b > 0 ? b : 1)
  printf "peak memory: %.1f MB (target <= 64)\n", m / 1024
  printf "idle CPU:    %.2f x animated floor (target <= 1.25)\n", c / (a > 0 ? a : 1)
}'
