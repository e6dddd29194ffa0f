#!/bin/bash
# release.sh INSTALL_FOLDER PRIVATE_KEY ARCHIVE_URL PAGE_URL [NOTES]: packs a per-user install (made by
# install-user.sh) as a release archive, signs it, and prints the manifest that announces it.
#
# The archive is a tar compressed with zstd whose one top folder, "Ostrelle OS", holds the install. The private
# key is an Ed25519 key in PEM given by path (openssl genpkey -algorithm ed25519); it never enters the
# repository. The public key the app is built with (VQ_UPDATE_PUBLIC_KEY) is the Base64 of its raw 32 bytes:
#   openssl pkey -in key.pem -pubout -outform DER | tail -c 32 | base64
set -euo pipefail
if [ $# -lt 4 ]; then
    echo "usage: $0 INSTALL_FOLDER PRIVATE_KEY ARCHIVE_URL PAGE_URL [NOTES]" >&2
    exit 2
fi
folder="$(cd "$1" && pwd)"
key="$2"
archive_url="$3"
page_url="$4"
notes="${5:-}"
info="$folder/build-info.json"
version="$(python3 -c 'import json,sys; print(json.load(open(sys.argv[1]))["version"])' "$info")"
build="$(python3 -c 'import json,sys; print(int(json.load(open(sys.argv[1]))["build"]))' "$info")"

out="ostrelle-os-$version-$build.tar.zst"
tar --create --zstd --file "$out" --owner=0 --group=0 --numeric-owner --mode='u+rwX,go+rX,go-w,ug-s' \
    --transform "s|^\.|Ostrelle OS|" -C "$folder" .
sha256="$(sha256sum "$out" | cut -d' ' -f1)"
signature="$(openssl pkeyutl -sign -rawin -inkey "$key" -in "$out" | base64 -w0)"

python3 - "$version" "$build" "$page_url" "$archive_url" "$sha256" "$signature" "$notes" <<'PY'
import json, sys
version, build, url, dmg, sha256, signature, notes = sys.argv[1:]
manifest = {"version": version, "build": int(build), "url": url, "dmg": dmg, "sha256": sha256,
            "signature": signature}
if notes:
    manifest["notes"] = notes
print(json.dumps(manifest, indent=2))
PY
echo "archive: $out" >&2
