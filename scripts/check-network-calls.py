#!/usr/bin/env python3
"""Checks that only the network library sends requests through QNetworkAccessManager itself.

check-network-calls.py FOLDER --allow FOLDER [--allow FOLDER]... [--nm PROGRAM] [--ninja BUILD.NINJA]

Every exchange with a server goes through HttpExchange (src/net): it refuses redirects, cuts an answer off at its
size limit and gives up after a time-out. A get(), post() or other sending call of QNetworkAccessManager anywhere
else skips those rules. The check reads the symbols each object file under FOLDER needs (nm) and names every file
outside the --allow folders that calls one of those methods. With --ninja, only the object files that build file
still makes are read, so objects left behind by targets that no longer exist do not count.

Exit status: 0 when no file does, 1 when one does, 2 when the object files cannot be read.
"""

import argparse
import os
import re
import subprocess
import sys

SENDING = re.compile(r"\bQNetworkAccessManager::(get|post|put|head|deleteResource|sendCustomRequest)\(")


def callers(nm_lines, allowed):
    """The object files that need a sending method, from `nm -A -C -u` lines: (file, method) pairs, sorted."""
    found = set()
    for line in nm_lines:
        path, _, symbol = line.partition(":")
        match = SENDING.search(symbol)
        if not match:
            continue
        path = os.path.normpath(path)
        if any(path.startswith(os.path.normpath(folder) + os.sep) for folder in allowed):
            continue
        found.add((path, match.group(1)))
    return sorted(found)


def object_files(folder):
    for root, _, files in os.walk(folder):
        for name in files:
            if name.endswith(".o"):
                yield os.path.join(root, name)


def current(files, ninja_text, ninja_folder):
    """The files the build file names as outputs or inputs, by their path from its folder."""
    named = set(re.findall(r"[^\s:|]+\.o\b", ninja_text))
    return [path for path in files if os.path.relpath(path, ninja_folder) in named]


def main(argv):
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("folder")
    parser.add_argument("--allow", action="append", default=[])
    parser.add_argument("--nm", default="nm")
    parser.add_argument("--ninja")
    args = parser.parse_args(argv)

    files = sorted(object_files(args.folder))
    if args.ninja:
        with open(args.ninja, encoding="utf-8", errors="replace") as build:
            files = current(files, build.read(), os.path.dirname(os.path.abspath(args.ninja)))
    if not files:
        print(f"check-network-calls: no object files under {args.folder}", file=sys.stderr)
        return 2
    lines = []
    # In batches, to stay inside the command line's limit.
    for start in range(0, len(files), 200):
        run = subprocess.run([args.nm, "-A", "-C", "-u", *files[start:start + 200]],
                             capture_output=True, text=True, errors="replace")
        if run.returncode != 0:
            print(f"check-network-calls: {args.nm} failed: {run.stderr.strip()}", file=sys.stderr)
            return 2
        lines.extend(run.stdout.splitlines())

    found = callers(lines, args.allow)
    for path, method in found:
        print(f"{os.path.relpath(path, args.folder)}: calls QNetworkAccessManager::{method} instead of HttpExchange")
    print(f"check-network-calls: {len(files)} object files, {len(found)} failing")
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
