#!/usr/bin/env python3
"""Checks that every #include "..." of the source tree goes down the layer picture, and that the
folders inside one layer never include each other in a cycle.

Usage: check_layers.py [--root DIR] [--generated DIR]

  --root       the source tree (default: the repository holding this script). When DIR is the top
               of a git work tree, the files git tracks and the new ones it does not ignore are
               read; otherwise every file below DIR is.
  --generated  a build tree's gen/ folder: the generated sources are checked as well, each as part
               of the layer its path names (gen/protocol/... belongs to protocol).

Exits 0 when the tree is clean, 1 with one line per fault otherwise (file:line: what is wrong).

The picture: engine < engine/ui < core < {protocol, tables} < defs < net < ui < {world < battle,
platform} < features < launcher < app. Inside battle: core < effects < flow.

The features are read from the tree: features/CMakeLists.txt lists them in build order (the
KT_FEATURES list), and each feature's CMakeLists.txt declares the earlier features it uses (the
kt_feature_<name> targets in the DEPS of its kt_module). A feature includes only the features it
declares (not the ones those declare in turn: a feature says what it uses), and declares only
features that come before it in the list, never one it stays apart from (APART). A feature folder
missing from the list is a fault, so a new feature joins by its line in the list.

Test code (tests/ and testing/ folders, tools/peer, bench, fuzz) may also include the test code
of its own layer and those below (a feature's tests: its own and that of the features it
declares), and any test code may include the loopback peer. Of the rest, only app may include the
loopback peer (not its tests): the main job starts the embedded peer when no server is
configured. The files a layer holds directly are its base; its folders may use them and one
another, but never in a cycle (test code aside). In a feature the base is one of the nodes of that
rule: its folders are its subsystems, built on its own files, so the base includes no folder that
includes the base, however far round. Only the feature's set-up (Feature.cpp and the files named
...Setup.cpp), which composes every folder, stands above them all.
"""

import argparse
import os
import re
import subprocess
import sys

# Where the features' order and dependencies are written.
FEATURE_LIST = "features/CMakeLists.txt"
LIST_NAME = "KT_FEATURES"
FEATURE_TARGET = "kt_feature_"
# The keywords of kt_module that end its DEPS.
MODULE_KEYWORDS = {"DEPS", "SOURCES", "EXCLUDE"}
# Features that never use one another, though the build order would let the later one: what both
# need lies in a feature before them. (later feature, earlier feature): where the shared code is.
APART = {("guild_war", "league_war"): "the code both wars use lies in features/war"}

# The layers below the features, each with the layers right below it. A layer may include itself
# and everything it reaches downwards; nothing else (protocol and tables, or ui's row, never
# include sideways).
FIXED_BELOW = {
    "engine": [],
    "engine/ui": ["engine"],
    "core": ["engine/ui"],
    "protocol": ["core"],
    "tables": ["core"],
    "defs": ["protocol", "tables"],
    "net": ["defs"],
    "ui": ["net"],
    "world": ["ui"],
    "battle/core": ["world"],
    "battle/effects": ["battle/core"],
    "battle/flow": ["battle/effects"],
    "platform": ["ui"],
}
BELOW_FEATURES = ["battle/flow", "platform"]
# Beside app: the loopback peer, the benchmarks and the fuzz targets.
BESIDE_APP = ("tools/peer", "bench", "fuzz")


def cmake_words(text):
    """(line number, word) of each word of a CMake text, comments dropped and quotes taken off;
    parentheses are words of their own."""
    words = []
    for number, line in enumerate(text.splitlines(), 1):
        line = re.sub(r"#.*", "", line)
        for w in re.findall(r'"[^"]*"|[()]|[^\s()]+', line):
            words.append((number, w.strip('"')))
    return words


def call_arguments(words, command):
    """The arguments, as (line number, word) lists, of each call of a CMake command."""
    calls, i = [], 0
    while i < len(words):
        if words[i][1].lower() == command and i + 1 < len(words) and words[i + 1][1] == "(":
            j = i + 2
            while j < len(words) and words[j][1] != ")":
                j += 1
            calls.append(words[i + 2 : j])
            i = j
        i += 1
    return calls


def read_cmake(path):
    try:
        with open(path, encoding="utf-8", errors="replace") as fh:
            return cmake_words(fh.read())
    except OSError:
        return None


def feature_order(root):
    """The features in build order as features/CMakeLists.txt lists them; none without the file."""
    words = read_cmake(os.path.join(root, FEATURE_LIST))
    for args in call_arguments(words or [], "set"):
        if args and args[0][1] == LIST_NAME:
            return [w for _, w in args[1:]]
    return []


def declared_features(root, feature):
    """(line number, name) of each feature a feature's kt_module names in its DEPS."""
    declared = []
    for args in call_arguments(read_cmake(os.path.join(root, "features", feature, "CMakeLists.txt")) or [], "kt_module"):
        in_deps = False
        for number, word in args[1:]:
            if word in MODULE_KEYWORDS:
                in_deps = word == "DEPS"
            elif in_deps and word.startswith(FEATURE_TARGET):
                declared.append((number, word[len(FEATURE_TARGET) :]))
    return declared


class Picture:
    """The layers of one tree: the fixed ones and the features, in the order and with the
    dependencies the tree's CMake files give them."""

    def __init__(self, root):
        self.features = feature_order(root)
        self.faults = []
        # feature layer -> the feature layers it declares
        self.declares = {}
        position = {name: i for i, name in enumerate(self.features)}
        for name in self.features:
            shown = "features/%s/CMakeLists.txt" % name
            self.declares["features/" + name] = set()
            for number, dep in declared_features(root, name):
                if dep not in position:
                    fault = "a feature not in the build order"
                elif position[dep] >= position[name]:
                    fault = "which does not come before features/%s in the build order" % name
                elif (name, dep) in APART:
                    fault = "which features/%s stays apart from (%s)" % (name, APART[(name, dep)])
                else:
                    self.declares["features/" + name].add("features/" + dep)
                    continue
                self.faults.append("%s:%d: declares kt_feature_%s, %s" % (shown, number, dep, fault))

        below = dict(FIXED_BELOW)
        for layer, declared in self.declares.items():
            below[layer] = BELOW_FEATURES + sorted(declared)
        below["launcher"] = BELOW_FEATURES + sorted(self.declares)  # the composition root sees every feature
        below["app"] = ["launcher"]
        for beside_app in BESIDE_APP:
            below[beside_app] = ["launcher"]
        self.below = below

        # Reachable layers below each layer (itself excluded).
        self.reaches = {}
        for layer in below:
            seen, todo = set(), list(below[layer])
            while todo:
                lower = todo.pop()
                if lower not in seen:
                    seen.add(lower)
                    todo.extend(below[lower])
            self.reaches[layer] = seen

    def layer_of(self, path):
        """The layer a path (relative to the tree) belongs to, or None when it is in none."""
        best = None
        for layer in self.below:
            if path.startswith(layer + "/") and (best is None or len(layer) > len(best)):
                best = layer
        return best

    def feature_fault(self, layer, to):
        """Why a feature may not include another feature; None when it may."""
        if to in self.declares[layer]:
            return None
        name, other = layer[len("features/") :], to[len("features/") :]
        if (name, other) in APART:
            return "which %s stays apart from (%s)" % (layer, APART[(name, other)])
        if self.features.index(other) > self.features.index(name):
            return "which is above its layer (%s is below %s)" % (layer, to)
        return "which %s does not declare (no %s%s in the DEPS of %s/CMakeLists.txt)" % (
            layer,
            FEATURE_TARGET,
            other,
            layer,
        )


# Layers that are test code as a whole, beside the tests/ and testing/ folders of every layer.
TEST_LAYERS = {"tools/peer", "bench", "fuzz"}
# The loopback peer is the test double every end-to-end test talks to, whatever layer it tests.
TEST_DOUBLES = {"tools/peer"}
# Product layers that may include the loopback peer's own code: the app starts it embedded when no
# server is configured.
DOUBLE_USERS = {"app"}
# The checker's own fixtures hold faults on purpose.
SKIPPED = ("tools/layers/tests/fixtures/",)

SOURCE_SUFFIXES = (".h", ".hpp", ".cpp", ".cc", ".inc", ".ipp", ".h.in")
TOP_FOLDERS = {layer.split("/")[0] for layer in list(FIXED_BELOW) + ["features", "launcher", "app", *BESIDE_APP]}
INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"')


def in_test_folder(path, layer):
    parts = path[len(layer) + 1 :].split("/")[:-1]
    return "tests" in parts or "testing" in parts


def is_test_code(path, layer):
    return layer in TEST_LAYERS or in_test_folder(path, layer)


# The node a feature's own files make in the cycle rule, and the set-up files that stand above it.
BASE = ""
SETUP_NAME = "Feature.cpp"
SETUP_SUFFIX = "Setup.cpp"


def is_feature_setup(path):
    name = path.rsplit("/", 1)[-1]
    return name == SETUP_NAME or name.endswith(SETUP_SUFFIX)


def folder_of(path, layer):
    """The folder of a layer a file sits in: its first folder below the layer. None for the layer's
    own files, which are its base: any folder of the layer may use them, and they any folder."""
    rest = path[len(layer) + 1 :].split("/")
    return rest[0] if len(rest) > 1 else None


def unplaced(path):
    """Why a project path is in no layer, for the report."""
    parts = path.split("/")
    if parts[0] == "features":
        if len(parts) > 2:
            return "is in features/%s, a feature not in the build order" % parts[1]
        return "is directly in features/, outside every feature's folder"
    return "is in no layer of the picture"


def tree_files(root):
    """When root is the top of a git work tree, the files git tracks there and the new ones it does
    not ignore (so a file not yet added is checked too); otherwise every file below root."""
    try:
        top = subprocess.run(
            ["git", "-C", root, "rev-parse", "--show-toplevel"], capture_output=True, text=True, check=True
        ).stdout.strip()
        if os.path.realpath(top) == os.path.realpath(root):
            out = subprocess.run(
                ["git", "-C", root, "ls-files", "-z", "--cached", "--others", "--exclude-standard"],
                capture_output=True,
                check=True,
            ).stdout
            listed = sorted({p for p in out.decode("utf-8").split("\0") if p})
            return [p for p in listed if os.path.isfile(os.path.join(root, p))]
    except (OSError, subprocess.CalledProcessError):
        pass
    return walked_files(root)


def walked_files(root):
    found = []
    for base, dirs, names in os.walk(root):
        dirs[:] = sorted(d for d in dirs if not d.startswith(".") and d != "build")
        for n in sorted(names):
            found.append(os.path.relpath(os.path.join(base, n), root).replace(os.sep, "/"))
    return found


def read_includes(root, rel):
    """(line number, included path) of every quoted include in a file."""
    with open(os.path.join(root, rel), encoding="utf-8", errors="replace") as fh:
        for number, line in enumerate(fh, 1):
            m = INCLUDE.match(line)
            if m:
                yield number, m.group(1)


def resolve(rel, included, known):
    """The tree path an include names: rooted at the tree (or its gen/ folder), or beside the file
    that includes it. None for a header from outside the project."""
    if included.startswith("gen/"):
        included = included[len("gen/") :]
    if included.split("/")[0] in TOP_FOLDERS:
        return included
    beside = os.path.normpath(os.path.join(os.path.dirname(rel), included)).replace(os.sep, "/")
    return beside if beside in known else None


class Report:
    def __init__(self, picture):
        self.picture = picture
        self.faults = list(picture.faults)
        # layer -> {(from folder, to folder): [(file, line, included)]}
        self.folder_edges = {}

    def check_file(self, shown, rel, includes, known):
        layer = self.picture.layer_of(rel)
        if layer is None:
            self.faults.append("%s: %s" % (shown, unplaced(rel)))
            return
        testing = is_test_code(rel, layer)
        for number, included in includes:
            target = resolve(rel, included, known)
            if target is None:
                continue
            fault = self.check_include(layer, testing, target)
            if fault:
                self.faults.append("%s:%d: includes %s, %s" % (shown, number, included, fault))
            elif self.picture.layer_of(target) == layer and not testing:
                # Tests of a layer may use all of its folders, and a folder's tests the layer's
                # shared test support: only the product's own folders must not form a cycle.
                edge = (folder_of(rel, layer), folder_of(target, layer))
                if layer in self.picture.declares:
                    if edge[0] is None and is_feature_setup(rel):
                        continue
                    edge = tuple(BASE if f is None else f for f in edge)
                if None not in edge and edge[0] != edge[1]:
                    self.folder_edges.setdefault(layer, {}).setdefault(edge, []).append((shown, number, included))

    def check_include(self, layer, testing, target):
        picture = self.picture
        to = picture.layer_of(target)
        if to is None:
            return "which " + unplaced(target)
        if to in TEST_DOUBLES and layer in DOUBLE_USERS and not in_test_folder(target, to):
            return None
        target_is_test = is_test_code(target, to)
        if target_is_test and not testing:
            return "which is test code (only tests may include it)"
        if testing and to in TEST_DOUBLES:
            return None
        if to == layer:
            return None
        if layer in picture.declares and to in picture.declares:
            return picture.feature_fault(layer, to)
        if to in picture.reaches[layer]:
            return None
        if layer in picture.reaches[to]:
            return "which is above its layer (%s is below %s)" % (layer, to)
        return "which is beside its layer (%s does not include %s)" % (layer, to)

    def check_folder_cycles(self):
        for layer in sorted(self.folder_edges):
            edges = self.folder_edges[layer]
            for group in strongly_connected(edges):
                names = ", ".join(("%s/%s" % (layer, f)) if f != BASE else "%s (its own files)" % layer for f in group)
                lines = ["folders of %s include each other in a cycle: %s" % (layer, names)]
                for (a, b), sites in sorted(edges.items()):
                    if a in group and b in group:
                        for shown, number, included in sites:
                            lines.append("  %s:%d: includes %s" % (shown, number, included))
                self.faults.append("\n".join(lines))


def strongly_connected(edges):
    """The groups of two or more folders that reach each other (Tarjan), each sorted."""
    graph = {}
    for a, b in edges:
        graph.setdefault(a, set()).add(b)
        graph.setdefault(b, set())
    index, low, on_stack, stack, groups = {}, {}, set(), [], []

    def visit(v):
        index[v] = low[v] = len(index)
        stack.append(v)
        on_stack.add(v)
        for w in sorted(graph[v]):
            if w not in index:
                visit(w)
                low[v] = min(low[v], low[w])
            elif w in on_stack:
                low[v] = min(low[v], index[w])
        if low[v] == index[v]:
            group = []
            while True:
                w = stack.pop()
                on_stack.discard(w)
                group.append(w)
                if w == v:
                    break
            if len(group) > 1:
                groups.append(sorted(group))

    for v in sorted(graph):
        if v not in index:
            visit(v)
    return sorted(groups)


def is_source(rel):
    return rel.endswith(SOURCE_SUFFIXES) and not rel.startswith(SKIPPED)


def main(argv):
    here = os.path.dirname(os.path.abspath(__file__))
    parser = argparse.ArgumentParser(description="Checks the include layers of the source tree.")
    parser.add_argument("--root", default=os.path.normpath(os.path.join(here, "..", "..")))
    parser.add_argument("--generated", help="a build tree's gen/ folder, checked as well")
    args = parser.parse_args(argv)

    sources = [(args.root, rel, rel) for rel in tree_files(args.root) if is_source(rel)]
    if args.generated and os.path.isdir(args.generated):
        for rel in walked_files(args.generated):
            if is_source(rel):
                sources.append((args.generated, rel, "gen/" + rel))
    known = {rel for _, rel, _ in sources}

    report = Report(Picture(args.root))
    for base, rel, shown in sources:
        report.check_file(shown, rel, read_includes(base, rel), known)
    report.check_folder_cycles()

    if report.faults:
        print("include layer faults (the picture is described in tools/layers/check_layers.py):", file=sys.stderr)
        for fault in report.faults:
            print(fault, file=sys.stderr)
        return 1
    print("include layers: %d files clean" % len(sources))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
