#!/usr/bin/env bash
# The game as a family gets it. The Debian package is made from the build and
# judged by lintian (its errors fail the test); it is unpacked into a staging
# root, which is then made read-only, and the staged copy is played with HOME
# and the XDG folders in a temporary folder: the launcher and the desktop
# entry start Zari, a game left in the game folder's old Saves is found in the
# player's folder after the first start, a game saved through the save dialog
# lands there too, the load buttons hand saved games over both ways, and the
# desktop entry and AppStream file pass their validators.
#
#   install.sh BUILD_DIR SOURCE_DIR
set -u
build=${1:?usage: install.sh BUILD_DIR SOURCE_DIR}
source_dir=${2:?usage: install.sh BUILD_DIR SOURCE_DIR}
here=$(cd "$(dirname "$0")" && pwd)
deadline_s=${LIMBASTO_CHAIN_DEADLINE:-30}
failed=0
source "$here/../support/real_programs.sh"

real_programs_headless

# The second half runs inside a mount namespace of its own, where root too
# finds the staging root read-only: install.sh BUILD SOURCE --staged ROOT.
if [ "${3:-}" = --staged ]; then
    root=$4
    stage="$root/stage"
    mount --bind "$stage" "$stage" && mount -o remount,bind,ro "$stage" ||
        { echo "cannot make the staging root read-only"; exit 1; }
else
    root=$(new_run_folder install) || exit 1
    stage="$root/stage"
    # cpack and lintian as well as the programs.
    own_home "$root/home" || exit 1
fi
copy="$stage/usr/lib/games/limbasto"
games="$stage/usr/games"

if [ "${3:-}" != --staged ]; then
    trap end_run EXIT
    trap 'exit 1' INT TERM

    # The package, as a player gets it.
    cpack --config "$build/CPackConfig.cmake" -B "$root/package" >"$root/cpack.log" 2>&1 ||
        { cat "$root/cpack.log"; echo "FAIL: cpack could not make the package"; exit 1; }
    debs=("$root"/package/limbasto_*_amd64.deb)
    [ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || { ls "$root/package"; echo "FAIL: no limbasto_VERSION_amd64.deb"; exit 1; }
    deb=${debs[0]}
    echo "package: ${deb##*/}"

    # lintian's errors fail the test; its warnings are shown.
    lintian --fail-on error "$deb" || fail "lintian reports errors"

    # The libraries come from what the programs link, the music's SoundFont from us.
    depends=$(dpkg-deb -f "$deb" Depends)
    echo "Depends: $depends"
    for want in libqt6widgets6 libfluidsynth libsdl2 soundfont qt6-translations-l10n; do
        [[ $depends == *"$want"* ]] || fail "the package does not depend on $want"
    done

    dpkg-deb -x "$deb" "$stage" || { echo "FAIL: cannot unpack the package"; exit 1; }
    # A game an older game left in its folder's Saves, before the folder is
    # made read-only.
    mkdir "$copy/Saves" && write_save "$copy/Saves/старая игра.wsg" \
        dog 120 190 455 0 1 0 1 1 1 1 1 0 0 1 0 1 0 0 1 1 1 0 Type_1 ||
        { echo "FAIL: cannot leave an old saved game"; exit 1; }
    # Nothing installed may name the folders it was built in.
    for place in "$build" "$source_dir"; do
        place=$(cd -P "$place" && pwd)
        found=$(grep -rlaF -- "$place" "$stage")
        [ -z "$found" ] || fail "installed files name $place: $found"
    done

    if [ "$(id -u)" -eq 0 ]; then
        unshare -m --propagation private "$0" "$build" "$source_dir" --staged "$root" || failed=1
    else
        chmod -R a-w "$stage"
        "$0" "$build" "$source_dir" --staged "$root" || failed=1
    fi
    [ $failed -eq 0 ] && echo "install: the installed game plays from a read-only place"
    exit $failed
fi

# From here on: the staged copy, read-only, played by a player whose folders
# are all in the temporary folder.
touch "$copy/written" 2>/dev/null && fail "the staging root is writable"
player="$root/player"
mkdir -p "$player/home" "$player/data" "$player/config" "$player/cache" "$player/state" "$player/runtime"
chmod 700 "$player/runtime"
export HOME="$player/home" XDG_DATA_HOME="$player/data" XDG_CONFIG_HOME="$player/config"
export XDG_CACHE_HOME="$player/cache" XDG_STATE_HOME="$player/state" XDG_RUNTIME_DIR="$player/runtime"
export PATH="$games:$PATH"
saves="$XDG_DATA_HOME/limbasto/Saves"

[ -x "$copy/Zari" ] && [ -x "$copy/Exes/Zelvo" ] && [ -x "$copy/Exes/Trindle" ] || fail "the game folder is not whole"

# The launcher starts Zari, which shows the newspaper.
[[ $(readlink "$games/limbasto") == /* ]] && fail "the launcher points at an absolute path"
launch limbasto "$root/launcher.log"
launcher=$pid
within_deadline logged "$root/launcher.log" "main window shown: Сенсация !" || fail "the launcher's Zari did not show the newspaper"
check_started "the launcher" "$copy/Zari" "$copy"
wait "$launcher" 2>/dev/null

# That first start found the old game and left it where it was.
cmp -s "$copy/Saves/старая игра.wsg" "$saves/старая игра.wsg" || fail "the old game is not in the player's folder $saves"
[ -f "$copy/Saves/старая игра.wsg" ] || fail "the old game is gone from the game folder's Saves"

# A game saved through the save dialog lands in the player's folder.
LIMBASTO_TEST_SAVE="в гостях.sg1" launch limbasto "$root/save.log"
saver=$pid
within_deadline test -s "$saves/в гостях.sg1" || fail "the save dialog's game is not in the player's folder $saves"
sleep 0.5   # written whole
wsgcheck "$saves/в гостях.sg1" >/dev/null 2>&1 || fail "the game saved from the staged copy is not a good saved game"
kill -9 "$saver" 2>/dev/null
wait "$saver" 2>/dev/null

# The desktop files pass their validators, and the entry, started as a
# desktop menu starts it, finds the launcher and its icon.
entry="$stage/usr/share/applications/invalid.limbasto.Limbasto.desktop"
desktop-file-validate "$entry" || fail "the desktop entry is not valid"
appstreamcli validate --no-net "$stage/usr/share/metainfo/invalid.limbasto.Limbasto.metainfo.xml" ||
    fail "the AppStream file is not valid"
icon=$(sed -n 's/^Icon=//p' "$entry")
for theme_icon in "scalable/apps/$icon.svg" "48x48/apps/$icon.png" "256x256/apps/$icon.png"; do
    [ -f "$stage/usr/share/icons/hicolor/$theme_icon" ] || fail "no icon $theme_icon in the hicolor theme"
done
gio launch "$entry" >"$root/desktop-launch.log" 2>&1 || fail "gio could not launch the desktop entry"
check_started "the desktop entry" "$copy/Zari" "$copy"

# The load buttons hand saved games over both ways, from the player's folder.
write_test_saves "$saves" wsgcheck
zelvo_hands_over_type1
zari_hands_over_type2

[ -z "$(copy_pids)" ] || fail "programs of the staged copy still run: $(copy_pids)"
[ $failed -ne 0 ] && show_logs
exit $failed
