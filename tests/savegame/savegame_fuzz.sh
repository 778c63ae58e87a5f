#!/usr/bin/env bash
# Builds the saved-game fuzzer with clang (the main build uses g++) and runs it
# for a while. Only our code is instrumented; Qt is the system's.
# usage: savegame_fuzz.sh SOURCE_DIR BUILD_DIR [SECONDS]
# Exits 77 (skipped) when clang or its fuzzer runtime is missing.
set -euo pipefail
src=$1
out=$2/fuzz
seconds=${3:-20}
skip=77

command -v clang++ >/dev/null || { echo "clang++ not found: fuzzing skipped"; exit $skip; }
qt_flags=$(pkg-config --cflags --libs Qt6Core) || { echo "Qt6Core not found by pkg-config: fuzzing skipped"; exit $skip; }

mkdir -p "$out/corpus"
bin=$out/savegame_fuzz
sources=(
  "$src/savegame/SaveGameLayout.cpp"
  "$src/savegame/SaveGameLines.cpp"
  "$src/savegame/SaveGameCheck.cpp"
  "$src/tests/savegame/savegame_fuzz.cpp"
)
rebuild=0
[ -x "$bin" ] || rebuild=1
for f in "${sources[@]}" "$src"/savegame/*.h "$0"; do
  [ "$f" -nt "$bin" ] && rebuild=1
done
if [ $rebuild = 1 ]; then
  # Qt is built with -reduce-relocations, hence -fPIC.
  # shellcheck disable=SC2086
  if ! clang++ -std=c++20 -g -O1 -fPIC -Wall -Wextra \
      -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined \
      -I"$src/savegame" "${sources[@]}" $qt_flags -o "$bin" 2>"$out/build.log"; then
    if grep -q "libclang_rt.fuzzer\|cannot find.*fuzzer" "$out/build.log"; then
      echo "clang's fuzzer runtime is missing: fuzzing skipped"; exit $skip
    fi
    cat "$out/build.log"; exit 1
  fi
fi

# New inputs go to the build folder; the seeds in the source tree stay as they are.
# libFuzzer reports a crash with 77 by default, the very code that tells ctest
# "skipped": any failure is turned into 1.
status=0
"$bin" -max_total_time="$seconds" -max_len=4096 -timeout=10 -print_final_stats=1 \
  -error_exitcode=1 -timeout_exitcode=1 \
  -dict="$src/tests/fixtures/savegame/fuzz.dict" -artifact_prefix="$out/" \
  "$out/corpus" "$src/tests/fixtures/savegame/corpus" || status=$?
[ $status = 0 ] || { echo "fuzzing failed (status $status); see the crash-* input in $out"; exit 1; }
