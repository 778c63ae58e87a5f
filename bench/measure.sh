# Sourced by the benchmarks of the scene episodes (bench/zari.sh,
# bench/zelvo.sh): one program run under Xvfb, measured from outside, and the
# median of several runs.
#
# Needs: RUNS, SECONDS_IDLE. Gives: measure, run_all, run_tour,
# start_instructions, and `result[NAME,COLUMN]` with the columns 1 first paint
# (ms), 2 peak memory (kB), 3 CPU (ms), 4 CPU from process start to the first
# paint (ms, all threads), 5 the same of the main thread alone (ms), 6 the
# main thread's instructions to the first paint (millions; callgrind).
command -v xvfb-run >/dev/null && [ -x /usr/bin/time ] || { echo "needs xvfb-run and /usr/bin/time" >&2; exit 1; }
export SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}
# PAD=1 runs the programs with SDL's virtual game controller plugged in
# (LIMBASTO_TEST_VIRTUAL_PAD), so that they read it each frame as they would a
# real one; the floors do not read controllers and run as ever.
[ "${PAD:-0}" = 1 ] && export LIMBASTO_TEST_VIRTUAL_PAD=1
# SCALE=2 runs the programs and their floors alike at ×2, on a screen that
# holds them; by default ×1, whatever the player's settings say.
export QT_SCALE_FACTOR=${SCALE:-1}
screen=$([ "$QT_SCALE_FACTOR" = 1 ] && echo 1024x768x24 || echo 2560x1440x24)
# The memory target: 64 MB at ×1, 96 MB at any larger scale.
memory_target=$([ "$QT_SCALE_FACTOR" = 1 ] && echo 64 || echo 96)
tick=$(getconf CLK_TCK)
# Each run below gets a home of its own ($HOME and the XDG folders) inside
# its temporary folder, removed with it: the player's settings, saves and
# automatic saves are neither read nor touched.

# One run of a command: prints "paint_ms peak_kb cpu_ms start_cpu_ms
# start_main_ms". The program starts in
# the folder of the first word that names a path, as from its game folder;
# it reports its first paint and quits by itself after the idle time.
measure() {
  local out; out=$(mktemp -d)
  xvfb-run -a -s "-screen 0 $screen" bash -c '
    out=$1; tick=$2; idle=$3; shift 3
    export HOME=$out/home XDG_DATA_HOME=$out/home/.local/share XDG_CONFIG_HOME=$out/home/.config \
      XDG_CACHE_HOME=$out/home/.cache XDG_STATE_HOME=$out/home/.local/state
    mkdir -p "$HOME"
    for a in "$@"; do case $a in */*) cd "$(dirname "$a")"; break ;; esac; done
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
    started=$(awk "/first paint/ {print \$5, \$7}" "$out/stdout")
    peak=$(awk -F": " "/Maximum resident/ {print \$2}" "$out/time")
    echo "$paint $peak $(( (c1 - c0) * 1000 / tick )) $started"
  ' _ "$out" "$tick" "$SECONDS_IDLE" "$@"
  rm -rf "$out"
}

median() { sort -n | awk '{v[NR]=$1} END {print v[int((NR+1)/2)]}'; }

declare -A result
# run_all NAME COMMAND...: RUNS runs of COMMAND, their medians kept as NAME.
run_all() {
  local name=$1 rows=() col
  shift
  for _ in $(seq "$RUNS"); do rows+=("$(measure "$@")"); done
  for col in 1 2 3 4 5; do
    result[$name,$col]=$(printf '%s\n' "${rows[@]}" | awk -v c=$col '{print $c}' | median)
  done
}

# One tour of a command (LIMBASTO_TOUR=1: the program shows once what a player
# meets and quits by itself): prints its peak memory in kB, or fails with the
# program's log when the tour does not end cleanly.
tour_peak() {
  local out; out=$(mktemp -d)
  if xvfb-run -a -s "-screen 0 $screen" bash -c '
       out=$1; shift
       export HOME=$out/home XDG_DATA_HOME=$out/home/.local/share XDG_CONFIG_HOME=$out/home/.config \
         XDG_CACHE_HOME=$out/home/.cache XDG_STATE_HOME=$out/home/.local/state
       mkdir -p "$HOME"
       for a in "$@"; do case $a in */*) cd "$(dirname "$a")"; break ;; esac; done
       LIMBASTO_TOUR=1 timeout 120 /usr/bin/time -v -o "$out/time" "$@" >"$out/log" 2>&1
     ' _ "$out" "$@" && grep -q "^tour: " "$out/log"; then
    awk -F": " '/Maximum resident/ {print $2}' "$out/time"
  else
    echo "the tour did not end cleanly: $*" >&2
    cat "$out/log" >&2
    rm -rf "$out"
    return 1
  fi
  rm -rf "$out"
}

# run_tour NAME COMMAND...: RUNS tours of COMMAND, the median peak kept as
# result[NAME,2].
run_tour() {
  local name=$1 peaks=()
  shift
  for _ in $(seq "$RUNS"); do peaks+=("$(tour_peak "$@")") || exit 1; done
  result[$name,2]=$(printf '%s\n' "${peaks[@]}" | median)
}

# start_instructions NAME COMMAND...: the instructions of COMMAND's main
# thread from process start to its first paint, counted by callgrind (the
# program ends right after that paint), kept in millions as result[NAME,6].
# Counts do not depend on the machine's speed or load; one run is enough.
# Without valgrind, or with INSTRUCTIONS=0, nothing is counted.
start_instructions() {
  local name=$1 out
  shift
  result[$name,6]=""
  [ "${INSTRUCTIONS:-1}" != 0 ] && command -v valgrind >/dev/null || return 0
  out=$(mktemp -d)
  xvfb-run -a -s "-screen 0 $screen" bash -c '
    out=$1; shift
    export HOME=$out/home XDG_DATA_HOME=$out/home/.local/share XDG_CONFIG_HOME=$out/home/.config \
      XDG_CACHE_HOME=$out/home/.cache XDG_STATE_HOME=$out/home/.local/state
    mkdir -p "$HOME"
    for a in "$@"; do case $a in */*) cd "$(dirname "$a")"; break ;; esac; done
    LIMBASTO_REPORT_FIRST_PAINT=1 LIMBASTO_EXIT_AT_FIRST_PAINT=1 \
      valgrind --tool=callgrind --separate-threads=yes --callgrind-out-file="$out/cg" "$@" >/dev/null 2>&1
  ' _ "$out" "$@"
  # The main thread is the first; its file carries the total.
  result[$name,6]=$(awk '/^summary:/ { printf "%.1f", $2 / 1e6 }' "$out"/cg-01 2>/dev/null)
  rm -rf "$out"
}
