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

UNCHECKED = {"platform", "tests", "bench", "tools"}
HEADERS = re.compile(r'^\s*#\s*include\s+<(dirent\.h|fcntl\.h|sys/stat\.h|unistd\.h|fstream|filesystem|stdio\.h)>')
CALLS = re.compile(r'\b(opendir|readdir|fopen|freopen|realpath|readlink|getenv|std::filesystem|'
                   r'[io]?fstream)\b|::(open|stat|lstat|access|unlink|mkdir|rename)\s*\(|VELKOR_DRIVE_')


def main():
    root = sys.argv[1]
    faults = []
    for top in sorted(os.listdir(root)):
        path = os.path.join(root, top)
        if not os.path.isdir(path) or top in UNCHECKED or top.startswith(("build", ".")):
            continue
        for folder, dirs, files in os.walk(path):
            dirs.sort()
            for f in sorted(files):
                if not f.endswith((".h", ".cpp")):
                    continue
                rel = os.path.relpath(os.path.join(folder, f), root).replace(os.sep, "/")
                with open(os.path.join(folder, f), encoding="utf-8", errors="replace") as src:
                    for n, line in enumerate(src, 1):
                        code = line.split("//", 1)[0]
                        m = HEADERS.match(code) or CALLS.search(code)
                        if m:
                            faults.append(f"{rel}:{n}: {m.group(0).strip()}: host file access above the platform")
    for fault in faults:
        print(fault)
    if faults:
        return 1
    print("only the platform touches the host's file system")
    return 0


if __name__ == "__main__":
    sys.exit(main())
