#!/usr/bin/env bash
# Sets up, builds and runs every test headless: views offscreen, X11 behaviour on a virtual display,
# each run with its own session bus.
#
# run-tests.sh [--sanitize] [CTEST OPTION…]: with --sanitize the suite is built in a second folder,
# build-asan/, under AddressSanitizer and UndefinedBehaviorSanitizer and runs there; a finding fails the
# test that met it. Other options go to ctest (-R tst_json, -L day).
set -euo pipefail
cd "$(dirname "$0")/.."
if [ "${1:-}" = "--sanitize" ]; then
    shift
    export BUILD_DIR=build-asan
    bash scripts/setup.sh -DVQ_SANITIZE=ON
else
    bash scripts/setup.sh
fi
cd "${BUILD_DIR:-build}"
exec dbus-run-session -- xvfb-run -a -s "-screen 0 1920x1080x24 -nolisten tcp" \
    ctest --output-on-failure --parallel "$(nproc)" "$@"
