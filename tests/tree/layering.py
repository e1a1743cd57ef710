#!/usr/bin/python3
"""Checks every quoted include of the tree against the layers.

Usage: layering.py <source root>

    platform <- suite <- kernels
    platform <- lib <- shell <- plot
    programs <subsystem>/<program>/ -> anything below, but no other program

A folder may include the prefixes its layer allows and nothing else; a
program folder (a folder two deep holding main.cpp, or any folder under
companions/) may include every layer but another program's folder. Tests,
benchmarks and tools are not checked. Exits 1 naming each file and line.
"""
import os
import re
import sys

KERNELS = ["iir_spec/", "iir_prototype/", "iir_realize/", "freq_response/", "quantize/",
           "time_response/", "spectrum/", "fir_kaiser/", "fir_equiripple/", "time_plot/"]
PLATFORM = ["platform/"]
SUITE = PLATFORM + ["suite/"]
LIB = PLATFORM + ["lib/"]
SHELL = SUITE + ["lib/", "shell/"]
# The scale dialog reads the frequency-response program's design and response records;
# the pole/zero displays find the roots with the realization's solver.
PLOT = SHELL + ["plot/", "freq_response/response_state.h", "iir_realize/solve_quadratic.h"]

ALLOWED = {"platform/": PLATFORM, "suite/": SUITE, "lib/": LIB, "shell/": SHELL, "plot/": PLOT}
ALLOWED.update({k: SUITE + KERNELS for k in KERNELS})
EVERY_LAYER = SHELL + ["plot/"] + KERNELS
from tree_files import SKIPPED, code_files, report

INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"')


def program_folders(root):
    found = set()
    for top in os.listdir(root):
        path = os.path.join(root, top)
        if not os.path.isdir(path) or top in SKIPPED or top.startswith("build"):
            continue
        for sub in os.listdir(path):
            if os.path.isdir(os.path.join(path, sub)) and (
                    top == "companions" or os.path.exists(os.path.join(path, sub, "main.cpp"))):
                found.add(f"{top}/{sub}/")
    return found


def check(rel, include, programs):
    """The reason the include is refused, or None."""
    if include.startswith("platform/internal/") and not rel.startswith("platform/"):
        return "platform/internal/ belongs to the platform alone"
    own = next((p for p in programs if rel.startswith(p)), None)
    if own is not None:
        other = next((p for p in programs if include.startswith(p) and p != own), None)
        if other is not None:
            return f"a program includes another program's folder {other}"
        if include.startswith(own) or any(include.startswith(p) for p in EVERY_LAYER):
            return None
        return "not a folder of the tree"
    layer = rel.split("/", 1)[0] + "/"
    allowed = ALLOWED.get(layer)
    if allowed is None:
        return f"{layer} is no layer the check knows"
    if any(include == p or include.startswith(p) for p in allowed if p.endswith("/")) or include in allowed:
        return None
    return f"{layer} may include only " + ", ".join(allowed)


def main():
    root = sys.argv[1]
    programs = program_folders(root)
    faults = []
    for rel in code_files(root):
        with open(os.path.join(root, rel), encoding="utf-8", errors="replace") as src:
            for n, line in enumerate(src, 1):
                m = INCLUDE.match(line)
                if m:
                    why = check(rel, m.group(1), programs)
                    if why:
                        faults.append(f'{rel}:{n}: #include "{m.group(1)}": {why}')
    return report(faults, f"every include keeps to its layer ({len(programs)} program folders)")

if __name__ == "__main__":
    sys.exit(main())
