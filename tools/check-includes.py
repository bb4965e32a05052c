#!/usr/bin/env python3
"""Checks every #include "…" line against the declared library graph.

Usage: check-includes.py GRAPH SOURCE_ROOT
       check-includes.py --self-test

GRAPH (written by CMake into the build folder) has one line per library,
test binary or program: "NAME|DIR|DEP,DEP,...". A file belongs to the entry
whose folder is the longest prefix of its path. Its quoted includes, named
from the source root, may reach:
  - its own folder and the folders of the entries it declares (dependencies
    that are not entries, like GTest, are skipped); what those declare in
    turn is not reachable: every entry names what it includes itself;
  - from a test folder, a header of another test folder (a shared test
    helper), whose own includes then count as the including entry's;
  - a header below an "internal/" folder only from within the same entry.
Every declared entry must be included by some file of the declaring one.
Every C++ file must belong to some entry, and every quoted include must name
a file that exists. Exits 1 and lists the violations when there are any.
"""
import os
import re
import sys
import tempfile

INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"')
SKIPPED_DIRS = {".git"}


def read_graph(path):
    entries = {}
    with open(path) as f:
        for line in f:
            line = line.strip()
            if not line:
                continue
            name, folder, deps = line.split("|")
            entries[name] = (folder.strip("/"), [d for d in deps.split(",") if d])
    return entries


def owner(folders, path):
    best = None
    for folder, name in folders:
        if path == folder or path.startswith(folder + "/"):
            if best is None or len(folder) > len(best[0]):
                best = (folder, name)
    return best[1] if best else None


def source_files(root):
    for dirpath, dirnames, filenames in os.walk(root):
        rel = os.path.relpath(dirpath, root)
        dirnames[:] = sorted(d for d in dirnames
                             if d not in SKIPPED_DIRS and not (rel == "." and d.startswith("build")))
        for f in sorted(filenames):
            if f.endswith((".h", ".hpp", ".cpp")):
                yield os.path.normpath(os.path.join(rel, f))


def quoted_includes(root, path):
    with open(os.path.join(root, path), errors="replace") as f:
        for number, line in enumerate(f, 1):
            m = INCLUDE.match(line)
            if m:
                yield number, m.group(1)


def is_test(entries, name):
    return entries[name][0].startswith("tests/")


class Checker:
    def __init__(self, entries, root):
        self.entries = entries
        self.root = root
        self.folders = [(folder, name) for name, (folder, _) in entries.items()]
        self.errors = []
        self.used = {name: set() for name in entries}
        self.helpers_seen = set()

    def check_file(self, path, name, via=None):
        """Checks one file's includes as if written in entry `name`; `via` is the
        shared test helper's includer, whose entry answers for the helper."""
        declared = set(self.entries[name][1])
        for number, target in quoted_includes(self.root, path):
            where = f"{path}:{number}: \"{target}\""
            if via is not None:
                where = f"{via}: through {where}"
            if not os.path.isfile(os.path.join(self.root, target)):
                if via is None:
                    self.errors.append(f"{where} names no file below the source root")
                continue
            to = self.owner(target)
            if to is None:
                if via is None:
                    self.errors.append(f"{where} is in no declared folder")
            elif "internal" in target.split("/")[:-1] and to != name:
                self.errors.append(f"{where} is internal to {to}")
            elif to == name:
                continue
            elif to in declared:
                self.used[name].add(to)
            elif is_test(self.entries, name) and is_test(self.entries, to):
                if (path, target) not in self.helpers_seen:
                    self.helpers_seen.add((path, target))
                    self.check_file(target, name, via or path)
            else:
                deps = ", ".join(self.entries[name][1]) or "nothing"
                self.errors.append(f"{where} belongs to {to}, which {name} (declaring {deps}) does not declare")

    def owner(self, path):
        return owner(self.folders, path)

    def run(self):
        for path in source_files(self.root):
            name = self.owner(path)
            if name is None:
                self.errors.append(f"{path}: in no declared library or test folder")
                continue
            self.helpers_seen = set()
            self.check_file(path, name)
        for name, (folder, deps) in self.entries.items():
            for dep in deps:
                if dep in self.entries and dep not in self.used[name]:
                    self.errors.append(f"{folder}: {name} declares {dep}, which none of its files includes")
        return self.errors


def check(graph_path, root):
    errors = Checker(read_graph(graph_path), root).run()
    for e in errors:
        print(e)
    print(f"include check: {len(errors)} violation(s)")
    return 1 if errors else 0


def self_test():
    """A small tree with one file of each kind of violation, and clean ones."""
    files = {
        "low/Low.h": "#pragma once\n",
        "low/internal/Hidden.h": "#pragma once\n",
        "low/Low.cpp": '#include "low/Low.h"\n#include "low/internal/Hidden.h"\n',
        "high/High.cpp": '#include "low/Low.h"\n#include "high/High.h"\n',
        "high/High.h": "#pragma once\n",
        "up/Up.cpp": '#include "high/High.h"\n',
        "up/Through.cpp": '#include "low/Low.h"\n',
        "low/Upward.cpp": '#include "high/High.h"\n',
        "high/Peek.cpp": '#include "low/internal/Hidden.h"\n',
        "high/Missing.cpp": '#include "high/Gone.h"\n',
        "stray/Stray.cpp": "\n",
        "spare/Spare.cpp": "\n",
        "tests/low/Helper.h": '#pragma once\n#include "low/Low.h"\n',
        "tests/up/UpTest.cpp": '#include "tests/low/Helper.h"\n#include "up/Up.h"\n',
        "tests/hi/HiTest.cpp": '#include "tests/low/Helper.h"\n#include "high/High.h"\n',
        "up/Up.h": "#pragma once\n",
    }
    graph = ("low|low|\nhigh|high|low,GTest::gtest\nup|up|high\nspare|spare|low\n"
             "tests_low|tests/low|low\ntests_up|tests/up|up,low\ntests_hi|tests/hi|high\n")
    expected = {"low/Upward.cpp", "up/Through.cpp", "high/Peek.cpp", "high/Missing.cpp", "stray/Stray.cpp",
                "spare", "tests/hi/HiTest.cpp"}
    with tempfile.TemporaryDirectory() as root:
        for rel, text in files.items():
            os.makedirs(os.path.join(root, os.path.dirname(rel)), exist_ok=True)
            with open(os.path.join(root, rel), "w") as f:
                f.write(text)
        graph_path = os.path.join(root, "graph.txt")
        with open(graph_path, "w") as f:
            f.write(graph)
        import io
        import contextlib
        out = io.StringIO()
        with contextlib.redirect_stdout(out):
            status = check(graph_path, root)
        flagged = {line.split(":")[0] for line in out.getvalue().splitlines() if not line.startswith("include check")}
    if status != 1 or flagged != expected:
        print(out.getvalue())
        print(f"self-test failed: status {status}, flagged {sorted(flagged)}, expected {sorted(expected)}")
        return 1
    print("include check self-test: every planted violation found, nothing else")
    return 0


if __name__ == "__main__":
    if sys.argv[1:] == ["--self-test"]:
        sys.exit(self_test())
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    sys.exit(check(sys.argv[1], sys.argv[2]))
