#!/usr/bin/python3
"""Writes the filter data files and the reference responses of the
frequency-response program's tests.

Where the values come from: the designs from scipy.signal (ellip, butter,
cheby1 with output='sos'; firwin with a Kaiser window; remez), written in the
suite's filter data file grammar with the coefficients rounded to float32;
the references from scipy.signal.sosfreqz and freqz of those float32 values
at the frequencies the program's kernels use (float32(low + i * step), step
in double precision), and the quantized coefficients from an independent
rounding written here (round half up on the magnitude, clamped to the range).

Run with Debian's python3-scipy:  /usr/bin/python3 make_fixtures.py
"""
import math
import os
import sys

import numpy as np
from scipy import signal

HERE = os.path.dirname(os.path.abspath(__file__))
sys.dont_write_bytecode = True  # leave no cache beside the scripts
sys.path.insert(0, os.path.join(HERE, "..", "..", "..", "tools"))
import fdf_text  # noqa: E402
PROVENANCE = "# provenance: make_fixtures.py (scipy %s, numpy %s)\n"


def num(x):
    """The shortest text that reads back to the same float32 (no blanks)."""
    x = float(np.float32(x))
    if x == 0:
        return "0"
    if x == int(x) and abs(x) < 1e7:
        return str(int(x))
    for digits in range(1, 10):
        t = "%.*G" % (digits, x)
        if float(np.float32(float(t))) == x:
            break
    if "E" in t:
        mant, exp = t.split("E")
        t = mant + "E" + ("-" if exp.startswith("-") else "+") + exp.lstrip("+-").rjust(2, "0")
    if t.startswith("0."):
        t = t[1:]
    if t.startswith("-0."):
        t = "-" + t[2:]
    return t


def run_number(x):
    t = num(x)
    return (t if t.startswith("-") else " " + t) + " "


def f32(x):
    return float(np.float32(x))


def iir_file(path, approx, typename, order, fs, p1, p2, s1, s2, amax, amin, sections):
    lines = fdf_text.iir_spec_lines(approx, typename, order, fs, (p1, p2), (s1, s2), amax, amin, num)
    fdf_text.write_lines(os.path.join(HERE, path), lines + fdf_text.iir_section_lines(sections, num))


def to_sections(zpk):
    """Zeros, poles and gain to sections A, D, E, B, C: a pole pair with a
    zero pair each, the real pole of an odd order with the last real zero as
    the first-order section, last. The gain goes into the first section."""
    z, p, k = zpk
    cz = sorted([x for x in z if x.imag > 1e-12], key=lambda x: np.angle(x))
    rz = sorted([x.real for x in z if abs(x.imag) <= 1e-12])
    cp = sorted([x for x in p if x.imag > 1e-12], key=lambda x: abs(x))
    rp = [x.real for x in p if abs(x.imag) <= 1e-12]
    sections = []
    for pole in cp:
        if cz:
            q = cz.pop(0)
            d, e = -2 * q.real, abs(q) ** 2
        else:
            z1, z2 = rz.pop(0), rz.pop(0)
            d, e = -(z1 + z2), z1 * z2
        sections.append([1.0, d, e, -2 * pole.real, abs(pole) ** 2])
    while len(rp) >= 2:
        p1, p2 = rp.pop(0), rp.pop(0)
        z1, z2 = rz.pop(0), rz.pop(0)
        sections.append([1.0, -(z1 + z2), z1 * z2, -(p1 + p2), p1 * p2])
    if rp:
        # The suite's first-order form: A (1 + E z^-1) / (1 + C z^-1), B and D 1.
        sections.append([1.0, 1.0, -rz.pop(0), 1.0, -rp[0]])
    sections[0][0] = k
    return [tuple(f32(v) for v in s) for s in sections]


def fir_file(path, method, typename, taps, fs, bands, extra=""):
    n = len(taps)
    half = [f32(t) for t in taps[: (n + 1) // 2]]
    run = "".join(run_number(t) for t in half) + " 0 "
    fdf_text.write_lines(os.path.join(HERE, path), fdf_text.fir_lines(method, typename, n, fs, bands, run, num), extra)
    return half


def grid(fs, low, high, last):
    step = (float(np.float32(high)) - float(np.float32(low))) / last
    return [f32(f32(low) + i * step) for i in range(last + 1)]


def iir_response(sections, typename, fs, freqs, first=1, last=None, first_order=False):
    """dB and phase (degrees) of sections first..last at the frequencies; with
    first_order the last section is the first-order one."""
    last = last or len(sections)
    h = np.ones(len(freqs), dtype=complex)
    rf = 2 * math.pi / f32(fs)
    w = np.array([f * rf for f in freqs])
    z = np.exp(1j * w)
    for k in range(first, last + 1):
        a, d, e, b, c = sections[k - 1]
        if first_order and k == len(sections):
            h *= a * (1 + e / z) / (1 + c / z)
        else:
            h *= a * (1 + d / z + e / z ** 2) / (1 + b / z + c / z ** 2)
    mag = np.abs(h)
    db = 20 * np.log10(np.maximum(mag, 1e-30))
    return db, np.degrees(np.angle(h))


def fir_amplitude(half, n, fs, freqs):
    taps = np.array(half + half[: n // 2][::-1], dtype=float)
    w = np.array([f * 2 * math.pi / f32(fs) for f in freqs])
    _, h = signal.freqz(taps, 1, worN=w)
    return np.abs(h)


def quantize(x, b):
    s = 2.0 ** b
    a = abs(x)
    if a == 1.0 or a == 2.0:
        return x
    q = math.floor(s * a + 0.5)
    if a <= 1 and q >= s:
        q = s - 1
    if a > 1 and q >= 2 * s:
        q = 2 * s - 1
    return math.copysign(q / s, x) if x != 0 else 0.0


def write_reference(name, header, rows):
    with open(os.path.join(HERE, name), "w") as f:
        f.write(PROVENANCE % (signal.__name__ and __import__("scipy").__version__, np.__version__))
        f.write("# " + header + "\n")
        for r in rows:
            f.write(" ".join("%.9g" % v for v in r) + "\n")


def main():
    refs = []
    # Elliptic lowpass of order 6.
    fs = 10000.0
    zpk = signal.ellip(6, 0.5, 50, 1000 / (fs / 2), output="zpk")
    ell6 = to_sections(zpk)
    iir_file("ELLIP06A.FDF", " ELLIPTIC", "LOWPASS", 6, fs, 1000, 0, 1200, 0, 0.5, 50, ell6)
    freqs = grid(fs, 0, fs / 2, 500)
    db, ph = iir_response(ell6, "LOWPASS", fs, freqs)
    write_reference("ellip06a_grid500.txt", "f dB phase: ELLIP06A.FDF, 0..Fs/2, 500 intervals",
                    zip(freqs, db, ph))
    freqs = grid(fs, 1000, 2000, 10)
    db, ph = iir_response(ell6, "LOWPASS", fs, freqs)
    write_reference("ellip06a_1000_2000.txt", "f dB phase: ELLIP06A.FDF, 1000..2000 Hz, 10 intervals",
                    zip(freqs, db, ph))
    q8 = [tuple(f32(quantize(v, 8)) for v in s) for s in ell6]
    freqs = grid(fs, 0, fs / 2, 500)
    db, ph = iir_response(q8, "LOWPASS", fs, freqs)
    write_reference("ellip06a_q8_grid500.txt", "f dB phase: ELLIP06A.FDF quantized to 8 bits", zip(freqs, db, ph))

    # Butterworth lowpass of order 5: a first-order section last.
    zpk = signal.butter(5, 1000 / (fs / 2), output="zpk")
    but5 = to_sections(zpk)
    iir_file("BUTTR05A.FDF", "BUTTERWORTH", "LOWPASS", 5, fs, 1000, 0, 2000, 0, 0.5, 40, but5)
    freqs = grid(fs, 0, fs / 2, 500)
    for first, last, tag in ((1, 3, "all"), (3, 3, "s3"), (2, 3, "s23")):
        db, ph = iir_response(but5, "LOWPASS", fs, freqs, first, last, first_order=True)
        write_reference("buttr05a_%s_grid500.txt" % tag, "f dB phase: BUTTR05A.FDF sections %d..%d" % (first, last),
                        zip(freqs, db, ph))

    # Elliptic bandpass of order 8.
    fs = 48000.0
    zpk = signal.ellip(4, 1, 40, [4000 / (fs / 2), 8000 / (fs / 2)], btype="bandpass", output="zpk")
    iir_file("ELLIP08A.FDF", " ELLIPTIC", "BANDPASS", 8, fs, 4000, 8000, 3500, 9000, 1, 40, to_sections(zpk))

    # Chebyshev 1 highpass of order 4.
    zpk = signal.cheby1(4, 0.5, 2000 / (fs / 2), btype="highpass", output="zpk")
    iir_file("CHEBY04A.FDF", "CHEBYSHEV 1", "HIGHPASS", 4, fs, 2000, 0, 1200, 0, 0.5, 30, to_sections(zpk))

    # A pole pair on the unit circle at Fs/4.
    iir_file("UNSTAB2A.FDF", "BUTTERWORTH", "LOWPASS", 2, 1000, 100, 0, 200, 0, 1, 30, [(0.5, 2.0, 1.0, 0.0, 1.0)])

    # Kaiser-window lowpass of 31 taps.
    fs = 10000.0
    beta = 4.5
    taps = signal.firwin(31, 1250, window=("kaiser", beta), fs=fs)
    half = fir_file("KSR31A.FDF", "Kaiser Window Linear Phase", "LOWPASS", taps, fs,
                    [(0, "PASS", 0.1, 0.1, 0.005, 1), (0.15, "STOP", 0.5, 46, 0.005, 1)])
    freqs = [k * fs / 1024 for k in range(513)]
    write_reference("ksr31a_fft1024.txt", "f |H| (zero-phase amplitude): KSR31A.FDF, FFT 1024",
                    zip(freqs, fir_amplitude(half, 31, fs, freqs)))

    # Equiripple multiband of 32 taps with desired-magnitude points and the ZOH line.
    fs = 48000.0
    taps = signal.remez(32, [0, 4800, 9600, 14400, 16800, 24000], [1, 0, 1], weight=[1, 10, 1], fs=fs)
    dmr = ('"<DMR>","SHAPED PASSBAND"\r\n 48000 \r\n'
           '3\r\n0,0\r\n.05,-.25\r\n.1,-.5\r\n0\r\n2\r\n.35,-1\r\n.5,-1.5\r\n')
    fir_file("EQR32A.FDF", "Equiripple Linear Phase", "MULTIBAND", taps, fs,
             [(0, "PASS", 0.1, 0.5, 0.0288, 1), (0.2, "STOP", 0.3, 60, 0.001, 10), (0.35, "PASS", 0.5, 1, 0.0575, 0.5)],
             dmr + '"<ZOH> Zero-order-hold distortion compensated"\r\n')

    # Long FIR filters: 1500 and 9000 taps.
    for n, name in ((1500, "KSR1500A.FDF"), (9000, "KSR9000A.FDF")):
        taps = signal.firwin(n, 1000, window=("kaiser", 6.0), fs=10000.0)
        fir_file(name, "Kaiser Window Linear Phase", "LOWPASS", taps, 10000.0,
                 [(0, "PASS", 0.09, 0.1, 0.001, 1), (0.11, "STOP", 0.5, 60, 0.001, 1)])


if __name__ == "__main__":
    main()
