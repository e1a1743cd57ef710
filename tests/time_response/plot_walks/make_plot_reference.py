#!/usr/bin/python3
"""Writes plot_reference.txt: the curves the time-response plot walks compare
their pages with, computed with scipy.signal.lfilter (float64) from the
float32 coefficients of the filter data files in this folder.

Sections are A (1 + D z^-1 + E z^-2) / (1 + B z^-1 + C z^-2); the first-order
section of an odd order is A (1 + E z^-1) / (1 + C z^-1). Canonic sections
with the second form of A (A1 = 1, A2 = A): the state of section k is its
input through 1 / (1 + B z^-1 + C z^-2) (first order: 1 / (1 + C z^-1)).
Merged and canonic sections give the same outputs.

Lines: "<file> <input> out<k> v0 v1 ..." and "<file> <input> state<k> ...".
Run: /usr/bin/python3 make_plot_reference.py > plot_reference.txt
"""
import os
import sys

import numpy as np
from scipy import signal

HERE = os.path.dirname(os.path.abspath(__file__))
N = 300


def sections(path):
    lines = open(path).read().splitlines()
    order = int(lines[2].split(",")[1])
    fs = float(lines[3].split(",")[1])
    start = next(i for i, l in enumerate(lines) if l[1:3] == "<C")
    out = []
    for k in range(order // 2 + order % 2):
        _, a, d, e, b, c = (np.float32(x) for x in lines[start + 1 + k].split(","))
        if k < order // 2:
            out.append(([a, a * d, a * e], [1, b, c]))
        else:
            out.append(([a, a * e], [1, c]))
    return out, fs


def inputs(fs):
    n = np.arange(N)
    impulse = np.zeros(N)
    impulse[0] = 1
    # the sine input as the program forms it: level x sin(n x omega)
    omega = np.float32(500) / np.float32(fs) * 6.28318530718
    return {"impulse": impulse, "step": np.ones(N), "sine500": np.sin(n * float(omega))}


def main():
    out = ["# provenance: make_plot_reference.py, scipy.signal.lfilter on the float32 coefficients"]
    for name in ("BUTTR05A", "BUTTR04L"):
        secs, fs = sections(os.path.join(HERE, name + ".FDF"))
        for kind, x in inputs(fs).items():
            for k, (num, den) in enumerate(secs, start=1):
                state = signal.lfilter([1.0], np.array(den, dtype=np.float64), x)
                x = signal.lfilter(np.array(num, dtype=np.float64), np.array(den, dtype=np.float64), x)
                for label, v in (("out%d" % k, x), ("state%d" % k, state)):
                    out.append("%s %s %s %s" % (name, kind, label, " ".join("%.9g" % s for s in v)))
    sys.stdout.write("\n".join(out) + "\n")


main()
