#!/usr/bin/python3
"""Writes the files the time-response walks start from and walk_reference.txt,
the responses they compare their saved samples with.

Files: Butterworth lowpass designs of orders 4 and 32 (scipy.signal.butter,
second-order sections with both zeros at -1 and unity gain at DC), a 21-tap
FIR lowpass (scipy.signal.firwin) and a 3-tap FIR whose middle tap is 1.2, a
design without a coefficient block, excitation files of 300 samples (largest
magnitude 3; one sample 0.9 at index 99) and of 20000 samples, an empty one and one without an excitation
block. BUTTR05A.FDF is kept as it is.

References:
- floating point: scipy.signal.sosfilt / lfilter in float64 on the float32
  coefficients of the files, for the inputs the program forms (the sine
  level * sin(n * omega) in 64 bits, rounded to float32);
- fixed point: the independent model of ../fixed_reference.py (numpy float32),
  set up as the program sets it up: coefficients rounded to c bits by the
  quantizer's rule (../../quantize/data/make_quantized_texts.py) when the walk
  reads them rounded, then split, placed, scaled and put on the grid. A fixed
  line holds the output integers (units of 1/S), a "flags" line the number of
  overflow flags set at each sample.

Sections are A (1 + D z^-1 + E z^-2) / (1 + B z^-1 + C z^-2); the first-order
section of an odd order is A (1 + E z^-1) / (1 + C z^-1).
Run: /usr/bin/python3 make_walk_reference.py (writes into this folder)
"""
import math
import os
import sys

import numpy as np
from scipy import signal

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.dirname(HERE))
sys.path.insert(0, os.path.join(os.path.dirname(os.path.dirname(HERE)), "quantize", "data"))
from fixed_reference import Fir, Iir, Machine  # noqa: E402  the fixed-point model
from make_quantized_texts import quantize  # noqa: E402  the coefficient rounding rule
sys.path.insert(0, os.path.join(os.path.dirname(os.path.dirname(HERE)), "tools"))
import fdf_text  # noqa: E402  the lines of the filter data files

F = np.float32


def f32(x):
    return "%.9g" % F(x)


def write(name, lines):
    fdf_text.write_lines(os.path.join(HERE, name), lines)


def iir_head(order, fs, pb, sb):
    return fdf_text.iir_spec_lines("BUTTERWORTH", "LOWPASS", order, fs, (pb, 0), (sb, 0), 0.5, 40, f32)


def butter_file(name, order, cutoff, fs):
    """Sections of a Butterworth lowpass, poles by rising modulus; unity DC gain each."""
    _, poles, _ = signal.butter(order, cutoff, output="zpk")
    secs = []
    for p in sorted([p for p in poles if p.imag > 1e-12], key=lambda p: abs(p)):
        B, C = -2 * p.real, abs(p) ** 2
        secs.append(((1 + B + C) / 4, 2.0, 1.0, B, C))
    lines = iir_head(order, fs, cutoff * fs / 2, cutoff * fs) + fdf_text.iir_section_lines(secs, f32)
    write(name, lines)


def fir_file(name, taps, fs):
    n = len(taps)
    run = " ".join(f32(t) for t in taps[:(n + 1) // 2]) + " 0 "
    bands = [(0, "PASS", 0.1, 0.0868, 0.005, 1), (0.15, "STOP", 0.5, 46.0206, 0.005, 1)]
    write(name, fdf_text.fir_lines("Kaiser Window Linear Phase", "LOWPASS", n, fs, bands, run, f32))


def excitation_file(name, label, samples):
    write(name, ['"<E>%s"' % label, "%d" % len(samples),
                 " ".join(f32(v) for v in samples) + " 0 "])


def read_design(name):
    """(kind, sections or full taps, order or length, fs) from a file of this folder."""
    lines = open(os.path.join(HERE, name)).read().splitlines()
    kind = lines[0][4:7]
    n = int(lines[2].split(",")[1])
    fs = float(F(lines[3].split(",")[1]))
    start = next(i for i, l in enumerate(lines) if l[1:3] == "<C")
    if kind == "FIR":
        half = [F(v) for v in lines[start + 1].split()[:(n + 1) // 2]]
        return kind, half + half[:n // 2][::-1], n, fs
    secs = [tuple(F(v) for v in lines[start + 1 + k].split(",")[1:]) for k in range(n // 2 + n % 2)]
    return kind, secs, n, fs


def read_excitation(name, factor):
    lines = open(os.path.join(HERE, name)).read().splitlines()
    count = min(int(lines[1]), 16384)
    return [F(F(v) * F(factor)) for v in lines[2].split()[:count]]


def inputs(kind, count, level, fs=0.0, freq=0.0):
    level = F(level)
    if kind == "impulse":
        return [level] + [F(0)] * (count - 1)
    if kind == "step":
        return [level] * count
    omega = float(F(freq)) / float(F(fs)) * 6.28318530718
    return [F(float(level) * math.sin(n * omega)) for n in range(count)]


def sos_of(secs, order):
    sos = []
    for k, (a, d, e, b, c) in enumerate(secs):
        a, d, e, b, c = (float(v) for v in (a, d, e, b, c))
        if k < order // 2:
            sos.append([a, a * d, a * e, 1, b, c])
        else:
            sos.append([a, a * e, 0, 1, c, 0])
    return np.array(sos, dtype=np.float64)


def float_response(design, x):
    kind, coefs, n, _ = read_design(design)
    x = np.array([float(v) for v in x])
    if kind == "FIR":
        return signal.lfilter(np.array([float(t) for t in coefs]), [1.0], x)
    return signal.sosfilt(sos_of(coefs, n), x)


def fixed_response(design, x, b, c, add, acc, mode, topo, aform, place, scaling):
    """c is the coefficient wordlength, 24 for coefficients read unrounded."""
    kind, coefs, n, _ = read_design(design)
    mach = Machine(b, add, acc, mode)
    grid_c = c if place == "LOWER" else b
    if kind == "FIR":
        taps = [quantize(t, 2.0 ** c) if c < 24 else t for t in coefs]
        model = Fir([float(t) for t in taps], b, grid_c, place, mach)
    else:
        secs = [tuple(quantize(v, 2.0 ** c) if c < 24 else v for v in s) for s in coefs]
        secs = [tuple(float(v) for v in s) for s in secs]
        model = Iir(secs, n, b, grid_c, topo, aform, place, scaling, mach)
    outs, flags = [], []
    for v in x:
        o, k = model.step(v)
        outs.append(int(o))
        flags.append(k)
    return outs, flags


def main():
    butter_file("BUTTR04A.FDF", 4, 0.2, 8000.0)
    butter_file("BUTTR32A.FDF", 32, 0.3, 8000.0)
    fir_file("FIR21A.FDF", signal.firwin(21, 0.25), 10000.0)
    fir_file("FIR03B.FDF", [0.3, 1.2, 0.3], 10000.0)
    write("NOCOEF.FDF", iir_head(4, 8000.0, 800.0, 1600.0))
    # Poles of radius 1.1: the response grows without bound.
    write("UNSTAB02.FDF", iir_head(2, 8000.0, 800.0, 1600.0) + [
        fdf_text.IIR_COEFFICIENTS_HEADING, "1,0.1,2,1,-2.2,1.21"])
    excitation_file("RAMP300.EXC", "RAMP OF 300, PEAK 3", [((n % 40) - 20) * 3 / 20 for n in range(300)])
    excitation_file("LONG.EXC", "SINE OF 20000", [0.5 * math.sin(0.01 * n) for n in range(20000)])
    excitation_file("SPIKE.EXC", "ONE SAMPLE AT 99", [0.9 if n == 99 else 0.0 for n in range(300)])
    write("NOEXC.EXC", ['"<S>not an excitation"', "3", " 1  2  3  0 "])
    with open(os.path.join(HERE, "EMPTY.EXC"), "w") as f:
        f.write("")

    out = ["# provenance: make_walk_reference.py; floating point by scipy.signal.sosfilt/lfilter,"
           " fixed point by ../fixed_reference.py"]

    def put(name, values, fmt="%.9g"):
        out.append(name + " " + " ".join(fmt % v for v in values))

    # Floating point: (name, design, input, count, sine frequency)
    for name, design, kind, count, freq in (
            ("BUTTR05A impulse", "BUTTR05A.FDF", "impulse", 151, 0),
            ("BUTTR05A step", "BUTTR05A.FDF", "step", 151, 0),
            ("BUTTR04A impulse", "BUTTR04A.FDF", "impulse", 120, 0),
            ("BUTTR04A sine", "BUTTR04A.FDF", "sine", 200, 700),
            ("FIR21A impulse", "FIR21A.FDF", "impulse", 40, 0),
            ("FIR21A sine", "FIR21A.FDF", "sine", 200, 900)):
        fs = read_design(design)[3]
        put(name, float_response(design, inputs(kind, count, 1.0, fs, freq)))
    put("BUTTR05A forced", float_response("BUTTR05A.FDF", read_excitation("RAMP300.EXC", 0.5)))
    put("FIR21A forced", float_response("FIR21A.FDF", read_excitation("RAMP300.EXC", 1.0)))

    # Fixed point: (name, design, input, count, frequency, b, c, add, acc, mode, topo, aform, place, scaling)
    for (name, design, kind, count, freq, b, c, add, acc, mode, topo, aform, place, scaling) in (
            ("fx BUTTR05A b15 merged FACT2BD impulse", "BUTTR05A.FDF", "impulse", 200, 0,
             15, 15, "U", "S", "RD", "M", 2, "UPPER", "FACT2BD"),
            ("fx BUTTR04A b12 canonic1 FACT2ALL step", "BUTTR04A.FDF", "step", 200, 0,
             12, 24, "S", "D", "TR", "C", 1, "UPPER", "FACT2ALL"),
            ("fx BUTTR05A b23 canonic2 FACT2BD sine", "BUTTR05A.FDF", "sine", 200, 1500,
             23, 23, "S", "D", "SM", "C", 2, "UPPER", "FACT2BD"),
            ("fx BUTTR05A b15 canonic1 lower impulse", "BUTTR05A.FDF", "impulse", 150, 0,
             15, 12, "S", "S", "RD", "C", 1, "LOWER", "(none)"),
            ("fx BUTTR04A b15 merged lower forced", "BUTTR04A.FDF", "forced", 300, 0,
             15, 10, "U", "S", "TR", "M", 2, "LOWER", "(none)"),
            ("fx FIR21A b4 impulse", "FIR21A.FDF", "impulse", 40, 0,
             4, 24, "U", "S", "RD", "", 0, "UPPER", "(none)"),
            ("fx FIR21A b12 lower step", "FIR21A.FDF", "step", 60, 0,
             12, 8, "S", "D", "TR", "", 0, "LOWER", "(none)"),
            ("fx FIR03B b15 lower impulse", "FIR03B.FDF", "impulse", 10, 0,
             15, 14, "U", "S", "RD", "", 0, "LOWER", "(none)"),
            ("fx BUTTR05A b15 merged FACT2BD step", "BUTTR05A.FDF", "step", 200, 0,
             15, 15, "U", "S", "RD", "M", 2, "UPPER", "FACT2BD"),
            ("fx BUTTR04A b8 merged FACT2ALL step", "BUTTR04A.FDF", "step", 120, 0,
             8, 8, "S", "S", "SM", "M", 2, "UPPER", "FACT2ALL"),
            ("fx BUTTR05A b12 merged FACT2BD sine", "BUTTR05A.FDF", "sine", 200, 2000,
             12, 12, "U", "D", "RD", "M", 2, "UPPER", "FACT2BD")):
        S = 2.0 ** b
        if kind == "forced":
            x = read_excitation("RAMP300.EXC", 0.25)
        else:
            x = inputs(kind, count, (S - 1) / S, read_design(design)[3], freq)
        outs, flags = fixed_response(design, x, b, c, add, acc, mode, topo, aform, place, scaling)
        put(name, outs, "%d")
        put(name + " flags", flags, "%d")

    with open(os.path.join(HERE, "walk_reference.txt"), "w") as f:
        f.write("\n".join(out) + "\n")


if __name__ == "__main__":
    main()
