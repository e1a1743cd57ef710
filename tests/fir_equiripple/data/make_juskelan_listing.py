#!/usr/bin/python3
# Writes the fixtures of the 31-tap listing of the equiripple results
# program: juskelan_listing_31.block, the block it starts on (a lowpass of
# 8000 Hz, 1000/1500 Hz, 0.5/60 dB and length 31 as the exchange program
# hands it on, with the first-half taps and the deviation of
# scipy.signal.remez's design of the same band table and weights, grid
# density 16, in 32 bits, and the zero-order-hold flag set), and what the
# program lists for it once stored as C:\EQR0031A.FDF, with the date
# 06-15-1992 and the time 10:30:00:
# - juskelan_listing_31.golden: the bytes sent to the printer;
# - juskelan_listing_31_screens.golden: the report, the coefficient page and
#   the sums as the screen shows them (25 rows each, trailing blanks dropped).
# The band figures, the scale and the scaled taps are recomputed here in the
# program's precisions (32-bit steps through numpy.float32 and the C
# library's logf), every number formatted by the numeric-mask rules (digits
# from the 7-digit number text, rounded half up). Run with /usr/bin/python3
# from this folder.
import ctypes
import math  # noqa: F401 (the masks taken from the Kaiser script use it)
import os
from decimal import ROUND_HALF_UP, Decimal  # noqa: F401 (likewise)

import numpy as np
import scipy
import scipy.signal as ss

f32 = np.float32
libm = ctypes.CDLL("libm.so.6")
libm.logf.restype = ctypes.c_float
libm.logf.argtypes = [ctypes.c_float]


def logf(v):
    return f32(libm.logf(float(v)))


def log10f(v):
    return f32(logf(v) / logf(f32(10)))


# ---- number texts and masks ----
# The Kaiser listing's script holds the suite's number texts and numeric
# masks (number_text, print_form, masked, using, at, integer); they are taken
# from there, so that both listings' goldens follow one reading of the rules.
KAISER_SCRIPT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "fir_kaiser", "data",
                             "make_lumbraze_listing.py")
with open(KAISER_SCRIPT) as f:
    source = f.read()
exec(source[source.index("# ---- number texts and masks ----"):source.index("# ---- the listing ----")])


# ---- the design and its figures ----
FS, FP, FA, AMAX, AMIN, N = f32(8000), f32(1000), f32(1500), f32(0.5), f32(60), 31
M = N // 2 + 1
EDGES = [f32(0), f32(FP / FS), f32(FA / FS), f32(0.5)]
r = f32(10) ** f32(-AMAX / f32(20))
dp = f32(f32(1 - r) / f32(1 + r))
ds = f32(f32(1 + dp) * f32(10) ** f32(-AMIN / f32(20)))
WEIGHTS = [f32(1), f32(dp / ds)]
h64 = ss.remez(N, [float(e) for e in EDGES], [1, 0], weight=[float(w) for w in WEIGHTS], fs=1.0,
               maxiter=100, grid_density=16)
HALF = [f32(v) for v in h64[:M]]  # h(1) .. h(M), h(1) the outermost tap

# The deviation: the largest weighted error on the exchange's dense grid.
delf = 0.5 / (16 * M)
worst = 0.0
for b, want in enumerate([1, 0]):
    band = [float(EDGES[2 * b])]
    while band[-1] + delf <= float(EDGES[2 * b + 1]):
        band.append(band[-1] + delf)
    band[-1] = float(EDGES[2 * b + 1])
    a = np.abs(np.exp(-2j * np.pi * np.outer(band, np.arange(N))) @ h64)
    worst = max(worst, float(np.max(np.abs(a - want)) * float(WEIGHTS[b])))
DEVIATION = worst

devs = [f32(DEVIATION / float(w)) for w in WEIGHTS]
s = f32(1 + devs[0])
loss = [f32(f32(-20) * f32(logf(f32(abs(f32(1 - devs[0])) / s)) / logf(f32(10)))),
        f32(f32(-20) * f32(logf(f32(devs[1] / s)) / logf(f32(10))))]
c = f32(f32(1) / f32(f32(1) + devs[0]))
taps = [f32(v * c) for v in HALF]

dc, wc = f32(0), f32(0)
for v in taps:
    dc = f32(dc + v)
    wc = f32(wc + f32(abs(v)))
dc = f32(f32(f32(2) * dc) - taps[-1])
wc = f32(f32(f32(2) * wc) - f32(abs(taps[-1])))


def engineering_text(v):
    """The number-to-text routine through the engineering mask."""
    t = masked(v).rstrip()
    if t.endswith("0") and "." in t and "E" not in t:
        t = t.rstrip("0").rstrip(".")
    return t.strip()


# ---- the report and the listing ----
def report(screen):
    lines = []
    title = "EQUIRIPPLE FIR LOWPASS FILTER OF LENGTH" + number_text(N)
    lines.append(at(" " * int(round((78 - len(title)) / 2)) + title, 69, "06-15-1992"))
    name = "C:\\EQR0031A.FDF"
    lines.append(at(" " * int(round((75 - len(name)) / 2)) + "FILE " + name, 69, "10:30:00"))
    lines.append("")
    lines.append(at("", 26, "Sampling frequency  (Hz) " + engineering_text(FS)))
    lines.append("")
    lines.append(at("", 30, "End of passband (Hz) " + number_text(FP)))
    lines.append(at("", 24, "Beginning of stopband (Hz) " + number_text(FA)))
    lines.append(at("", 17, "Maximum passband attenuation (specified) (dB) " + number_text(AMAX)))
    lines.append(at("", 17, "Minimum stopband attenuation (specified) (dB) " + number_text(AMIN)))
    lines.append("")
    lines.append(at(at(at("", 12, "LOW"), 32, "HIGH"), 42, "REJECTION"))
    hd = ""
    for col, word in ((3, "BAND"), (12, "EDGE"), (22, "TYPE"), (32, "EDGE"), (42, "OR RIPPLE"),
                      (55, "DEVIATION"), (68, "WEIGHT")):
        hd = at(hd, col, word)
    lines.append(hd)
    lines.append("")
    for b, kind in ((1, "PASS"), (2, "STOP")):
        lo, hi = f32(EDGES[2 * b - 2] * FS), f32(EDGES[2 * b - 1] * FS)
        row = "   " + integer(b, 2) + "  " + masked(lo) + "  " + kind + "  " + masked(hi) + "  "
        row += using("###.##", loss[b - 1]) + " dB" if kind == "STOP" else " " + using("##.##", loss[b - 1]) + " dB"
        row += "   " + using("##.##^^^^", devs[b - 1]) + "   " + using("##.###^^^^", WEIGHTS[b - 1])
        lines.append(row)
    lines.append("")
    lines.append(at("", 21, "Zero-order-hold distortion compensated"))
    return lines


def pair(k):
    return "H(" + integer(k, 4) + ") = " + masked(taps[k - 1]) + " = H(" + integer(N - k + 1, 4) + ")"


ROWS = M // 2 + M % 2
table = []
for i in range(1, ROWS + 1):
    row = "    " + pair(i)
    if ROWS + i <= M:
        row += "      " + pair(ROWS + i)
    table.append(row)
sums = [at("", 18, "Filter response to d-c =" + print_form(dc)),
        at("", 5, "Filter response to worst case input =" + print_form(wc))]

printer = report(False) + [at("", 17, "Coefficient wordlength: Floating Point"), "",
                           at("", 30, "FILTER COEFFICIENTS"), ""] + table + ["", ""] + sums + [""]

WAIT = " strike a key when ready"
HELP = " " * 19 + "Coefficients are floating point values."


def page(rows):
    """25 rows from {row: text}, trailing blanks dropped."""
    return [rows.get(r, "").rstrip() for r in range(1, 26)]


screen_report = page({**{i + 1: t for i, t in enumerate(report(True))}, 24: WAIT})
heading = {1: at("", 30, "FILTER COEFFICIENTS"), 25: HELP}
screen_table = page({**heading, **{7 + i: t for i, t in enumerate(table)}, 8 + len(table): WAIT})
screen_sums = page({**heading, **{7 + i: t for i, t in enumerate(table)},
                    9 + len(table): sums[0], 10 + len(table): sums[1], 12 + len(table): WAIT})

with open("juskelan_listing_31.block", "w") as out:
    out.write("DesignTypeCode = \"EQR\"\nDataPath = \"C:\\\"\nPrinterType = \"EPSON\"\nZohCompensated = -1\n")
    out.write("SamplingFrequency = 8000\nFP = 1000\nFA = 1500\nAmax = .5\nAmin = 60\n")
    out.write("FirLength = %d\nBandTypeName = \"LOWPASS\"\nBandCount = 2\n" % N)
    out.write("BandEdges = [0 %s 0 0 0 0 0 0 0 0 0 0]\n" % " ".join(repr(float(e)) for e in EDGES))
    out.write("BandDesired = [0 1 0 0 0 0 0 0]\n")
    out.write("BandWeights = [0 %s 0 0 0 0 0]\n" % " ".join(repr(float(w)) for w in WEIGHTS))
    out.write("Deviation = %r\nMeasuredError = %r\n" % (DEVIATION, DEVIATION))
    out.write("ExchangeOutcomeCode = 1\nExchangeIterations = 5\n")
    out.write("HalfImpulseResponse = (1 To %d) [%s]\n" % (M, " ".join(repr(float(v)) for v in HALF)))

with open("juskelan_listing_31.golden", "wb") as out:
    out.write(b"# Printer bytes from make_juskelan_listing.py (scipy %s); the bytes follow this line.\n"
              % scipy.__version__.encode())
    # The printer test of the not-ready dialog: a blank and a backspace.
    out.write(b" \b")
    for line in printer:
        out.write(line.encode("latin-1") + b"\r\n")

with open("juskelan_listing_31_screens.golden", "w") as out:
    out.write("# Screens from make_juskelan_listing.py (scipy %s): 25 rows after each heading line.\n"
              % scipy.__version__)
    for name, rows in (("report", screen_report), ("coefficients", screen_table), ("sums", screen_sums)):
        out.write("--- %s\n" % name)
        for row in rows:
            out.write(row + "\n")
