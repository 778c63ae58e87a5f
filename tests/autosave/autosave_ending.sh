#!/usr/bin/env bash
# How the desktop ends the game, with the real programs of a copied game
# folder on a display of the test's own (Xvfb) and a home of the test's own.
# In Zelvo the player walks from the palm to the sea (a game the start's
# automatic save does not hold yet); then
#   - with a box open, SIGTERM ends the program cleanly and the automatic save
#     holds the game by the sea, as it stood before the box;
#   - the display server goes away (the end of a plain X session): Qt ends the
#     program on its own, and the automatic save holds the game by the sea.
# In Zari the player walks from the lake to the stone building, and the
# display goes away: its automatic save holds the game at the building.
#
#   autosave_ending.sh GAME_DIR
set -u
game=${1:?usage: autosave_ending.sh GAME_DIR}
deadline_s=${LIMBASTO_CHAIN_DEADLINE:-30}

source "$(dirname "$0")/../support/real_programs.sh"
real_programs_headless
export QT_QPA_PLATFORM=xcb
command -v Xvfb >/dev/null && command -v xdotool >/dev/null || { echo "Xvfb and xdotool are needed"; exit 1; }

root=$(new_run_folder ending) || exit 1
copy="$root/игра"
export HOME="$root/home"
export XDG_DATA_HOME="$HOME/.local/share"
export XDG_CONFIG_HOME="$HOME/.config"
autosave="$XDG_DATA_HOME/limbasto/Saves/Автосохранение (часть II).wsg"
part1="$XDG_DATA_HOME/limbasto/Saves/Автосохранение (часть I).wsg"
failed=0
xvfb=

end_display() {
    [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null && wait "$xvfb" 2>/dev/null
    xvfb=
}
trap 'end_display; end_run' EXIT
trap 'exit 1' INT TERM

# A display of its own: Xvfb picks a free number and tells it.
start_display() {
    local fifo="$root/display.fifo" number
    rm -f "$fifo" && mkfifo "$fifo" || return 1
    Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$fifo" >"$root/xvfb.log" 2>&1 &
    xvfb=$!
    read -r -t "$deadline_s" number <"$fifo" || return 1
    export DISPLAY=":$number"
}

scene_of() { head -n 1 "$1" 2>/dev/null | tr -d '\r'; }

# Clicks at (X, Y) of the scene picture with button B. A window is its menu
# bar over its client area: in Zelvo 382 pixels high with the scene at its
# top-left, in Zari 386 with the scene at (48, 3).
click_scene() {
    local x=$1 y=$2 b=${3:-1} left=${4:-0} top=${5:-0} client=${6:-382} height
    height=$(xdotool getwindowgeometry --shell "$window" | sed -n 's/^HEIGHT=//p')
    [ -n "$height" ] || return 1
    xdotool mousemove --window "$window" $((left + x)) $((height - client + top + y)) click "$b"
}

# Starts Zelvo on the palm with a fast walk, waits for its first automatic
# save, and walks the hero off the left edge to the sea.
#   to_the_sea LOG
to_the_sea() {
    local log=$1
    launch "$copy/Exes/Zelvo" "$log" "$root/palm.wsg"
    zelvo=$pid
    within_deadline logged "$log" "automatic save written" || { fail "$log: Zelvo did not keep its game"; return 1; }
    [ "$(scene_of "$autosave")" = ek_Palm ] || fail "the start's automatic save is not the palm"
    window=$(xdotool search --sync --onlyvisible --name '^Лимбасто$' | head -n 1)
    [ -n "$window" ] || { fail "no main window"; return 1; }
    click_scene 3 300 || { fail "cannot click"; return 1; }
    # At 55 ms a step the walk is over in about a second.
    sleep 3
}

[ -x "$game/Zari" ] && [ -x "$game/Exes/Zelvo" ] || { echo "no game folder at $game"; exit 1; }
cp -a "$game" "$copy" || { echo "cannot copy the game folder"; exit 1; }
mkdir -p "$HOME" || exit 1
start_display || { echo "no display"; exit 1; }
# The palm, the hero at 60, the speed slider at its fastest.
write_save "$root/palm.wsg" ek_Palm 60 203 945 1 1 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 1 Type_2 \
    0 0 0 0 0 1 0 0 0 0 0 0 1 0 0 0 0 1 1 1 1 1 1 0 0 0 1 0 1
"$copy/wsgcheck" "$root/palm.wsg" >/dev/null 2>&1 || fail "the test's saved game does not pass wsgcheck"

# SIGTERM with a box open: a look at the sea.
if to_the_sea "$root/term.log"; then
    click_scene 250 150 3 # the right button: look
    click_scene 250 150
    within_deadline logged "$root/term.log" "message box:" || fail "no box by the sea"
    kill -TERM "$zelvo"
    ends_cleanly "$zelvo" "Zelvo, ended by SIGTERM with a box open"
    [ "$(scene_of "$autosave")" = ek_Sea ] || fail "SIGTERM with a box open: the automatic save is '$(scene_of "$autosave")', not the sea"
fi

# The display goes away.
if to_the_sea "$root/display.log"; then
    end_display
    within_deadline gone "$zelvo" || fail "Zelvo did not end without its display"
    wait "$zelvo" 2>/dev/null
    [ "$(scene_of "$autosave")" = ek_Sea ] || fail "display gone: the automatic save is '$(scene_of "$autosave")', not the sea"
fi

# Zari on a new display: the lake, the hero at 376, the fastest walk.
start_display || { echo "no display"; exit 1; }
write_save "$root/lake.wsg" lake 376 152 945 1 1 0 1 1 1 1 1 0 0 1 0 1 0 0 1 1 1 0 Type_1
launch "$copy/Zari" "$root/zari.log" "$root/lake.wsg"
zari=$pid
if within_deadline logged "$root/zari.log" "automatic save written"; then
    [ "$(scene_of "$part1")" = lake ] || fail "Zari's start's automatic save is not the lake"
    window=$(xdotool search --sync --onlyvisible --name 'У озера' | head -n 1)
    click_scene 505 330 1 48 3 386 || fail "cannot click in Zari"
    sleep 3
    end_display
    within_deadline gone "$zari" || fail "Zari did not end without its display"
    wait "$zari" 2>/dev/null
    [ "$(scene_of "$part1")" = building ] || fail "Zari, display gone: the automatic save is '$(scene_of "$part1")', not the building"
else
    fail "Zari did not keep its game"
fi
"$copy/wsgcheck" "$part1" >/dev/null 2>&1 || fail "Zari's automatic save does not pass wsgcheck"
"$copy/wsgcheck" "$autosave" >/dev/null 2>&1 || fail "the automatic save does not pass wsgcheck"

if [ $failed -ne 0 ]; then
    show_logs
    exit 1
fi
echo "ending: the walks to the sea and to the stone building were kept"
