#!/usr/bin/env bash
# A checkout in a folder whose path holds a semicolon: ./play and ./test say
# at once, in one line, that CMake cannot build there and what to do, and
# start nothing (no package installed, no CMake run). So does a build folder
# named with one.
#   awkward_folder.sh SOURCE_DIR
set -u
source_dir=${1:?usage: awkward_folder.sh SOURCE_DIR}
root=$(mktemp -d "${TMPDIR:-/tmp}/limbasto-folder.XXXXXX") || exit 1
trap 'rm -rf "$root"' EXIT
failed=0
fail() {
    echo "FAIL: $*"
    failed=1
}

# What would start anything records that it was started.
mkdir "$root/bin"
for tool in cmake apt-get dpkg-query ninja ctest; do
    printf '#!/bin/sh\necho "%s $*" >>"%s/started"\nexit 1\n' "$tool" "$root" >"$root/bin/$tool"
    chmod +x "$root/bin/$tool"
done
export PATH="$root/bin:$PATH"

# The scripts of a checkout, copied where a family might put it.
copy_to() {
    mkdir -p "$1/scripts" &&
        cp "$source_dir/play" "$source_dir/test" "$1/" &&
        cp "$source_dir"/scripts/*.sh "$1/scripts/"
}
awkward="$root/Мои игры;1/limbasto"
plain="$root/Мои игры/limbasto"
copy_to "$awkward" && copy_to "$plain" || { echo "FAIL: cannot copy the scripts"; exit 1; }

# checkout, build folder (empty: the default inside the checkout)
while IFS='|' read -r checkout build; do
    for command in play test; do
        what="$command in '$checkout' building in '${build:-the default}'"
        rm -f "$root/started"
        out=$(LIMBASTO_BUILD=$build LIMBASTO_PLAY_BUILD=$build "$checkout/$command" 2>&1 </dev/null)
        rc=$?
        [ $rc -ne 0 ] || fail "$what: ended with 0"
        [ "$(printf '%s\n' "$out" | wc -l)" -eq 1 ] || fail "$what: not one line: $out"
        [[ $out == *"точка с запятой"*"другую папку"*"semicolon"*"another folder"* ]] || fail "$what: says '$out'"
        [ ! -e "$root/started" ] || fail "$what: started $(cat "$root/started")"
    done
done <<EOF2
$awkward|
$plain|$root/build;2
EOF2

[ $failed -eq 0 ] && echo "awkward folder: ./play and ./test name the fix and start nothing"
exit $failed
