#!/usr/bin/python3
"""Writes walk_reference.txt: the responses the time-response walks compare
their saved samples with, computed by scipy.signal.sosfilt (float64) from the
float32 coefficients of the filter data files in this folder.

Sections are A (1 + D z^-1 + E z^-2) / (1 + B z^-1 + C z^-2); the first-order
section of an odd order is A (1 + E z^-1) / (1 + C z^-1).
Run: /usr/bin/python3 make_walk_reference.py (writes into this folder)
"""
import os

import numpy as np
from scipy import signal

HERE = os.path.dirname(os.path.abspath(__file__))


def sections(path):
    lines = open(path).read().splitlines()
    order = int(lines[2].split(",")[1])
    start = next(i for i, l in enumerate(lines) if l[1:3] == "<C")
    sos = []
    count = order // 2 + order % 2
    for k in range(count):
        _, a, d, e, b, c = (np.float32(x) for x in lines[start + 1 + k].split(","))
        if k < order // 2:
            sos.append([a, a * d, a * e, 1, b, c])
        else:
            sos.append([a, a * e, 0, 1, c, 0])
    return np.array(sos, dtype=np.float64)


def main():
    out = ["# provenance: make_walk_reference.py, scipy.signal.sosfilt on the float32 coefficients"]
    sos = sections(os.path.join(HERE, "BUTTR05A.FDF"))
    n = 151
    impulse = np.zeros(n)
    impulse[0] = 1
    for name, x in (("BUTTR05A impulse", impulse), ("BUTTR05A step", np.ones(n))):
        y = signal.sosfilt(sos, x)
        out.append(name + " " + " ".join("%.9g" % v for v in y))
    with open(os.path.join(HERE, "walk_reference.txt"), "w") as f:
        f.write("\n".join(out) + "\n")


main()
