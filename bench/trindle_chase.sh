#!/usr/bin/env bash
# Trindle's CPU use and peak memory during a running chase, beside the
# animated floor (a bare window repainting a little every 30 ms while the real
# audio stack plays a tune), under Xvfb with SDL's dummy audio driver.
#
# Trindle is started from the game folder, "Убью гадов !" is pressed, and a
# player sweeps the mouse over the river and fires for the measured seconds.
# CPU: user+system time of the process over that span (/proc/PID/stat).
# Memory: VmHWM at the end (/proc/PID/status) and /usr/bin/time -v.
#
# usage: bench/trindle_chase.sh [seconds]      (default 30)
# env:   LIMBASTO_BUILD  build folder (default build/)
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build=${LIMBASTO_BUILD:-$top/build}
exes=$build/game/Exes
seconds=${1:-30}
[ -x "$exes/Trindle" ] || { echo "no $exes/Trindle: build first (scripts/build.sh)" >&2; exit 1; }
for tool in xvfb-run xdotool /usr/bin/time; do
  command -v "$tool" >/dev/null || { echo "missing $tool (see scripts/deps.sh)" >&2; exit 1; }
done
export SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}

# One run under its own X server; prints "cpu_ms wall_ms hwm_kb maxrss_kb shots".
run() {
  local what=$1
  local out; out=$(mktemp -d)
  xvfb-run -a -s "-screen 0 1024x768x24" bash -c '
    set -euo pipefail
    what=$1; exes=$2; seconds=$3; out=$4
    cd "$exes"
    # It closes itself a little after the measured span.
    export LIMBASTO_QUIT_AFTER_MS=$(( (seconds + 8) * 1000 ))
    if [ "$what" = trindle ]; then prog=(./Trindle); else prog=(./bench_floor animated); fi
    /usr/bin/time -v -o "$out/time" "${prog[@]}" >"$out/stdout" 2>"$out/stderr" &
    tpid=$!
    pid=""
    for _ in $(seq 100); do pid=$(pgrep -P $tpid | head -1 || true); [ -n "$pid" ] && break; sleep 0.05; done
    [ -n "$pid" ] || { echo "did not start" >&2; exit 1; }
    sleep 3
    shots=0
    win=""
    if [ "$what" = trindle ]; then
      win=$(xdotool search --sync --name "^Лимбасто$" | tail -1)
      xdotool key --window "$win" Return 2>/dev/null   # the focused default button "Убью гадов !"
      sleep 0.3
    fi
    ticks() { awk "{print \$14 + \$15}" "/proc/$pid/stat"; }
    t0=$(date +%s%3N); c0=$(ticks)
    end=$(( t0 + seconds * 1000 ))
    ys=(130 170 210 250 290 250 210 170)
    while [ "$(date +%s%3N)" -lt "$end" ]; do
      if [ -n "$win" ]; then
        xdotool mousemove --window "$win" 300 "${ys[$((shots % 8))]}" click 1
        shots=$((shots + 1))
      fi
      sleep 0.25
    done
    t1=$(date +%s%3N); c1=$(ticks)
    hwm=$(awk "/VmHWM/ {print \$2}" "/proc/$pid/status")
    wait $tpid || true
    rss=$(awk -F": " "/Maximum resident/ {print \$2}" "$out/time")
    echo "$(( (c1 - c0) * 1000 / $(getconf CLK_TCK) )) $(( t1 - t0 )) $hwm $rss $shots"
  ' _ "$what" "$exes" "$seconds" "$out" 2>/dev/null
  rm -rf "$out"
}

read -r tc tw th tr ts <<<"$(run trindle)"
printf 'Trindle, %d s of chase (%d sweeps with a shot):\n' $((tw / 1000)) "$ts"
awk -v c="$tc" -v w="$tw" 'BEGIN { printf "  CPU          %6d ms = %5.1f%% of one core\n", c, 100 * c / w }'
awk -v h="$th" -v r="$tr" 'BEGIN { printf "  peak memory  %6.1f MiB (VmHWM), %.1f MiB (time -v)\n", h / 1024, r / 1024 }'
if [ -x "$exes/bench_floor" ]; then
  read -r fc fw fh fr _ <<<"$(run floor)"
  printf 'Animated floor, same span:\n'
  awk -v c="$fc" -v w="$fw" 'BEGIN { printf "  CPU          %6d ms = %5.1f%% of one core\n", c, 100 * c / w }'
  awk -v h="$fh" -v r="$fr" 'BEGIN { printf "  peak memory  %6.1f MiB (VmHWM), %.1f MiB (time -v)\n", h / 1024, r / 1024 }'
  awk -v a="$tc" -v b="$fc" -v x="$th" -v y="$fh" 'BEGIN { printf "Trindle / floor: CPU %.2f x, memory %.2f x\n", a / (b > 0 ? b : 1), x / (y > 0 ? y : 1) }'
fi
