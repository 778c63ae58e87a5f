#!/usr/bin/env bash
# How long a family and a developer wait, from scratch, with the compiler
# cache off (the packages already installed):
#   play  a new clone to the newspaper on the screen through ./play (goal 2 min)
#   test  a new clone through the whole of ./test (goal 8 min)
# Each runs in a temporary folder of its own; the clone is of this checkout's
# committed HEAD. Wall time is what the goals are about; user+system CPU time
# of everything started is shown beside it, as it tells gains apart on a
# machine that others are using too.
#
# usage: bench/build_time.sh [play|test]...     (default: both)
# env:   LIMBASTO_JOBS  parallel jobs (default 2)
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
what=("$@")
[ ${#what[@]} -gt 0 ] || what=(play test)
export LIMBASTO_CCACHE=0 CCACHE_DISABLE=1
export LIMBASTO_JOBS=${LIMBASTO_JOBS:-2}
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
export SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}
unset LIMBASTO_BUILD LIMBASTO_PLAY_BUILD LIMBASTO_TEST_LOAD LIMBASTO_QUIT_AFTER_MS LIMBASTO_START_SCENE
work=$(mktemp -d "${TMPDIR:-/tmp}/limbasto-build-time.XXXXXX")
trap 'rm -rf "$work"' EXIT

# CPU seconds (user+system) of this shell's waited-for children so far. Read
# from /proc: `times` inside $(...) would count the subshell's children only.
children_cpu() {
  awk -v hz="$(getconf CLK_TCK)" '{ sub(/^.*\) /, ""); print ($14 + $15) / hz }' "/proc/$$/stat"
}
report() {   # report NAME GOAL_MIN WALL_S CPU_S
  awk -v n="$1" -v g="$2" -v w="$3" -v c="$4" 'BEGIN {
    printf "%-5s %5.2f min wall (goal %d: %s), %5.2f min user+sys CPU\n", n, w / 60, g, (w <= g * 60 ? "met" : "MISSED"), c / 60 }'
}

time_play() {
  local clone=$work/play log=$work/play.log cpu0 start end pid
  cpu0=$(children_cpu)
  start=$(date +%s.%N)
  git clone --quiet "$top" "$clone"
  LIMBASTO_SMOKE_REPORT=1 "$clone/play" >"$log" 2>&1 &
  pid=$!
  until grep -qF "main window shown: Сенсация !" "$log"; do
    if ! kill -0 "$pid" 2>/dev/null; then
      cat "$log" >&2
      echo "./play ended before the newspaper was shown" >&2
      exit 1
    fi
    sleep 0.1
  done
  end=$(date +%s.%N)
  kill "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  report play 2 "$(awk -v a="$start" -v b="$end" 'BEGIN { print b - a }')" "$(awk -v a="$cpu0" -v b="$(children_cpu)" 'BEGIN { print b - a }')"
}

time_test() {
  local clone=$work/test log=$work/test.log cpu0 start end
  cpu0=$(children_cpu)
  start=$(date +%s.%N)
  git clone --quiet "$top" "$clone"
  if ! "$clone/test" >"$log" 2>&1; then
    tail -40 "$log" >&2
    echo "./test failed" >&2
  fi
  end=$(date +%s.%N)
  report test 8 "$(awk -v a="$start" -v b="$end" 'BEGIN { print b - a }')" "$(awk -v a="$cpu0" -v b="$(children_cpu)" 'BEGIN { print b - a }')"
}

for w in "${what[@]}"; do
  case $w in
  play | test) "time_$w" ;;
  *) echo "usage: bench/build_time.sh [play|test]..." >&2; exit 2 ;;
  esac
done
