#!/usr/bin/env python3
"""The include check on small made-up trees: which includes it lets through and which it names."""

import contextlib
import importlib.machinery
import io
import os
import shutil
import sys
import tempfile
import types
import unittest

SCRIPT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "scripts", "check-includes.py")
# The script's name has a hyphen, so it is loaded from its path rather than imported.
loader = importlib.machinery.SourceFileLoader("check_includes", SCRIPT)
check_includes = types.ModuleType(loader.name)
loader.exec_module(check_includes)

# Three libraries in a chain (app -> mid -> base) and one nobody links (other).
BASE_FILES = {
    "src/base/Base.h": "#pragma once\n",
    "src/base/Base.cpp": '#include "Base.h"\n',
    "src/mid/Mid.h": '#pragma once\n#include "Base.h"\n',
    "src/mid/Mid.cpp": '#include "Mid.h"\n',
    "src/other/Other.h": "#pragma once\n",
    "src/other/Other.cpp": '#include "Other.h"\n',
    "src/app/App.h": "#pragma once\n",
}
BASE_TARGETS = {
    "base": ("src/base", ["Base.h", "Base.cpp"], ["Qt6::Core"]),
    "mid": ("src/mid", ["Mid.h", "Mid.cpp"], ["base"]),
    "other": ("src/other", ["Other.h", "Other.cpp"], []),
    "app": ("src/app", ["App.h", "App.cpp"], ["mid"]),
}

# name, the app's source, extra files, changed targets, generated files, aliases, expected (file, line, words)
CASES = [
    ("clean: own, linked and outside headers, a moc file",
     '#include "App.h"\n#include "Mid.h"\n#include <QString>\n#include "QtCore/qglobal.h"\n#include "App.moc"\n',
     {}, {}, {}, {}, []),
    ("a header of a target that is not linked",
     '#include "App.h"\n#include "Other.h"\n',
     {}, {}, {}, {}, [("src/app/App.cpp", 2, ['"Other.h"', "other", "app does not link"])]),
    ("a header reached only through a linked target's links",
     '#include "Base.h"\n',
     {}, {}, {}, {}, []),
    ("a header of a target linked under an old name",
     '#include "Other.h"\n',
     {}, {"app": ("src/app", ["App.h", "App.cpp"], ["old_other"])}, {}, {"old_other": "other"}, []),
    ("a header of a target that links this one, not the other way round",
     '#include "Base.h"\n',
     {}, {"app": ("src/app", ["App.h", "App.cpp"], []), "base": ("src/base", ["Base.h", "Base.cpp"], ["app"])},
     {}, {}, [("src/app/App.cpp", 1, ['"Base.h"', "base", "app does not link"])]),
    ("a header in no target, beside the file that includes it",
     '#include "Stray.h"\n',
     {"src/app/Stray.h": "#pragma once\n"}, {}, {}, {},
     [("src/app/App.cpp", 1, ['"Stray.h"', "in no target"]), ("src/app/Stray.h", 0, ["header in no target"])]),
    ("a header in no target, in a folder without a target",
     '#include "Loose.h"\n',
     {"src/loose/Loose.h": "#pragma once\n"}, {}, {}, {}, [("src/app/App.cpp", 1, ['"Loose.h"', "in no target"])]),
    ("an unlinked target's header reached by a relative path",
     '#include "../other/Other.h"\n',
     {}, {}, {}, {}, [("src/app/App.cpp", 1, ['"../other/Other.h"', "other"])]),
    ("an include in a header of the target",
     '#include "App.h"\n',
     {"src/app/App.h": '#pragma once\n\n#include "Other.h"\n'}, {}, {}, {},
     [("src/app/App.h", 3, ['"Other.h"', "app does not link"])]),
    ("a header generated into the target's own binary folder",
     '#include "Settings.h"\n',
     {}, {}, {"app/Settings.h": "#pragma once\n"}, {}, []),
    ("a header generated into an unlinked target's binary folder",
     '#include "Settings.h"\n',
     {}, {}, {"other/Settings.h": "#pragma once\n"}, {}, [("src/app/App.cpp", 1, ['"Settings.h"', "other"])]),
    ("a test fixture listed by two targets, included by one of them",
     '#include "Fixture.h"\n',
     {"src/app/Fixture.h": "#pragma once\n"},
     {"app": ("src/app", ["App.h", "App.cpp", "Fixture.h"], ["mid"]),
      "other": ("src/other", ["Other.h", "Other.cpp", "../app/Fixture.h"], [])}, {}, {}, []),
]


def write(root, relative, text):
    path = os.path.join(root, relative)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        f.write(text)


def description(root, targets, aliases):
    lines = []
    for name, (folder, sources, links) in targets.items():
        binary = os.path.join(root, "build", os.path.relpath(folder, "src"))
        lines.append(f"target\t{name}\t{os.path.join(root, folder)}\t{binary}")
        # CMake lists generated sources by absolute path, and marks links added from other folders.
        generated = os.path.join(binary, f"{name}_autogen", "mocs_compilation.cpp")
        lines.append(f"sources\t{name}\t{'|'.join(sources + [generated])}")
        lines.append(f"links\t{name}\t{'|'.join(links + ['::@(0x1)', '::@'])}")
    lines.extend(f"alias\t{old}\t{new}" for old, new in aliases.items())
    return "\n".join(lines) + "\n"


class CheckIncludes(unittest.TestCase):
    def tree(self, app_source, files, targets, generated, aliases):
        """A made-up project in a temporary folder; returns its root and the description's path."""
        root = tempfile.mkdtemp()
        self.addCleanup(shutil.rmtree, root)
        all_files = dict(BASE_FILES)
        all_files["src/app/App.cpp"] = app_source
        all_files.update(files)
        for relative, text in all_files.items():
            write(root, relative, text)
        write(root, "build/CMakeCache.txt", "")
        for relative, text in generated.items():
            write(os.path.join(root, "build"), relative, text)
        all_targets = dict(BASE_TARGETS)
        all_targets.update(targets)
        write(root, "build/include-check/targets.txt", description(root, all_targets, aliases))
        return root, os.path.join(root, "build", "include-check", "targets.txt")

    def test_findings(self):
        for name, app_source, files, targets, generated, aliases, expected in CASES:
            with self.subTest(name):
                root, targets_file = self.tree(app_source, files, targets, generated, aliases)
                with open(targets_file, encoding="utf-8") as f:
                    described, old_names = check_includes.read_description(f)
                findings = check_includes.check(described, old_names, root, os.path.join(root, "build"))
                got = [(os.path.relpath(f.path, root), f.line, f.text) for f in findings]
                self.assertEqual([(path, line) for path, line, _ in got],
                                 [(path, line) for path, line, _ in expected], got)
                for (_, _, text), (_, _, words) in zip(got, expected):
                    for word in words:
                        self.assertIn(word, text)

    def run_main(self, root, targets_file, *pending):
        out = io.StringIO()
        arguments = [targets_file, "--source-root", root, "--build-root", os.path.join(root, "build")]
        for folder in pending:
            arguments += ["--pending", folder]
        with contextlib.redirect_stdout(out), contextlib.redirect_stderr(out):
            status = check_includes.main(arguments)
        return status, out.getvalue()

    def test_exit_status(self):
        # name, app source, pending folders, status, words in the output
        table = [
            ("clean", '#include "Mid.h"\n', [], 0, ["0 failing"]),
            ("finding", '#include "Other.h"\n', [], 1, ["src/app/App.cpp:1:", "1 failing"]),
            ("finding in a pending folder", '#include "Other.h"\n', ["src/app"], 0,
             ["src/app/App.cpp:1: pending:", "0 failing, 1 pending"]),
            ("finding beside a pending folder", '#include "Other.h"\n', ["src/ap"], 1, ["1 failing"]),
        ]
        for name, app_source, pending, status, words in table:
            with self.subTest(name):
                root, targets_file = self.tree(app_source, {}, {}, {}, {})
                got, output = self.run_main(root, targets_file, *pending)
                self.assertEqual(got, status, output)
                for word in words:
                    self.assertIn(word, output)

    def test_unreadable_description(self):
        root, targets_file = self.tree('#include "Mid.h"\n', {}, {}, {}, {})
        for name, text in [("unknown line", "nonsense\n"), ("sources before target", "sources\tapp\tApp.cpp\n")]:
            with self.subTest(name):
                write(root, "build/include-check/targets.txt", text)
                status, output = self.run_main(root, targets_file)
                self.assertEqual(status, 2, output)
                self.assertIn("line 1", output)


if __name__ == "__main__":
    sys.exit(unittest.main())
