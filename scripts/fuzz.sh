#!/usr/bin/env bash
# fuzz.sh [SECONDS]: builds the fuzz targets of fuzz/ with clang into build-fuzz/ and runs every target at
# once for SECONDS each (default 300), starting from its seeds in fuzz/corpus/<target>/. Prints per target the
# time it ran, its executions and whether it found anything; a finding's input is kept in
# build-fuzz/findings/<target>/ and makes the script fail.
set -euo pipefail
cd "$(dirname "$0")/.."

seconds="${1:-300}"
if ! [[ "$seconds" =~ ^[1-9][0-9]*$ ]]; then
    echo "usage: scripts/fuzz.sh [SECONDS]" >&2
    exit 2
fi

# The project's packages, then clang with libFuzzer and its sanitizer runtimes (compiler-rt).
bash scripts/setup.sh --packages-only
bash scripts/install-packages.sh clang libclang-rt-dev

BUILD_DIR=build-fuzz
cmake -S . -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_COMPILER=clang++ -DVQ_FUZZ=ON >/dev/null
cmake --build "$BUILD_DIR" --target fuzz_targets --parallel "$(nproc)"

targets=()
for seeds in fuzz/corpus/*/; do
    targets+=("$(basename "$seeds")")
done

# Each target grows its own corpus in the build folder; the seeds in the tree are only read.
export LSAN_OPTIONS="suppressions=$PWD/cmake/sanitizers/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1:suppressions=$PWD/cmake/sanitizers/ubsan.supp"
pids=()
for target in "${targets[@]}"; do
    # Findings are this run's: earlier ones are gone once their fault is fixed.
    rm -rf "$BUILD_DIR/findings/$target"
    mkdir -p "$BUILD_DIR/corpus/$target" "$BUILD_DIR/findings/$target"
    (
        start=$(date +%s)
        status=0
        "$BUILD_DIR/fuzz/$target" -max_total_time="$seconds" -timeout=25 -print_final_stats=1 \
            -dict=fuzz/json.dict -artifact_prefix="$BUILD_DIR/findings/$target/" \
            "$BUILD_DIR/corpus/$target" "fuzz/corpus/$target" >"$BUILD_DIR/findings/$target.log" 2>&1 || status=$?
        echo "$status $(($(date +%s) - start))" >"$BUILD_DIR/findings/$target.status"
    ) &
    pids+=($!)
done
wait "${pids[@]}"

found=0
printf '%-22s %8s %14s  %s\n' target seconds executions result
for target in "${targets[@]}"; do
    read -r status elapsed <"$BUILD_DIR/findings/$target.status"
    log="$BUILD_DIR/findings/$target.log"
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)
    # A run stopped by a finding prints no final figures; its last progress line has the count.
    [ -n "$runs" ] || runs=$(sed -n 's/^#\([0-9]*\).*/\1/p' "$log" | tail -1)
    artifacts=$(find "$BUILD_DIR/findings/$target" -type f | sort)
    if [ "$status" -eq 0 ] && [ -z "$artifacts" ]; then
        result="nothing found"
    else
        found=1
        result="FOUND (exit $status): ${artifacts:-see $log}"
    fi
    printf '%-22s %8s %14s  %s\n' "$target" "$elapsed" "${runs:-?}" "$result"
done
if [ "$found" -ne 0 ]; then
    echo "Findings: each input replays with build-fuzz/fuzz/<target> <file>; logs in $BUILD_DIR/findings/." >&2
fi
exit "$found"
