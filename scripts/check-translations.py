#!/usr/bin/env python3
"""Checks that every translation table has a finished entry for every interface text the sources use.

check-translations.py --sources DIR [--sources DIR]... TABLE.ts...

An interface text is the English key of a call with literal text: C++ tr("..."), trf("..."), trn("...")
(its first text, the plural key) and QT_TRID_NOOP("...") (adjacent literals joined, as the compiler joins
them), and in views Texts.tr("..."), Texts.trf("...") and QT_TRID_NOOP("...") (literals joined with +). Comments are skipped. A table fails
for a key it has no entry for, an entry that is unfinished, obsolete or empty, and a translation whose
placeholders differ from the key's: printf-style ones (%@, %lld, %d, %1$@ ...; numbered ones may change
places) and Qt-style ones (%1, %n, %L1). Entries that no source uses are printed but do not fail.

Exit status: 0 when nothing failed, 1 when something did, 2 for an unreadable table.
"""

import argparse
import os
import re
import sys
import xml.etree.ElementTree as ElementTree
from collections import Counter

CPP_SUFFIXES = (".h", ".hh", ".hpp", ".cpp", ".cc", ".cxx")
QML_SUFFIXES = (".qml", ".js", ".mjs")

# A call whose first argument is a literal: the name must not be the tail of a longer identifier or a
# member of another object (obj.tr(...)), except the views' Texts.
CPP_CALL = re.compile(r"(?<![\w.])(?:::\s*)?(trn|trf|tr|QT_TRID_NOOP)\s*\(\s*(?=(?:u8|u|U|L)?\")")
QML_CALL = re.compile(r"(?<![\w.])(Texts\s*\.\s*trf|Texts\s*\.\s*tr|QT_TRID_NOOP)\s*\(\s*(?=[\"'])")

PRINTF = re.compile(r"%(?:(\d+)\$)?[-+#0]*(?:\d+|\*)?(?:\.(?:\d+|\*))?((?:hh|h|ll|l|q|L|z|j|t)?[diouxXfFeEgGaAcsp@])")
QT_ARG = re.compile(r"%(L?)(\d{1,2}|n)")
ESCAPES = {"n": "\n", "t": "\t", "r": "\r", "0": "\0", "\\": "\\", "'": "'", '"': '"', "?": "?", "a": "\a",
           "b": "\b", "f": "\f", "v": "\v"}


class Finding:
    def __init__(self, table, key, text):
        self.table = table
        self.key = key
        self.text = text


def strip_comments(text, quotes):
    """text with its // and /* */ comments blanked (newlines kept), leaving string literals alone."""
    out = []
    i = 0
    n = len(text)
    while i < n:
        c = text[i]
        if c in quotes:
            j = i + 1
            while j < n and text[j] != c and text[j] != "\n":
                j += 2 if text[j] == "\\" else 1
            out.append(text[i:j + 1])
            i = j + 1
        elif text.startswith("//", i):
            j = text.find("\n", i)
            j = n if j < 0 else j
            out.append(" " * (j - i))
            i = j
        elif text.startswith("/*", i):
            j = text.find("*/", i + 2)
            j = n if j < 0 else j + 2
            out.append(re.sub(r"[^\n]", " ", text[i:j]))
            i = j
        else:
            out.append(c)
            i += 1
    return "".join(out)


def read_literal(text, i):
    """The decoded literal starting at text[i] (after any u8/u/U/L prefix) and the index after it."""
    while text[i] in "u8UL":
        i += 1
    quote = text[i]
    i += 1
    value = []
    while i < len(text) and text[i] != quote:
        c = text[i]
        if c == "\\" and i + 1 < len(text):
            e = text[i + 1]
            if e == "x":
                digits = re.match(r"[0-9a-fA-F]+", text[i + 2:]).group(0)
                value.append(chr(int(digits, 16)))
                i += 2 + len(digits)
                continue
            if e == "u" and re.match(r"[0-9a-fA-F]{4}", text[i + 2:i + 6] or ""):
                value.append(chr(int(text[i + 2:i + 6], 16)))
                i += 6
                continue
            value.append(ESCAPES.get(e, e))
            i += 2
            continue
        value.append(c)
        i += 1
    return "".join(value), i + 1


def keys_in(text, call, joiner, quotes):
    """The literal keys of the calls in text, adjacent literals joined; joiner is the text allowed between."""
    text = strip_comments(text, quotes)
    keys = []
    for match in call.finditer(text):
        i = match.end()
        parts = []
        while True:
            literal, i = read_literal(text, i)
            parts.append(literal)
            following = joiner.match(text, i)
            if not following:
                break
            i = following.end()
        # A literal followed by anything but the call's end or its next argument is an expression
        # (a key chosen at run time), which no table can list.
        if re.match(r"\s*[,)]", text[i:]):
            keys.append("".join(parts))
    return keys


CPP_JOIN = re.compile(r"\s*(?=(?:u8|u|U|L)?\")")
QML_JOIN = re.compile(r"\s*\+\s*(?=[\"'])")


def source_keys(folders):
    """Each key the sources use and the first file that uses it."""
    found = {}
    for folder in folders:
        for root, dirs, files in os.walk(folder):
            dirs.sort()
            for name in sorted(files):
                path = os.path.join(root, name)
                if name.endswith(CPP_SUFFIXES):
                    call, joiner, quotes = CPP_CALL, CPP_JOIN, "\"'"
                elif name.endswith(QML_SUFFIXES):
                    call, joiner, quotes = QML_CALL, QML_JOIN, "\"'`"
                else:
                    continue
                with open(path, encoding="utf-8") as f:
                    for key in keys_in(f.read(), call, joiner, quotes):
                        if key:
                            found.setdefault(key, path)
    return found


def placeholders(text):
    """The placeholders of text, comparable between a key and its translation.

    printf-style ones become (position, conversion) pairs, unnumbered ones counted from 1 in order, so a
    translation may reorder numbered ones; Qt-style %1, %L1 and %n are counted as they are.
    """
    printf = Counter()
    position = 0
    rest = text.replace("%%", "")
    for match in PRINTF.finditer(rest):
        if match.group(1):
            number = int(match.group(1))
        else:
            position += 1
            number = position
        printf[(number, match.group(2))] += 1
    qt = Counter(m.group(0) for m in QT_ARG.finditer(PRINTF.sub("", rest)))
    return printf, qt


def describe(found):
    printf, qt = found
    items = [f"%{n}${c}" for (n, c), k in sorted(printf.items()) for _ in range(k)]
    items += [p for p, k in sorted(qt.items()) for _ in range(k)]
    return " ".join(items) if items else "none"


def read_table(path):
    """The entries of a table: key -> (translations, unfinished)."""
    root = ElementTree.parse(path).getroot()
    entries = {}
    for message in root.iter("message"):
        key = message.get("id")
        if key is None:
            source = message.find("source")
            key = source.text if source is not None else None
        if not key:
            continue
        translation = message.find("translation")
        if translation is None:
            entries[key] = ([], True)
            continue
        forms = translation.findall("numerusform")
        texts = [form.text or "" for form in forms] if forms else [translation.text or ""]
        unfinished = translation.get("type") in ("unfinished", "obsolete", "vanished") or any(
            not t.strip() for t in texts)
        entries[key] = (texts, unfinished)
    return entries


def check(keys, tables):
    """Findings for each table (path -> entries) against the keys the sources use."""
    findings = []
    for table, entries in tables.items():
        for key in sorted(keys):
            if key not in entries:
                findings.append(Finding(table, key, "missing"))
                continue
            texts, unfinished = entries[key]
            if unfinished:
                findings.append(Finding(table, key, "unfinished"))
                continue
            wanted = placeholders(key)
            for text in texts:
                got = placeholders(text)
                if got != wanted:
                    findings.append(Finding(table, key, f"placeholders {describe(got)}, the key has {describe(wanted)}"))
                    break
    return findings


def main(argv):
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("tables", nargs="+")
    parser.add_argument("--sources", action="append", required=True, help="a folder of sources to read keys from")
    args = parser.parse_args(argv)

    keys = source_keys(args.sources)
    tables = {}
    for path in args.tables:
        try:
            tables[path] = read_table(path)
        except (OSError, ElementTree.ParseError) as error:
            print(f"check-translations: {path}: {error}", file=sys.stderr)
            return 2

    findings = check(keys, tables)
    for finding in findings:
        print(f"{os.path.basename(finding.table)}: {finding.text}: {finding.key!r} (used in {keys[finding.key]})")
    for path, entries in tables.items():
        for key in sorted(set(entries) - set(keys)):
            print(f"{os.path.basename(path)}: not used in the sources: {key!r}")
    print(f"check-translations: {len(keys)} texts, {len(tables)} tables, {len(findings)} failing")
    return 1 if findings else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
