#!/usr/bin/env bash
# test-session.sh [--display] COMMAND [ARGS…]: runs one test in a session of its own, as ctest runs every test: a
# temporary home with its own XDG folders and runtime folder, a session bus of its own, and with --display a
# virtual X display of its own (otherwise none); its temporary files go in the same folder, removed at its end. Tests that run side by side then never meet: not on a bus name,
# a socket, a settings file, a service the bus starts, or a window.
set -uo pipefail

own_display=false
if [ "${1:-}" = "--display" ]; then
    own_display=true
    shift
fi

root="$(mktemp -d "${TMPDIR:-/tmp}/vq-test.XXXXXX")" || exit 1
server=""
bus=""
cleanup() {
    [ -n "$bus" ] && kill "$bus" 2>/dev/null && wait "$bus" 2>/dev/null
    [ -n "$server" ] && kill "$server" 2>/dev/null && wait "$server" 2>/dev/null
    rm -rf "$root"
}
trap cleanup EXIT
trap 'exit 143' TERM INT

export HOME="$root/home"
export XDG_DATA_HOME="$HOME/.local/share" XDG_CONFIG_HOME="$HOME/.config" XDG_STATE_HOME="$HOME/.local/state"
export XDG_CACHE_HOME="$HOME/.cache" XDG_RUNTIME_DIR="$root/runtime" TMPDIR="$root/tmp"
mkdir -p "$XDG_DATA_HOME" "$XDG_CONFIG_HOME" "$XDG_STATE_HOME" "$XDG_CACHE_HOME" "$XDG_RUNTIME_DIR" "$TMPDIR"
chmod 700 "$root" "$XDG_RUNTIME_DIR"
unset DISPLAY WAYLAND_DISPLAY XAUTHORITY XDG_SESSION_TYPE DBUS_SESSION_BUS_ADDRESS
# Support code refuses to start the application or a helper program outside such a session.
export VQ_TEST_SESSION="$root"

# Waits for a server to write its address to a file: 0 when it did, 1 when it ended or took over 10 s.
await_address() {
    local file="$1" pid="$2"
    for _ in $(seq 200); do
        [ -s "$file" ] && return 0
        kill -0 "$pid" 2>/dev/null || return 1
        sleep 0.05
    done
    return 1
}

dbus-daemon --session --nofork --nopidfile --print-address=3 3>"$root/bus" 2>/dev/null &
bus=$!
if ! await_address "$root/bus" "$bus"; then
    echo "test-session: dbus-daemon did not start" >&2
    exit 1
fi
DBUS_SESSION_BUS_ADDRESS="$(head -1 "$root/bus")"
export DBUS_SESSION_BUS_ADDRESS

if $own_display; then
    Xvfb -displayfd 3 -screen 0 1920x1080x24 -nolisten tcp 3>"$root/display" 2>/dev/null &
    server=$!
    if ! await_address "$root/display" "$server"; then
        echo "test-session: Xvfb did not start" >&2
        exit 1
    fi
    export DISPLAY=":$(head -1 "$root/display")"
fi

"$@" &
test=$!
trap 'kill "$test" 2>/dev/null; wait "$test"; exit 143' TERM INT
wait "$test"
status=$?
exit "$status"
