#!/usr/bin/env bash
# test-session.sh [--display] [--wayland] COMMAND [ARGS…]: runs one test in a session of its own, as ctest runs every
# test: a temporary home with its own XDG folders and runtime folder, a session bus of its own, with --display a
# virtual X display of its own and with --wayland a headless Wayland compositor (Weston) on a socket in the test's
# runtime folder (otherwise neither); its temporary files go in the same folder, removed at its end. Tests that run
# side by side then never meet: not on a bus name, a socket, a settings file, a service the bus starts, or a window.
# Without Weston installed, --wayland starts no compositor and leaves WAYLAND_DISPLAY unset: the test skips.
set -uo pipefail

own_display=false
own_wayland=false
while [ $# -gt 0 ]; do
    case "$1" in
    --display) own_display=true ;;
    --wayland) own_wayland=true ;;
    *) break ;;
    esac
    shift
done

root="$(mktemp -d "${TMPDIR:-/tmp}/vq-test.XXXXXX")" || exit 1
server=""
compositor=""
bus=""
cleanup() {
    [ -n "$bus" ] && kill "$bus" 2>/dev/null && wait "$bus" 2>/dev/null
    [ -n "$server" ] && kill "$server" 2>/dev/null && wait "$server" 2>/dev/null
    [ -n "$compositor" ] && kill "$compositor" 2>/dev/null && wait "$compositor" 2>/dev/null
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

# Waits for a server's file: `await_file -s FILE PID` until it wrote its address there, `-S` until it made its socket
# there. 0 when it did, 1 when the server ended or took over 10 s.
await_file() {
    local check="$1" file="$2" pid="$3"
    for _ in $(seq 200); do
        test "$check" "$file" && return 0
        kill -0 "$pid" 2>/dev/null || return 1
        sleep 0.05
    done
    return 1
}

dbus-daemon --session --nofork --nopidfile --print-address=3 3>"$root/bus" 2>/dev/null &
bus=$!
if ! await_file -s "$root/bus" "$bus"; then
    echo "test-session: dbus-daemon did not start" >&2
    exit 1
fi
DBUS_SESSION_BUS_ADDRESS="$(head -1 "$root/bus")"
export DBUS_SESSION_BUS_ADDRESS

if $own_display; then
    Xvfb -displayfd 3 -screen 0 1920x1080x24 -nolisten tcp 3>"$root/display" 2>/dev/null &
    server=$!
    if ! await_file -s "$root/display" "$server"; then
        echo "test-session: Xvfb did not start" >&2
        exit 1
    fi
    export DISPLAY=":$(head -1 "$root/display")"
fi

if $own_wayland && command -v weston >/dev/null 2>&1; then
    # The headless backend has no input devices: the compositor offers no seat, as a desktop may for a moment.
    weston --backend=headless-backend.so --socket=wayland-test --idle-time=0 --log="$root/weston.log" \
        >/dev/null 2>&1 &
    compositor=$!
    if ! await_file -S "$XDG_RUNTIME_DIR/wayland-test" "$compositor"; then
        echo "test-session: weston did not start:" >&2
        cat "$root/weston.log" >&2 2>/dev/null
        exit 1
    fi
    # By its full path: a client that moves its runtime folder (a test's temporary home) still finds it.
    export WAYLAND_DISPLAY="$XDG_RUNTIME_DIR/wayland-test"
fi

"$@" &
test=$!
trap 'kill "$test" 2>/dev/null; wait "$test"; exit 143' TERM INT
wait "$test"
status=$?
exit "$status"
