#!/usr/bin/python3
"""Writes pole_zero_reference.txt: the poles and zeros of the walk designs'
sections as stored (24) and rounded to 6 bits.

Where the values come from: numpy.roots of z^2 + B z + C (poles) and
z^2 + D z + E (zeros) of each second-order section, in float64, after the
quantizer's rounding rule (make_quantized_texts.quantize); a complex pair is
given by the root in the upper half-plane as magnitude, angle in degrees and
angle in Hz, two real roots by their values (larger first); a first-order
section by -C and -E.
Run: /usr/bin/python3 make_pole_zero_reference.py > pole_zero_reference.txt
"""
import os
import sys

import numpy as np

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.dirname(HERE))
from make_quantized_texts import quantize  # noqa: E402


def read_design(name):
    lines = open(os.path.join(HERE, name)).read().splitlines()
    fs = float(lines[3].split(",")[1])
    order = int(lines[2].split(",")[1])
    sections = [[float(v) for v in line.split(",")[1:]] for line in lines[9:9 + order // 2 + order % 2]]
    return fs, order, sections


def describe(b, c, fs):
    roots = np.roots([1.0, b, c])
    if abs(roots[0].imag) > 0:
        r = roots[0] if roots[0].imag > 0 else roots[1]
        deg = np.degrees(np.angle(r))
        return "C %.9g %.9g %.9g" % (abs(r), deg, fs * deg / 360.0)
    hi, lo = sorted(roots.real, reverse=True)
    return "R %.9g %.9g" % (hi, lo)


print("# numpy.roots of the walk designs' sections, stored (24) and rounded to 6 bits:")
print("# file b section P|Z C mag deg hz, or R root1 root2; first-order: file b section F -C -E")
for name in ("BUTTR05A.FDF", "ELLIP08A.FDF", "BUTTR18A.FDF", "BUTTR04L.FDF"):
    fs, order, sections = read_design(name)
    for b in (24, 6):
        for i, (a, d, e, bb, c) in enumerate(sections, 1):
            q = (lambda v: float(v)) if b == 24 else (lambda v: float(quantize(np.float32(v), 2 ** b)))
            a, d, e, bb, c = (q(v) for v in (a, d, e, bb, c))
            if order % 2 and i == len(sections):
                print("%s %d %d F %.9g %.9g" % (name, b, i, -c, -e))
                continue
            print("%s %d %d P %s" % (name, b, i, describe(bb, c, fs)))
            print("%s %d %d Z %s" % (name, b, i, describe(d, e, fs)))
