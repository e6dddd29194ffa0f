#!/usr/bin/env bash
# compare.sh BUILD_DIR [CPUS]: renders the fixtures, then reads each with ocr-bench and with the stock tesseract
# command (one thread, OMP_THREAD_LIMIT=1), optionally pinned to CPUS (a taskset list such as 0,1), and prints the
# time and character accuracy of both side by side.
set -euo pipefail
build="$1"
cpus="${2:-}"
here="$(cd "$(dirname "$0")" && pwd)"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
pin=()
if [ -n "$cpus" ]; then pin=(taskset -c "$cpus"); fi

"$build/bench/ocr-fixtures" "$work"
printf '%-14s %10s %9s %10s %9s %7s\n' fixture ours_ms ours_acc cli_ms cli_acc ratio
for image in "$work"/*.png; do
    name="$(basename "$image" .png)"
    "${pin[@]}" "$build/bench/ocr-bench" "$image" 5 >"$work/$name.ours" 2>/dev/null
    ours_ms="$(head -1 "$work/$name.ours" | cut -d= -f2)"
    cli_runs=()
    for _ in 1 2 3; do
        start="$(date +%s%N)"
        OMP_THREAD_LIMIT=1 "${pin[@]}" tesseract "$image" "$work/$name.cli" >/dev/null 2>&1
        cli_runs+=("$(( ($(date +%s%N) - start) / 1000000 ))")
    done
    cli_ms="$(printf '%s\n' "${cli_runs[@]}" | sort -n | sed -n 2p)"
    ours_acc="$(python3 "$here/accuracy.py" "$work/$name.txt" "$work/$name.ours" | sed 's/accuracy=\([^ ]*\).*/\1/')"
    cli_acc="$(python3 "$here/accuracy.py" "$work/$name.txt" "$work/$name.cli.txt" | sed 's/accuracy=\([^ ]*\).*/\1/')"
    ratio="$(python3 -c "print(f'{$cli_ms / $ours_ms:.1f}x')")"
    printf '%-14s %10s %9s %10s %9s %7s\n' "$name" "$ours_ms" "$ours_acc" "$cli_ms" "$cli_acc" "$ratio"
done
