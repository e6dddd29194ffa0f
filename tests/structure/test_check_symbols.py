#!/usr/bin/env python3
"""The symbol check on made-up sources: which texts count as symbol names, and what fails."""

import os
import subprocess
import sys
import tempfile
import unittest

SCRIPT = os.path.join(os.path.dirname(__file__), "..", "..", "scripts", "check-symbols.py")


def run(sources, table):
    with tempfile.TemporaryDirectory() as folder:
        for name, text in sources.items():
            with open(os.path.join(folder, name), "w", encoding="utf-8") as source:
                source.write(text)
        table_path = os.path.join(folder, "table.txt")
        with open(table_path, "w", encoding="utf-8") as file:
            file.write("# comment\n* circle-question-mark\n" + "".join(f"{name} {name}\n" for name in table))
        done = subprocess.run([sys.executable, SCRIPT, "--sources", folder, table_path], capture_output=True,
                              text=True)
        return done.returncode, done.stdout


class SymbolCheck(unittest.TestCase):
    def test_names_given_as_symbols_are_found(self):
        cases = [
            ('first.symbol = QStringLiteral("timer");', "timer"),
            ('Item { symbol: "wind" }', "wind"),
            ('property string doneSymbol: "checkmark.circle"', "checkmark.circle"),
            ('QVariantMap m{{u"symbol"_s, u"lock.fill"_s}};', "lock.fill"),
            ('Button { symbol: root.large ? "minus" : "plus" }', "minus"),
            ('Button { symbol: root.large ? "minus" : "plus" }', "plus"),
            ('Symbol { name: "eye"; size: 12 }', "eye"),
        ]
        for text, name in cases:
            with self.subTest(text=text, name=name):
                code, out = run({"a.qml" if "{" in text and "QVariantMap" not in text else "a.cpp": text}, [])
                self.assertEqual(code, 1)
                self.assertIn(f'"{name}"', out)
                code, out = run({"a.cpp": text}, ["timer", "wind", "checkmark.circle", "lock.fill", "minus",
                                                  "plus", "eye"])
                self.assertEqual(code, 0, out)

    def test_other_texts_are_not_symbol_names(self):
        cases = [
            'habit.symbol = read.text(u"symbol");',
            '{ symbol: "minus", action: "tuck" }',
            'symbol: control.icon.name\ntext: "Close"',
            '// symbol: "commented.out"',
            'Text { text: "symbol: none" }',
            'if (symbol == "anything") {}',
        ]
        for text in cases:
            with self.subTest(text=text):
                code, out = run({"a.qml": text}, ["minus"])
                self.assertEqual(code, 0, out)

    def test_an_unreadable_table_is_its_own_failure(self):
        done = subprocess.run([sys.executable, SCRIPT, "--sources", ".", "/nonexistent/table.txt"],
                              capture_output=True, text=True)
        self.assertEqual(done.returncode, 2)


if __name__ == "__main__":
    unittest.main()
