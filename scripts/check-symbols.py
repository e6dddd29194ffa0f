#!/usr/bin/env python3
"""Checks that every symbol name the sources give has a line in the symbol table.

check-symbols.py --sources DIR [--sources DIR]... TABLE

A symbol name is a literal text given as a symbol: after a name that ends in "symbol" or "Symbol"
(`symbol: "wind"`, `doneSymbol = QStringLiteral("checkmark.circle.fill")`, `{u"symbol"_s, u"lock"_s}`,
`symbol: large ? "a" : "b"`), and the name of a `Symbol { name: "..." }` view. A name the table lacks shows
the table's "*" icon, a question mark, where the view meant a picture. Comments are skipped.

Exit status: 0 when every name is in the table, 1 when one is not, 2 for an unreadable table.
"""

import argparse
import os
import re
import sys

SUFFIXES = (".h", ".cpp", ".qml", ".js")
NAME = re.compile(r"^[a-z][a-z0-9]*(?:\.[a-z0-9]+)*$")
LITERAL = re.compile(r"(?:u8|u|U|L)?\"([^\"\\]*)\"|'([^'\\]*)'")
# A symbol given after its name: the name (in a property, a field, a key) and what it is set to, up to
# the end of the expression.
GIVEN = re.compile(r"[sS]ymbol\"?(?:_s)?\)?\s*(?::|=(?!=)|,)\s*([^,;}\n]*)")
VIEW = re.compile(r"\bSymbol\s*\{[^}]*?\bname\s*:\s*([^;}\n]*)")
LINE_COMMENT = re.compile(r"//[^\n]*")
BLOCK_COMMENT = re.compile(r"/\*.*?\*/", re.S)


def table_names(path):
    names = set()
    with open(path, encoding="utf-8") as table:
        for line in table:
            line = line.strip()
            if line and not line.startswith("#"):
                names.add(line.split()[0])
    return names


def literals(expression):
    for match in LITERAL.finditer(expression):
        text = match.group(1) if match.group(1) is not None else match.group(2)
        # A key read from a record ("symbol" itself) names no picture.
        if NAME.match(text) and text != "symbol":
            yield text


def used_names(text):
    text = BLOCK_COMMENT.sub("", text)
    text = "\n".join(LINE_COMMENT.sub("", line) if "://" not in line else line for line in text.split("\n"))
    for pattern in (GIVEN, VIEW):
        for match in pattern.finditer(text):
            line = text.count("\n", 0, match.start()) + 1
            for name in literals(match.group(1)):
                yield line, name


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--sources", action="append", required=True)
    parser.add_argument("table")
    arguments = parser.parse_args()
    try:
        known = table_names(arguments.table)
    except OSError as error:
        print(f"{arguments.table}: {error}", file=sys.stderr)
        return 2
    missing = []
    for folder in arguments.sources:
        for root, _, files in os.walk(folder):
            for name in sorted(files):
                if not name.endswith(SUFFIXES):
                    continue
                path = os.path.join(root, name)
                with open(path, encoding="utf-8") as source:
                    for line, symbol in used_names(source.read()):
                        if symbol not in known:
                            missing.append(f"{path}:{line}: symbol \"{symbol}\" is not in {arguments.table}")
    for finding in missing:
        print(finding)
    return 1 if missing else 0


if __name__ == "__main__":
    sys.exit(main())
