#!/usr/bin/python3
# Writes long_bandlimited_reference.txt: long equiripple designs whose bands
# leave out 0 or 0.5, designed with scipy.signal.remez from Debian's
# python3-scipy (grid density 16, the same weights, up to 100 iterations),
# and the largest weighted error of scipy's taps on a fine grid (64 points
# per design-grid step in every band, both edges included), once with the
# taps in 64 bits and once rounded to 32 bits. Run with /usr/bin/python3 from
# this folder.
import numpy as np
import scipy
import scipy.signal as ss

# name, length, band edges (fractions of fs), desired value per band, weight per band
DESIGNS = [
    ("lowpass-from-dc-gap-245", 245, [0.0348268002, 0.224985138, 0.237109274, 0.5], [1, 0],
     [4.20890331, 11.1325178]),
    ("bandpass-151", 151, [0.03, 0.1, 0.12, 0.3, 0.32, 0.5], [0, 1, 0], [1, 1, 1]),
    ("lowpass-300", 300, [0.0, 0.1, 0.11, 0.48], [1, 0], [1, 1]),
    ("lowpass-500", 500, [0.0, 0.25, 0.255, 0.49], [1, 0], [1, 10]),
    ("lowpass-600", 600, [0.0, 0.25, 0.255, 0.49], [1, 0], [1, 10]),
    ("lowpass-1000", 1000, [0.001, 0.1, 0.102, 0.5], [1, 0], [1, 1]),
]


def amplitude(h, f):
    # Zero-phase amplitude of symmetric taps at frequencies f.
    n = len(h)
    k = np.arange(n) - (n - 1) / 2.0
    return np.cos(2.0 * np.pi * np.outer(f, k)) @ h


def fine_error(h, bands, desired, weights):
    m = len(h) // 2 + (len(h) % 2)
    step = 0.5 / (16 * m) / 64
    worst = 0.0
    for b in range(len(desired)):
        lo, hi = bands[2 * b], bands[2 * b + 1]
        if len(h) % 2 == 0 and hi > 0.5 - 0.5 / (16 * m):
            hi = 0.5 - 0.5 / (16 * m)  # an even filter is 0 at 0.5 by construction
        f = np.append(np.arange(lo, hi, step), hi)
        worst = max(worst, np.max(np.abs(weights[b] * (amplitude(h, f) - desired[b]))))
    return worst


with open("long_bandlimited_reference.txt", "w") as out:
    out.write("# Long band-limited designs from scipy.signal.remez %s (Debian python3-scipy),\n" % scipy.__version__)
    out.write("# written by make_long_bandlimited_reference.py: grid density 16, maxiter 100, fs 1;\n")
    out.write("# error: the fine-grid weighted error of scipy's taps in 64 bits, then rounded to 32 bits.\n")
    for name, n, bands, desired, weights in DESIGNS:
        h = ss.remez(n, bands, desired, weight=weights, fs=1.0, maxiter=100, grid_density=16)
        e64 = fine_error(h, bands, desired, weights)
        e32 = fine_error(h.astype(np.float32).astype(np.float64), bands, desired, weights)
        out.write("design %s %d %d\n" % (name, n, len(desired)))
        out.write("bands %s\n" % " ".join(repr(float(b)) for b in bands))
        out.write("desired %s\n" % " ".join(repr(float(d)) for d in desired))
        out.write("weights %s\n" % " ".join(repr(float(w)) for w in weights))
        out.write("error %r %r\n" % (float(e64), float(e32)))
        out.write("largest %r\n" % float(np.max(np.abs(h))))
