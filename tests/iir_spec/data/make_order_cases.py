#!/usr/bin/python3
"""Writes order_cases.csv: expected order and length estimates for a table of
tolerance specifications.

Where the values come from: the closed-form order formulas (Butterworth,
Chebyshev, elliptic with the four-term nome series, the Herrmann-Rabiner-Chan
FIR length) evaluated here step by step with numpy float32 arithmetic; the
tangents of the prewarping and the elliptic complementary modulus and nome in
float64, as the estimator does; every logarithm, power and tangent is the
float64 library value rounded once to float32. As an independent cross-check,
the digital order functions of scipy.signal (buttord, cheb1ord, cheb2ord,
ellipord; analog=False) are stored where they are defined like ours: for
lowpass, highpass and bandpass, and only when their order agrees with the
float64 value of our formula (the elliptic series and scipy's exact elliptic
integrals can land on different sides of an integer; bandstop is not
comparable because scipy moves the passband edges to minimise the order,
while ours centres the transformation on the stopband edges). -1 = no scipy
value.

Run: /usr/bin/python3 make_order_cases.py > order_cases.csv
"""
import math
import sys

import numpy as np
from scipy import signal

f = np.float32
PI = 3.14159265358979
MAX_ORDER = {"LP": 99, "HP": 99, "BP": 98, "BS": 98}

# name, band, fs, edges in band order (LP: FP FA; HP: FA FP;
# BP: FA1 FP1 FP2 FA2; BS: FP1 FA1 FA2 FP2), Amax, Amin
CASES = [
    ("lp_8k_fir_example", "LP", 8000, [1000, 1500], 0.5, 60),
    ("lp_normalised", "LP", 1, [0.1, 0.15], 1, 40),
    ("lp_44k1_narrow_high", "LP", 44100, [3000, 3300], 0.1, 80),
    ("lp_48k_wide_low", "LP", 48000, [2000, 12000], 3, 20),
    ("lp_mhz_tight_ripple", "LP", 2.5e6, [100e3, 120e3], 0.01, 100),
    ("lp_ghz_narrow", "LP", 1e9, [10e6, 11e6], 0.5, 60),
    ("lp_low_band", "LP", 44100, [50, 70], 1, 50),
    ("lp_near_nyquist", "LP", 44100, [20000, 21000], 0.5, 40),
    ("lp_tiny_ripple_deep_stop", "LP", 8000, [1000, 2000], 0.001, 300),
    ("lp_large_ripple", "LP", 8000, [1000, 2000], 40, 45),
    ("lp_very_wide_transition", "LP", 48000, [100, 20000], 1, 40),
    ("hp_8k", "HP", 8000, [1000, 1500], 0.5, 60),
    ("hp_44k1_near_nyquist", "HP", 44100, [18000, 19000], 0.2, 70),
    ("hp_1k_wide_low", "HP", 1000, [50, 300], 2, 25),
    ("hp_96k_low_band", "HP", 96000, [100, 120], 0.05, 90),
    ("hp_ghz", "HP", 2e9, [300e6, 400e6], 1, 65),
    ("hp_very_wide_transition", "HP", 44100, [30, 15000], 0.5, 30),
    ("bp_8k", "BP", 8000, [500, 1000, 2000, 2500], 1, 40),
    ("bp_44k1_narrow", "BP", 44100, [900, 1000, 1100, 1220], 0.5, 60),
    ("bp_48k_wide_low", "BP", 48000, [1000, 4000, 16000, 20000], 3, 30),
    ("bp_mhz", "BP", 1e6, [98e3, 110e3, 130e3, 147e3], 0.1, 80),
    ("bp_normalised_equal_widths", "BP", 1, [0.2, 0.22, 0.28, 0.3], 0.5, 50),
    ("bp_low_band", "BP", 44100, [40, 50, 60, 75], 1, 50),
    ("bp_widths_within_tolerance", "BP", 8000, [999.9995, 1100, 1500, 1600], 0.5, 60),
    ("bp_limited", "BP", 48000, [999, 1000, 1100, 1101], 0.01, 120),
    ("bp_upper_band_limits", "BP", 8000, [3000, 3100, 3500, 3600], 0.5, 60),
    ("bs_8k", "BS", 8000, [500, 1000, 2000, 2500], 1, 40),
    ("bs_44k1_narrow", "BS", 44100, [950, 1000, 1100, 1160], 0.5, 60),
    ("bs_48k_wide_low", "BS", 48000, [1000, 4000, 16000, 20000], 3, 30),
    ("bs_mhz", "BS", 2e6, [200e3, 220e3, 240e3, 270e3], 0.1, 80),
    ("bs_normalised_deep", "BS", 1, [0.1, 0.15, 0.3, 0.4], 0.2, 300),
    ("bs_notch", "BS", 1000, [45, 49, 51, 55], 1, 40),
    ("bs_limited", "BS", 48000, [999, 1000, 1100, 1101], 0.01, 120),
    ("bs_ghz", "BS", 3e9, [0.5e9, 0.6e9, 0.9e9, 1.0e9], 2, 50),
]


def log32(x):
    return f(math.log(float(x)))


def pow10_32(x):
    return f(math.pow(10.0, float(x)))


def sqrt32(x):
    return f(math.sqrt(float(x)))


def prewarp(edge, fs):
    return f(math.tan(PI * float(edge) / float(fs)))


def ripple(a):
    return sqrt32(pow10_32(a / f(10)) - f(1))


def arccosh32(x):
    return log32(x + sqrt32(x * x - f(1)))


def butterworth(k, amax, amin):
    return log32(ripple(amin) / ripple(amax)) / log32(f(1) / k)


def chebyshev(k, amax, amin):
    ratio = ripple(amin) / ripple(amax)
    if ratio < f(1):
        return f(0)
    return arccosh32(ratio) / arccosh32(f(1) / k)


def elliptic(k, amax, amin):
    kc = math.sqrt(1.0 - float(k) * float(k))
    root = math.sqrt(kc)
    q0 = 0.5 * (1.0 - root) / (1.0 + root)
    q04 = (q0 * q0) * (q0 * q0)
    q0f, q04f = f(q0), f(q04)
    q = q0f * (f(1) + q04f * (f(2) + q04f * (f(15) + f(150) * q04f)))
    d = (pow10_32(amin / f(10)) - f(1)) / (pow10_32(amax / f(10)) - f(1))
    return log32(f(16) * d) / log32(f(1) / q)


FORMULAS = {"BUTTR": butterworth, "CHEBY": chebyshev, "ELLIP": elliptic}


def selectivities(band, fs, e):
    t = [prewarp(x, fs) for x in e]
    if band == "LP":
        return [t[0] / t[1]], None
    if band == "HP":
        return [t[0] / t[1]], None
    if band == "BP":
        ta1, tp1, tp2, ta2 = t
        b = tp2 - tp1
        k1 = b / (tp1 * tp2 / ta1 - ta1)
        k2 = b / (ta2 - tp1 * tp2 / ta2)
        return [k1, k2], (ta1 / tp1, tp2 / ta2)
    tp1, ta1, ta2, tp2 = t
    b = ta2 - ta1
    k1 = b / (ta1 * ta2 / tp1 - tp1)
    k2 = b / (tp2 - ta1 * ta2 / tp2)
    return [k1, k2], (tp1 / ta1, ta2 / tp2)


def bounds(order, doubled):
    lo, hi = math.floor(order), math.ceil(order)
    if doubled:
        lo -= lo % 2
        hi += hi % 2
    return lo, hi


def estimate(code, band, fs, e, amax, amin):
    ks, _ = selectivities(band, fs, e)
    ns = [FORMULAS[code](k, amax, amin) for k in ks]
    order = ns[0]
    if len(ns) == 2:
        order = (ns[1] if ns[1] > ns[0] else ns[0]) * f(2)
    cap = f(MAX_ORDER[band])
    if order > cap:
        order = cap
    return order


def double_order(code, band, fs, e, amax, amin):
    """The same formula in float64 throughout, for the scipy comparison."""
    t = [math.tan(math.pi * x / fs) for x in e]
    if band in ("LP", "HP"):
        ks = [t[0] / t[1]]
    elif band == "BP":
        ta1, tp1, tp2, ta2 = t
        ks = [(tp2 - tp1) / (tp1 * tp2 / ta1 - ta1), (tp2 - tp1) / (ta2 - tp1 * tp2 / ta2)]
    else:
        tp1, ta1, ta2, tp2 = t
        ks = [(ta2 - ta1) / (ta1 * ta2 / tp1 - tp1), (ta2 - ta1) / (tp2 - ta1 * ta2 / tp2)]
    ep2, es2 = 10 ** (amax / 10) - 1, 10 ** (amin / 10) - 1
    ns = []
    for k in ks:
        if code == "BUTTR":
            ns.append(math.log(es2 / ep2) / (2 * math.log(1 / k)))
        elif code == "CHEBY":
            ns.append(math.acosh(math.sqrt(es2 / ep2)) / math.acosh(1 / k))
        else:
            r = math.sqrt(math.sqrt(1 - k * k))
            q0 = 0.5 * (1 - r) / (1 + r)
            q = q0 + 2 * q0**5 + 15 * q0**9 + 150 * q0**13
            ns.append(math.log(16 * es2 / ep2) / math.log(1 / q))
    return max(ns) * (2 if len(ns) == 2 else 1)


def scipy_order(code, band, fs, e, amax, amin):
    if band == "BS":
        return [-1, -1]
    if band == "LP":
        wp, ws = e[0], e[1]
    elif band == "HP":
        ws, wp = e[0], e[1]
    else:
        ws, wp = [e[0], e[3]], [e[1], e[2]]
    fns = {"BUTTR": [signal.buttord], "CHEBY": [signal.cheb1ord, signal.cheb2ord],
           "ELLIP": [signal.ellipord]}[code]
    doubled = 2 if band == "BP" else 1
    return [fn(wp, ws, amax, amin, analog=False, fs=fs)[0] * doubled for fn in fns]


def fir_length(band, fs, e, amax, amin):
    e = [f(x) for x in e]
    fs = f(fs)
    lower = upper = f(0)
    equal = 0
    if band == "LP":
        width = e[1] - e[0]
    elif band == "HP":
        width = e[1] - e[0]
    else:
        if band == "BP":
            lower, upper = e[1] - e[0], e[3] - e[2]
        else:
            lower, upper = e[1] - e[0], e[3] - e[2]
        width = upper if upper < lower else lower
        equal = -1 if abs(lower - upper) < f(0.001) else 0
    df = width / fs
    p = pow10_32(-amax / f(20))
    dp = (f(1) - p) / (f(1) + p)
    ds = (f(1) + dp) * pow10_32(-amin / f(20))
    ln10 = log32(f(10))
    l1 = log32(dp) / ln10
    l2 = log32(ds) / ln10
    a1, a2, a3, a4, a5, a6 = (f(0.005309), f(0.07114), f(-0.4761), f(-0.00266), f(-0.5941),
                              f(-0.4278))
    b1, b2 = f(11.01217), f(0.51244)
    d = (a1 * (l1 * l1) + a2 * l1 + a3) * l2 + (a4 * (l1 * l1) + a5 * l1 + a6)
    fc = b1 + b2 * (l1 - l2)
    length = d / df - fc * df + f(1)
    length = min(max(length, f(5)), f(9999))
    return length, equal, lower, upper


def g(x):
    return "%.9g" % float(x)


def main():
    header = ["name", "band", "fs", "e1", "e2", "e3", "e4", "amax", "amin"]
    for code in FORMULAS:
        header += [code + "_nom", code + "_min", code + "_max", code + "_scipy"]
    header += ["fir_nom", "fir_min", "fir_max", "fir_equal", "lower_ratio", "upper_ratio",
               "lower_width", "upper_width"]
    print("# Generated by make_order_cases.py; see its docstring for where the values come from.")
    print(",".join(header))
    for name, band, fs, edges, amax, amin in CASES:
        fs32, e32 = f(fs), [f(x) for x in edges]
        amax32, amin32 = f(amax), f(amin)
        row = [name, band, g(fs32)] + [g(x) for x in e32] + [""] * (4 - len(e32))
        row += [g(amax32), g(amin32)]
        doubled = band in ("BP", "BS")
        for code in FORMULAS:
            nom = estimate(code, band, fs32, e32, amax32, amin32)
            lo, hi = bounds(nom, doubled)
            frac = float(nom) - math.floor(float(nom))
            if min(frac, 1 - frac) < 1e-3 and nom < MAX_ORDER[band]:
                print(f"warning: {name} {code}: nominal {nom} lies at an integer", file=sys.stderr)
            ref = scipy_order(code, band, fs, edges, amax, amin)
            ours = math.ceil(double_order(code, band, fs, edges, amax, amin))
            if doubled:
                ours += ours % 2
            scipy_value = -1
            if ref[0] >= 0 and all(r == ref[0] for r in ref):
                if ref[0] == ours and hi == ours:
                    scipy_value = ref[0]
                else:
                    print(f"note: {name} {code}: scipy {ref}, ours {hi} (float64 {ours})",
                          file=sys.stderr)
            row += [g(nom), str(lo), str(hi), str(scipy_value)]
        length, equal, lw, uw = fir_length(band, fs32, e32, amax32, amin32)
        row += [g(length), str(math.floor(length)), str(math.ceil(length)), str(equal)]
        _, ratios = selectivities(band, fs32, e32)
        ratios = ratios or (f(0), f(0))
        row += [g(ratios[0]), g(ratios[1]), g(lw), g(uw)]
        print(",".join(row))


if __name__ == "__main__":
    main()
