#!/usr/bin/python3
"""Writes edge_attenuation.txt: the attenuation the analog prototypes of the
prototype design program reach at their passband and stopband edges.

Where the values come from: the designs and orders of
tests/iir_realize/data/designs.txt; the selectivity k from the prewarped
edges (tan(pi f / fs), bandpass centred on the passband edges, bandstop on
the stopband edges, the narrower transition band governing); the prototypes
from scipy.signal (buttap, cheb1ap, cheb2ap) evaluated with freqs_zpk.
Butterworth is rescaled so that Amax falls at 1 rad/s; Chebyshev 1 has its
ripple band up to 1, Chebyshev 2 its stopband from 1 (passband edge k).

Run with Debian's python3-scipy:  /usr/bin/python3 make_edge_attenuation.py
"""
import math
import os

import numpy as np
from scipy import signal

HERE = os.path.dirname(os.path.abspath(__file__))
DESIGNS = os.path.join(HERE, "..", "..", "iir_realize", "data", "designs.txt")


def selectivity(band, fs, e):
    t = [math.tan(math.pi * f / fs) for f in e]
    if band == 1:
        return t[0] / t[1]
    if band == 2:
        return t[0] / t[1]
    if band == 3:  # FA1 FP1 FP2 FA2
        a1, p1, p2, a2 = t
        b = p2 - p1
        return max(b / (p1 * p2 / a1 - a1), b / (a2 - p1 * p2 / a2))
    p1, a1, a2, p2 = t  # FP1 FA1 FA2 FP2
    b = a2 - a1
    return max(b / (a1 * a2 / p1 - p1), b / (p2 - a1 * a2 / p2))


def attenuation(z, p, k, w):
    _, h = signal.freqs_zpk(z, p, k, worN=[w])
    return -20 * math.log10(abs(h[0]))


def main():
    out = ["# Provenance: make_edge_attenuation.py with scipy " + __import__("scipy").__version__ +
           " (buttap, cheb1ap, cheb2ap, freqs_zpk) on the designs of tests/iir_realize/data/designs.txt.",
           "# name approximation digital_order pass_edge stop_edge pass_dB stop_dB"]
    for line in open(DESIGNS):
        if line.startswith("#") or not line.strip():
            continue
        f = line.split()
        name, band, fs = f[0], int(f[1]), float(f[2])
        edges = [float(x) for x in f[3:7]][: 2 if int(f[1]) <= 2 else 4]
        amax, amin = float(f[7]), float(f[8])
        orders = [int(x) for x in f[9:13]]
        k = selectivity(band, fs, edges)
        for approx in (1, 2, 3):
            order = orders[approx - 1]
            if order == 0:
                continue
            n = order // 2 if band >= 3 else order
            if approx == 1:
                z, p, g = signal.buttap(n)
                ep = math.sqrt(10 ** (amax / 10) - 1)
                scale = ep ** (1.0 / n)  # |H|^2 = 1 / (1 + (scale w)^2n)
                wp, ws = 1.0, 1.0 / k
                ap, as_ = attenuation(z, p, g, scale * wp), attenuation(z, p, g, scale * ws)
            elif approx == 2:
                z, p, g = signal.cheb1ap(n, amax)
                wp, ws = 1.0, 1.0 / k
                ap, as_ = attenuation(z, p, g, wp), attenuation(z, p, g, ws)
            else:
                z, p, g = signal.cheb2ap(n, amin)
                wp, ws = k, 1.0
                ap, as_ = attenuation(z, p, g, wp), attenuation(z, p, g, ws)
            out.append("%s %d %d %.12g %.12g %.9f %.9f" % (name, approx, order, wp, ws, ap, as_))
    with open(os.path.join(HERE, "edge_attenuation.txt"), "w") as fh:
        fh.write("\n".join(out) + "\n")


if __name__ == "__main__":
    main()
