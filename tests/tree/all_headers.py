#!/usr/bin/python3
"""Compiles one translation unit that includes every header of the tree.

Usage: all_headers.py <source root> <C++ compiler> [flags ...]

A header that cannot stand beside another (two definitions of one name, a
missing include) fails the compile, which names it. The list of headers is
taken from the tree each run, so a new header is covered without an edit.
"""
import os
import subprocess
import sys
import tempfile

from tree_files import code_files


def main():
    root, compiler, flags = sys.argv[1], sys.argv[2], sys.argv[3:]
    found = list(code_files(root, (".h",)))
    with tempfile.NamedTemporaryFile("w", suffix=".cpp", delete=False) as tu:
        tu.write("".join(f'#include "{h}"\n' for h in found))
        name = tu.name
    try:
        cmd = [compiler, "-std=c++20", "-fsyntax-only", "-Wall", "-Wextra", "-Werror", "-I", root, *flags, name]
        done = subprocess.run(cmd)
    finally:
        os.unlink(name)
    if done.returncode == 0:
        print(f"{len(found)} headers compile together")
    return done.returncode


if __name__ == "__main__":
    sys.exit(main())
