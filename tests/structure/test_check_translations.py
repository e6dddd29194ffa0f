#!/usr/bin/env python3
"""The translation check on small made-up sources and tables: which texts it reads and which entries it names."""

import contextlib
import importlib.machinery
import io
import os
import shutil
import sys
import tempfile
import types
import unittest
from xml.sax.saxutils import quoteattr, escape

SCRIPT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "scripts", "check-translations.py")
# The script's name has a hyphen, so it is loaded from its path rather than imported.
loader = importlib.machinery.SourceFileLoader("check_translations", SCRIPT)
check_translations = types.ModuleType(loader.name)
loader.exec_module(check_translations)

CPP = r'''// tr("A comment is not a text")
QString Box::title() const
{
    return ::tr("Close (Esc)");
}
QString Box::hint() const
{
    return trf("Ask %@… or press Enter", m_who) + tr("Joined "
                                                     "over two lines");
}
QString Box::label() const { return ::tr(m_label); } /* tr("Nor is this") */
QString Box::quoted() const { return tr("Say \"hi\"\tthen wait"); }
QString Box::status() const { return m_status.tr("A member of something else"); }
static const char *const kind = QT_TRID_NOOP("Handed on untranslated");
QString Box::count() const { return trn("%n notes", "%n note", m_count); }
'''

QML = '''Item {
    // Texts.tr("A QML comment")
    Text { text: Texts.tr("Deeper meaning") }
    Text { text: Texts.trf("%@ is looking…", [root.who]) }
    Text { text: Texts.tr('Single ' + "joined") }
    Text { text: Texts.tr(root.title) }
    Text { text: Texts.tr("Chosen" + root.suffix) }
}
'''

SOURCE_KEYS = {"Close (Esc)", "Ask %@… or press Enter", "Joined over two lines", 'Say "hi"\tthen wait',
               "Handed on untranslated", "%n notes", "Deeper meaning", "%@ is looking…", "Single joined"}

# Translations that are right for every key above.
GOOD = {
    "Close (Esc)": "Fermer (Échap)",
    "Ask %@… or press Enter": "Demande à %@… ou appuie sur Entrée",
    "Joined over two lines": "Joint sur deux lignes",
    'Say "hi"\tthen wait': "Dis « salut »\tpuis attends",
    "Handed on untranslated": "Transmis sans traduction",
    "%n notes": "%n notes",
    "Deeper meaning": "Sens profond",
    "%@ is looking…": "%@ regarde…",
    "Single joined": "Simple joint",
}


def table(entries, unfinished=(), numerus=None):
    """The text of a table with one entry per key of entries; numerus maps a key to its plural forms."""
    lines = ['<?xml version="1.0" encoding="utf-8"?>', "<!DOCTYPE TS>", '<TS version="2.1" language="fr">',
             "<context>", "    <name></name>"]
    for key, text in entries.items():
        kind = ' type="unfinished"' if key in unfinished else ""
        plural = ' numerus="yes"' if numerus and key in numerus else ""
        lines.append(f"    <message id={quoteattr(key)}{plural}>")
        lines.append("        <source></source>")
        if numerus and key in numerus:
            forms = "".join(f"<numerusform>{escape(form)}</numerusform>" for form in numerus[key])
            lines.append(f"        <translation{kind}>{forms}</translation>")
        else:
            lines.append(f"        <translation{kind}>{escape(text)}</translation>")
        lines.append("    </message>")
    lines += ["</context>", "</TS>", ""]
    return "\n".join(lines)


def changed(**edits):
    entries = dict(GOOD)
    for key, text in edits.items():
        entries[key] = text
    return entries


def without(key):
    entries = dict(GOOD)
    del entries[key]
    return entries


# name, table text, expected (key, words in the finding)
CASES = [
    ("every text finished", table(GOOD), []),
    ("an entry missing", table(without("Deeper meaning")), [("Deeper meaning", ["missing"])]),
    ("an entry missing for a text joined over two lines", table(without("Joined over two lines")),
     [("Joined over two lines", ["missing"])]),
    ("an unfinished entry", table(GOOD, unfinished={"Close (Esc)"}), [("Close (Esc)", ["unfinished"])]),
    ("an empty translation", table(changed(**{"Close (Esc)": "  "})), [("Close (Esc)", ["unfinished"])]),
    ("a placeholder of another kind", table(changed(**{"%@ is looking…": "%d regarde…"})),
     [("%@ is looking…", ["placeholders", "%1$d", "%1$@"])]),
    ("a placeholder dropped", table(changed(**{"Ask %@… or press Enter": "Demande… ou appuie sur Entrée"})),
     [("Ask %@… or press Enter", ["placeholders none", "%1$@"])]),
    ("a placeholder added", table(changed(**{"Deeper meaning": "Sens %@"})),
     [("Deeper meaning", ["placeholders %1$@", "the key has none"])]),
    ("a Qt-style placeholder where the key has none", table(changed(**{"Deeper meaning": "Sens %1"})),
     [("Deeper meaning", ["placeholders %1", "the key has none"])]),
    ("a literal percent sign is not a placeholder", table(changed(**{"Deeper meaning": "Sens 100%%"})), []),
]


def write(root, relative, text):
    path = os.path.join(root, relative)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        f.write(text)
    return path


class CheckTranslations(unittest.TestCase):
    def sources(self, extra=None):
        root = tempfile.mkdtemp()
        self.addCleanup(shutil.rmtree, root)
        write(root, "src/look/Box.cpp", CPP)
        write(root, "src/look/Bubble.qml", QML)
        write(root, "src/look/notes.txt", 'tr("Not a source file")')
        for relative, text in (extra or {}).items():
            write(root, relative, text)
        return root

    def test_keys_read_from_the_sources(self):
        root = self.sources()
        self.assertEqual(set(check_translations.source_keys([os.path.join(root, "src")])), SOURCE_KEYS)

    def test_findings(self):
        keys = {key: "src" for key in SOURCE_KEYS}
        for name, text, expected in CASES:
            with self.subTest(name):
                root = self.sources()
                path = write(root, "i18n/vellmora_fr.ts", text)
                findings = check_translations.check(keys, {path: check_translations.read_table(path)})
                self.assertEqual([f.key for f in findings], [key for key, _ in expected],
                                 [(f.key, f.text) for f in findings])
                for finding, (_, words) in zip(findings, expected):
                    for word in words:
                        self.assertIn(word, finding.text)

    def test_placeholders(self):
        # key, translation, same placeholders
        table_of_cases = [
            ("%lld of %lld allowed", "%lld sur %lld autorisés", True),
            ("%lld of %lld allowed", "%lld sur %d autorisés", False),
            ("%@ met %@", "%2$@ a rencontré %1$@", True),
            ("%@ met %@", "%1$@ a rencontré %1$@", False),
            ("%@ met %@", "%@ a rencontré", False),
            ("%n days", "%n jours", True),
            ("%n days", "jours", False),
            ("%1 of %2", "%2 sur %1", True),
            ("%1 of %2", "%1 sur %3", False),
            ("Ask %@… 100%% sure", "Demande à %@… sûr à 100 %%", True),
            ("%.1f points", "%.1f points", True),
            ("%.1f points", "%.1d points", False),
        ]
        for key, translation, same in table_of_cases:
            with self.subTest(f"{key} / {translation}"):
                self.assertEqual(check_translations.placeholders(key) == check_translations.placeholders(translation),
                                 same)

    def test_plural_forms(self):
        root = self.sources({"src/day/Days.cpp": 'QString days() { return trf("%n days", n); }\n'})
        keys = check_translations.source_keys([os.path.join(root, "src")])
        # name, forms, expected words (None for no finding)
        for name, forms, words in [
            ("every form has the placeholder", ["%n jour", "%n jours"], None),
            ("one form lacks it", ["un jour", "%n jours"], ["placeholders none", "%n"]),
            ("one form is empty", ["%n jour", ""], ["unfinished"]),
        ]:
            with self.subTest(name):
                path = write(root, "i18n/vellmora_fr.ts",
                             table(changed(**{"%n days": ""}), numerus={"%n days": forms}))
                findings = check_translations.check(keys, {path: check_translations.read_table(path)})
                if words is None:
                    self.assertEqual(findings, [])
                else:
                    self.assertEqual([f.key for f in findings], ["%n days"])
                    for word in words:
                        self.assertIn(word, findings[0].text)

    def run_main(self, root, *tables):
        out = io.StringIO()
        with contextlib.redirect_stdout(out), contextlib.redirect_stderr(out):
            status = check_translations.main(["--sources", os.path.join(root, "src"), *tables])
        return status, out.getvalue()

    def test_exit_status(self):
        # name, tables (file name -> text), status, words in the output
        for name, tables, status, words in [
            ("all tables finished", {"vellmora_fr.ts": table(GOOD), "vellmora_de.ts": table(GOOD)}, 0,
             ["9 texts, 2 tables, 0 failing"]),
            ("one of two tables with a missing entry",
             {"vellmora_fr.ts": table(GOOD), "vellmora_de.ts": table(without("Close (Esc)"))}, 1,
             ["vellmora_de.ts: missing: 'Close (Esc)'", "Box.cpp", "1 failing"]),
            ("an entry no source uses", {"vellmora_fr.ts": table(changed(**{"Gone": "Parti"}))}, 0,
             ["vellmora_fr.ts: not used in the sources: 'Gone'", "0 failing"]),
            ("an unreadable table", {"vellmora_fr.ts": "<TS><context>"}, 2, ["vellmora_fr.ts"]),
        ]:
            with self.subTest(name):
                root = self.sources()
                paths = [write(root, f"i18n/{file}", text) for file, text in tables.items()]
                got, output = self.run_main(root, *paths)
                self.assertEqual(got, status, output)
                for word in words:
                    self.assertIn(word, output)


if __name__ == "__main__":
    sys.exit(unittest.main())
