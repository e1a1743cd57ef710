#!/usr/bin/python3
"""Checks that only the platform touches the host's file system.

Usage: host_calls.py <source root>

Above platform/ no file includes a host file-system header, calls the host's
file or directory functions, or reads the drive map's variables: programs
reach files through DOS names and the platform's calls, so every name is
kept inside the drives. Tests, benchmarks and tools are not checked. Exits 1
naming each file and line.
"""
import os
import re
import sys

from tree_files import code_files, report

HEADERS = re.compile(r'^\s*#\s*include\s+<(dirent\.h|fcntl\.h|sys/stat\.h|unistd\.h|fstream|filesystem|stdio\.h)>')
CALLS = re.compile(r'\b(opendir|readdir|fopen|freopen|realpath|readlink|getenv|std::filesystem|'
                   r'[io]?fstream)\b|::(open|stat|lstat|access|unlink|mkdir|rename)\s*\(|VELKOR_DRIVE_')


def main():
    root = sys.argv[1]
    faults = []
    for rel in code_files(root):
        if rel.startswith("platform/"):
            continue
        with open(os.path.join(root, rel), encoding="utf-8", errors="replace") as src:
            for n, line in enumerate(src, 1):
                code = line.split("//", 1)[0]
                m = HEADERS.match(code) or CALLS.search(code)
                if m:
                    faults.append(f"{rel}:{n}: {m.group(0).strip()}: host file access above the platform")
    return report(faults, "only the platform touches the host's file system")


if __name__ == "__main__":
    sys.exit(main())
