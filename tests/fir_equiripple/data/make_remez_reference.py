#!/usr/bin/python3
# Writes remez_reference.txt: reference equiripple designs computed with
# scipy.signal.remez from Debian's python3-scipy (grid density 16, the same
# band weights, up to 100 iterations). Run with /usr/bin/python3 from this
# folder; the test reads the band tables from the file too.
import numpy as np
import scipy
import scipy.signal as ss

# name, length, band edges (fractions of fs), desired value per band, weight per band
DESIGNS = [
    ("lowpass-odd-3", 3, [0, 0.1, 0.3, 0.5], [1, 0], [1, 1]),
    ("lowpass-even-4", 4, [0, 0.1, 0.3, 0.5], [1, 0], [1, 1]),
    ("lowpass-odd-5", 5, [0, 0.1, 0.3, 0.5], [1, 0], [1, 1]),
    ("lowpass-notfull-even-6", 6, [0, 0.1, 0.3, 0.45], [1, 0], [1, 1]),
    ("lowpass-odd-11", 11, [0, 0.1, 0.2, 0.5], [1, 0], [1, 1]),
    ("lowpass-even-24", 24, [0, 0.15, 0.22, 0.5], [1, 0], [1, 10]),
    ("lowpass-odd-31", 31, [0, 0.2, 0.25, 0.5], [1, 0], [1, 1]),
    ("highpass-odd-33", 33, [0, 0.2, 0.28, 0.5], [0, 1], [10, 1]),
    ("bandpass-odd-45", 45, [0, 0.1, 0.15, 0.3, 0.35, 0.5], [0, 1, 0], [1, 1, 1]),
    ("bandpass-even-50", 50, [0, 0.1, 0.16, 0.3, 0.36, 0.5], [0, 1, 0], [2, 1, 2]),
    ("bandstop-odd-61", 61, [0, 0.15, 0.2, 0.3, 0.35, 0.5], [1, 0, 1], [1, 5, 1]),
    ("multiband-odd-81", 81, [0, 0.05, 0.1, 0.15, 0.2, 0.25, 0.3, 0.35, 0.4, 0.5],
     [0, 1, 0, 1, 0], [3, 1, 3, 1, 3]),
    ("lowpass-notfull-40", 40, [0.02, 0.15, 0.2, 0.45], [1, 0], [1, 1]),
    ("lowpass-even-128", 128, [0, 0.1, 0.12, 0.5], [1, 0], [1, 1]),
    ("bandpass-odd-301", 301, [0, 0.2, 0.21, 0.3, 0.31, 0.5], [0, 1, 0], [1, 1, 1]),
    ("lowpass-odd-511", 511, [0, 0.2, 0.21, 0.5], [1, 0], [1, 1]),
    ("lowpass-odd-1001", 1001, [0, 0.1, 0.105, 0.5], [1, 0], [1, 1]),
    ("lowpass-even-2000", 2000, [0, 0.1, 0.1015, 0.5], [1, 0], [1, 1]),
]

with open("remez_reference.txt", "w") as out:
    out.write("# Reference designs from scipy.signal.remez %s (Debian python3-scipy),\n" % scipy.__version__)
    out.write("# written by make_remez_reference.py: grid density 16, maxiter 100, fs 1.\n")
    for name, n, bands, desired, weights in DESIGNS:
        h = ss.remez(n, bands, desired, weight=weights, fs=1.0, maxiter=100, grid_density=16)
        out.write("design %s %d %d\n" % (name, n, len(desired)))
        out.write("bands %s\n" % " ".join(repr(float(b)) for b in bands))
        out.write("desired %s\n" % " ".join(repr(float(d)) for d in desired))
        out.write("weights %s\n" % " ".join(repr(float(w)) for w in weights))
        out.write("taps %s\n" % " ".join(repr(float(t)) for t in h))
