#!/usr/bin/env bash
# Starts Zelvo from the game folder, headless, on its scene tour (LIMBASTO_TOUR=1):
# each of the thirteen scenes comes to the front once, then the program quits.
# Fails on a non-zero exit, a scene not shown, or any warning on the console;
# the message pattern marks every Qt warning, whatever its category.
set -u
program=$1
[ -x "$program" ] || { echo "missing $program"; exit 1; }
source "$(dirname "$0")/../support/real_programs.sh"
cd "$(dirname "$program")"
program=./$(basename "$program")
# The program copies games left in the game folder into the player's data
# folder: a temporary home, never the real one.
home=$(mktemp -d) || exit 1
trap 'rm -rf "$home"' EXIT
own_home "$home" || exit 1
# A headless runner may have no runtime folder; Qt would warn about that, not about the game.
if [ -z "${XDG_RUNTIME_DIR:-}" ]; then
  XDG_RUNTIME_DIR="$home/runtime"
  mkdir -m 700 "$XDG_RUNTIME_DIR" || exit 1
  export XDG_RUNTIME_DIR
fi
out=$(LIMBASTO_TOUR=1 QT_MESSAGE_PATTERN='%{if-warning}Warning: %{endif}%{if-critical}Critical: %{endif}%{if-fatal}Fatal: %{endif}%{message}' \
      timeout 60 "$program" 2>&1)
status=$?
echo "$out"
[ $status -eq 0 ] || { echo "exit status $status"; exit 1; }
for scene in 0 1 2 3 4 5 6 7 8 9 10 11 island; do
  [ "$(echo "$out" | grep -c "^tour: $scene ")" -eq 1 ] || { echo "scene $scene was not shown once"; exit 1; }
done
if echo "$out" | grep -E 'QWARN|Warning|Critical|Fatal|qt\.svg'; then
  echo "warnings on the console"
  exit 1
fi
