#!/usr/bin/env python3
"""accuracy.py TRUTH.txt READING.txt: character accuracy of a reading against a fixture's text.

TRUTH.txt is what ocr-fixtures wrote (x, y, width, height, text per line). READING.txt is either ocr-bench's
standard output (a median_ms line, then x, y, width, height, text per line) or plain text, one line per line, as
the tesseract command writes it. Each true line is matched against the best-fitting stretch of any read line, so
the order of lines and lines read together do not count as errors; characters of a true line that no read line
holds count as errors. Prints the accuracy in percent and the errors per line when asked with -v.
"""
import sys


def read_truth(path):
    with open(path, encoding="utf-8") as f:
        return [line.rstrip("\n").split("\t", 4)[4] for line in f if line.strip()]


def read_reading(path):
    lines = []
    with open(path, encoding="utf-8") as f:
        for line in f:
            line = line.rstrip("\n")
            if not line.strip() or line.startswith("median_ms="):
                continue
            parts = line.split("\t", 4)
            lines.append(parts[4] if len(parts) == 5 and parts[0].lstrip("-").isdigit() else line)
    return lines


def fitting_errors(pattern, text):
    """Edit distance of pattern against its best-matching substring of text."""
    previous = [0] * (len(text) + 1)
    for i, p in enumerate(pattern, 1):
        current = [i] + [0] * len(text)
        for j, t in enumerate(text, 1):
            current[j] = min(previous[j] + 1, current[j - 1] + 1, previous[j - 1] + (p != t))
        previous = current
    return min(previous)


def main():
    truth = read_truth(sys.argv[1])
    reading = read_reading(sys.argv[2])
    verbose = "-v" in sys.argv
    total = errors = 0
    for line in truth:
        words = set(line.split())
        candidates = [r for r in reading if words & set(r.split())] or reading
        best = min((fitting_errors(line, r) for r in candidates), default=len(line))
        best = min(best, len(line))
        total += len(line)
        errors += best
        if verbose and best:
            print(f"{best:3d}  {line}")
    print(f"accuracy={100.0 * (total - errors) / max(total, 1):.2f}% chars={total} errors={errors}")


if __name__ == "__main__":
    main()
