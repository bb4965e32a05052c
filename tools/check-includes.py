#!/usr/bin/env python3
"""Checks every #include "…" line against the declared library graph.

Usage: check-includes.py GRAPH SOURCE_ROOT
       check-includes.py --self-test

GRAPH (written by CMake into the build folder) has one line per library,
test binary or program: "NAME|DIR|DEP,DEP,...". A file belongs to the entry
whose folder is the longest prefix of its path. Its quoted includes, named
from the source root, may reach:
  - its own folder, and the folders of the entries it depends on, directly or
    through them (dependencies that are not entries, like GTest, are skipped);
  - from a test folder, another test folder whose entry depends only on
    libraries the including one may use (shared test helpers);
  - a header below an "internal/" folder only from within the same entry.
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


def closure(entries, name):
    seen, todo = set(), [name]
    while todo:
        n = todo.pop()
        if n in seen or n not in entries:
            continue
        seen.add(n)
        todo.extend(entries[n][1])
    return seen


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


def check(graph_path, root):
    entries = read_graph(graph_path)
    folders = [(folder, name) for name, (folder, _) in entries.items()]
    reach = {name: closure(entries, name) for name in entries}
    errors = []
    for path in source_files(root):
        name = owner(folders, path)
        if name is None:
            errors.append(f"{path}: in no declared library or test folder")
            continue
        allowed = reach[name]
        with open(os.path.join(root, path), errors="replace") as f:
            for number, line in enumerate(f, 1):
                m = INCLUDE.match(line)
                if not m:
                    continue
                target = m.group(1)
                where = f"{path}:{number}: \"{target}\""
                if not os.path.isfile(os.path.join(root, target)):
                    errors.append(f"{where} names no file below the source root")
                    continue
                to = owner(folders, target)
                if to is None:
                    errors.append(f"{where} is in no declared folder")
                elif "internal" in target.split("/")[:-1] and to != name:
                    errors.append(f"{where} is internal to {to}")
                elif to in allowed:
                    continue
                elif entries[name][0].startswith("tests/") and entries[to][0].startswith("tests/") \
                        and set(entries[to][1]) <= allowed:
                    continue
                else:
                    deps = ", ".join(entries[name][1]) or "nothing"
                    errors.append(f"{where} belongs to {to}, which {name} (depending on {deps}) may not use")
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
        "low/Upward.cpp": '#include "high/High.h"\n',
        "high/Peek.cpp": '#include "low/internal/Hidden.h"\n',
        "high/Missing.cpp": '#include "high/Gone.h"\n',
        "stray/Stray.cpp": "\n",
        "tests/low/Helper.h": "#pragma once\n",
        "tests/up/UpTest.cpp": '#include "tests/low/Helper.h"\n#include "up/Up.h"\n',
        "up/Up.h": "#pragma once\n",
    }
    graph = "low|low|\nhigh|high|low,GTest::gtest\nup|up|high\ntests_low|tests/low|low\ntests_up|tests/up|up\n"
    expected = {"low/Upward.cpp", "high/Peek.cpp", "high/Missing.cpp", "stray/Stray.cpp"}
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
