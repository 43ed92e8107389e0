# shellcheck shell=bash disable=SC2034 # the variables here are read by the scripts that source it
# Shared helpers for the end-to-end tests and for scripts/run.sh: a private X display with a
# window manager, bounded waits for windows and processes, screenshots, and the cleanup of
# every process started here. Source it from bash, then call e2e_init.
#
# Every wait is bounded; every process started with e2e_start or e2e_spawn is stopped on exit,
# whatever the way out (success, failure, Ctrl+C, a kill by the test runner).

# The windows of varen, as the X server sees them (client area in pixels, 15 twips to a pixel).
VAREN_TITLE="Varen's Calendar"
VAREN_MAIN_SIZE="298x371"     # frmCalendario: 4470 x 5865 twips, less the title bar
VAREN_LANGUAGE_SIZE="284x221" # frmWelcome: 4260 x 3315 twips, frameless

E2E_PIDS=()       # started by e2e_start, stopped by e2e_cleanup
E2E_WORK=""       # a private folder for logs and temporary roots
E2E_KEEP_WORK=0   # 1 keeps E2E_WORK after the run (set on failure)
E2E_PID=""        # the process started by the last e2e_start
E2E_STATUS=""     # the exit status found by the last e2e_wait_exit
E2E_WINDOW=""     # the window found by the last e2e_wait_window

e2e_log() { printf '[%(%T)T] %s\n' -1 "$*"; }

# Reports the failure with the tail of every log of this run, then exits non-zero.
e2e_fail()
{
    printf 'FAIL: %s\n' "$*" >&2
    if [[ -n $E2E_WORK && -d $E2E_WORK ]]; then
        local log
        for log in "$E2E_WORK"/*.log; do
            [[ -s $log ]] || continue
            printf -- '--- last lines of %s\n' "$log" >&2
            tail -n 20 "$log" >&2
        done
        E2E_KEEP_WORK=1
    fi
    exit 1
}

e2e_require_tools()
{
    local tool
    for tool in "$@"; do
        command -v "$tool" >/dev/null 2>&1 || e2e_fail "the tool '$tool' is missing (make deps installs it)"
    done
}

# e2e_init [PARENT_FOLDER]: makes the work folder (under PARENT_FOLDER, else under the system's
# temporary folder) and installs the cleanup for every way out.
e2e_init()
{
    local parent=${1:-${TMPDIR:-/tmp}}
    mkdir -p "$parent" || e2e_fail "cannot make the folder $parent"
    E2E_WORK=$(mktemp -d "$parent/e2e.XXXXXX") || e2e_fail "cannot make a work folder under $parent"
    trap e2e_cleanup EXIT
    trap 'exit 130' INT
    trap 'exit 143' TERM HUP
}

# Sets E2E_NOW to the microseconds since the epoch, whatever the locale's decimal sign. A variable
# and not an output: each command substitution forks the shell, and on these machines a fork costs
# milliseconds; the waits below ask the time ten times a second.
e2e_clock() { local t=$EPOCHREALTIME; E2E_NOW=${t//[!0-9]/}; }

# e2e_pause SECONDS: sleeps without starting a process, by waiting for a line that never comes on
# a pipe this shell holds open at both ends (a sleep process ten times a second, in every wait of
# every test running at once, cost more than the tests' own work).
e2e_pause()
{
    if [[ -z ${E2E_PAUSE_FD:-} ]]; then
        exec {E2E_PAUSE_FD}<> <(:)
    fi
    IFS= read -r -t "$1" -u "$E2E_PAUSE_FD" _ || true
}

# e2e_wait SECONDS COMMAND...: runs COMMAND every tenth of a second until it succeeds (0) or the
# time is up (1).
e2e_wait()
{
    local seconds=$1 deadline
    shift
    e2e_clock
    deadline=$((E2E_NOW + seconds * 1000000))
    while true; do
        "$@" && return 0
        e2e_clock
        ((E2E_NOW >= deadline)) && return 1
        e2e_pause 0.1
    done
}

# e2e_start COMMAND...: starts COMMAND in the background in a session of its own, so that a
# Ctrl+C on the terminal reaches only this script, which then stops everything in order.
# Remembers it for the cleanup and sets E2E_PID. (A background job of a script is no process
# group leader, so setsid makes the new session in the same process, and $! is the command.)
e2e_start()
{
    setsid "$@" &
    E2E_PID=$!
    E2E_PIDS+=("$E2E_PID")
}

# e2e_spawn LOGNAME COMMAND...: e2e_start with the output in E2E_WORK/LOGNAME.log.
e2e_spawn()
{
    local name=$1
    shift
    e2e_start "$@" >"$E2E_WORK/$name.log" 2>&1
}

# True while the process runs (a child that ended but is not reaped yet counts as ended).
e2e_running()
{
    local stat
    # read, not cat: the waits ask this ten times a second, and a process each time adds up.
    { IFS= read -r stat <"/proc/$1/stat"; } 2>/dev/null || return 1
    stat=${stat##*) } # the state follows the command name, which may hold spaces
    [[ -n $stat && ${stat:0:1} != Z && ${stat:0:1} != X ]]
}

e2e_ended() { ! e2e_running "$1"; }

e2e_forget()
{
    local pid kept=()
    for pid in "${E2E_PIDS[@]}"; do
        [[ $pid == "$1" ]] || kept+=("$pid")
    done
    E2E_PIDS=("${kept[@]}")
}

# e2e_wait_exit PID SECONDS: waits for a child started by e2e_start to end and puts its exit
# status in E2E_STATUS; 1 when it still runs when the time is up.
e2e_wait_exit()
{
    local pid=$1 seconds=$2
    e2e_wait "$seconds" e2e_ended "$pid" || return 1
    E2E_STATUS=0
    wait "$pid" || E2E_STATUS=$?
    e2e_forget "$pid"
    return 0
}

# e2e_stop PID: asks the process to end, then kills it if it has not ended within 5 seconds.
e2e_stop()
{
    local pid=$1
    kill -TERM "$pid" 2>/dev/null || true
    if ! e2e_wait 5 e2e_ended "$pid"; then
        kill -KILL "$pid" 2>/dev/null || true
        e2e_wait 5 e2e_ended "$pid" || true
    fi
    wait "$pid" 2>/dev/null || true
    e2e_forget "$pid"
}

# Stops what was started, the last first (the program, then the window manager, then the
# display), and removes the work folder unless a failure asked to keep it.
e2e_cleanup()
{
    local status=$? i
    trap - EXIT INT TERM HUP
    for ((i = ${#E2E_PIDS[@]} - 1; i >= 0; i--)); do
        e2e_stop "${E2E_PIDS[i]}"
    done
    if [[ -n $E2E_WORK && -d $E2E_WORK ]]; then
        if ((E2E_KEEP_WORK || status != 0)); then
            printf 'The logs of this run are kept in %s\n' "$E2E_WORK" >&2
        else
            rm -rf "$E2E_WORK"
        fi
    fi
    exit "$status"
}

e2e_display_file_written() { [[ -s $1 ]]; }

# Starts Xvfb on the first free display (the server picks it and reports it through
# -displayfd) and exports DISPLAY.
e2e_start_display()
{
    e2e_require_tools Xvfb xdpyinfo xdotool setsid flock
    local attempt
    for attempt in 1 2 3; do
        e2e_try_display && return 0
        e2e_log "the virtual display did not answer (attempt $attempt); starting another"
    done
    e2e_fail "no virtual display could be started"
}

e2e_display_answers() { timeout 5 xdpyinfo -display ":$1" >/dev/null 2>&1; }

# One try on a display that nothing uses. Tests start in parallel, so the choice and the start
# are made one at a time (a lock shared by every test) and the lock is held until the new
# server answers.
e2e_try_display()
{
    local number="" candidate xvfb
    exec 9>"${TMPDIR:-/tmp}/varen-e2e-display.lock"
    flock -w 120 9 || e2e_fail "could not take the display lock within 120 s"
    for candidate in $(seq 100 299); do
        if [[ ! -e /tmp/.X$candidate-lock && ! -e /tmp/.X11-unix/X$candidate ]]; then
            number=$candidate
            break
        fi
    done
    [[ -n $number ]] || { exec 9>&-; return 1; }
    e2e_spawn xvfb Xvfb ":$number" -screen 0 1280x1024x24 -nolisten tcp 9>&-
    xvfb=$E2E_PID
    if ! e2e_wait 20 e2e_display_answers "$number" || ! e2e_running "$xvfb"; then
        exec 9>&-
        e2e_stop "$xvfb"
        return 1
    fi
    exec 9>&-
    E2E_XVFB_PID=$xvfb
    export DISPLAY=":$number"
    if [[ -z ${XDG_RUNTIME_DIR:-} ]]; then
        export XDG_RUNTIME_DIR="$E2E_WORK/runtime"
        mkdir -p -m 700 "$XDG_RUNTIME_DIR"
    fi
    e2e_log "virtual display $DISPLAY"
}

e2e_wm_ready() { wmctrl -m >/dev/null 2>&1; }
e2e_wm_settled() { e2e_wm_ready || e2e_ended "$1"; } # managing windows, or gone

# Starts openbox on DISPLAY and waits until it manages windows; false (its log kept) if it does not.
e2e_start_wm()
{
    e2e_require_tools openbox wmctrl
    local attempt
    for attempt in 1 2 3; do
        e2e_spawn "openbox-$attempt" openbox --sm-disable
        e2e_wait 20 e2e_wm_settled "$E2E_PID"
        e2e_wm_ready && return 0
        e2e_log "openbox did not start (attempt $attempt): $(tail -n 3 "$E2E_WORK/openbox-$attempt.log" 2>/dev/null)"
        e2e_stop "$E2E_PID"
    done
    return 1
}

# A virtual display with a window manager. A display on which openbox cannot start (a server
# that died under load) is given up for a new one.
e2e_start_desktop()
{
    local attempt
    for attempt in 1 2 3; do
        e2e_start_display
        e2e_start_wm && return 0
        e2e_log "no window manager on $DISPLAY (attempt $attempt); starting another display"
        e2e_stop "$E2E_XVFB_PID"
    done
    e2e_fail "openbox did not start on any display"
}

# e2e_window_size ID: prints WIDTHxHEIGHT of the window's client area.
e2e_window_size()
{
    local WIDTH="" HEIGHT="" line
    while IFS= read -r line; do
        case $line in
        WIDTH=*) WIDTH=${line#WIDTH=} ;;
        HEIGHT=*) HEIGHT=${line#HEIGHT=} ;;
        esac
    done < <(xdotool getwindowgeometry --shell "$1" 2>/dev/null)
    [[ -n $WIDTH && -n $HEIGHT ]] || return 1
    printf '%sx%s\n' "$WIDTH" "$HEIGHT"
}

# e2e_lookup_window PID TITLE SIZE: sets E2E_FOUND to the id of a visible window of the process
# with exactly that title and client size WIDTHxHEIGHT (a pattern: "*x83" takes any width); 1 when
# there is none. One xdotool asks both, since the waits ask it ten times a second.
e2e_lookup_window()
{
    local pid=$1 title=$2 size=$3 line id="" width="" pattern="" c i
    E2E_FOUND=""
    # xdotool takes a regular expression: the title's own brackets and dots are meant as written.
    for ((i = 0; i < ${#title}; i++)); do
        c=${title:i:1}
        case $c in
        '[' | ']' | '\' | '.' | '*' | '^' | '$' | '(' | ')' | '+' | '?' | '{' | '}' | '|') pattern+="\\$c" ;;
        *) pattern+=$c ;;
        esac
    done
    # shellcheck disable=SC2053 # the size is a pattern
    while IFS= read -r line; do
        case $line in
        WINDOW=*) id=${line#WINDOW=} ;;
        WIDTH=*) width=${line#WIDTH=} ;;
        HEIGHT=*) [[ -z $E2E_FOUND && ${width}x${line#HEIGHT=} == $size ]] && E2E_FOUND=$id ;;
        esac
    done < <(xdotool search --all --onlyvisible --pid "$pid" --name "^${pattern}\$" getwindowgeometry --shell %@ 2>/dev/null)
    [[ -n $E2E_FOUND ]]
}

# e2e_find_window PID TITLE SIZE: prints the id that e2e_lookup_window finds.
e2e_find_window() { e2e_lookup_window "$@" && printf '%s\n' "$E2E_FOUND"; }

e2e_set_window() { E2E_WINDOW=""; e2e_lookup_window "$@" && E2E_WINDOW=$E2E_FOUND; }

# e2e_wait_window SECONDS PID TITLE SIZE: waits for such a window and puts its id in E2E_WINDOW.
e2e_wait_window()
{
    local seconds=$1
    shift
    E2E_WINDOW=""
    e2e_wait "$seconds" e2e_set_window "$@"
}

# True while the window exists and is mapped on the screen.
e2e_window_viewable()
{
    local info
    info=$(xwininfo -id "$1" 2>/dev/null) || return 1
    [[ $info == *"Map State: IsViewable"* ]]
}

# e2e_shown_windows PID: how many windows of the process are shown now (an open menu is one).
e2e_shown_windows()
{
    local ids
    ids=$(xdotool search --all --onlyvisible --pid "$1" 2>/dev/null) || true
    E2E_SHOWN=$(wc -w <<<"$ids")
}
e2e_shows_more_than() { e2e_shown_windows "$1" && ((E2E_SHOWN > $2)); }

# e2e_run_opening_window PID COMMAND...: runs the command (keys typed, a click), then waits until
# the process shows one window more than before (the menu, submenu or list it opens).
e2e_run_opening_window()
{
    local pid=$1 before
    shift
    e2e_shown_windows "$pid"
    before=$E2E_SHOWN
    "$@"
    e2e_wait 5 e2e_shows_more_than "$pid" "$before" || e2e_fail "$* opened no window of $pid"
}
e2e_key_opening_window() { e2e_run_opening_window "$1" xdotool key --clearmodifiers "${@:2}"; } # PID KEY...
e2e_click_opening_window() { e2e_run_opening_window "$1" xdotool mousemove --window "$2" "$3" "$4" click 1; } # PID WINDOW X Y

# e2e_press_key WINDOW KEY: activates the window through the window manager, then types the key
# as the keyboard would (XTEST), so the program sees an ordinary key press.
e2e_press_key()
{
    timeout 5 xdotool windowactivate --sync "$1" >/dev/null 2>&1 || true
    xdotool key --clearmodifiers "$2"
}

# e2e_screenshot WINDOW FILE: saves a PNG of the window.
e2e_screenshot()
{
    e2e_require_tools import
    mkdir -p "$(dirname "$2")"
    # Give the window a moment to finish painting after it was mapped.
    sleep 0.5
    timeout 20 import -window "$1" "$2" || e2e_fail "could not take a screenshot of window $1 into $2"
    [[ -s $2 ]] || e2e_fail "the screenshot $2 is empty"
}

# --- The common parts of the organiser's end-to-end tests.

# e2e_begin OUTPUT_FOLDER [TOOL...]: the output folder (absolute, in E2E_OUT), the work folder,
# the tools, a virtual display and a window manager.
e2e_begin()
{
    mkdir -p "$1"
    E2E_OUT=$(cd "$1" && pwd)
    shift
    e2e_init "$E2E_OUT"
    e2e_require_tools xdotool wmctrl xwininfo import "$@"
    e2e_start_desktop
}

# e2e_begin_without_display [TOOL...]: for a test that needs no display: the work folder (in
# E2E_WORK, kept when the test fails) and the tools.
e2e_begin_without_display()
{
    e2e_init
    e2e_require_tools "$@"
}

# e2e_root_with_language DIGIT: exports VAREN_ROOT as a new root in the work folder whose
# language ("Idioma") is already chosen, so the main window comes at once.
e2e_root_with_language()
{
    export VAREN_ROOT="$E2E_WORK/root"
    mkdir -p "$VAREN_ROOT/registry"
    printf 'REGEDIT4\r\n\r\n[HKEY_CURRENT_USER\\Software\\Dorvanel\\4720581936604172853019264\\VarenCalendar]\r\n"Idioma"="%s"\r\n' "$1" \
        >"$VAREN_ROOT/registry/HKCU.reg"
}

# e2e_root_with_melody: a short WAVE file (8 kHz, 8 bits, mono, a tenth of a second of silence)
# in the work folder, stored as the alarm's melody of the root made by e2e_root_with_language.
e2e_root_with_melody()
{
    local melody="$E2E_WORK/tune.wav"
    {
        printf 'RIFF\x44\x03\x00\x00WAVEfmt \x10\x00\x00\x00\x01\x00\x01\x00\x40\x1f\x00\x00\x40\x1f\x00\x00\x01\x00\x08\x00'
        printf 'data\x20\x03\x00\x00'
        head -c 800 /dev/zero | tr '\0' '\200'
    } >"$melody"
    printf '"Musica"="%s"\r\n' "$melody" >>"$VAREN_ROOT/registry/HKCU.reg"
}

# e2e_start_varen LOGNAME PROGRAM: starts the organiser, waits for its main window and activates
# it; E2E_VAREN and E2E_WINDOW name them.
e2e_start_varen()
{
    e2e_spawn "varen-$1" "$2"
    E2E_VAREN=$E2E_PID
    e2e_wait_window 20 "$E2E_VAREN" "$VAREN_TITLE" "$VAREN_MAIN_SIZE" || e2e_fail "$1: no main window appeared within 20 s"
    timeout 5 xdotool windowactivate --sync "$E2E_WINDOW" >/dev/null 2>&1 || true
}

# e2e_close_varen PID WINDOW: closes the window through the window manager and waits for the
# program to end with status 0.
e2e_close_varen()
{
    wmctrl -i -c "$2" || e2e_fail "wmctrl could not close window $2"
    e2e_wait_exit "$1" 15 || e2e_fail "varen still runs 15 s after its window was closed"
    ((E2E_STATUS == 0)) || e2e_fail "varen ended with status $E2E_STATUS"
}

# e2e_search_notes PID WINDOW PROMPT_TITLE TERM: the search across notes as a user runs it: Ctrl+B
# in the main window, the term typed into the prompt (titled in the root's language), Enter; waits
# until the prompt is gone (a prompt that stays open is shot into the output folder).
e2e_search_notes()
{
    local pid=$1 window=$2 title=$3 term=$4 prompt=""
    _e2e_prompt_shown()
    {
        local id
        for id in $(xdotool search --all --pid "$pid" --name "^$title\$" 2>/dev/null || true); do
            e2e_window_viewable "$id" && { prompt=$id; return 0; }
        done
        return 1
    }
    _e2e_prompt_gone() { ! _e2e_prompt_shown; }
    e2e_press_key "$window" ctrl+b
    e2e_wait 10 _e2e_prompt_shown || e2e_fail "Ctrl+B showed no prompt for the term"
    timeout 5 xdotool windowactivate --sync "$prompt" >/dev/null 2>&1 || true
    xdotool key --clearmodifiers ctrl+a
    xdotool type --delay 20 "$term"
    xdotool key Return
    e2e_wait 10 _e2e_prompt_gone || {
        import -window root "$E2E_OUT/search_stuck.png" || true
        e2e_fail "the prompt for the term stayed open (see $E2E_OUT/search_stuck.png)"
    }
    # The search keeps the window answering while it reads the notes: keys typed during it would
    # reach the day before the one found. Nothing outside shows its end.
    e2e_pause 0.5
}

# --- Calendar servers for the sync tests.

# e2e_start_dav_server KIND: a CalDAV server on 127.0.0.1 at a free port, its data in the work
# folder: radicale, with the user ana and the password s3creta in a password file of its own, or
# xandikos, which checks no password (it leaves that to a web server in front of it). Sets
# E2E_DAV_URL and E2E_DAV_PID.
e2e_start_dav_server()
{
    local kind=$1 port
    port=$(/usr/bin/python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
    printf 'ana:s3creta\n' >"$E2E_WORK/users"
    if [[ $kind == radicale ]]; then
        e2e_spawn server radicale --config= "--server-hosts=127.0.0.1:$port" "--storage-filesystem-folder=$E2E_WORK/storage" \
            --auth-type=htpasswd "--auth-htpasswd-filename=$E2E_WORK/users" --auth-htpasswd-encryption=plain
    else
        e2e_spawn server xandikos "--directory=$E2E_WORK/storage" --autocreate --current-user-principal=/ana/ \
            --listen-address=127.0.0.1 "--port=$port"
    fi
    E2E_DAV_PID=$E2E_PID
    E2E_DAV_URL=http://127.0.0.1:$port/
    e2e_wait 15 e2e_port_listens "$port" || e2e_fail "$kind did not listen: $(cat "$E2E_WORK/server.log")"
}

e2e_port_listens() { (exec 3<>"/dev/tcp/127.0.0.1/$1") 2>/dev/null; }

# e2e_spanish_root FOLDER: a data root whose language (Spanish) is chosen, so that the messages
# are known, with its notes and agenda folders.
e2e_spanish_root()
{
    mkdir -p "$1/registry" "$1/dorvanel/dorvnota" "$1/dorvanel/dorvagen"
    printf 'REGEDIT4\r\n\r\n[HKEY_CURRENT_USER\\Software\\Dorvanel\\4720581936604172853019264\\VarenCalendar]\r\n"Idioma"="0"\r\n' \
        >"$1/registry/HKCU.reg"
}

# e2e_open_sync_window: Tools, then the item above the launchers' submenu, from the keyboard (F10
# opens the menu bar), and waits for the Synchronize window; E2E_WINDOW is then that window.
e2e_open_sync_window()
{
    e2e_press_key "$E2E_WINDOW" F10
    # F10 opens the first menu and each arrow moves from menu to menu: the number of windows
    # shown stays the same, so nothing outside shows that a move is done. A moment for each.
    local key
    for key in Right Right Right Down Up Up Up Up Up; do
        xdotool key "$key"
        e2e_pause 0.2
    done
    xdotool key Return
    e2e_wait_window 10 "$E2E_VAREN" "Sincronizar" "*x*" || e2e_fail "the sync window did not open"
    timeout 5 xdotool windowactivate --sync "$E2E_WINDOW" >/dev/null 2>&1 || true
}
