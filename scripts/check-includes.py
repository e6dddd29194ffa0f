#!/usr/bin/env python3
"""Checks that every project header a file includes belongs to a target its own target links.

check-includes.py TARGETS --source-root DIR --build-root DIR [--layers FILE] [--pending FOLDER]...

TARGETS is the description CMake writes at generation time (cmake/IncludeCheck.cmake): each target's
source and binary folders, sources and direct link libraries. A file may include (#include "...") a
header of its own target or of a target in the transitive closure of its target's links; generated
headers in a target's binary folder count as that target's own. A header that no target lists is an
error too, wherever it is included and wherever it sits in a target's folder. Findings in files under a
--pending folder (relative to the source root) are printed but do not fail the check. A library under src/
named vq_… is named vq_ and its folder's path under src/ with "/" as "_" (src/look/ui is vq_look_ui), and
the targets Qt makes beside it carry that name too.

With --layers (scripts/layers.txt), a file under src/ may include headers of its own layer and the layers
below it only: an include of a higher layer's header is an error unless the layers file names that arrow
up (and that header, where it names headers) as a known one. So are a known arrow or header that no
longer occurs, a folder under src/ on no layer and a layer whose folder does not exist.

Exit status: 0 when nothing failed, 1 when something did, 2 for an unreadable description or layers file.
"""

import argparse
import os
import re
import sys
from collections import defaultdict

HEADER_SUFFIXES = (".h", ".hh", ".hpp", ".hxx")
SOURCE_SUFFIXES = HEADER_SUFFIXES + (".c", ".cc", ".cpp", ".cxx")
INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"')
TARGET_NAME = re.compile(r"\$<TARGET_NAME:([^>]+)>")
# What Qt adds to a QML module's name for the targets it makes beside it.
QT_MADE = re.compile(r"(plugin|plugin_init|_resources_\d+|_qmlcache)?")


class Target:
    def __init__(self, name, source_dir, binary_dir):
        self.name = name
        self.source_dir = source_dir
        self.binary_dir = binary_dir
        self.sources = []
        self.links = []


class DescriptionError(Exception):
    pass


def read_description(lines):
    """Targets by name and old names by new, from the lines of a description."""
    targets = {}
    aliases = {}
    for number, raw in enumerate(lines, 1):
        line = raw.rstrip("\n")
        if not line.strip():
            continue
        fields = line.split("\t")
        kind = fields[0]
        if kind == "target" and len(fields) == 4:
            targets[fields[1]] = Target(fields[1], os.path.normpath(fields[2]), os.path.normpath(fields[3]))
        elif kind in ("sources", "links") and len(fields) == 3:
            target = targets.get(fields[1])
            if target is None:
                raise DescriptionError(f"line {number}: {kind} of unknown target {fields[1]}")
            items = [item for item in fields[2].split("|") if item]
            if kind == "sources":
                target.sources = [os.path.normpath(os.path.join(target.source_dir, item)) for item in items]
            else:
                target.links = link_names(items)
        elif kind == "alias" and len(fields) == 3:
            aliases[fields[1]] = fields[2]
        else:
            raise DescriptionError(f"line {number}: cannot read {line!r}")
    return targets, aliases


class Layers:
    """The layers of src/, bottom first, and the known arrows up between them."""

    def __init__(self, path, folders, known):
        self.path = path
        self.folders = folders  # folder under src/ -> (layer number, line)
        self.known = known  # (lower folder, higher folder) -> (line, the header names it allows or None for any)

    def layer_of(self, relative):
        """The layer folder a folder under src/ stands on (its nearest named parent), or None."""
        parts = relative.split("/") if relative not in ("", ".") else []
        for end in range(len(parts), 0, -1):
            folder = "/".join(parts[:end])
            if folder in self.folders:
                return folder
        return None


def read_layers(path, lines):
    """Layers from the lines of a layers file: a folder under src/ a line, bottom first, then known arrows
    up as "<lower folder> -> <higher folder>: why" or "<lower> -> <higher> (A.h, B.h): why", which allows
    those headers only; "#" starts a comment."""
    folders = {}
    known = {}
    arrows = []
    for number, raw in enumerate(lines, 1):
        line = raw.split("#", 1)[0].strip()
        if not line:
            continue
        if "->" in line:
            pair, _, reason = line.partition(":")
            lower, _, higher = (part.strip() for part in pair.partition("->"))
            headers = None
            if higher.endswith(")") and "(" in higher:
                higher, _, listed = higher[:-1].partition("(")
                higher = higher.strip()
                headers = {name.strip() for name in listed.split(",") if name.strip()}
            if not lower or not higher or not reason.strip() or headers == set():
                raise DescriptionError(f"line {number}: a known arrow needs two layers and a reason: {line!r}")
            arrows.append((number, lower, higher, headers))
        elif " " in line or "\t" in line:
            raise DescriptionError(f"line {number}: one folder a line: {line!r}")
        elif arrows:
            raise DescriptionError(f"line {number}: layer {line!r} after the known arrows")
        elif line.strip("/") in folders:
            raise DescriptionError(f"line {number}: layer {line!r} named twice")
        else:
            folders[line.strip("/")] = (len(folders), number)
    for number, lower, higher, headers in arrows:
        for name in (lower, higher):
            if name not in folders:
                raise DescriptionError(f"line {number}: {name!r} is no layer")
        if folders[lower][0] >= folders[higher][0]:
            raise DescriptionError(f"line {number}: {lower} -> {higher} does not point up")
        known[(lower, higher)] = (number, headers)
    return Layers(path, folders, known)


def link_names(items):
    """The names of a link line: plain names, and targets named inside unevaluated expressions."""
    names = []
    for item in items:
        if item.startswith("::@"):
            continue  # CMake's marker for links added from another folder
        if "$<" in item:
            names.extend(TARGET_NAME.findall(item))
        else:
            names.append(item)
    return names


def closure(name, targets, aliases):
    """The project targets name links, directly or through other project targets."""
    seen = set()
    stack = [name]
    while stack:
        current = targets.get(stack.pop())
        if current is None:
            continue
        for link in current.links:
            link = aliases.get(link, link)
            if link in targets and link not in seen:
                seen.add(link)
                stack.append(link)
    seen.discard(name)
    return seen


def is_under(path, folder):
    return path == folder or path.startswith(folder.rstrip(os.sep) + os.sep)


def headers_in(folder):
    try:
        names = os.listdir(folder)
    except OSError:
        return []
    return [os.path.join(folder, n) for n in names if n.endswith(HEADER_SUFFIXES)]


def tree_headers(root):
    """The headers under root, less hidden folders, npm packages and build folders."""
    found = set()
    for folder, subfolders, files in os.walk(root):
        subfolders[:] = [d for d in subfolders if not d.startswith(".") and d != "node_modules"
                         and not os.path.isfile(os.path.join(folder, d, "CMakeCache.txt"))]
        found.update(os.path.join(folder, f) for f in files if f.endswith(HEADER_SUFFIXES))
    return found


class Finding:
    def __init__(self, path, line, text):
        self.path = path
        self.line = line
        self.text = text

    def key(self):
        return (self.path, self.line, self.text)


def check(targets, aliases, source_root, build_root, layers=None, arrows=None):
    """Every finding, sorted by file and line. With layers, arrows (a set) receives every pair of layers
    (lower, higher) an include points up along, known or not."""
    source_root = os.path.normpath(source_root)
    build_root = os.path.normpath(build_root)
    src = os.path.join(source_root, "src")
    if arrows is None:
        arrows = set()
    if layers is not None:
        layers_name = os.path.relpath(layers.path, source_root)
    used = set()  # (lower, higher, header name) along known arrows

    def in_tree(path):
        return is_under(path, source_root) and not is_under(path, build_root)

    owners = defaultdict(set)
    for target in targets.values():
        for source in target.sources:
            owners[source].add(target.name)
        for header in headers_in(target.binary_dir):
            owners[header].add(target.name)  # generated into the target's own folder

    # Every header of the tree can be found by an include; the ones in targets' folders must be listed.
    in_folders = set()
    for target in targets.values():
        if in_tree(target.source_dir):
            in_folders.update(headers_in(target.source_dir))
    known = set(owners) | in_folders | tree_headers(source_root)
    by_name = defaultdict(list)
    for path in known:
        by_name[os.path.basename(path)].append(path)

    def candidates(including_file, name):
        beside = os.path.normpath(os.path.join(os.path.dirname(including_file), name))
        if os.path.isfile(beside):
            return [beside] if (beside in known or in_tree(beside)) else []
        wanted = os.sep + os.path.normpath(name)
        return sorted(p for p in by_name.get(os.path.basename(name), []) if p.endswith(wanted))

    findings = {}

    def add(finding):
        findings.setdefault(finding.key(), finding)

    def folder_under_src(path):
        """The folder of a file under src/, relative to src/; a generated header stands in its target's."""
        if is_under(path, build_root):
            holders = sorted(owners.get(path, set()))
            if not holders:
                return None
            path = os.path.join(targets[holders[0]].source_dir, os.path.basename(path))
        if not is_under(path, src) or path == src:
            return None
        return os.path.relpath(os.path.dirname(path), src).replace(os.sep, "/")

    unplaced = set()

    def check_layer(source, number, name, headers):
        """An include of a header on a higher layer than the including file's is an arrow up."""
        folder = folder_under_src(source)
        if layers is None or folder is None:
            return
        own = layers.layer_of(folder)
        if own is None:
            unplaced.add(folder)
            return
        higher = []
        for header in headers:
            header_folder = folder_under_src(header)
            theirs = layers.layer_of(header_folder) if header_folder is not None else None
            if theirs is None or layers.folders[theirs][0] <= layers.folders[own][0]:
                return  # a header on this layer or below answers the include
            higher.append(theirs)
        header_name = os.path.basename(name)
        for theirs in sorted(set(higher)):
            arrows.add((own, theirs))
            _, allowed_headers = layers.known.get((own, theirs), (0, set()))
            if allowed_headers is None or header_name in allowed_headers:
                used.add((own, theirs, header_name))
            else:
                add(Finding(source, number, f'includes "{name}" of src/{theirs}, a layer above src/{own} '
                                            f"(the order in {layers_name})"))

    for target in targets.values():
        allowed = closure(target.name, targets, aliases) | {target.name}
        for source in target.sources:
            if not source.endswith(SOURCE_SUFFIXES) or not in_tree(source) or not os.path.isfile(source):
                continue
            with open(source, encoding="utf-8", errors="replace") as f:
                lines = f.readlines()
            for number, text in enumerate(lines, 1):
                match = INCLUDE.match(text)
                if not match:
                    continue
                name = match.group(1)
                found = candidates(source, name)
                if not found:
                    continue  # not a project header
                linked = [p for p in found if owners.get(p, set()) & allowed]
                check_layer(source, number, name, linked or found)
                if linked:
                    continue
                holders = sorted(set().union(*(owners.get(p, set()) for p in found)))
                if holders:
                    add(Finding(source, number,
                                f'includes "{name}" of {", ".join(holders)}, which {target.name} does not link'))
                else:
                    add(Finding(source, number, f'includes "{name}", a header in no target'))

    for path in sorted(in_folders):
        if not owners.get(path):
            add(Finding(path, 0, "header in no target"))

    for target in targets.values():
        if target.name.startswith("vq_") and is_under(target.source_dir, src) and target.source_dir != src:
            wanted = "vq_" + os.path.relpath(target.source_dir, src).replace(os.sep, "_")
            if not (target.name.startswith(wanted) and QT_MADE.fullmatch(target.name[len(wanted):])):
                add(Finding(os.path.join(target.source_dir, "CMakeLists.txt"), 0,
                            f"library {target.name} is not named after its folder ({wanted})"))

    if layers is not None:
        for folder in sorted(unplaced):
            add(Finding(os.path.join(src, folder), 0, f"folder on no layer of {layers_name}"))
        for folder, (_, line) in layers.folders.items():
            if not os.path.isdir(os.path.join(src, folder)):
                add(Finding(layers.path, line, f"layer src/{folder} is no folder"))
        for (lower, higher), (line, headers) in layers.known.items():
            if (lower, higher) not in arrows:
                add(Finding(layers.path, line, f"the known arrow {lower} -> {higher} no longer occurs: remove it"))
                continue
            for header in sorted(headers or ()):
                if (lower, higher, header) not in used:
                    add(Finding(layers.path, line,
                                f"the known arrow {lower} -> {higher} no longer includes {header}: remove it"))

    return sorted(findings.values(), key=lambda f: (f.path, f.line, f.text))


def main(argv):
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("targets")
    parser.add_argument("--source-root", required=True)
    parser.add_argument("--build-root", required=True)
    parser.add_argument("--layers", help="the layers of src/, bottom first, and the known arrows up")
    parser.add_argument("--pending", action="append", default=[],
                        help="a folder, relative to the source root, whose findings do not fail the check")
    args = parser.parse_args(argv)

    source_root = os.path.normpath(os.path.abspath(args.source_root))
    layers = None
    reading = args.targets
    try:
        with open(args.targets, encoding="utf-8") as f:
            targets, aliases = read_description(f)
        if args.layers:
            reading = args.layers
            with open(args.layers, encoding="utf-8") as f:
                layers = read_layers(os.path.abspath(args.layers), f)
    except DescriptionError as error:
        print(f"check-includes: {reading}: {error}", file=sys.stderr)
        return 2
    except OSError as error:
        print(f"check-includes: {error}", file=sys.stderr)
        return 2

    pending = [os.path.join(source_root, os.path.normpath(p)) for p in args.pending]
    failed = 0
    waiting = 0
    arrows = set()
    for finding in check(targets, aliases, source_root, os.path.abspath(args.build_root), layers, arrows):
        where = os.path.relpath(finding.path, source_root)
        if finding.line:
            where += f":{finding.line}"
        if any(is_under(finding.path, folder) for folder in pending):
            waiting += 1
            print(f"{where}: pending: {finding.text}")
        else:
            failed += 1
            print(f"{where}: {finding.text}")
    summary = f"check-includes: {len(targets)} targets, {failed} failing, {waiting} pending"
    if layers is not None:
        known = sorted(arrow for arrow in arrows if arrow in layers.known)
        summary += f"; {len(layers.folders)} layers, {len(arrows)} arrows up, {len(known)} of them known"
        for lower, higher in known:
            print(f"known arrow up: {lower} -> {higher}")
    print(summary)
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
