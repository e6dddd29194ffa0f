#!/bin/bash
# install-user.sh [FOLDER]: installs the build in build/ as a self-contained per-user install that the updater
# can replace: everything in one folder (default ~/.local/opt/ostrelle-os) with the program, its helpers, its
# resources and build-info.json, and a desktop entry in ~/.local/share/applications that points into it.
set -euo pipefail
cd "$(dirname "$0")/.."
folder="${1:-$HOME/.local/opt/ostrelle-os}"
build="${BUILD_DIR:-build}"

cmake --install "$build" --prefix "$folder"
test -f "$folder/build-info.json"

applications="${XDG_DATA_HOME:-$HOME/.local/share}/applications"
mkdir -p "$applications"
entry="$applications/app.torvanel.VellmoraQuibra.desktop"
# Every Exec line starts the installed program by its full path.
sed "s|^Exec=vellmora-quibra|Exec=\"$folder/bin/vellmora-quibra\"|" \
    resources/app.torvanel.VellmoraQuibra.desktop > "$entry"
echo "installed in $folder; desktop entry $entry"
