#!/usr/bin/env bash
# Trindle's CPU use and peak memory during a running chase, beside the
# animated floor (a bare window repainting a little every 30 ms while the real
# audio stack plays a tune), under Xvfb with SDL's dummy audio driver.
#
# Trindle is started from the game folder, "Убью гадов !" is clicked (and the
# program must report that the chase has started, or the run counts for
# nothing), and a player sweeps the mouse over the river and fires for the
# measured seconds. The two programs take turns, RUNS times, so both see the
# same load of a shared machine; the medians are compared.
# CPU: user+system time of the process over that span (/proc/PID/stat).
# Memory: VmHWM at the end (/proc/PID/status), start-up included.
#
# usage: bench/trindle_chase.sh [seconds]      (default 30)
# env:   LIMBASTO_BUILD  build folder (default build/)
#        RUNS            runs of each program (default 3)
#        SCALE           the scale both programs run at (default 1; at 2 on a
#                        2560 x 1440 screen, and the memory target is 96 MB)
# Each run has a home of its own ($HOME, $XDG_*), removed afterwards: the
# player's settings and saves are neither read nor touched.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build=${LIMBASTO_BUILD:-$top/build}
exes=$build/game/Exes
seconds=${1:-30}
RUNS=${RUNS:-3}
[ -x "$exes/Trindle" ] && [ -x "$exes/bench_floor" ] || { echo "no $exes/Trindle or bench_floor: build first (scripts/build.sh)" >&2; exit 1; }
for tool in xvfb-run xdotool; do
  command -v "$tool" >/dev/null || { echo "missing $tool (see scripts/deps.sh)" >&2; exit 1; }
done
export SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}
# Both programs at one scale, whatever the player's settings say.
export QT_SCALE_FACTOR=${SCALE:-1}
screen=$([ "$QT_SCALE_FACTOR" = 1 ] && echo 1024x768x24 || echo 2560x1440x24)
memory_target=$([ "$QT_SCALE_FACTOR" = 1 ] && echo 64 || echo 96)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# One run under its own X server; prints "cpu_ms wall_ms hwm_kb shots".
run() {
  local what=$1
  local out; out=$(mktemp -d -p "$work")
  xvfb-run -a -s "-screen 0 $screen" bash -c '
    set -euo pipefail
    what=$1; exes=$2; seconds=$3; out=$4
    export HOME=$out/home XDG_DATA_HOME=$out/home/.local/share XDG_CONFIG_HOME=$out/home/.config \
      XDG_CACHE_HOME=$out/home/.cache XDG_STATE_HOME=$out/home/.local/state
    mkdir -p "$HOME"
    # Points in the window are given at ×1; X takes them in device pixels.
    px() { awk -v v="$1" -v s="$QT_SCALE_FACTOR" "BEGIN { printf \"%d\", v * s + 0.5 }"; }
    cd "$exes"
    # It closes itself a little after the measured span.
    export LIMBASTO_QUIT_AFTER_MS=$(( (seconds + 10) * 1000 ))
    export LIMBASTO_SMOKE_REPORT=1 LIMBASTO_REPORT_EVENTS=1
    if [ "$what" = trindle ]; then prog=(./Trindle); else prog=(./bench_floor animated); fi
    "${prog[@]}" >"$out/stdout" 2>"$out/stderr" &
    pid=$!
    shots=0
    win=""
    if [ "$what" = trindle ]; then
      # The loader is titled "Лимбасто" too: look for the window once the
      # main window says it is up.
      for _ in $(seq 300); do grep -q "main window shown" "$out/stderr" && break; sleep 0.05; done
      grep -q "main window shown" "$out/stderr" || { echo "Trindle did not show its window" >&2; exit 1; }
      win=$(xdotool search --name "^Лимбасто$" | tail -1)
      sleep 1
      # "Убью гадов !" where the player sees it. (A key sent to the window
      # does not arrive: without a window manager nothing has the focus.)
      xdotool mousemove --window "$win" "$(px 255)" "$(px 320)" click 1
      for _ in $(seq 100); do grep -q "chase started" "$out/stdout" && break; sleep 0.05; done
      grep -q "chase started" "$out/stdout" || { echo "the chase did not start" >&2; exit 1; }
    else
      sleep 2
    fi
    sleep 0.3
    ticks() { awk "{print \$14 + \$15}" "/proc/$pid/stat"; }
    t0=$(date +%s%3N); c0=$(ticks)
    end=$(( t0 + seconds * 1000 ))
    ys=(130 170 210 250 290 250 210 170)
    while [ "$(date +%s%3N)" -lt "$end" ]; do
      if [ -n "$win" ]; then
        xdotool mousemove --window "$win" "$(px 300)" "$(px "${ys[$((shots % 8))]}")" click 1
        shots=$((shots + 1))
      fi
      sleep 0.25
    done
    t1=$(date +%s%3N); c1=$(ticks)
    hwm=$(awk "/VmHWM/ {print \$2}" "/proc/$pid/status")
    wait $pid || true
    echo "$(( (c1 - c0) * 1000 / $(getconf CLK_TCK) )) $(( t1 - t0 )) $hwm $shots"
  ' _ "$what" "$exes" "$seconds" "$out"
  rm -rf "$out"
}

median() { sort -n | awk '{v[NR]=$1} END {print v[int((NR+1)/2)]}'; }

echo "scale: x$QT_SCALE_FACTOR on a ${screen%x24} screen"
echo "load average at start: $(cut -d' ' -f1-3 /proc/loadavg)"
tcpu=(); thwm=(); fcpu=(); fhwm=(); ratios=()
for i in $(seq "$RUNS"); do
  read -r tc tw th ts <<<"$(run trindle)"
  read -r fc fw fh _ <<<"$(run floor)"
  # Per cent of one core over the span each program was measured.
  tp=$(awk -v c="$tc" -v w="$tw" 'BEGIN { printf "%.2f", 100 * c / w }')
  fp=$(awk -v c="$fc" -v w="$fw" 'BEGIN { printf "%.2f", 100 * c / w }')
  printf 'run %d: Trindle %5.2f%% of a core, %6.1f MiB (%d sweeps with a shot); floor %5.2f%%, %6.1f MiB\n' \
    "$i" "$tp" "$(awk -v h="$th" 'BEGIN { print h / 1024 }')" "$ts" "$fp" "$(awk -v h="$fh" 'BEGIN { print h / 1024 }')"
  tcpu+=("$tp"); fcpu+=("$fp"); thwm+=("$th"); fhwm+=("$fh")
  ratios+=("$(awk -v a="$tp" -v b="$fp" 'BEGIN { printf "%.3f", a / (b > 0 ? b : 1) }')")
done
echo "load average at end:   $(cut -d' ' -f1-3 /proc/loadavg)"

mt=$(printf '%s\n' "${tcpu[@]}" | median); mf=$(printf '%s\n' "${fcpu[@]}" | median)
ht=$(printf '%s\n' "${thwm[@]}" | median); hf=$(printf '%s\n' "${fhwm[@]}" | median)
mr=$(printf '%s\n' "${ratios[@]}" | median)
printf 'medians of %d runs, %d s of chase each:\n' "$RUNS" "$seconds"
printf '  Trindle  CPU %5.2f%% of a core, peak memory %6.1f MiB\n' "$mt" "$(awk -v h="$ht" 'BEGIN { print h / 1024 }')"
printf '  floor    CPU %5.2f%% of a core, peak memory %6.1f MiB\n' "$mf" "$(awk -v h="$hf" 'BEGIN { print h / 1024 }')"
awk -v r="$mr" -v h="$ht" -v f="$hf" -v tg="$memory_target" 'BEGIN {
  printf "CPU:         %.2f x animated floor (median of the runs'"'"' ratios; target <= 1.5)\n", r
  printf "peak memory: %.1f MiB, %.2f x floor (target <= %d MiB)\n", h / 1024, h / (f > 0 ? f : 1), tg
}'
