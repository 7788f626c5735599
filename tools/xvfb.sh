# Sourced by the scripts that play the real window. It gives them a display of their own, a scratch folder and
# the means to start a program and touch it. They set `bin` to the folder of the programs first.

scratch=$(mktemp -d)
# Whatever the programs keep for the user, saves as much as the graphics driver's caches, stays in the scratch folder.
export HOME=$scratch XDG_DATA_HOME=$scratch XDG_STATE_HOME=$scratch XDG_CONFIG_HOME=$scratch XDG_CACHE_HOME=$scratch
export LANGUAGE=en
unset WAYLAND_DISPLAY SDL_VIDEODRIVER XAUTHORITY
trap 'kill $(jobs -p) 2>>"$scratch/ignored" || true; wait; rm -rf "$scratch"' EXIT

fail() {
    echo "${0##*/}: $1" >&2
    exit 1
}

# await WHAT COMMAND...: tries the command until it succeeds, for two minutes at most.
await() {
    local deadline=$((SECONDS + 120))
    until "${@:2}"; do
        ((SECONDS < deadline)) || fail "gave up waiting for $1"
        sleep 0.1
    done
}

# Without a socket file of its own, the display leaves nothing behind in the system's folders.
Xvfb -displayfd 3 -screen 0 1400x900x24 -noreset -nolisten unix -nolisten tcp 3>"$scratch/display" 2>"$scratch/xvfb" &
await "a display" test -s "$scratch/display"
DISPLAY=:$(<"$scratch/display")
export DISPLAY

# Each use looks the program's one window up afresh: once it has gone, every use of it fails.
find_window() {
    window=$(xdotool search --onlyvisible --pid "$pid" 2>>"$scratch/ignored") && [[ $window =~ ^[0-9]+$ ]]
}

# launch PROGRAM ARGUMENTS...: sets `pid` and `window`. What the program logs goes to $scratch/log.
launch() {
    "$bin/$1" "${@:2}" 2>"$scratch/log" &
    pid=$!
    await "the window of $1" find_window
}

# SDL turns the signal into the event that the window's close button sends.
close_window() {
    kill -TERM "$pid"
    wait "$pid" || fail "the program ended with status $?: $(<"$scratch/log")"
}

# Places are pixels of the window.
point_at() { find_window && xdotool mousemove --window "$window" "$1" "$2"; }
click() { point_at "$1" "$2" && xdotool click 1; }

# saved FILE PATTERN: whether a saved file of the game matches.
saved() { grep -qs "$2" "$scratch/quorvane/$1"; }
