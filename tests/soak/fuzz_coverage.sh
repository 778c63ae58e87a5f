#!/usr/bin/env bash
# How much of the restore and of the scenes the restore fuzzer's inputs reach:
# the game built with clang's source coverage (no sanitizers), every input of
# the given corpus folders restored and played on as the fuzzer plays it, and
# llvm-cov's line and branch counts for the restores, the scenes and the
# shared scene code.
#
#   tests/soak/fuzz_coverage.sh CORPUS [CORPUS ...]
#
# Works in build-soak/fuzz-coverage (or $LIMBASTO_SOAK_BUILD/fuzz-coverage).
# FUZZ_RESTORE_ONLY and FUZZ_RESTORE_ACTIONS are the fuzzer's own (both
# episodes, 200 steps). Exits 77 when clang or llvm-cov is missing.
set -euo pipefail
[ $# -gt 0 ] || { echo "usage: fuzz_coverage.sh CORPUS [CORPUS ...]" >&2; exit 2; }
here=$(cd "$(dirname "$0")" && pwd)
top=$(cd "$here/../.." && pwd)
out=${LIMBASTO_SOAK_BUILD:-$top/build-soak}/fuzz-coverage
for tool in clang clang++ llvm-profdata llvm-cov; do
    command -v "$tool" >/dev/null || { echo "$tool not found: no coverage"; exit 77; }
done
mkdir -p "$out"
build=$out/build
if [ ! -f "$build/build.ninja" ]; then
    cmake -S "$top" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_C_COMPILER=clang \
        -DCMAKE_CXX_COMPILER=clang++ -DLIMBASTO_FUZZ=ON -DLIMBASTO_HARDENING=OFF \
        "-DCMAKE_CXX_FLAGS=-fsanitize=fuzzer-no-link -fprofile-instr-generate -fcoverage-mapping" \
        "-DCMAKE_EXE_LINKER_FLAGS=-fprofile-instr-generate" >"$out/configure.log" 2>&1 ||
        { cat "$out/configure.log"; exit 1; }
fi
cmake --build "$build" -j "${LIMBASTO_JOBS:-2}" --target fuzz_restore >"$out/build.log" 2>&1 || { tail -40 "$out/build.log"; exit 1; }
bin=$(find "$build/tests" -type f -name fuzz_restore -perm -u+x | head -1)

# No run may reach the caller's home.
home=$(mktemp -d "${TMPDIR:-/tmp}/limbasto-coverage.XXXXXX")
trap 'rm -rf "$home"' EXIT
export HOME="$home" XDG_DATA_HOME="$home/.local/share" XDG_CONFIG_HOME="$home/.config"
export QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy
rm -f "$out"/*.profraw
# One profile a process; -runs=0 plays each input once and ends.
LLVM_PROFILE_FILE="$out/run-%p.profraw" "$bin" -runs=0 -detect_leaks=0 "$@" >"$out/run.log" 2>&1 ||
    { tail -20 "$out/run.log"; echo "an input failed: see $out/run.log"; exit 1; }
grep -E '^restored:' "$out/run.log" || true
llvm-profdata merge -sparse "$out"/run-*.profraw -o "$out/merged.profdata"
# The restores, every scene of both episodes, their cases, and the shared scene core.
mapfile -t files < <(cd "$top" && ls episode1/*.cpp episode2/*.cpp common/scene/*.cpp | sed "s|^|$top/|")
llvm-cov report "$bin" -instr-profile="$out/merged.profdata" "${files[@]}" | tee "$out/report.txt"
