# The helpers of the tests that drive the real programs and read what they
# started from /proc. Sourced; the sourcing script sets
#   copy        the game folder under test (Zari in it, the others in Exes/)
#   root        a folder for the programs' logs
#   deadline_s  how long to wait for a program to show something
#   failed      0, set to 1 by every `fail`

# The real programs run headless on the silent output and write their boxes'
# texts to their logs; no test entry is left set from outside.
real_programs_headless() {
    export QT_QPA_PLATFORM=offscreen
    export SDL_AUDIODRIVER=dummy
    export LIMBASTO_SMOKE_REPORT=1
    unset LIMBASTO_TEST_LOAD LIMBASTO_TEST_ANSWER_BOXES LIMBASTO_QUIT_AFTER_MS LIMBASTO_START_SCENE LIMBASTO_TOUR
}
# Makes folder $1 the home of the script and of every program it starts, with
# all the XDG folders inside it: nothing a test runs reaches the caller's home.
own_home() {
    mkdir -p "$1" || return 1
    export HOME=$1
    export XDG_DATA_HOME="$1/.local/share" XDG_CONFIG_HOME="$1/.config"
    export XDG_CACHE_HOME="$1/.cache" XDG_STATE_HOME="$1/.local/state"
}
# A new folder for one run, named NAME, printed by its real path: the kernel
# names programs by theirs, and the checks compare the two.
new_run_folder() {
    local folder
    folder=$(mktemp -d "${TMPDIR:-/tmp}/limbasto-$1.XXXXXX") || return 1
    cd -P "$folder" && pwd
}
# Ends whatever the copy still runs and removes the run's folder.
end_run() {
    local pid
    for pid in $(copy_pids); do kill -9 "$pid" 2>/dev/null; done
    chmod -R u+w "$root" 2>/dev/null
    rm -rf "$root"
}

# Every running process as "PID PROGRAM", whoever started it.
programs() {
    find /proc -mindepth 2 -maxdepth 2 -name exe -printf '%h %l\n' 2>/dev/null | sed 's|^/proc/||'
}
# The processes running a program of the copy.
copy_pids() {
    local pid exe
    while read -r pid exe; do
        [[ $exe == "$copy/"* ]] && echo "$pid"
    done < <(programs)
}
# The processes running program $1.
pids_of() {
    local pid exe
    while read -r pid exe; do
        [ "$exe" = "$1" ] && echo "$pid"
    done < <(programs)
}

fail() {
    echo "FAIL: $*"
    failed=1
}
show_logs() {
    local f
    for f in "$root"/*.log; do
        [ -e "$f" ] || continue
        echo "--- ${f##*/}"
        cat "$f"
    done
}
# Polls `$@` every 50 ms until it succeeds or the deadline passes.
within_deadline() {
    local end=$((SECONDS + deadline_s))
    until "$@"; do
        [ $SECONDS -ge $end ] && return 1
        sleep 0.05
    done
}
# Ended: no such process, or one whose end is waiting to be collected (a
# program started by another is collected by whoever adopted it, maybe late).
gone() {
    local state
    state=$(sed 's/.*) //' "/proc/$1/stat" 2>/dev/null) || return 0
    [ -z "$state" ] || [ "${state:0:1}" = Z ]
}
started() { [ -n "$(pids_of "$1")" ]; }
in_folder() { [ "$(readlink "/proc/$1/cwd" 2>/dev/null)" = "$2" ]; }
logged() { grep -qF -- "$2" "$1" 2>/dev/null; }

# A saved game: one value a line, each line ended by CR LF.
write_save() {
    local file=$1 line
    shift
    : >"$file" || return 1
    for line in "$@"; do printf '%s\r\n' "$line" >>"$file"; done
}

# Checks the one process running program EXE: it stands in FOLDER and its
# arguments are exactly ARGS; the test entry has not been passed on to it.
# Then ends it.
#   check_started WHAT EXE FOLDER [ARGS...]
check_started() {
    local what=$1 exe=$2 folder=$3
    shift 3
    local -a want=("$@") argv pids
    local pid i
    if ! within_deadline started "$exe"; then
        fail "$what: $exe was not started"
        return
    fi
    pids=($(pids_of "$exe"))
    [ ${#pids[@]} -eq 1 ] || fail "$what: ${#pids[@]} processes of $exe"
    pid=${pids[0]}
    mapfile -d '' -t argv <"/proc/$pid/cmdline"
    if [ $((${#argv[@]} - 1)) -ne ${#want[@]} ]; then
        fail "$what: $((${#argv[@]} - 1)) arguments: ${argv[*]:1}"
    fi
    for ((i = 0; i < ${#want[@]}; i++)); do
        [ "${argv[i + 1]-}" = "${want[i]}" ] || fail "$what: argument $((i + 1)) is '${argv[i + 1]-}', expected '${want[i]}'"
    done
    # A program makes its own folder the working one early in its start.
    within_deadline in_folder "$pid" "$folder" || fail "$what: working folder '$(readlink "/proc/$pid/cwd")'"
    if tr '\0' '\n' <"/proc/$pid/environ" | grep -q '^LIMBASTO_TEST_[A-Z_]*='; then
        fail "$what: a test entry was passed on to $exe"
    fi
    kill -9 "$pid" 2>/dev/null
    within_deadline gone "$pid" || fail "$what: $exe would not end"
}

# Starts program $1 in the background with its output in log $2; the rest of
# the words are its arguments. Sets `pid`.
launch() {
    local program=$1 log=$2
    shift 2
    (cd / && exec "$program" "$@") >"$log" 2>&1 &
    pid=$!
}

# Waits for our child $1 to end by itself with exit code 0.
ends_cleanly() {
    local child=$1 what=$2 rc
    if ! within_deadline gone "$child"; then
        fail "$what: did not end"
        kill -9 "$child" 2>/dev/null
        wait "$child" 2>/dev/null
        return
    fi
    wait "$child"
    rc=$?
    [ $rc -eq 0 ] || fail "$what: ended with exit code $rc"
}

# A program given the other episode's saved game on its command line says
# the file is not in the format, goes on as a new game and starts nothing.
refuses_other_layout() {
    local program=$1 file=$2 other=$3 what=$4 log="$root/$5.log"
    launch "$program" "$log" "$file"
    local me=$pid
    if ! within_deadline logged "$log" "message box: Файл имеет неверный формат!"; then
        fail "$what: no format message"
    fi
    gone "$me" && fail "$what: the program ended"
    started "$other" && fail "$what: it started $other"
    kill -9 "$me" 2>/dev/null
    wait "$me" 2>/dev/null
}

# Writes the two saved games the hand-overs are made with into folder $1,
# names that need quoting on a command line, and has checker $2 accept them.
# Sets `type1` (a game of Episode 1) and `type2` (one of Episode 2).
write_test_saves() {
    local i
    local -a type2_lines
    type1="$1/у озера; it's \"mine\".wsg"
    # The dog asleep in its yard, two thirds of the map found.
    write_save "$type1" dog 120 190 455 0 1 0 1 1 1 1 1 0 0 1 0 1 0 0 1 1 1 0 Type_1
    type2="$1/у лилии; it's \"mine\".wsg"
    type2_lines=(ek_Lily 200 200 455 0 1)
    for ((i = 6; i <= 52; i++)); do
        case $i in
        22 | 29 | 36 | 41 | 42 | 43 | 44 | 45 | 48 | 50 | 52) type2_lines+=(1) ;;
        23) type2_lines+=(Type_2) ;;
        *) type2_lines+=(0) ;;
        esac
    done
    write_save "$type2" "${type2_lines[@]}"
    "$2" "$type1" "$type2" >/dev/null 2>&1 || fail "the test's own saved games do not pass wsgcheck"
}

# The load buttons of the game in folder `copy` hand `type1` and `type2` over:
# each program starts the other with the file and ends.
zelvo_hands_over_type1() {
    local zelvo
    # Episode 2's load button hands a Type_1 game to the copy's Zari and ends.
    LIMBASTO_TEST_LOAD="$type1" launch "$copy/Exes/Zelvo" "$root/zelvo-load.log"
    zelvo=$pid
    # The Zari it started goes on with the game in the dog's yard.
    within_deadline logged "$root/zelvo-load.log" "scene shown: Лимбасто - [У собачьей будки]" ||
        fail "Zari did not go on with the handed-over game"
    check_started "Zelvo loading a Type_1 game" "$copy/Zari" "$copy" "$type1"
    ends_cleanly "$zelvo" "Zelvo after the hand-over"
}
zari_hands_over_type2() {
    local zari
    # Episode 1's load button hands a Type_2 game to the copy's Zelvo and ends.
    LIMBASTO_TEST_LOAD="$type2" launch "$copy/Zari" "$root/zari-load.log"
    zari=$pid
    # The Zelvo it started goes on with the game by the white lily.
    within_deadline logged "$root/zari-load.log" "scene at start: У белой лилии" ||
        fail "Zelvo did not go on with the handed-over game"
    check_started "Zari loading a Type_2 game" "$copy/Exes/Zelvo" "$copy/Exes" "$type2"
    ends_cleanly "$zari" "Zari after the hand-over"
}
