#!/usr/bin/env bash
# Builds the restore fuzzer (the whole game with clang, AddressSanitizer,
# UndefinedBehaviorSanitizer and libFuzzer's coverage) in a build folder of its
# own, and runs it for a while against its corpus.
# usage: fuzz_restore.sh SOURCE_DIR BUILD_DIR [SECONDS] [EXPLORED_SAVES]
#   FUZZ_RESTORE_BUILD  the fuzzer's build folder (BUILD_DIR/fuzz_restore/build)
#   FUZZ_RESTORE_SEEDS  seeds taken from the explored saves (24; "all": every one)
#   FUZZ_RESTORE_RUNS   stop after this many inputs (as many as the time allows)
#   FUZZ_RESTORE_ACTIONS the monkey's steps after each restore (200)
#   FUZZ_RESTORE_CORPUS  where new inputs are kept from run to run (none: a
#                        short run starts from the seeds alone, and takes as
#                        long the tenth time as the first)
#   FUZZ_RESTORE_ONLY    zari or zelvo: restores into that episode alone
#   FUZZ_RESTORE_JOBS    fuzzers run side by side, all keeping their inputs
#                        in the one corpus (1)
# Exits 77 (skipped) when clang or its fuzzer runtime is missing.
set -euo pipefail
src=$1
out=$2/fuzz_restore
seconds=${3:-20}
explored=${4:-}
skip=77

command -v clang++ >/dev/null && command -v clang >/dev/null || { echo "clang not found: fuzzing skipped"; exit $skip; }
mkdir -p "$out/seeds"
echo 'extern "C" int LLVMFuzzerTestOneInput(const char *, unsigned long) { return 0; }' >"$out/probe.cpp"
if ! clang++ -fsanitize=fuzzer "$out/probe.cpp" -o "$out/probe" 2>/dev/null; then
    echo "clang's fuzzer runtime is missing: fuzzing skipped"; exit $skip
fi

build=${FUZZ_RESTORE_BUILD:-$out/build}
# The tools the build runs are instrumented too; what they leak at exit is no fault of the game.
export ASAN_OPTIONS=detect_leaks=0
if [ ! -f "$build/build.ninja" ]; then
    launcher=()
    command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
    cmake -S "$src" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
        -DLIMBASTO_SANITIZE=ON -DLIMBASTO_FUZZ=ON -DCMAKE_CXX_FLAGS=-fsanitize=fuzzer-no-link "${launcher[@]}" \
        >"$out/configure.log" 2>&1 || { cat "$out/configure.log"; exit 1; }
fi
if ! cmake --build "$build" -j "${LIMBASTO_JOBS:-2}" --target fuzz_restore >"$out/build.log" 2>&1; then
    tail -40 "$out/build.log"; exit 1
fi
bin=$(find "$build/tests" -type f -name fuzz_restore -perm -u+x | head -1)

# The explorers' saved games: a spread of them, or all, as seeds.
rm -f "$out/seeds"/*
if [ -n "$explored" ] && [ -d "$explored" ]; then
    mapfile -t saves < <(find "$explored" -name '*.wsg' | sort -V)
    want=${FUZZ_RESTORE_SEEDS:-24}
    [ "$want" = all ] && want=${#saves[@]}
    if [ ${#saves[@]} -gt 0 ] && [ "$want" -gt 0 ]; then
        stepping=$(( (${#saves[@]} + want - 1) / want ))
        for ((i = 0; i < ${#saves[@]}; i += stepping)); do cp "${saves[$i]}" "$out/seeds/"; done
    fi
fi

# No test may reach the caller's home.
home=$(mktemp -d "${TMPDIR:-/tmp}/limbasto-fuzz.XXXXXX")
trap 'rm -rf "$home"' EXIT
corpus=${FUZZ_RESTORE_CORPUS:-$home/corpus}
mkdir -p "$corpus"
export HOME="$home" XDG_DATA_HOME="$home/.local/share" XDG_CONFIG_HOME="$home/.config"
export QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy
export ASAN_OPTIONS=detect_leaks=0:halt_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
runs=()
[ -n "${FUZZ_RESTORE_RUNS:-}" ] && runs=(-runs="$FUZZ_RESTORE_RUNS")
# New inputs go to the corpus folder; the seeds stay as they are. libFuzzer
# reports a crash with 77 by default, the very code that tells ctest
# "skipped": any failure is turned into 1.
jobs=${FUZZ_RESTORE_JOBS:-1}
[[ $jobs =~ ^[1-9][0-9]*$ ]] || { echo "FUZZ_RESTORE_JOBS: not a count: $jobs" >&2; exit 2; }
pids=()
rm -f "$out"/job*.log
for ((job = 1; job <= jobs; job++)); do
    "$bin" -max_total_time="$seconds" "${runs[@]}" -max_len=4096 -timeout=60 -print_final_stats=1 \
        -detect_leaks=0 -error_exitcode=1 -timeout_exitcode=1 -dict="$src/tests/fixtures/savegame/fuzz.dict" \
        -artifact_prefix="$out/" "$corpus" "$out/seeds" "$src/tests/fixtures/savegame/corpus" >"$out/job$job.log" 2>&1 &
    pids+=($!)
done
status=0
for pid in "${pids[@]}"; do wait "$pid" || status=1; done
# What each fuzzer restored, and in all.
for ((job = 1; job <= jobs; job++)); do
    if [ "$jobs" = 1 ] || [ $status != 0 ]; then cat "$out/job$job.log"; else grep -E '^restored:|^stat::number_of_executed_units' "$out/job$job.log"; fi
done
awk '/^restored:/ { zari += $2; zelvo += $6 } END { printf "in all, restored %d files into Zari and %d into Zelvo\n", zari, zelvo }' "$out"/job*.log
[ $status = 0 ] || { echo "fuzzing failed; see the crash-* input in $out"; exit 1; }
