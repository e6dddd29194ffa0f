#!/usr/bin/env bash
# Installs every package and asset the application needs on Debian 12, then configures and builds it.
# Safe to run again: it installs only what is missing and rebuilds only what changed.
#
# setup.sh [--packages-only] [CMAKE OPTION…]: BUILD_DIR (default build) and BUILD_TYPE (default Release)
# choose the build, and options such as -DVQ_SANITIZE=ON go to its configuration; --packages-only stops
# after the packages and assets.
set -euo pipefail
cd "$(dirname "$0")/.."

packages_only=false
if [ "${1:-}" = "--packages-only" ]; then
    packages_only=true
    shift
fi

# One list of Debian packages for the application, its tests and its tools.
PACKAGES=(
    cmake ninja-build g++ pkg-config git python3 ccache lld
    qt6-base-dev qt6-base-dev-tools qt6-declarative-dev qt6-declarative-dev-tools
    qt6-tools-dev qt6-tools-dev-tools qt6-l10n-tools qt6-httpserver-dev qt6-websockets-dev
    qt6-multimedia-dev qt6-speech-dev qt6-qpa-plugins qt6-svg-dev
    qt6-image-formats-plugins # WebP and TIFF for the vision board's pictures
    qml6-module-qtquick qml6-module-qtquick-controls qml6-module-qtquick-layouts qml6-module-qtquick-window
    qml6-module-qtquick-templates qml6-module-qtqml-workerscript qml6-module-qtquick-dialogs qml6-module-qtqml
    qml6-module-qtquick-shapes qml6-module-qttest
    qt6-charts-dev qml6-module-qtcharts # the stat details draw their charts with Qt Charts
    qcoro-qt6-dev qtkeychain-qt6-dev libsqlite3-dev libssl-dev libicu-dev libgl-dev libarchive-dev
    libtesseract-dev libleptonica-dev tesseract-ocr-eng tesseract-ocr
    libpocketsphinx-dev pocketsphinx-en-us qt6-speech-flite-plugin sox alsa-utils
    libx11-dev libx11-xcb-dev libxcb1-dev libxcb-xkb-dev libxcb-keysyms1-dev libxcb-xfixes0-dev libxcb-shm0-dev
    libxcb-randr0-dev libxcb-image0-dev libxcb-xtest0-dev libxcb-damage0-dev libxkbcommon-dev libxkbcommon-x11-dev
    fonts-jetbrains-mono
    fonts-dejavu-core fonts-noto-core # the library's tradition glyphs (fonts-noto-core draws the Devanagari om)
    xvfb xauth xdotool dbus dbus-x11 xcompmgr imagemagick openbox
    x11-utils  # xwininfo: the look's end-to-end test reads the drawing canvas's window shape
    # The live call's page runs in Qt WebEngine in a helper program and talks to it over Qt WebChannel.
    qt6-webengine-dev qt6-webchannel-dev
    chromium # the browser extension's end-to-end run
    gnome-keyring # the vault's key through a real Secret Service in its end-to-end test
    libsecret-1-0 # loaded by the keychain layer to reach the Secret Service
    dunst # a real notification daemon for the reminders' end-to-end run
    pulseaudio # a private sound server with a null sink, so playback and the system voice are tested on a real output
    weston qt6-wayland # a headless Wayland compositor and Qt's client for it: the app's run under Wayland
    libecal2.0-dev evolution-data-server # the user's calendars, and the calendar service for their integration test
)

bash scripts/install-packages.sh "${PACKAGES[@]}"

# Fonts and icons come from the npm registry's packages.
if ! command -v npm >/dev/null 2>&1; then
    bash scripts/install-packages.sh nodejs npm
fi
if [ ! -f node_modules/.package-lock.json ] || [ package-lock.json -nt node_modules/.package-lock.json ]; then
    npm ci --no-audit --no-fund --loglevel=error
fi
if $packages_only; then
    exit 0
fi

BUILD_DIR="${BUILD_DIR:-build}"
cmake -S . -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE="${BUILD_TYPE:-Release}" "$@" >/dev/null
cmake --build "$BUILD_DIR" --parallel "$(nproc)"
