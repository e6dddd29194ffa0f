#!/usr/bin/env bash
# Sets up, builds and runs every test headless: views offscreen, X11 behaviour on a virtual display,
# each run with its own session bus.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cd "${BUILD_DIR:-build}"
exec dbus-run-session -- xvfb-run -a -s "-screen 0 1920x1080x24 -nolisten tcp" \
    ctest --output-on-failure --parallel "$(nproc)" "$@"
