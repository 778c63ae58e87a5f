#!/usr/bin/env bash
# The whole game from a strange place: the game folder is copied to a folder
# whose path holds spaces, Cyrillic letters, quotes and a semicolon, and the
# real programs hand a saved game over to each other through their load
# buttons (the LIMBASTO_TEST_LOAD entry presses the button; everything after
# that is the programs' own). The processes they start are found in /proc and
# checked as they really are: which program, which arguments, which folder.
#
# The copy's desktop entry, written for its place, is started as a desktop
# menu starts it.
#
#   chain.sh GAME_DIR DESKTOP_ENTRY_SCRIPT
set -u
game=${1:?usage: chain.sh GAME_DIR DESKTOP_ENTRY_SCRIPT}
entry_script=${2:?usage: chain.sh GAME_DIR DESKTOP_ENTRY_SCRIPT}
deadline_s=${LIMBASTO_CHAIN_DEADLINE:-30}

source "$(dirname "$0")/../support/real_programs.sh"
real_programs_headless

root=$(new_run_folder chain) || exit 1
copy="$root/Мои игры; it's \"here\""
# Games left in the game folder by an older game, and the player's own folder
# that the programs copy them to; the real home is never touched.
saves="$copy/Saves"
own_home "$root/home" || exit 1
export XDG_DATA_HOME="$HOME/данные; it's \"mine\""
players="$XDG_DATA_HOME/limbasto/Saves"
failed=0

trap end_run EXIT
trap 'exit 1' INT TERM

[ -x "$game/Zari" ] && [ -x "$game/Exes/Zelvo" ] || { echo "no game folder at $game"; exit 1; }
cp -a "$game" "$copy" || { echo "cannot copy the game folder"; exit 1; }
mkdir -p "$saves" "$HOME" || exit 1
[ -z "$(copy_pids)" ] || { echo "programs of the copy already run"; exit 1; }

write_test_saves "$saves" "$copy/wsgcheck"

zelvo_hands_over_type1

# The first start copied the old games into the player's folder and left them where they were.
for f in "$type1" "$type2"; do
    cmp -s "$f" "$players/${f##*/}" || fail "${f##*/} was not copied into the player's folder"
    [ -f "$f" ] || fail "${f##*/} is gone from the game folder's Saves"
done

zari_hands_over_type2

# The first start copied the old games into the player's folder and left them where they were.
for f in "$type1" "$type2"; do
    cmp -s "$f" "$players/${f##*/}" || fail "${f##*/} was not copied into the player's folder"
    [ -f "$f" ] || fail "${f##*/} is gone from the game folder's Saves"
done

# A saved game named on the command line relative to the folder the player is
# in: the program enters its own folder first, and must still find the file.
(cd "$players" && exec "$copy/Zari" "./${type1##*/}") >"$root/zari-relative.log" 2>&1 &
relative=$!
within_deadline logged "$root/zari-relative.log" "scene shown: Лимбасто - [У собачьей будки]" ||
    fail "Zari given a saved game by a relative path did not go on with it"
logged "$root/zari-relative.log" "message box:" && fail "Zari given a saved game by a relative path showed a message"
kill -9 "$relative" 2>/dev/null
wait "$relative" 2>/dev/null

# On the command line each program takes only its own layout.
refuses_other_layout "$copy/Exes/Zelvo" "$type1" "$copy/Zari" "Zelvo given a Type_1 game" zelvo-argument
refuses_other_layout "$copy/Zari" "$type2" "$copy/Exes/Zelvo" "Zari given a Type_2 game" zari-argument

# The desktop entry, written for the copy's place, starts the copy's Zari the
# way a desktop menu does; the build's own entry is as valid.
desktop-file-validate "$game/limbasto.desktop" || fail "the game folder's desktop entry is not valid"
cmake -DGAME_DIR="$copy" -DOUT="$root/limbasto.desktop" -P "$entry_script" || fail "cannot write the copy's desktop entry"
if desktop-file-validate "$root/limbasto.desktop"; then
    gio launch "$root/limbasto.desktop" >"$root/desktop-launch.log" 2>&1 || fail "gio could not launch the desktop entry"
    check_started "the desktop entry" "$copy/Zari" "$copy"
else
    fail "the copy's desktop entry is not valid"
fi

[ -z "$(copy_pids)" ] || fail "programs of the copy still run: $(copy_pids)"
if [ $failed -ne 0 ]; then
    show_logs
    exit 1
fi
echo "chain: every hand-over went where it should"
