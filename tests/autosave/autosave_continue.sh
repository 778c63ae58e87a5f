#!/usr/bin/env bash
# "Продолжить игру" and the automatic saves, with the real programs of a copied
# game folder and a home of the test's own: a program ended by the session
# (SIGTERM) keeps its game; `Zari --continue` (the `limbasto` launcher is a
# link to Zari) goes on with the newest automatic save in its own episode, or
# starts a new game when there is none, and passes over one it cannot read
# for the other, telling the player; each episode's automatic save opens
# from the other episode's load button; the desktop entry's action "Продолжить
# игру" starts the same.
#
#   autosave_continue.sh GAME_DIR DESKTOP_ENTRY_SCRIPT
set -u
game=${1:?usage: autosave_continue.sh GAME_DIR DESKTOP_ENTRY_SCRIPT}
entry_script=${2:?usage: autosave_continue.sh GAME_DIR DESKTOP_ENTRY_SCRIPT}
deadline_s=${LIMBASTO_CHAIN_DEADLINE:-30}

source "$(dirname "$0")/../support/real_programs.sh"
real_programs_headless

root=$(new_run_folder continue) || exit 1
copy="$root/игра"
own_home "$root/home" || exit 1
players="$XDG_DATA_HOME/limbasto/Saves"
part1="$players/Автосохранение (часть I).wsg"
part2="$players/Автосохранение (часть II).wsg"
failed=0

trap end_run EXIT
trap 'exit 1' INT TERM

# Line 0 of a saved game.
scene_of() { head -n 1 "$1" 2>/dev/null | tr -d '\r'; }

# Starts program $1 with the rest as its arguments, waits until its log $2
# shows its game and its first automatic save, then ends it as the desktop
# session does. It must end cleanly and write its automatic save on the way.
#   ended_by_the_session LOG WHAT SHOWN PROGRAM [ARGS...]
ended_by_the_session() {
    local log="$root/$1.log" what=$2 shown=$3 program=$4 me
    shift 4
    launch "$program" "$log" "$@"
    me=$pid
    within_deadline logged "$log" "$shown" || fail "$what: did not show '$shown'"
    within_deadline logged "$log" "automatic save written" || fail "$what: the game it took over was not saved"
    local writes
    writes=$(grep -c "automatic save written" "$log")
    kill -TERM "$me"
    ends_cleanly "$me" "$what, ended by SIGTERM"
    [ "$(grep -c "automatic save written" "$log")" -gt "$writes" ] || fail "$what: nothing was written on SIGTERM"
    logged "$log" "message box:" && fail "$what: a message was shown"
}

[ -x "$game/Zari" ] && [ -x "$game/Exes/Zelvo" ] || { echo "no game folder at $game"; exit 1; }
cp -a "$game" "$copy" || { echo "cannot copy the game folder"; exit 1; }
mkdir -p "$HOME" "$root/saves" || exit 1
[ -z "$(copy_pids)" ] || { echo "programs of the copy already run"; exit 1; }
write_test_saves "$root/saves" "$copy/wsgcheck"

# No automatic save yet: a new game, the newspaper first, nothing else started.
launch "$copy/Zari" "$root/new.log" --continue
zari=$pid
within_deadline logged "$root/new.log" "main window shown: Сенсация !" || fail "--continue without a save: no newspaper"
started "$copy/Exes/Zelvo" && fail "--continue without a save started Zelvo"
logged "$root/new.log" "message box:" && fail "--continue without a save showed a message"
kill -9 "$zari" 2>/dev/null
wait "$zari" 2>/dev/null

# Each episode takes a handed game and keeps it when the session ends it.
ended_by_the_session zari-term "Zari" "scene shown: Лимбасто - [У собачьей будки]" "$copy/Zari" "$type1"
[ "$(scene_of "$part1")" = dog ] || fail "Episode 1's automatic save is not the game in the dog's yard"
ended_by_the_session zelvo-term "Zelvo" "scene at start: У белой лилии" "$copy/Exes/Zelvo" "$type2"
[ "$(scene_of "$part2")" = ek_Lily ] || fail "Episode 2's automatic save is not the game by the white lily"
"$copy/wsgcheck" "$part1" "$part2" >/dev/null 2>&1 || fail "the automatic saves do not pass wsgcheck"

# Episode 2's is the newer: Zari hands it to Zelvo and ends.
launch "$copy/Zari" "$root/continue-2.log" --continue
zari=$pid
within_deadline logged "$root/continue-2.log" "scene at start: У белой лилии" || fail "--continue: Zelvo did not go on by the lily"
check_started "--continue to Episode 2" "$copy/Exes/Zelvo" "$copy/Exes" "$part2"
ends_cleanly "$zari" "Zari after handing over to Zelvo"

# Episode 1's is the newer: Zari goes on with it itself.
touch -d '-1 hour' "$part2"
launch "$copy/Zari" "$root/continue-1.log" --continue
zari=$pid
within_deadline logged "$root/continue-1.log" "scene shown: Лимбасто - [У собачьей будки]" ||
    fail "--continue: Zari did not go on in the dog's yard"
started "$copy/Exes/Zelvo" && fail "--continue with Episode 1's save started Zelvo"
logged "$root/continue-1.log" "message box:" && fail "--continue with Episode 1's save showed a message"
kill -9 "$zari" 2>/dev/null
wait "$zari" 2>/dev/null

# Each automatic save opens from the other episode's load button, by the hand-over.
LIMBASTO_TEST_LOAD="$part2" launch "$copy/Zari" "$root/zari-load.log"
zari=$pid
check_started "Zari loading Episode 2's automatic save" "$copy/Exes/Zelvo" "$copy/Exes" "$part2"
ends_cleanly "$zari" "Zari after the hand-over"
LIMBASTO_TEST_LOAD="$part1" launch "$copy/Exes/Zelvo" "$root/zelvo-load.log"
zelvo=$pid
check_started "Zelvo loading Episode 1's automatic save" "$copy/Zari" "$copy" "$part1"
ends_cleanly "$zelvo" "Zelvo after the hand-over"

# The desktop entry's action, as a desktop menu runs it: its command line is
# taken into an entry of its own and started by gio. Episode 1's save is made
# the newer, so the started Zari stays to be checked.
touch -d '-1 hour' "$part2"
cmake -DGAME_DIR="$copy" -DOUT="$root/limbasto.desktop" -P "$entry_script" || fail "cannot write the copy's desktop entry"
desktop-file-validate "$root/limbasto.desktop" || fail "the copy's desktop entry is not valid"
grep -qx 'Actions=continue;' "$root/limbasto.desktop" || fail "the desktop entry has no action"
action=$(sed -n '/^\[Desktop Action continue\]$/,/^\[/p' "$root/limbasto.desktop")
grep -qx 'Name=Продолжить игру' <<<"$action" || fail "the action is not named \"Продолжить игру\""
exec_line=$(grep -m1 '^Exec=' <<<"$action")
printf '[Desktop Entry]\nType=Application\nName=continue\n%s\n' "$exec_line" >"$root/continue.desktop"
gio launch "$root/continue.desktop" >"$root/desktop-launch.log" 2>&1 || fail "gio could not launch the action"
check_started "the desktop action" "$copy/Zari" "$copy" --continue

# The newest automatic save cannot be read: the player is told, and the game
# goes on with the other one; with neither, a new game. The box is answered
# at once (a test entry), its text is in the log.
good2="$root/good2.wsg"
cp "$part2" "$good2" || exit 1
not_a_game() { printf 'ek_Lily\r\nне игра\r\n' >"$1"; }
# Expects the box's two lines in log $1.
told() {
    logged "$1" "message box: $2" && logged "$1" "$3" || fail "--continue: not told '$2 $3'"
    logged "$1" "Файл имеет неверный формат!" && fail "--continue: the format message was shown"
}

not_a_game "$part2"
LIMBASTO_TEST_ANSWER_BOXES=1 launch "$copy/Zari" "$root/unreadable-2.log" --continue
zari=$pid
within_deadline logged "$root/unreadable-2.log" "scene shown: Лимбасто - [У собачьей будки]" ||
    fail "--continue past Episode 2's unreadable save: Zari did not go on in the dog's yard"
told "$root/unreadable-2.log" "Последнее автосохранение (часть II) не удаётся прочитать." "Что ж, продолжим с автосохранения (часть I)!"
started "$copy/Exes/Zelvo" && fail "--continue started Zelvo with an unreadable save"
kill -9 "$zari" 2>/dev/null
wait "$zari" 2>/dev/null

cp "$good2" "$part2" && touch -d '-1 hour' "$part2" || exit 1
not_a_game "$part1"
LIMBASTO_TEST_ANSWER_BOXES=1 launch "$copy/Zari" "$root/unreadable-1.log" --continue
zari=$pid
check_started "--continue past Episode 1's unreadable save" "$copy/Exes/Zelvo" "$copy/Exes" "$part2"
ends_cleanly "$zari" "Zari after handing over to Zelvo"
told "$root/unreadable-1.log" "Последнее автосохранение (часть I) не удаётся прочитать." "Что ж, продолжим с автосохранения (часть II)!"

not_a_game "$part2"
LIMBASTO_TEST_ANSWER_BOXES=1 launch "$copy/Zari" "$root/unreadable-both.log" --continue
zari=$pid
within_deadline logged "$root/unreadable-both.log" "main window shown: Сенсация !" ||
    fail "--continue with no readable save: no newspaper"
told "$root/unreadable-both.log" "Автосохранения обеих частей не удаётся прочитать." "Что ж, начнём расследование заново!"
started "$copy/Exes/Zelvo" && fail "--continue with no readable save started Zelvo"
kill -9 "$zari" 2>/dev/null
wait "$zari" 2>/dev/null

[ -z "$(copy_pids)" ] || fail "programs of the copy still run: $(copy_pids)"
if [ $failed -ne 0 ]; then
    show_logs
    exit 1
fi
echo "continue: every automatic save went where it should"
