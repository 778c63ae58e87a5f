#!/usr/bin/env bash
# The long random runs, one after the other: the monkeys under the sanitizers
# (tests/soak/monkey.sh) and the real programs under Xvfb (tests/soak/real.sh).
# Prints each one's last line, "N actions, F faults"; fails if either fails.
#
# usage: bench/soak.sh
# env:   SOAK_MONKEY_SECONDS  (default 1800)
#        SOAK_REAL_SECONDS    (default 600)
#        LIMBASTO_SEED, LIMBASTO_BUILD, LIMBASTO_SOAK_BUILD as the two scripts take them
set -uo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
monkey_s=${SOAK_MONKEY_SECONDS:-1800}
real_s=${SOAK_REAL_SECONDS:-600}
logs=$(mktemp -d "${TMPDIR:-/tmp}/limbasto-soak.XXXXXX") || exit 1

"$top/tests/soak/monkey.sh" "$monkey_s" >"$logs/monkey.log" 2>&1
monkey=$?
"$top/tests/soak/real.sh" "$real_s" >"$logs/real.log" 2>&1
real=$?

printf '%-28s %s\n' "monkey.sh $monkey_s" "$(tail -n 1 "$logs/monkey.log")" "real.sh $real_s" "$(tail -n 1 "$logs/real.log")"
if [ $monkey = 0 ] && [ $real = 0 ]; then
    rm -rf "$logs"
    exit 0
fi
echo "the runs' output is kept in $logs"
exit 1
