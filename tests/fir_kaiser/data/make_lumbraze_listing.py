#!/usr/bin/python3
# Writes lumbraze_listing_lowpass.golden: the bytes LUMBRAZE sends to the
# printer when it lists the worked low-pass design (fs 10000 Hz, fp 1000 Hz,
# fa 1500 Hz, As 60 dB, N 73) stored as C:\KSR0073A.FDF, with the date
# 06-15-1992 and the time 10:30:00. The design is recomputed here from the
# formulas step by step in the program's precisions (32-bit steps through
# numpy.float32 and the C library's logf and powf, the sine and the Bessel
# series in 64 bits), and every number is formatted by the numeric-mask
# rules (digits from the 7-digit number text, rounded half up). Run with
# /usr/bin/python3 from this folder.
import ctypes
import math
from decimal import ROUND_HALF_UP, Decimal

import numpy as np

f32 = np.float32
libm = ctypes.CDLL("libm.so.6")
for name in ("logf", "powf"):
    getattr(libm, name).restype = ctypes.c_float
libm.logf.argtypes = [ctypes.c_float]
libm.powf.argtypes = [ctypes.c_float, ctypes.c_float]


def logf(v):
    return f32(libm.logf(float(v)))


def log10f(v):
    return f32(logf(v) / logf(f32(10)))


FS, FP, FA, AS = f32(10000), f32(1000), f32(1500), f32(60)

# Deviation, attenuations, beta, length.
delta = f32(libm.powf(10.0, float(f32(-AS / f32(20)))))
Ap = f32(f32(-10) * log10f(f32(f32(1) - delta) / f32(f32(1) + delta)))
A = f32(f32(-20) * log10f(delta))
beta = f32(f32(0.1102) * f32(A - f32(8.7)))
dF = f32(f32(FA - FP) / FS)
L = f32(f32(A - f32(8)) / f32(f32(14.36) * dF)) + f32(1)
N = int(round(float(L)))
if N % 2 == 0:
    N = N + 1 if L > N else N - 1
M = (N - 1) // 2


def i0(x):
    eps = float(f32(1e-6))
    s, term, k = 1.0, 1.0, 0.0
    while True:
        k += 2.0
        q = float(x) / k
        term *= q * q
        s += term
        if not term > eps * abs(s):
            return s


pi = 4.0 * math.atan(1.0)
c = (float(FP) + float(FA)) / float(FS)
h = [f32(0)] * (M + 1)
h[M] = f32(c)
for n in range(M):
    k = float(M - n)
    h[n] = f32(math.sin(k * pi * c) / (k * pi))
i0beta = i0(beta)
for n in range(M):
    q = f32(f32(n - M) / f32(M))
    x = f32(beta * f32(np.sqrt(f32(f32(1) - f32(q * q)))))
    h[n] = f32(h[n] * f32(i0(x) / i0beta))

# Band values: deviation delta, stop -20 log10(dev), pass the ripple.
dev = delta
stop_loss = f32(f32(-20) * log10f(dev))
pass_loss = f32(f32(f32(f32(20) * log10f(f32(f32(1) + dev))) - f32(f32(20) * log10f(f32(f32(1) - dev)))) / f32(2))

dc, worst = f32(0), f32(0)
for v in h:
    dc = f32(dc + v)
    worst = f32(worst + f32(abs(v)))
dc = f32(f32(f32(2) * dc) - h[M])
worst = f32(f32(f32(2) * worst) - f32(abs(h[M])))


# ---- number texts and masks ----
def digits7(v):
    """The value's decimal as its 7-significant-digit number text gives it."""
    return Decimal("%.7g" % float(v)) if v != 0 else Decimal(0)


def number_text(v):
    v = f32(v)
    if v == 0:
        return " 0"
    a = abs(float(v))
    sign = "-" if v < 0 else " "
    if a < 0.001 or a >= 1e7:
        m, e = ("%.6e" % a).split("e")
        m = m.rstrip("0").rstrip(".")
        return sign + m + "E" + ("-" if int(e) < 0 else "+") + "%02d" % abs(int(e))
    t = ("%.7g" % a)
    if "." in t:
        t = t.rstrip("0").rstrip(".")
    if t.startswith("0."):
        t = t[1:]
    return sign + t


def print_form(v):
    return number_text(v) + " "


def eng_mask(v):
    v = f32(v)
    e, k = 0, 1
    if v != 0:
        L = f32(logf(abs(v)) / logf(f32(10)))
        if L >= 0:
            e = int(math.trunc(float(L)))
            k = e % 3 + 1
        else:
            t = f32(math.trunc(abs(float(f32(L + f32(1e-7))))))
            if f32(t + L) == 0:
                e = int(float(L))
                k = 3 - abs(e + 1) % 3
            elif t >= 3:
                e = int(t)
                k = 3 - int(t) % 3
            else:
                e = -int(t) - 1
    fixed = {-3: "##.######## ", -2: "##.#######  ", -1: "##.######   ", 0: "##.#####    ",
             1: "###.####    ", 2: "####.###    "}
    if e in fixed:
        return fixed[e]
    return {1: "##.#####^^^^", 2: "###.####^^^^", 3: "####.###^^^^"}[k]


def fixed_field(v, p, d):
    """A field of p positions before the point and d after."""
    x = digits7(v).quantize(Decimal(1).scaleb(-d), rounding=ROUND_HALF_UP)
    neg = x < 0
    t = "%.*f" % (d, abs(x)) if d > 0 else "%d" % abs(x)
    whole, _, frac = t.partition(".")
    whole = whole.lstrip("0") or ("0" if p > 0 else "")
    s = ("-" if neg else "") + whole
    assert len(s) <= p, (v, p, d)
    return " " * (p - len(s)) + s + ("." + frac if d > 0 else "")


def exp_field(v, p, d):
    """A "^^^^" field: p - 1 digits before the point, d after, E and the exponent."""
    x = digits7(v)
    neg = x < 0
    x = abs(x)
    if x == 0:
        e = 0
    else:
        e = x.adjusted() - (p - 2)
    while True:
        m = (x.scaleb(-e)).quantize(Decimal(1).scaleb(-d), rounding=ROUND_HALF_UP)
        if x != 0 and m >= Decimal(10) ** (p - 1):
            e += 1
            continue
        break
    s = ("%.*f" % (d, m))
    whole, _, frac = s.partition(".")
    whole = ("-" if neg else "") + whole
    return " " * (p - len(whole)) + whole + "." + frac + "E" + ("-" if e < 0 else "+") + "%02d" % abs(e)


def using(mask, v):
    """One numeric field of the suite's masks, with its literal blanks."""
    body = mask.rstrip(" ")
    tail = mask[len(body):]
    exp = body.endswith("^^^^")
    if exp:
        body = body[:-4]
    p = body.index(".") if "." in body else len(body)
    d = len(body) - p - 1 if "." in body else 0
    return (exp_field(v, p, d) if exp else fixed_field(v, p, d)) + tail


def masked(v):
    return using(eng_mask(v), v)


def at(line, col, text):
    if len(line) + 1 > col:
        line += "\r\n"
        line += " " * (col - 1)
    else:
        line += " " * (col - 1 - len(line))
    return line + text


def integer(v, width):
    s = str(v)
    return " " * (width - len(s)) + s


# ---- the listing ----
lines = []
title = "KAISER WINDOW FIR LOWPASS FILTER OF LENGTH" + number_text(N)
lead = int(round((78 - len(title)) / 2))  # Python rounds halves to even
lines.append(at(" " * lead + title, 69, "06-15-1992"))
name = "C:\\KSR0073A.FDF"
lines.append(at(" " * int(round((75 - len(name)) / 2)) + "FILE " + name, 69, "10:30:00"))
lines.append("")
lines.append(at("", 26, "Sampling frequency  (Hz)" + masked(FS)))
lines.append("")
lines.append(at("", 17, "             End of passband (Hz)" + masked(FP)))
lines.append(at("", 17, "       Beginning of stopband (Hz)" + masked(FA)))
lines.append(at("", 17, "Maximum passband attenuation (dB)" + print_form(Ap)))
lines.append(at("", 17, "Minimum stopband attenuation (dB)" + print_form(AS)))
lines.append("")
lines.append(at(at(at("", 12, "LOW"), 32, "HIGH"), 42, "REJECTION"))
hd = ""
for col, word in ((3, "BAND"), (12, "EDGE"), (22, "TYPE"), (32, "EDGE"), (42, "OR RIPPLE"), (55, "DEVIATION"),
                  (68, "WEIGHT")):
    hd = at(hd, col, word)
lines.append(hd)
lines.append("")
bands = [(1, f32(0), "PASS", f32(f32(FP / FS) * FS), pass_loss), (2, f32(f32(FA / FS) * FS), "STOP", f32(f32(0.5) * FS), stop_loss)]
for b, lo, kind, hi, loss in bands:
    row = "   " + integer(b, 2) + "  " + masked(lo) + "  " + kind + "  " + masked(hi) + "  "
    row += using("###.##", loss) + " dB" if kind == "STOP" else "+\b_" + using("##.##", loss) + " dB"
    row += "   " + using("##.##^^^^", dev) + "   " + using("##.###^^^^", f32(1))
    lines.append(row)
lines.append(at("", 17, "Coefficient wordlength: Floating Point"))
lines.append("")
lines.append(at("", 30, "FILTER COEFFICIENTS"))
lines.append("")
half = M + 1
rows = (half + 1) // 2


def pair(k):
    v = h[k - 1]
    return "H(" + integer(k - 1, 4) + ") = " + masked(v) + " = H(" + integer(N - k, 4) + ")"


for i in range(1, rows + 1):
    row = "    " + pair(i)
    if rows + i <= half:
        row += "      " + pair(rows + i)
    lines.append(row)
lines.append("")
lines.append("")
lines.append(at("", 18, "Filter response to d-c =" + print_form(dc)))
lines.append(at("", 5, "Filter response to worst case input =" + print_form(worst)))
lines.append("")

with open("lumbraze_listing_lowpass.golden", "wb") as out:
    out.write(b"# Printer bytes from make_lumbraze_listing.py (numpy %s); the bytes follow this line.\n" % np.__version__.encode())
    # The printer test of the not-ready dialog: a blank and a backspace.
    out.write(b" \b")
    for line in lines:
        out.write(line.encode("latin-1") + b"\r\n")
