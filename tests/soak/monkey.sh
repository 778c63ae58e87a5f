#!/usr/bin/env bash
# Random play under AddressSanitizer and UndefinedBehaviorSanitizer: the
# monkeys of both scene episodes and of Trindle's chase, each on the fake
# platform, for SECONDS of wall time in all, split evenly between them.
#
#   tests/soak/monkey.sh SECONDS
#
# Builds only the monkeys, with the sanitizers, in their own folder
# (build-soak/, or $LIMBASTO_SOAK_BUILD), with clang when there is one, else
# g++. Every monkey gets the same seed, printed first; LIMBASTO_SEED=S plays
# the same games again. A monkey that crashes, hangs, or makes a sanitizer
# report counts one fault more than it said itself. Leaks: only at exit, and
# those whose allocation passed through the system's Qt and the libraries
# under it are left out (lsan.supp beside this script).
# The last line is "N actions, F faults", summed; the exit code is 1 on any fault.
set -uo pipefail
seconds=${1:?usage: monkey.sh SECONDS}
[[ $seconds =~ ^[0-9]+$ ]] && [ "$seconds" -gt 0 ] || { echo "usage: monkey.sh SECONDS" >&2; exit 2; }
here=$(cd "$(dirname "$0")" && pwd)
top=$(cd "$here/../.." && pwd)
build=${LIMBASTO_SOAK_BUILD:-$top/build-soak}
seed=${LIMBASTO_SEED:-$(date +%s)}
monkeys=(zari_monkey zelvo_monkey trindle_monkey)

if [ ! -f "$build/build.ninja" ]; then
    compilers=()
    if command -v clang++ >/dev/null && command -v clang >/dev/null; then
        compilers=(-DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++)
    fi
    cmake -S "$top" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DLIMBASTO_SANITIZE=ON \
        "${compilers[@]}" >"$build.configure.log" 2>&1 || { cat "$build.configure.log"; exit 1; }
    rm -f "$build.configure.log"
fi

# The monkeys this tree has; the time is theirs.
known=$(cmake --build "$build" --target help 2>/dev/null)
present=()
for m in "${monkeys[@]}"; do
    if grep -q "^$m:" <<<"$known"; then present+=("$m"); else echo "$m: not in this tree, skipped"; fi
done
[ ${#present[@]} -gt 0 ] || { echo "no monkey to run"; exit 1; }
targets=()
for m in "${present[@]}"; do targets+=(--target "$m"); done
if ! cmake --build "$build" -j "${LIMBASTO_JOBS:-2}" "${targets[@]}" >"$build/soak-build.log" 2>&1; then
    tail -40 "$build/soak-build.log"
    echo "the sanitizer build failed"
    exit 1
fi

run=$(mktemp -d "${TMPDIR:-/tmp}/limbasto-monkey.XXXXXX") || exit 1
trap 'rm -rf "$run"' EXIT
# The monkeys never reach the player's real home.
export HOME="$run/home" XDG_DATA_HOME="$run/home/.local/share" XDG_CONFIG_HOME="$run/home/.config"
mkdir -p "$HOME"
export QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy
export ASAN_OPTIONS=detect_leaks=1:halt_on_error=1:detect_stack_use_after_return=1:strict_init_order=1
export LSAN_OPTIONS="suppressions=$here/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

share=$((seconds / ${#present[@]}))
[ $share -gt 0 ] || share=1
echo "seed $seed; ${#present[@]} monkeys, ${share} s each (replay: LIMBASTO_SEED=$seed $0 $seconds)"
total_actions=0
total_faults=0
for m in "${present[@]}"; do
    exe=$(find "$build/tests" -type f -name "$m" -perm -u+x | head -1)
    out="$run/$m.out" err="$run/$m.err"
    # A scene monkey first explores its episode's reachable states, which
    # takes minutes under the sanitizers; its own time starts after that.
    timeout -k 10 $((share + 1800)) "$exe" "$share" "$seed" >"$out" 2>"$err"
    rc=$?
    last=$(tail -n 1 "$out")
    actions=0 faults=0 extra=0
    if [[ $last =~ ^([0-9]+)\ actions,\ ([0-9]+)\ faults$ ]]; then
        actions=${BASH_REMATCH[1]} faults=${BASH_REMATCH[2]}
    else
        extra=1
        echo "$m: ended without its count (exit code $rc)"
    fi
    if grep -qE "ERROR: (Address|Leak)Sanitizer|runtime error:|SUMMARY: (Address|Undefined|Leak)" "$err"; then
        extra=1
        echo "$m: sanitizer report:"
        grep -A40 -E "ERROR: (Address|Leak)Sanitizer|runtime error:" "$err" | head -60
    fi
    [ $rc = 124 ] && { extra=1; echo "$m: did not end in time"; }
    if [ $((faults + extra)) -gt 0 ]; then
        grep -E "^fault" "$out" | head -20
        [ $extra = 1 ] && tail -n 20 "$err"
    fi
    echo "$m: $actions actions, $((faults + extra)) faults"
    total_actions=$((total_actions + actions))
    total_faults=$((total_faults + faults + extra))
done
echo "$total_actions actions, $total_faults faults"
[ $total_faults = 0 ]
