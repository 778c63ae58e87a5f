#!/usr/bin/env bash
# Test programs run from a shell, not by ctest, with the caller's home and
# XDG folders in the environment: each must pass, leave the caller's home
# as it was, and take its own home away when it ends.
#
#   own_home.sh TEST_PROGRAM...
set -u
[ $# -gt 0 ] || { echo "usage: own_home.sh TEST_PROGRAM..."; exit 2; }
run=$(mktemp -d "${TMPDIR:-/tmp}/limbasto-own-home.XXXXXX") || exit 1
trap 'rm -rf "$run"' EXIT
failed=0
for program in "$@"; do
    name=$(basename "$program")
    caller="$run/$name/caller"
    tmp="$run/$name/tmp"
    mkdir -p "$caller" "$tmp" || exit 1
    HOME="$caller" XDG_DATA_HOME="$caller/.local/share" XDG_CONFIG_HOME="$caller/.config" \
        XDG_CACHE_HOME="$caller/.cache" XDG_STATE_HOME="$caller/.local/state" TMPDIR="$tmp" \
        QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy \
        "$program" >"$run/$name.log" 2>&1 || { cat "$run/$name.log"; echo "FAIL: $name did not pass"; failed=1; }
    touched=$(find "$caller" -mindepth 1)
    [ -z "$touched" ] || { echo "FAIL: $name wrote into the caller's home:"; echo "$touched"; failed=1; }
    left=$(find "$tmp" -maxdepth 1 -name 'limbasto-test-home.*')
    [ -z "$left" ] || { echo "FAIL: $name left its home behind: $left"; failed=1; }
done
[ $failed -eq 0 ] && echo "own home: $# test programs kept out of the caller's home"
exit $failed
