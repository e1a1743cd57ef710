#!/usr/bin/python3
# Writes kaiser_reference.txt: reference values for the Kaiser-window design,
# computed with Debian's python3-scipy and python3-numpy. The Bessel values
# come from scipy.special.i0; the taps from scipy.signal.firwin with a Kaiser
# window (scale=False), whose windowed sinc is the design's; the length and
# beta from the textbook Kaiser formulas in 64-bit arithmetic. Run with
# /usr/bin/python3 from this folder.
import math

import numpy as np
import scipy
import scipy.signal as ss
import scipy.special as sp

# Arguments as 32-bit values, since the design hands I0 a 32-bit argument.
I0_ARGS = [0.0, 0.5, 1.0, 2.11663, 4.53351, 5.65326, 10.0, 20.0, 41.0, 76.0]

# type, sampling frequency, edges in the order of the parameter form, As (dB)
# 1 lowpass (fp, fa), 2 highpass (fa, fp), 3 bandpass (fa1, fp1, fp2, fa2),
# 4 bandstop (fp1, fa1, fa2, fp2). Band-pass and band-stop transitions are equal.
DESIGNS = [
    ("lowpass-60", 1, 10000, [1000, 1500], 60),
    ("lowpass-80", 1, 8000, [1000, 1200], 80),
    ("lowpass-30", 1, 1, [0.1, 0.15], 30),
    ("lowpass-22", 1, 1, [0.2, 0.3], 22),
    ("lowpass-21", 1, 1, [0.2, 0.3], 21),
    ("highpass-60", 2, 10000, [1000, 1500], 60),
    ("highpass-40", 2, 48000, [10000, 11000], 40),
    ("bandpass-50", 3, 10000, [800, 1000, 2000, 2200], 50),
    ("bandpass-90", 3, 1000, [100, 120, 200, 220], 90),
    ("bandstop-70", 4, 10000, [1000, 1300, 2000, 2300], 70),
    ("bandstop-45", 4, 2, [0.2, 0.25, 0.5, 0.55], 45),
]


def beta_of(a):
    if a > 50:
        return 0.1102 * (a - 8.7)
    if a > 21:
        return 0.5842 * (a - 21) ** 0.4 + 0.07886 * (a - 21)
    return 0.0


def length_of(a, df):
    est = (a - 8) / (14.36 * df) + 1 if a > 21.24 else 0.922 / df + 1
    n = int(round(est))  # Python rounds halves to even
    if n % 2 == 0:
        n = n + 1 if est > n else n - 1
    return n


if __name__ == "__main__":
    with open("kaiser_reference.txt", "w") as out:
        out.write("# Reference values from scipy %s / numpy %s (Debian), written by\n" % (scipy.__version__, np.__version__))
        out.write("# make_kaiser_reference.py: scipy.special.i0 and scipy.signal.firwin (Kaiser window).\n")
        for x in I0_ARGS:
            x32 = float(np.float32(x))
            out.write("i0 %r %r\n" % (x32, float(sp.i0(x32))))
        for name, kind, fs, e, att in DESIGNS:
            a = att  # -20 log10(10^(-As/20))
            df = (e[1] - e[0]) / fs
            n = length_of(a, df)
            beta = beta_of(a)
            win = ("kaiser", beta)
            if kind == 1:
                h = ss.firwin(n, (e[0] + e[1]) / 2, window=win, pass_zero=True, scale=False, fs=fs)
            elif kind == 2:
                h = ss.firwin(n, (e[0] + e[1]) / 2, window=win, pass_zero=False, scale=False, fs=fs)
            else:
                cuts = [(e[0] + e[1]) / 2, (e[2] + e[3]) / 2]
                h = ss.firwin(n, cuts, window=win, pass_zero=(kind == 4), scale=False, fs=fs)
            half = h[: n // 2 + 1]
            out.write("design %s %d %r %s %r %d %r\n" % (name, kind, float(fs), " ".join(repr(float(v)) for v in e),
                                                       float(att), n, beta))
            out.write("taps %s\n" % " ".join(repr(float(v)) for v in half))
