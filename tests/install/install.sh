#!/usr/bin/env bash
# The game as a family gets it. The Debian package is made from the build and
# judged by lintian (its errors fail the test); it is unpacked into a staging
# root, which is then made read-only, and the staged copy is played with HOME
# and the XDG folders in a temporary folder: the launcher and the desktop
# entry start Zari, the load buttons hand saved games over both ways, and the
# desktop entry and AppStream file pass their validators.
#
#   install.sh BUILD_DIR SOURCE_DIR
set -u
build=${1:?usage: install.sh BUILD_DIR SOURCE_DIR}
source_dir=${2:?usage: install.sh BUILD_DIR SOURCE_DIR}
here=$(cd "$(dirname "$0")" && pwd)
deadline_s=${LIMBASTO_CHAIN_DEADLINE:-30}
failed=0
source "$here/../chain/helpers.sh"

export QT_QPA_PLATFORM=offscreen
export SDL_AUDIODRIVER=dummy
export LIMBASTO_SMOKE_REPORT=1
unset LIMBASTO_TEST_LOAD LIMBASTO_QUIT_AFTER_MS LIMBASTO_START_SCENE LIMBASTO_TOUR

# The second half runs inside a mount namespace of its own, where root too
# finds the staging root read-only: install.sh BUILD SOURCE --staged ROOT.
if [ "${3:-}" = --staged ]; then
    root=$4
    stage="$root/stage"
    mount --bind "$stage" "$stage" && mount -o remount,bind,ro "$stage" ||
        { echo "cannot make the staging root read-only"; exit 1; }
else
    root=$(mktemp -d "${TMPDIR:-/tmp}/limbasto-install.XXXXXX") || exit 1
    root=$(cd -P "$root" && pwd)   # the kernel names programs by their real path
    stage="$root/stage"
fi
copy="$stage/usr/lib/games/limbasto"
games="$stage/usr/games"

cleanup() {
    local pid
    for pid in $(copy_pids); do kill -9 "$pid" 2>/dev/null; done
    chmod -R u+w "$root" 2>/dev/null
    rm -rf "$root"
}

if [ "${3:-}" != --staged ]; then
    trap cleanup EXIT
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
    for want in libqt6widgets6 libfluidsynth libsdl2 soundfont; do
        [[ $depends == *"$want"* ]] || fail "the package does not depend on $want"
    done

    dpkg-deb -x "$deb" "$stage" || { echo "FAIL: cannot unpack the package"; exit 1; }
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

[ -x "$copy/Zari" ] && [ -x "$copy/Exes/Zelvo" ] && [ -x "$copy/Exes/Trindle" ] || fail "the game folder is not whole"

# The launcher starts Zari, which shows the newspaper.
[[ $(readlink "$games/limbasto") == /* ]] && fail "the launcher points at an absolute path"
launch limbasto "$root/launcher.log"
launcher=$pid
within_deadline logged "$root/launcher.log" "main window shown: Сенсация !" || fail "the launcher's Zari did not show the newspaper"
check_started "the launcher" "$copy/Zari" "$copy"
wait "$launcher" 2>/dev/null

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
saves="$XDG_DATA_HOME/limbasto/Saves"
mkdir -p "$saves"
write_test_saves "$saves" wsgcheck
hands_over_both_ways

[ -z "$(copy_pids)" ] || fail "programs of the staged copy still run: $(copy_pids)"
[ $failed -ne 0 ] && show_logs
exit $failed
