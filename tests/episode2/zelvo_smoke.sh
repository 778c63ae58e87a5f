#!/usr/bin/env bash
# Starts a real program from the game folder, headless, and lets it close
# itself once its main window is up. Passes when it ran and ended cleanly
# and, when a second argument is given, printed that line too.
set -u
program=$1
expect=${2:-}
[ -x "$program" ] || { echo "missing $program"; exit 1; }
source "$(dirname "$0")/../support/real_programs.sh"
cd "$(dirname "$program")"
# The program copies games left in the game folder into the player's data
# folder: a temporary home, never the real one.
home=$(mktemp -d) || exit 1
trap 'rm -rf "$home"' EXIT
own_home "$home" || exit 1
out=$(LIMBASTO_QUIT_AFTER_MS=1500 LIMBASTO_SMOKE_REPORT=1 timeout 30 "$program" 2>&1)
status=$?
echo "$out"
[ $status -eq 0 ] || { echo "exit status $status"; exit 1; }
echo "$out" | grep -q "main window shown" || { echo "the main window was not shown"; exit 1; }
# Qt's own buttons speak Russian, as the game's texts do: each has letters, none Latin.
buttons=$(echo "$out" | sed -n "s/^Qt's buttons: //p")
[ -n "$buttons" ] || { echo "no report of Qt's buttons"; exit 1; }
IFS=, read -ra texts <<<"$buttons"
for text in "${texts[@]}"; do
  letters=${text//[ &]/}
  [ -n "$letters" ] && ! LC_ALL=C grep -q '[A-Za-z]' <<<"$text" || { echo "Qt's button not in Russian: $text"; exit 1; }
done
[ -z "$expect" ] || echo "$out" | grep -qF "$expect" || { echo "missing: $expect"; exit 1; }
