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

from tree_files import code_files, report


def program_constants(codes):
    """{constant: NAME} of the block of program names, and the not-in-suite list."""
    start = codes.index("// Programs a chain can name.")
    end = codes.index("inline constexpr const char* kProgramsNotInSuite[]")
    consts = dict(re.findall(r'inline constexpr const char\* (k\w+) = "([^"]+)";', codes[start:end]))
    body = codes[end:codes.index("};", end)]
    listed = re.findall(r"\b(k\w+),", body.split("{", 1)[1])
    return consts, listed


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
    for rel in code_files(root):
        if rel == "suite/codes.h":
            continue
        with open(os.path.join(root, rel), encoding="utf-8", errors="replace") as f:
            for n, line in enumerate(f, 1):
                for text in literal.findall(line):
                    if text.upper() in names:
                        faults.append(f"{rel}:{n}: program name \"{text}\" spelt out; use {names[text.upper()]} of suite/codes.h")
                for k in sorted(set(use.findall(line))):
                    target = consts[k].upper()
                    if target not in built and target not in outside:
                        faults.append(f"{rel}:{n}: {k} names {target}, which no program builds and "
                                      "kProgramsNotInSuite does not list")
    return report(faults, f"{len(built)} programs built, {len(outside)} named programs outside the build: "
                          "all chain targets accounted for")


if __name__ == "__main__":
    sys.exit(main())
