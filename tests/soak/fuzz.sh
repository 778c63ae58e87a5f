#!/usr/bin/env bash
# Both fuzz targets for SECONDS of wall time in all, split evenly between
# them: the saved-game reader (savegame_fuzz) and the restore into the game
# and play on (fuzz_restore), each with its sanitizers, against its corpus.
#
#   tests/soak/fuzz.sh SECONDS
#
# Works in build-soak/fuzz (or $LIMBASTO_SOAK_BUILD/fuzz); the restore fuzzer
# takes a spread of 1000 of the saved games of the explorers' last run
# (build/tests/explored_saves, or $LIMBASTO_EXPLORED_SAVES; FUZZ_RESTORE_SEEDS=all
# takes every one, which costs hours under the sanitizers) as seeds. New
# inputs and any crash-* input stay there. FUZZ_RESTORE_JOBS=N runs N restore
# fuzzers side by side and FUZZ_RESTORE_ONLY=zari or zelvo restores into one
# episode alone; the run ends with how many files each episode restored. The
# exit code is 1 when either target failed.
set -uo pipefail
seconds=${1:?usage: fuzz.sh SECONDS}
[[ $seconds =~ ^[0-9]+$ ]] && [ "$seconds" -gt 0 ] || { echo "usage: fuzz.sh SECONDS" >&2; exit 2; }
here=$(cd "$(dirname "$0")" && pwd)
top=$(cd "$here/../.." && pwd)
out=${LIMBASTO_SOAK_BUILD:-$top/build-soak}/fuzz
explored=${LIMBASTO_EXPLORED_SAVES:-$top/build/tests/explored_saves}
mkdir -p "$out"
share=$((seconds / 2))
[ $share -gt 0 ] || share=1
[ -d "$explored" ] || echo "no explored saves in $explored: the restore fuzzer starts from the reader's corpus"

failed=0
"$top/tests/savegame/savegame_fuzz.sh" "$top" "$out" "$share" || failed=1
mkdir -p "$out/fuzz_restore/corpus"
FUZZ_RESTORE_SEEDS=${FUZZ_RESTORE_SEEDS:-1000} FUZZ_RESTORE_CORPUS=${FUZZ_RESTORE_CORPUS:-$out/fuzz_restore/corpus} \
    "$top/tests/savegame/fuzz_restore.sh" "$top" "$out" "$share" "$explored" || failed=1
[ $failed = 0 ] && echo "both fuzz targets ran ${share} s without a fault"
exit $failed
