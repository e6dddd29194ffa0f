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
    ("libraries named after their folders, with the targets Qt makes beside a QML module",
     '#include "App.h"\n', {"src/mid/ui/View.h": "#pragma once\n"},
     {"vq_mid_ui": ("src/mid/ui", ["View.h"], []), "vq_mid_uiplugin": ("src/mid/ui", [], []),
      "vq_mid_uiplugin_init": ("src/mid/ui", [], []), "vq_mid_ui_resources_2": ("src/mid/ui", [], []),
      "vq_mid_ui_qmlcache": ("src/mid/ui", [], []), "vq_shared_pch": ("src", [], [])}, {}, {}, []),
    ("a library not named after its folder, and a second one in the same folder",
     '#include "App.h"\n', {"src/mid/ui/View.h": "#pragma once\n", "src/mid/ui/Panel.h": "#pragma once\n"},
     {"vq_mid_views": ("src/mid/ui", ["View.h"], []), "vq_mid_ui_panel": ("src/mid/ui", ["Panel.h"], [])}, {}, {},
     [("src/mid/ui/CMakeLists.txt", 0, ["vq_mid_ui_panel", "(vq_mid_ui)"]),
      ("src/mid/ui/CMakeLists.txt", 0, ["vq_mid_views", "not named after its folder (vq_mid_ui)"])]),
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


def made_up_tree(test, app_source, files, targets, generated, aliases):
    """A made-up project in a temporary folder, removed after the test; returns its root and the description's
    path."""
    root = tempfile.mkdtemp()
    test.addCleanup(shutil.rmtree, root)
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


class CheckIncludes(unittest.TestCase):
    def tree(self, app_source, files, targets, generated, aliases):
        return made_up_tree(self, app_source, files, targets, generated, aliases)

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


# The layers of the made-up tree, bottom first: base <- mid <- app <- other.
LAYERS = "# bottom first\nbase\nmid\napp\nother\n"
# base links mid: a link that points up, which only the layer order catches.
UP_LINK = {"base": ("src/base", ["Base.h", "Base.cpp"], ["mid"])}

# name, base's source, extra files, changed targets, generated files, known arrows, expected (file, line, words), arrows
LAYER_CASES = [
    ("down and level: a lower layer's header and one of the same layer's sub-folder",
     '#include "Base.h"\n', {"src/mid/part/Part.h": '#pragma once\n#include "Mid.h"\n#include "Base.h"\n'},
     {"mid": ("src/mid", ["Mid.h", "Mid.cpp", "part/Part.h"], ["base"])}, {}, "", [], set()),
    ("up: a header of a higher layer, though linked",
     '#include "Base.h"\n#include "Mid.h"\n', {}, UP_LINK, {}, "",
     [("src/base/Base.cpp", 2, ['"Mid.h"', "src/mid", "a layer above src/base", "scripts/layers.txt"])],
     {("base", "mid")}),
    ("up into a sub-folder that stands on its parent's layer",
     '#include "Part.h"\n', {"src/mid/part/Part.h": "#pragma once\n"},
     {"base": ("src/base", ["Base.h", "Base.cpp"], ["mid"]),
      "mid": ("src/mid", ["Mid.h", "Mid.cpp", "part/Part.h"], ["base"])},
     {}, "", [("src/base/Base.cpp", 1, ['"Part.h"', "src/mid,"])], {("base", "mid")}),
    ("up, listed as a known arrow",
     '#include "Mid.h"\n', {}, UP_LINK, {}, "base -> mid: the made-up reason\n", [], {("base", "mid")}),
    ("a known arrow that no longer occurs",
     '#include "Base.h"\n', {}, {}, {}, "base -> mid: the made-up reason\n",
     [("scripts/layers.txt", 6, ["base -> mid", "no longer occurs"])], set()),
    ("up, listed as a known arrow for that header",
     '#include "Mid.h"\n', {}, UP_LINK, {}, "base -> mid (Mid.h, Gone.h): the made-up reason\n",
     [("scripts/layers.txt", 6, ["base -> mid", "no longer includes Gone.h"])], {("base", "mid")}),
    ("up along a known arrow, to a header it does not name",
     '#include "Mid.h"\n#include "Extra.h"\n', {"src/mid/Extra.h": "#pragma once\n"},
     {"base": ("src/base", ["Base.h", "Base.cpp"], ["mid"]),
      "mid": ("src/mid", ["Mid.h", "Mid.cpp", "Extra.h"], ["base"])},
     {}, "base -> mid (Mid.h): the made-up reason\n", [("src/base/Base.cpp", 2, ['"Extra.h"', "a layer above"])],
     {("base", "mid")}),
    ("a header generated into a higher target's binary folder",
     '#include "Settings.h"\n', {}, UP_LINK, {"mid/Settings.h": "#pragma once\n"}, "",
     [("src/base/Base.cpp", 1, ['"Settings.h"', "src/mid"])], {("base", "mid")}),
    ("a folder on no layer",
     '#include "Base.h"\n', {"src/loose/Loose.cpp": '#include "Base.h"\n'},
     {"loose": ("src/loose", ["Loose.cpp"], ["base"])}, {}, "", [("src/loose", 0, ["on no layer"])], set()),
]


class CheckLayers(unittest.TestCase):
    def tree(self, base_source, files, targets, generated, known, layers=LAYERS):
        root, targets_file = made_up_tree(self, '#include "Mid.h"\n', files, targets, generated, {})
        write(root, "src/base/Base.cpp", base_source)
        write(root, "scripts/layers.txt", layers + known)
        return root, targets_file, os.path.join(root, "scripts", "layers.txt")

    def findings(self, root, targets_file, layers_file, arrows=None):
        """The check's findings as (file, line, text), file relative to the root."""
        with open(targets_file, encoding="utf-8") as f:
            described, old_names = check_includes.read_description(f)
        with open(layers_file, encoding="utf-8") as f:
            layers = check_includes.read_layers(layers_file, f)
        findings = check_includes.check(described, old_names, root, os.path.join(root, "build"), layers, arrows)
        return [(os.path.relpath(f.path, root), f.line, f.text) for f in findings]

    def test_findings(self):
        for name, base_source, files, targets, generated, known, expected, arrows in LAYER_CASES:
            with self.subTest(name):
                root, targets_file, layers_file = self.tree(base_source, files, targets, generated, known)
                got_arrows = set()
                got = self.findings(root, targets_file, layers_file, got_arrows)
                self.assertEqual([(path, line) for path, line, _ in got],
                                 [(path, line) for path, line, _ in expected], got)
                for (_, _, text), (_, _, words) in zip(got, expected):
                    for word in words:
                        self.assertIn(word, text)
                self.assertEqual(got_arrows, arrows)

    def test_named_sub_folder_below_its_parent(self):
        # mid/low is named below base, so base may include it; mid itself stays above base.
        files = {"src/mid/low/Low.h": "#pragma once\n"}
        targets = {"base": ("src/base", ["Base.h", "Base.cpp"], ["low", "mid"]), "low": ("src/mid/low", ["Low.h"], [])}
        layers = "mid/low\nbase\nmid\napp\nother\n"
        for source, expected in [('#include "Low.h"\n', []), ('#include "Mid.h"\n', [("src/base/Base.cpp", 1)])]:
            with self.subTest(source):
                root, targets_file, layers_file = self.tree(source, files, targets, {}, "", layers)
                got = self.findings(root, targets_file, layers_file)
                self.assertEqual([(path, line) for path, line, _ in got], expected)

    def test_a_name_in_two_layers(self):
        # The header the compiler finds is the linked target's: base links mid (up) and low (below) both have
        # a Shared.h; an unlinked one below does not hide the arrow, a linked one on base's own layer does.
        layers = "low\nbase\nmid\napp\nother\n"
        shared = {"src/mid/Shared.h": "#pragma once\n", "src/low/Shared.h": "#pragma once\n",
                  "src/base/Shared.h": "#pragma once\n"}
        mid = ("src/mid", ["Mid.h", "Mid.cpp", "Shared.h"], ["base"])
        low = ("src/low", ["Shared.h"], [])
        # name, base's own sources, base's links, expected findings
        table = [
            ("linked above, unlinked below", ["Base.h", "Base.cpp"], ["mid"], [("src/base/Base.cpp", 1)]),
            ("linked above, own on the same layer", ["Base.h", "Base.cpp", "Shared.h"], ["mid"], []),
            ("linked above and below", ["Base.h", "Base.cpp"], ["mid", "low"], []),
        ]
        for name, sources, links, expected in table:
            with self.subTest(name):
                files = dict(shared)
                if "Shared.h" not in sources:
                    files.pop("src/base/Shared.h")
                targets = {"base": ("src/base", sources, links), "mid": mid, "low": low}
                root, targets_file, layers_file = self.tree('#include "Shared.h"\n', files, targets, {}, "", layers)
                got = self.findings(root, targets_file, layers_file)
                self.assertEqual([(path, line) for path, line, _ in got], expected)

    def run_main(self, root, targets_file, layers_file):
        out = io.StringIO()
        arguments = [targets_file, "--source-root", root, "--build-root", os.path.join(root, "build"),
                     "--layers", layers_file]
        with contextlib.redirect_stdout(out), contextlib.redirect_stderr(out):
            status = check_includes.main(arguments)
        return status, out.getvalue()

    def test_exit_status(self):
        # name, base's source, known arrows, status, words in the output
        table = [
            ("clean", '#include "Base.h"\n', "", 0, ["0 failing", "4 layers, 0 arrows up"]),
            ("an arrow up", '#include "Mid.h"\n', "", 1, ["src/base/Base.cpp:1:", "1 failing", "1 arrows up, 0 of"]),
            ("a known arrow up", '#include "Mid.h"\n', "base -> mid: the made-up reason\n", 0,
             ["known arrow up: base -> mid", "0 failing", "1 arrows up, 1 of them known"]),
            ("a stale known arrow", '#include "Base.h"\n', "base -> mid: the made-up reason\n", 1,
             ["scripts/layers.txt:6:", "no longer occurs"]),
        ]
        for name, base_source, known, status, words in table:
            with self.subTest(name):
                root, targets_file, layers_file = self.tree(base_source, {}, UP_LINK, {}, known)
                got, output = self.run_main(root, targets_file, layers_file)
                self.assertEqual(got, status, output)
                for word in words:
                    self.assertIn(word, output)

    def test_a_layer_that_is_no_folder(self):
        root, targets_file, layers_file = self.tree('#include "Base.h"\n', {}, {}, {}, "", LAYERS + "gone\n")
        status, output = self.run_main(root, targets_file, layers_file)
        self.assertEqual(status, 1, output)
        self.assertIn("scripts/layers.txt:6: layer src/gone is no folder", output)

    def test_unreadable_layers(self):
        # name, the layers file, words in the output
        table = [
            ("an arrow pointing down", LAYERS + "mid -> base: reason\n", ["line 6", "does not point up"]),
            ("an arrow to no layer", LAYERS + "base -> nowhere: reason\n", ["line 6", "'nowhere' is no layer"]),
            ("an arrow without a reason", LAYERS + "base -> mid\n", ["line 6", "needs two layers and a reason"]),
            ("an arrow naming no header", LAYERS + "base -> mid (): reason\n", ["line 6", "needs two layers"]),
            ("a layer named twice", LAYERS + "mid\n", ["line 6", "named twice"]),
            ("a layer after the arrows", LAYERS + "base -> mid: reason\nlate\n", ["line 7", "after the known"]),
            ("two folders on a line", "base mid\n", ["line 1", "one folder a line"]),
        ]
        for name, text, words in table:
            with self.subTest(name):
                root, targets_file, layers_file = self.tree('#include "Base.h"\n', {}, {}, {}, "", text)
                status, output = self.run_main(root, targets_file, layers_file)
                self.assertEqual(status, 2, output)
                for word in words:
                    self.assertIn(word, output)


if __name__ == "__main__":
    sys.exit(unittest.main())
