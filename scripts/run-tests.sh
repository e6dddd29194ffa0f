#!/usr/bin/env bash
# Sets up, builds and runs every test headless: views offscreen, X11 behaviour on a virtual display, Wayland on a
# headless compositor. Each test runs in a session of its own (tests/support/test-session.sh: home, session bus and,
# where it needs one, X display or compositor), so tests side by side never meet; nothing here wraps the run in a
# bus or a display.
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
# Twice as many tests as cores: most of a test's time is spent waiting for a program, a display or a timer, and
# each test's session keeps it apart from the others.
exec ctest --output-on-failure --parallel "$(($(nproc) * 2))" "$@"
