#!/usr/bin/env bash
# Trindle's CPU use and peak memory during a running chase.
# Starts the built program from the game folder under Xvfb (audio through the
# dummy SDL driver, so the music is still synthesised), presses
# "Убью гадов !", then plays for a while: the mouse sweeps over the river and
# fires. Reads CPU time from /proc/PID/stat over the chase only, peak memory
# from /proc/PID/status (VmHWM) and from /usr/bin/time -v.
#
# usage: bench/trindle_chase.sh [seconds]      (default 30)
# env:   LIMBASTO_BUILD  build folder (default build/)
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build=${LIMBASTO_BUILD:-$top/build}
exe=$build/game/Exes/Trindle
seconds=${1:-30}
[ -x "$exe" ] || { echo "no $exe: build Trindle first" >&2; exit 1; }
for tool in xvfb-run xdotool /usr/bin/time; do
  command -v "$tool" >/dev/null || { echo "missing $tool (see scripts/deps.sh)" >&2; exit 1; }
done

if [ -z "${TRINDLE_BENCH_INNER:-}" ]; then
  export TRINDLE_BENCH_INNER=1
  exec xvfb-run -a -s "-screen 0 1024x768x24" "$0" "$@"
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}
cd "$(dirname "$exe")"
/usr/bin/time -v -o "$work/time.txt" "$exe" >"$work/out.txt" 2>"$work/err.txt" &
timer=$!
pid=""
for _ in $(seq 50); do
  pid=$(pgrep -P "$timer" -x Trindle || true)
  [ -n "$pid" ] && break
  sleep 0.1
done
[ -n "$pid" ] || { echo "Trindle did not start" >&2; cat "$work/err.txt" >&2; exit 1; }

win=$(xdotool search --sync --name '^Лимбасто$' | tail -1)
sleep 1
xdotool windowfocus --sync "$win" 2>/dev/null || true
startup_rss=$(awk '/VmRSS/ {print $2}' "/proc/$pid/status")
xdotool key --window "$win" Return   # "Убью гадов !" is the focused default button
sleep 0.5

ticks() { awk '{print $14 + $15}' "/proc/$pid/stat"; }
hz=$(getconf CLK_TCK)
t0=$(date +%s.%N); c0=$(ticks)
end=$(( $(date +%s) + seconds ))
ys=(130 170 210 250 290 250 210 170)
i=0
while [ "$(date +%s)" -lt "$end" ]; do
  xdotool mousemove --window "$win" 300 "${ys[$((i % 8))]}" click 1
  i=$((i + 1))
  sleep 0.3
done
t1=$(date +%s.%N); c1=$(ticks)
[ -n "${TRINDLE_BENCH_SHOT:-}" ] && import -window root "$TRINDLE_BENCH_SHOT"
hwm=$(awk '/VmHWM/ {print $2}' "/proc/$pid/status")
rss=$(awk '/VmRSS/ {print $2}' "/proc/$pid/status")
threads=$(awk '/Threads/ {print $2}' "/proc/$pid/status")
kill -TERM "$pid"
wait "$timer" || true

awk -v c0="$c0" -v c1="$c1" -v t0="$t0" -v t1="$t1" -v hz="$hz" -v hwm="$hwm" -v rss="$rss" -v srss="$startup_rss" -v th="$threads" -v n="$i" 'BEGIN {
  wall = t1 - t0; cpu = (c1 - c0) / hz;
  printf "Trindle chase: %.1f s played (%d sweeps and shots), CPU %.2f s = %.1f%% of one core\n", wall, n, cpu, 100 * cpu / wall;
  printf "memory: %.1f MiB at the intro, %.1f MiB at the end, peak (VmHWM) %.1f MiB; %d threads\n", srss / 1024, rss / 1024, hwm / 1024, th;
}'
grep -E "Maximum resident set size" "$work/time.txt" | sed 's/^\s*/time -v: /'
if grep -qiE "qt.svg|cannot open|error" "$work/err.txt"; then
  echo "stderr:"; cat "$work/err.txt"
fi
