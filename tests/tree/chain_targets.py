#!/usr/bin/python3
"""Checks the programs a chain can name against the programs the build makes.

Usage: chain_targets.py <source root> <program built> ...

Every program name lives in suite/codes.h. A program the code names (ChainTo,
the shell's menu tables, any other use of a program constant) must be built by
velkor_add_program or be listed in kProgramsNotInSuite; a listed program must
not be built; and no file but suite/codes.h spells a program name as a string.
Exits 1 naming each file and line at fault.
"""
import os
import re
import sys

CODE_DIRS_SKIPPED = {"tests", "bench", ".git"}


def program_constants(codes):
    """{constant: NAME} of the block of program names, and the not-in-suite list."""
    start = codes.index("// Programs a chain can name.")
    end = codes.index("inline constexpr const char* kProgramsNotInSuite[]")
    consts = dict(re.findall(r'inline constexpr const char\* (k\w+) = "([^"]+)";', codes[start:end]))
    body = codes[end:codes.index("};", end)]
    listed = re.findall(r"\b(k\w+),", body.split("{", 1)[1])
    return consts, listed


def code_files(root):
    for top in sorted(os.listdir(root)):
        path = os.path.join(root, top)
        if top in CODE_DIRS_SKIPPED or top.startswith("build") or not os.path.isdir(path):
            continue
        for folder, dirs, files in os.walk(path):
            dirs.sort()
            for f in sorted(files):
                if f.endswith((".h", ".cpp")):
                    yield os.path.join(folder, f)


def main():
    root, built = sys.argv[1], {p.upper() for p in sys.argv[2:]}
    codes_path = os.path.join(root, "suite", "codes.h")
    with open(codes_path, encoding="utf-8") as f:
        consts, listed = program_constants(f.read())
    names = {v.upper(): k for k, v in consts.items()}
    faults = []
    for k in listed:
        if k not in consts:
            faults.append(f"suite/codes.h: kProgramsNotInSuite lists {k}, which is not a program constant")
    outside = {consts[k].upper() for k in listed if k in consts}
    for name in sorted(outside & built):
        faults.append(f"suite/codes.h: {name} is built but listed in kProgramsNotInSuite")

    use = re.compile(r"\b(" + "|".join(map(re.escape, consts)) + r")\b")
    literal = re.compile(r'"([^"\\]*)"')
    for path in code_files(root):
        rel = os.path.relpath(path, root)
        if rel == os.path.join("suite", "codes.h"):
            continue
        with open(path, encoding="utf-8", errors="replace") as f:
            for n, line in enumerate(f, 1):
                for text in literal.findall(line):
                    if text.upper() in names:
                        faults.append(f"{rel}:{n}: program name \"{text}\" spelt out; use {names[text.upper()]} of suite/codes.h")
                for k in use.findall(line):
                    target = consts[k].upper()
                    if target not in built and target not in outside:
                        faults.append(f"{rel}:{n}: {k} names {target}, which no program builds and "
                                      "kProgramsNotInSuite does not list")
    for fault in faults:
        print(fault)
    if faults:
        return 1
    print(f"{len(built)} programs built, {len(outside)} named programs outside the build: all chain targets accounted for")
    return 0


if __name__ == "__main__":
    sys.exit(main())
