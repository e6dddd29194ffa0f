#!/usr/bin/env bash
# own-display.sh COMMAND [ARGS…]: runs the command on a virtual X display of its own, so that tests which grab keys,
# the pointer or the keyboard focus never meet another test's windows when the tests run in parallel.
set -uo pipefail
number_file="$(mktemp)"
Xvfb -displayfd 3 -screen 0 1920x1080x24 -nolisten tcp 3>"$number_file" 2>/dev/null &
server=$!
trap 'kill "$server" 2>/dev/null; wait "$server" 2>/dev/null; rm -f "$number_file"' EXIT
for _ in $(seq 100); do
    [ -s "$number_file" ] && break
    if ! kill -0 "$server" 2>/dev/null; then
        echo "own-display: Xvfb did not start" >&2
        exit 1
    fi
    sleep 0.1
done
if [ ! -s "$number_file" ]; then
    echo "own-display: Xvfb gave no display number" >&2
    exit 1
fi
DISPLAY=":$(head -1 "$number_file")" "$@"
