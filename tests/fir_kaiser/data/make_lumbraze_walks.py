#!/usr/bin/python3
# Writes lumbraze_walks.txt: the full taps of the designs the end-to-end walks
# of LUMBRAZE store, from Debian's python3-scipy: scipy.signal.firwin with
# the cut-offs at the middles of the transitions, window=('kaiser', beta) and
# scale=False. Length, beta and the edges a specified length sets come from
# the textbook Kaiser formulas in 64-bit arithmetic. Run with /usr/bin/python3
# from this folder.
import numpy as np
import scipy
import scipy.signal as ss

from make_kaiser_reference import beta_of, length_of

# name, type (1 low-pass, 2 high-pass, 3 band-pass, 4 band-stop), fs, mode,
# N (mode "S"), the entered edges in the order of the form, As (dB).
# In mode "S" only the edges the form asks for are given.
WALKS = [
    ("C-lowpass", 1, 10000, "C", 0, [1000, 1500], 60),
    ("C-highpass", 2, 10000, "C", 0, [1000, 1500], 60),
    ("C-bandpass", 3, 10000, "C", 0, [800, 1000, 2000, 2200], 50),
    ("C-bandstop", 4, 10000, "C", 0, [1000, 1300, 2000, 2300], 70),
    ("S-lowpass", 1, 10000, "S", 73, [1000], 60),
    ("S-highpass", 2, 8000, "S", 51, [2000], 40),
    ("S-bandpass", 3, 10000, "S", 101, [1000, 2000], 60),
    ("S-bandstop", 4, 10000, "S", 81, [1500, 2500], 50),
    ("C-bandpass-option3", 3, 10000, "C", 0, [750, 1000, 2000, 2250], 60),
]


def all_edges(kind, fs, mode, n, e, a):
    """The four or two edges in the form's order, the hidden ones set from N."""
    if mode == "C":
        return list(e)
    d = fs * ((a - 8) / (14.36 * (n - 1)) if a > 21.24 else 0.922 / (n - 1))
    if kind == 1:
        return [e[0], e[0] + d]
    if kind == 2:
        return [e[0], e[0] + d]
    if kind == 3:
        return [e[0] - d, e[0], e[1], e[1] + d]
    return [e[0] - d, e[0], e[1], e[1] + d]


with open("lumbraze_walks.txt", "w") as out:
    out.write("# Reference taps from scipy %s / numpy %s (Debian), written by\n" % (scipy.__version__, np.__version__))
    out.write("# make_lumbraze_walks.py: scipy.signal.firwin, Kaiser window, scale=False.\n")
    for name, kind, fs, mode, n, e, att in WALKS:
        edges = all_edges(kind, fs, mode, n, e, att)
        if mode == "C":
            width = edges[1] - edges[0]
            n = length_of(att, width / fs)
        beta = beta_of(att)
        win = ("kaiser", beta)
        if kind <= 2:
            h = ss.firwin(n, (edges[0] + edges[1]) / 2, window=win, pass_zero=(kind == 1), scale=False, fs=fs)
        else:
            cuts = [(edges[0] + edges[1]) / 2, (edges[2] + edges[3]) / 2]
            h = ss.firwin(n, cuts, window=win, pass_zero=(kind == 4), scale=False, fs=fs)
        out.write("walk %s %d %d %r\n" % (name, n, len(h), beta))
        out.write("taps %s\n" % " ".join(repr(float(v)) for v in h))
