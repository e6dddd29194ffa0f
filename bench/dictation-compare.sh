#!/usr/bin/env bash
# dictation-compare.sh BUILD_DIR: fetches PocketSphinx's own test recordings of human speech with their
# known transcripts (from the Debian archive's source tarball) into a temporary folder, reads each with
# dictation-bench and with the stock pocketsphinx_continuous (Debian package "pocketsphinx", default
# configuration), and prints per file the reference word count, each side's word errors, our real-time
# factor (processor and wall clock) and the stock program's decoding time, then the word error rates.
# Needs curl, sox, python3 and pocketsphinx_continuous.
set -euo pipefail
build="$(cd "$1" && pwd)"
bench="$build/bench/dictation-bench"
url="http://deb.debian.org/debian/pool/main/p/pocketsphinx/pocketsphinx_0.8+5prealpha+1.orig.tar.gz"
sha256="ef5bb5547e2712bdf571f256490ef42a47962033892efd9d7df8eed7fe573ed9"
for tool in curl sox python3 pocketsphinx_continuous; do
    command -v "$tool" >/dev/null || { echo "missing: $tool" >&2; exit 1; }
done
[ -x "$bench" ] || { echo "build dictation-bench first: $bench" >&2; exit 1; }

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
curl -sSf -o "$work/src.tar.gz" "$url"
echo "$sha256  $work/src.tar.gz" | sha256sum -c --quiet -
tar -xzf "$work/src.tar.gz" -C "$work" --wildcards 'pocketsphinx-5prealpha/test/data/*'
data="$work/pocketsphinx-5prealpha/test/data"
mkdir "$work/wav"

# Known transcripts: the tarball's own transcription files ("<s> words </s> (id)"), the words the
# library's unit tests expect for goforward.raw, and the digits a TIDIGITS file name spells.
refs="$work/refs.tsv"
for list in "$data/cards/cards.transcription" "$data/librivox/transcription"; do
    sed -E 's/^<s> *(.*[^ ]) *<\/s> *\((.*)\)$/\2.wav\t\1/' "$list" >>"$refs"
    for id in $(sed -E 's/.*\((.*)\)$/\1/' "$list"); do
        cp "$(dirname "$list")/$id.wav" "$work/wav/"
    done
done
printf 'goforward.wav\tgo forward ten meters\n' >>"$refs"
printf 'dhd.2934z.wav\ttwo nine three four zero\n' >>"$refs"
sox -t raw -r 16000 -e signed -b 16 -c 1 "$data/goforward.raw" "$work/wav/goforward.wav"
sox -t raw -r 16000 -e signed -b 16 -c 1 "$data/tidigits/dhd.2934z.raw" "$work/wav/dhd.2934z.wav"

results="$work/results.tsv"
while IFS=$'\t' read -r file words; do
    wav="$work/wav/$file"
    seconds="$(soxi -D "$wav")"
    "$bench" "$wav" >"$work/ours.txt"
    ours_rtf="$(sed -n 1p "$work/ours.txt" | cut -d= -f2)"
    ours_text="$(sed -n 2p "$work/ours.txt")"
    ours_wall="$(sed -n 3p "$work/ours.txt" | cut -d= -f2)"
    start="$(date +%s.%N)"
    pocketsphinx_continuous -infile "$wav" >"$work/stock.txt" 2>"$work/stock.log"
    end="$(date +%s.%N)"
    stock_text="$(tr '\n' ' ' <"$work/stock.txt")"
    # The stock program logs the processor seconds of each search pass ("TOTAL fwdtree 1.62 CPU ...").
    stock_cpu="$(awk '/TOTAL (fwdtree|fwdflat|bestpath) [0-9.]+ CPU/ { s += $(NF-3) } END { printf "%.3f", s }' \
        "$work/stock.log")"
    printf '%s\t%s\t%s\t%s\t%s\t%s\t%s\t%s\t%s\n' "$file" "$seconds" "$words" "$ours_text" "$stock_text" \
        "$ours_rtf" "$ours_wall" "$stock_cpu" "$(echo "$end - $start" | bc)" >>"$results"
done <"$refs"

python3 - "$results" <<'PY'
import sys

def errors(ref, hyp):
    """Word edit distance: substitutions, deletions and insertions."""
    row = list(range(len(hyp) + 1))
    for i, r in enumerate(ref, 1):
        diag, row[0] = row[0], i
        for j, h in enumerate(hyp, 1):
            diag, row[j] = row[j], min(row[j] + 1, row[j - 1] + 1, diag + (r != h))
    return row[-1]

print(f"{'file':<48} {'words':>5} {'ours_err':>8} {'stock_err':>9} {'ours_rtf':>8} {'ours_wall':>9} "
      f"{'stock_rtf':>9} {'stock_s':>7}")
words = ours = stock = 0
audio = ours_cpu = stock_cpu = 0.0
worst = 0.0
for line in open(sys.argv[1]):
    file, seconds, ref, ours_text, stock_text, ours_rtf, ours_wall, stock_s_cpu, stock_s = line.rstrip("\n").split("\t")
    ref = ref.split()
    e_ours, e_stock = errors(ref, ours_text.split()), errors(ref, stock_text.split())
    seconds = float(seconds)
    words += len(ref); ours += e_ours; stock += e_stock
    audio += seconds; ours_cpu += float(ours_rtf) * seconds; stock_cpu += float(stock_s_cpu)
    worst = max(worst, float(ours_rtf))
    print(f"{file:<48} {len(ref):>5} {e_ours:>8} {e_stock:>9} {float(ours_rtf):>8.3f} {float(ours_wall):>9.3f} "
          f"{float(stock_s_cpu) / seconds:>9.3f} {float(stock_s):>7.2f}")
print(f"total: {words} words, {audio:.1f} s of audio")
print(f"WER ours={ours}/{words}={ours / words:.3f} stock={stock}/{words}={stock / words:.3f}")
print(f"rtf (processor) ours={ours_cpu / audio:.3f} (worst file {worst:.3f}) stock={stock_cpu / audio:.3f}")
PY
