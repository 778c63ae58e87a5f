#!/usr/bin/env bash
# The game as a family gets it. The Debian package is made from the build and
# judged by lintian (its errors fail the test); it is unpacked into a staging
# root, which is then made read-only, and the staged copy is played with HOME
# and the XDG folders in a temporary folder: the launcher and the desktop
# entry start Zari, a game left in the game folder's old Saves is found in the
# player's folder after the first start, a game saved through the save dialog
# lands there too, the load buttons hand saved games over both ways, and the
# desktop entry and AppStream file pass their validators. On the way: lintian
# has nothing at all to say, hardening-check finds Debian's hardening in every
# program, a second package of the build is the same to the byte, with every
# time the commit's, and its Installed-Size is what dpkg would count; each
# command answers --help and --version without a display, and the checker
# speaks one language; on an X display every window of the three programs
# carries the game's icon and one WM_CLASS, the one the desktop entry names.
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

    # Every tag lintian knows is shown, and any fails the test.
    lintian -EvIL +pedantic --fail-on error,warning,info,pedantic,experimental "$deb" >"$root/lintian.log" 2>&1 ||
        fail "lintian has something to say"
    grep -v '^running with root privileges' "$root/lintian.log"

    # Two packages of one build are the same bytes, made a moment apart.
    sleep 1.1
    cpack --config "$build/CPackConfig.cmake" -B "$root/again" >"$root/cpack-again.log" 2>&1 ||
        { cat "$root/cpack-again.log"; echo "FAIL: cpack could not make the package again"; exit 1; }
    cmp -s "$deb" "$root/again/${deb##*/}" || fail "a second package of the same build differs from the first"

    # The libraries come from what the programs link, the music's SoundFont from us.
    depends=$(dpkg-deb -f "$deb" Depends)
    echo "Depends: $depends"
    for want in libqt6widgets6 libfluidsynth libsdl2 soundfont qt6-translations-l10n; do
        [[ $depends == *"$want"* ]] || fail "the package does not depend on $want"
    done

    dpkg-deb -x "$deb" "$stage" || { echo "FAIL: cannot unpack the package"; exit 1; }
    # Every time in it is the commit's (or the one the packager gave).
    made=${SOURCE_DATE_EPOCH:-$(git -C "$source_dir" log -1 --format=%ct 2>/dev/null)}
    if [ -n "$made" ]; then
        other=$(dpkg-deb --fsys-tarfile "$deb" | python3 -c '
import sys, tarfile
print(" ".join(f"{m.name}@{m.mtime}" for m in tarfile.open(fileobj=sys.stdin.buffer, mode="r|") if m.mtime != int(sys.argv[1]))[:300])
' "$made")
        [ -z "$other" ] || fail "package times other than the commit's $made: $other"
    fi
    # Installed-Size as dpkg counts it: each file in KiB, rounded up, one for
    # each directory and link.
    counted=$(find "$stage" -mindepth 1 -printf '%y %s\n' | awk '$1 == "f" { k += int(($2 + 1023) / 1024); next } { k++ } END { print k }')
    [ "$(dpkg-deb -f "$deb" Installed-Size)" = "$counted" ] ||
        fail "Installed-Size $(dpkg-deb -f "$deb" Installed-Size) KiB, the files take $counted"
    # Debian's hardening in every program: stack protector, fortified
    # functions, full RELRO with immediate binding, PIE. (Control-flow
    # protection is not among Debian 12's defaults.)
    for program in usr/lib/games/limbasto/Zari usr/lib/games/limbasto/Exes/Zelvo usr/lib/games/limbasto/Exes/Trindle \
        usr/games/wsgcheck; do
        hardening-check --nocfprotection "$stage/$program" >"$root/hardening.log" 2>&1 ||
            { cat "$root/hardening.log"; fail "hardening-check: $program is not hardened"; }
    done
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

    dpkg-deb -f "$deb" Version >"$root/version"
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

# --help and --version on a terminal without a display: an answer, status 0,
# no window (Qt without its display would end the program otherwise); the
# checker's verdicts in the locale's one language.
version=$(cat "$root/version")
printf 'x\r\n' >"$root/bad.wsg"
# command | argument | LANG | exit status | what it prints first
while IFS='|' read -r command argument locale status want; do
    out=$(env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb LC_ALL= LC_MESSAGES= LANG="$locale" \
        "$command" "$argument" 2>&1 </dev/null)
    rc=$?
    [ $rc -eq "$status" ] || fail "$command $argument under $locale: exit status $rc"
    [ "$(printf '%s\n' "$out" | head -1)" = "$want" ] || fail "$command $argument under $locale: '$out'"
done <<EOF
limbasto|--help|C.UTF-8|0|Usage: limbasto [SAVED-GAME]
limbasto|--help|ru_RU.UTF-8|0|Использование: limbasto [СОХРАНЁННАЯ-ИГРА]
limbasto|--version|ru_RU.UTF-8|0|limbasto (Лимбасто) $version
$copy/Exes/Zelvo|--help|en_GB.UTF-8|0|Usage: Zelvo [SAVED-GAME]
$copy/Exes/Zelvo|--version|C|0|Zelvo (Лимбасто) $version
$copy/Exes/Trindle|--help|ru_RU.UTF-8|0|Использование: Trindle
$copy/Exes/Trindle|--version|C|0|Trindle (Лимбасто) $version
wsgcheck|--help|C.UTF-8|0|usage: wsgcheck FILE...
wsgcheck|--help|ru_RU.UTF-8|0|Использование: wsgcheck ФАЙЛ...
wsgcheck|--version|C|0|wsgcheck (Лимбасто) $version
wsgcheck|$root/missing.wsg|C.UTF-8|2|$root/missing.wsg: cannot open: no such file
wsgcheck|$root/missing.wsg|ru_RU.UTF-8|2|$root/missing.wsg: не открывается: такого файла нет
wsgcheck|$root/bad.wsg|C|1|$root/bad.wsg: rejected: line 23 (file type): "" is neither Type_1 nor Type_2
wsgcheck|$root/bad.wsg|ru_RU.UTF-8|1|$root/bad.wsg: отклонён: строка 23 (file type): "" — ни Type_1, ни Type_2
EOF

# On an X display: every window each program shows carries the game's icon
# (its 32 x 32 picture is the theme's) and the WM_CLASS instance the desktop
# entry's StartupWMClass names. Zari and Zelvo show what a player meets on
# their tours.
exec 3>"$root/display"
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp >"$root/xvfb.log" 2>&1 &
xvfb=$!
exec 3>&-
within_deadline test -s "$root/display" || fail "Xvfb did not start"
wm_class=$(sed -n 's/^StartupWMClass=//p' "$stage/usr/share/applications/invalid.limbasto.Limbasto.desktop")
[ -n "$wm_class" ] || fail "the desktop entry names no StartupWMClass"
convert "$stage/usr/share/icons/hicolor/32x32/apps/limbasto.png" -depth 8 "RGBA:$root/icon32.rgba" ||
    fail "cannot read the theme's icon"
windows_of() {
    local pid=$1 w
    # A window can close between the search and the reading (the tours open
    # and close boxes quickly): xprop then fails, and a half-read window is
    # no window of the game's; only a whole reading is kept.
    for w in $(DISPLAY=":$(cat "$root/display")" xdotool search --onlyvisible --pid "$pid" 2>/dev/null); do
        if DISPLAY=":$(cat "$root/display")" xprop -id "$w" -notype -f _NET_WM_ICON 32c WM_CLASS WM_NAME _NET_WM_ICON \
            >"$root/window-$w.reading" 2>/dev/null; then
            mv "$root/window-$w.reading" "$root/window-$w.props"
        else
            rm -f "$root/window-$w.reading"
        fi
    done
}
for program in limbasto "$copy/Exes/Zelvo" "$copy/Exes/Trindle"; do
    rm -f "$root"/window-*.props
    (cd / && DISPLAY=":$(cat "$root/display")" QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR=1 LIMBASTO_TOUR=1 \
        LIMBASTO_QUIT_AFTER_MS=6000 exec "$program") >"$root/identity.log" 2>&1 &
    shown=$!
    while ! gone "$shown"; do
        windows_of "$shown"
        sleep 0.2
    done
    wait "$shown" 2>/dev/null
    python3 - "$root/icon32.rgba" "$wm_class" "${program##*/}" "$root"/window-*.props <<'PY' || fail "the windows of ${program##*/} are not the game's"
import re, sys
theme, wm_class, program, files = open(sys.argv[1], 'rb').read(), sys.argv[2], sys.argv[3], sys.argv[4:]
want = [(a << 24) | (r << 16) | (g << 8) | b for r, g, b, a in zip(*[iter(theme)] * 4)]
bad = []
for f in files:
    text = open(f, encoding='utf-8', errors='replace').read()
    name = re.search(r'WM_NAME = (.*)', text)
    what = f'{program}: window {name.group(1) if name else "?"}'
    cls = re.search(r'WM_CLASS = "([^"]*)"', text)
    if not cls or cls.group(1) != wm_class:
        bad.append(f'{what}: WM_CLASS instance {cls.group(1) if cls else None}, the entry says {wm_class}')
    icon = re.search(r'_NET_WM_ICON = ([0-9, ]+)', text)
    numbers = [int(n) for n in icon.group(1).split(',')] if icon else []
    pictures, i = {}, 0
    while i + 2 <= len(numbers):
        w, h = numbers[i], numbers[i + 1]
        pictures[(w, h)] = numbers[i + 2:i + 2 + w * h]
        i += 2 + w * h
    if pictures.get((32, 32)) != want:
        bad.append(f'{what}: icon sizes {sorted(pictures)}, the 32 x 32 one is not the game\'s')
print(f'{program}: {len(files)} windows')
print('\n'.join(bad))
sys.exit(1 if bad or not files else 0)
PY
done
kill "$xvfb" 2>/dev/null
wait "$xvfb" 2>/dev/null

# The load buttons hand saved games over both ways, from the player's folder.
write_test_saves "$saves" wsgcheck
zelvo_hands_over_type1
zari_hands_over_type2

[ -z "$(copy_pids)" ] || fail "programs of the staged copy still run: $(copy_pids)"
[ $failed -ne 0 ] && show_logs
exit $failed
