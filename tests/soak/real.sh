#!/usr/bin/env bash
# Random play of the real programs under a virtual X display: left, right and
# middle clicks, mouse moves and keys over the windows of whichever program
# of the game is running, every message box closed as it appears.
#
#   tests/soak/real.sh SECONDS
#
# Zari, Zelvo and Trindle get a third of SECONDS each, each started from a
# copy of the game folder (${LIMBASTO_BUILD:-build}/game) with a home of its
# own; a program the running one starts is followed (real_play.py tells the
# rest). The clicks are random from a seed, printed first (LIMBASTO_SEED=S
# repeats them, though the programs' own timing differs from run to run).
# Fails on a crash or abnormal exit, a Qt warning in a log, a window that
# stops answering _NET_WM_PING for 5 s (xping.c), and memory that keeps growing.
# The last line is "N actions, F faults".
set -uo pipefail
seconds=${1:?usage: real.sh SECONDS}
[[ $seconds =~ ^[0-9]+$ ]] && [ "$seconds" -gt 0 ] || { echo "usage: real.sh SECONDS" >&2; exit 2; }
here=$(cd "$(dirname "$0")" && pwd)
top=$(cd "$here/../.." && pwd)
game=${LIMBASTO_BUILD:-$top/build}/game
seed=${LIMBASTO_SEED:-$(date +%s)}

for p in Zari Exes/Zelvo Exes/Trindle; do
    [ -x "$game/$p" ] || { echo "no $game/$p: build first (scripts/build.sh)" >&2; exit 1; }
done
for tool in xvfb-run xdotool cc python3; do
    command -v "$tool" >/dev/null || { echo "missing $tool (scripts/deps.sh test)" >&2; exit 1; }
done

run=$(mktemp -d "${TMPDIR:-/tmp}/limbasto-real.XXXXXX") || exit 1
copy="$run/game"
cp -a "$game" "$copy" || exit 1
cc -O2 -Wall -Wextra -o "$run/xping" "$here/xping.c" -lX11 || exit 1

export HOME="$run/home" XDG_DATA_HOME="$run/home/.local/share" XDG_CONFIG_HOME="$run/home/.config"
export XDG_RUNTIME_DIR="$run/runtime"
mkdir -p "$HOME" && mkdir -m 700 "$XDG_RUNTIME_DIR" || exit 1
export QT_QPA_PLATFORM=xcb SDL_AUDIODRIVER=dummy LIMBASTO_SMOKE_REPORT=1
# Every line Qt writes says what kind it is, so its warnings can be found.
export QT_MESSAGE_PATTERN='%{type}: %{message}'
unset LIMBASTO_TEST_LOAD LIMBASTO_QUIT_AFTER_MS LIMBASTO_START_SCENE LIMBASTO_TOUR QT_SCALE_FACTOR

echo "seed $seed; Zari, Zelvo and Trindle $((seconds / 3)) s each"
xvfb-run -a -s "-screen 0 1280x1024x24" python3 "$here/real_play.py" "$copy" "$seconds" "$run" "$run/xping" "$seed" |
    tee "$run/play.out"
status=${PIPESTATUS[0]}
last=$(tail -n 1 "$run/play.out")
[[ $last =~ ^[0-9]+\ actions,\ [0-9]+\ faults$ ]] || { status=1; last="0 actions, 1 faults"; echo "the player ended without its count"; }
if [ $status = 0 ]; then
    rm -rf "$run"
else
    echo "the programs' logs are kept in $run"
    echo "$last"
fi
exit $status
