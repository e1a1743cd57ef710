#!/usr/bin/python3
"""Writes the filter data files the quantizer's end-to-end walks start from,
and quantized_designs.txt, the same coefficients rounded to 6, 8 and 12 bits.

Where the values come from: scipy.signal (ellip, butter, cheby1 as
second-order sections; firwin with a Kaiser window; remez) designs the
filters; the sections are written as A (1 + D z^-1 + E z^-2) /
(1 + B z^-1 + C z^-2), a first-order section last as A (1 + E z^-1) /
(1 + C z^-1) with D = B = 1. The rounding follows the quantizer's rule in
numpy float32: magnitudes rounded half up on the grid 1/2^b, kept below 1 or
below 2, exactly 1 and 2 kept.
Run: /usr/bin/python3 make_designs.py (writes into this folder)
"""
import os
import sys

import numpy as np
from scipy import signal

HERE = os.path.dirname(os.path.abspath(__file__))
sys.dont_write_bytecode = True  # leave no cache beside the scripts
sys.path.insert(0, os.path.dirname(HERE))
sys.path.insert(0, os.path.join(HERE, "..", "..", "..", "tools"))
import fdf_text  # noqa: E402
from make_quantized_texts import quantize  # noqa: E402  the one rounding rule of the references


def f32(x):
    return "%.9g" % np.float32(x)


def iir_sections(zpk):
    """Second-order sections from zeros, poles and gain: conjugate pairs (or
    pairs of real values) in the order of their pole angles, a lone real pole
    and zero last as the first-order section; the gain shared equally by the
    sections' A."""
    z, p, k = zpk
    def pairs(roots):
        upper = sorted([r for r in roots if r.imag > 1e-12], key=lambda r: np.angle(r))
        real = sorted([r.real for r in roots if abs(r.imag) <= 1e-12])
        out = [(-2 * r.real, abs(r) ** 2) for r in upper]
        while len(real) >= 2:
            a, b = real.pop(0), real.pop(0)
            out.append((-(a + b), a * b))
        return out, real
    zp, zr = pairs(z)
    pp, pr = pairs(p)
    n = len(pp) + len(pr)
    gain = abs(k) ** (1.0 / n)
    sections = []
    for i, (b, c) in enumerate(pp):
        d, e = zp[i]
        sections.append((gain if i else np.sign(k) * gain, d, e, b, c))
    if pr:
        sections.append((gain, 1.0, -zr[0], 1.0, -pr[0]))
    return sections


def write_iir(name, approx, band, order, fs, pb, sb, ripple, loss, sections):
    lines = fdf_text.iir_spec_lines(approx, band, order, fs, pb, sb, ripple, loss, f32)
    fdf_text.write_lines(os.path.join(HERE, name), lines + fdf_text.iir_section_lines(sections, f32))
    return [np.float32(v) for s in sections for v in s]


def write_fir(name, method, band, length, fs, bands, taps):
    run = " ".join(f32(t) for t in taps) + " 0 "
    fdf_text.write_lines(os.path.join(HERE, name), fdf_text.fir_lines(method, band, length, fs, bands, run, f32))
    return [np.float32(t) for t in taps]


designs = {}
fs = 8000.0
designs["ELLIP08A.FDF"] = write_iir(
    "ELLIP08A.FDF", " ELLIPTIC", "BANDPASS", 8, fs, (1000, 1500), (800, 1800), 0.5, 40,
    iir_sections(signal.ellip(4, 0.5, 40, [1000, 1500], "bandpass", fs=fs, output="zpk")))
designs["ELLIP16B.FDF"] = write_iir(
    "ELLIP16B.FDF", " ELLIPTIC", "BANDSTOP", 16, fs, (1000, 2500), (1200, 2200), 0.5, 60,
    iir_sections(signal.ellip(8, 0.5, 60, [1000, 2500], "bandstop", fs=fs, output="zpk")))
designs["BUTTR05A.FDF"] = write_iir(
    "BUTTR05A.FDF", "BUTTERWORTH", "LOWPASS", 5, 10000.0, (1000, 0), (2000, 0), 0.5, 40,
    iir_sections(signal.butter(5, 1000, "lowpass", fs=10000.0, output="zpk")))
designs["BUTTR24B.FDF"] = write_iir(
    "BUTTR24B.FDF", "BUTTERWORTH", "BANDPASS", 24, fs, (1000, 1400), (700, 1800), 3, 40,
    iir_sections(signal.butter(12, [1000, 1400], "bandpass", fs=fs, output="zpk")))
designs["BUTTR18A.FDF"] = write_iir(
    "BUTTR18A.FDF", "BUTTERWORTH", "LOWPASS", 18, fs, (1000, 0), (1300, 0), 3, 40,
    iir_sections(signal.butter(18, 1000, "lowpass", fs=fs, output="zpk")))
designs["BUTTR04L.FDF"] = write_iir(
    "BUTTR04L.FDF", "BUTTERWORTH", "LOWPASS", 4, fs, (100, 0), (400, 0), 3, 40,
    iir_sections(signal.butter(4, 100, "lowpass", fs=fs, output="zpk")))
designs["CHEBY04H.FDF"] = write_iir(
    "CHEBY04H.FDF", "CHEBYSHEV 1", "HIGHPASS", 4, fs, (3800, 0), (3500, 0), 1, 30,
    iir_sections(signal.cheby1(4, 1, 3800, "highpass", fs=fs, output="zpk")))

kaiser = signal.firwin(31, 1250, window=("kaiser", 4.0), fs=10000.0)
designs["KSR31A.FDF"] = write_fir(
    "KSR31A.FDF", "Kaiser Window Linear Phase", "LOWPASS", 31, 10000.0,
    [(0, "PASS", 0.1, 0.0868, 0.005, 1), (0.15, "STOP", 0.5, 46.0206, 0.005, 1)], kaiser[:16])

edges = [0, 0.05, 0.08, 0.12, 0.15, 0.2, 0.23, 0.27, 0.3, 0.35, 0.38, 0.42, 0.45, 0.5]
desired = [1, 0, 1, 0, 1, 0, 1]
eqr = signal.remez(41, edges, desired, fs=1.0)
bands = []
for k in range(7):
    kind = "PASS" if desired[k] else "STOP"
    bands.append((edges[2 * k], kind, edges[2 * k + 1], 1.0 if desired[k] else 20.0,
                  0.1 if desired[k] else 0.1, 1))
designs["EQR41M.FDF"] = write_fir(
    "EQR41M.FDF", "Equiripple Linear Phase", "MULTIBAND", 41, 48000.0, bands, eqr[:21])

with open(os.path.join(HERE, "quantized_designs.txt"), "w") as f:
    f.write("# Coefficients of the walk designs rounded to b bits (numpy float32, the\n")
    f.write("# quantizer's rule): file b then the values in file order (A D E B C per section)\n")
    for name, values in designs.items():
        for b in (6, 8, 12):
            f.write("%s %d %s\n" % (name, b, " ".join(f32(quantize(v, 2 ** b)) for v in values)))
