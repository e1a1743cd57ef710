#!/usr/bin/python3
"""Writes the reference values of the frequency-response tests.

Where the values come from: numpy.fft.rfft (real FFT) and
scipy.signal.sosfreqz / scipy.signal.freqz (frequency response of the same
float32 coefficients the tests load), from Debian's python3-numpy and
python3-scipy. Run it with /usr/bin/python3 from this folder:

    /usr/bin/python3 make_references.py

The test inputs are either stored here (coefficients, as float32 values in
round-trip form) or made by the sequence generator below, which the tests
repeat exactly (tests/freq_response/test_signals.h).
"""
import numpy as np
from scipy import signal


def test_sequence(length, seed):
    """Dyadic values in [-0.5, 0.5), exact in float32: a 32-bit LCG."""
    state = seed & 0xFFFFFFFF
    out = np.empty(length, dtype=np.float32)
    for i in range(length):
        state = (state * 1664525 + 1013904223) & 0xFFFFFFFF
        out[i] = np.float32(((state >> 8) & 0xFFFF) / 65536.0 - 0.5)
    return out


def write_fft(path):
    with open(path, "w") as f:
        f.write("# numpy.fft.rfft of test_sequence(L, seed=L) in float64: L, then L/2+1 lines re im\n")
        for p in range(3, 15):
            length = 1 << p
            x = test_sequence(length, length).astype(np.float64)
            spectrum = np.fft.rfft(x)
            f.write("fft %d\n" % length)
            for v in spectrum:
                f.write("%.10g %.10g\n" % (v.real, v.imag))


def f32(v):
    """float32 value in round-trip text form."""
    return "%.9g" % np.float32(v)


def grid_points(low, high, last, fs):
    """The response kernels' grid: a double step, each frequency rounded to
    float32, then radians per sample with 2 pi / Fs in double."""
    low = np.float64(np.float32(low))
    high = np.float64(np.float32(high))
    step = (high - low) / last
    f = np.array([np.float32(low + i * step) for i in range(last + 1)], dtype=np.float32)
    w = f.astype(np.float64) * (2.0 * np.pi / np.float64(np.float32(fs)))
    return f, w


# (name, type, fs, zeros/poles/gain, grids of (first, last, low, high, points - 1))
def iir_designs():
    fs = 8000.0
    yield ("ellip_bp8", "BANDPASS", fs,
           signal.ellip(4, 0.5, 50, [1000, 2000], "bandpass", output="zpk", fs=fs),
           [(1, 4, 0, fs / 2, 500), (2, 3, 900, 2100, 333)])
    fs = 10000.0
    yield ("butter_lp5", "LOWPASS", fs,
           signal.butter(5, 1500, "lowpass", output="zpk", fs=fs),
           [(1, 3, 0, fs / 2, 500), (2, 3, 200, 3000, 357), (3, 3, 0, fs / 2, 100), (1, 2, 0, fs / 2, 100)])
    fs = 48000.0
    yield ("cheby1_hp3", "HIGHPASS", fs,
           signal.cheby1(3, 1.0, 5000, "highpass", output="zpk", fs=fs),
           [(1, 2, 0, fs / 2, 500), (2, 2, 100, 20000, 250)])
    fs = 1000.0
    yield ("cheby2_bs6", "BANDSTOP", fs,
           signal.cheby2(3, 40, [150, 250], "bandstop", output="zpk", fs=fs),
           [(1, 3, 0, fs / 2, 500)])


def to_sections(zpk, type_name):
    """Rows A D E B C, float32. An odd order gives one real pole and its zero
    at z = -sign as the first-order section, placed last; its unused D, E, B
    get arbitrary values, which the kernels must ignore."""
    z, p, k = (np.asarray(v) for v in zpk)
    sign = 1.0 if type_name in ("LOWPASS", "BANDPASS") else -1.0
    first_order = []
    if len(p) % 2 == 1:
        real = int(np.argmin(np.abs(p.imag)))
        zero = int(np.argmin(np.abs(z + sign)))
        assert abs(p[real].imag) < 1e-12 and abs(z[zero] + sign) < 1e-6
        first_order.append([1.0, 0.3, 0.2, 0.9, -p[real].real])
        p = np.delete(p, real)
        z = np.delete(z, zero)
    biquads = []
    for b0, b1, b2, a0, a1, a2 in signal.zpk2sos(z, p, k):
        assert a0 == 1.0 and b0 != 0.0
        biquads.append([b0, b1 / b0, b2 / b0, a1, a2])
    rows = [[np.float32(v) for v in row] for row in biquads + first_order]
    return rows, len(biquads), len(first_order), sign


def reference_sos(rows, biquads, first_order, sign, first, last):
    sos = []
    for k in range(first - 1, last):
        a, d, e, b, c = (np.float64(v) for v in rows[k])
        if k < biquads:
            sos.append([a, a * d, a * e, 1.0, b, c])
        else:
            sos.append([a, a * sign, 0.0, 1.0, c, 0.0])
    return np.array(sos)


def write_iir(path):
    with open(path, "w") as out:
        out.write("# scipy.signal.sosfreqz of the stored float32 sections (in float64) at the kernels' grid\n")
        out.write("# design name type fs biquads first_order / section A D E B C / grid first last low high L\n")
        out.write("# then L+1 lines: f magnitude dB phase_degrees (phase of H in (-180, 180])\n")
        for name, type_name, fs, zpk, grids in iir_designs():
            rows, nb, nf, sign = to_sections(zpk, type_name)
            out.write("design %s %s %s %d %d\n" % (name, type_name, f32(fs), nb, nf))
            for row in rows:
                out.write("section %s\n" % " ".join(f32(v) for v in row))
            for first, last, low, high, points in grids:
                f, w = grid_points(low, high, points, fs)
                _, h = signal.sosfreqz(reference_sos(rows, nb, nf, sign, first, last), worN=w)
                mag = np.abs(h)
                with np.errstate(divide="ignore"):
                    db = 20.0 * np.log10(mag)
                out.write("grid %d %d %s %s %d\n" % (first, last, f32(low), f32(high), points))
                for fi, m, d, p in zip(f, mag, db, np.angle(h, deg=True)):
                    out.write("%s %.12g %.12g %.12g\n" % (f32(fi), m, d, p))


# (name, fs, taps, grids of (low, high, points - 1), FFT sizes)
def fir_designs():
    yield ("lp51", 8000.0, signal.firwin(51, 1000, fs=8000.0), [(0, 4000, 500), (500, 1500, 97)], [64, 1024])
    yield ("lp64", 1000.0, signal.firwin(64, 200, fs=1000.0), [(0, 500, 512)], [64, 128])
    yield ("hp31", 48000.0, signal.firwin(31, 12000, pass_zero=False, fs=48000.0), [(0, 24000, 300)], [32])
    yield ("bp101", 2000.0, signal.firwin(101, [300, 500], pass_zero=False, fs=2000.0), [(0, 1000, 1000)], [16384])


def write_fir(path):
    with open(path, "w") as out:
        out.write("# scipy.signal.freqz and |numpy.fft.rfft| of the symmetric filter built from the stored\n")
        out.write("# float32 first-half taps: fir name fs N / taps ... / grid low high L + L+1 lines f magnitude\n")
        out.write("# / fft size + size/2+1 lines magnitude\n")
        for name, fs, taps, grids, sizes in fir_designs():
            n = len(taps)
            half = np.array(taps[: (n + 1) // 2], dtype=np.float32)
            full = np.concatenate([half, half[: n // 2][::-1]]).astype(np.float64)
            out.write("fir %s %s %d\n" % (name, f32(fs), n))
            out.write("taps %s\n" % " ".join(f32(v) for v in half))
            for low, high, points in grids:
                f, w = grid_points(low, high, points, fs)
                _, h = signal.freqz(full, worN=w)
                out.write("grid %s %s %d\n" % (f32(low), f32(high), points))
                for fi, m in zip(f, np.abs(h)):
                    out.write("%s %.12g\n" % (f32(fi), m))
            for size in sizes:
                out.write("fft %d\n" % size)
                for m in np.abs(np.fft.rfft(full, n=size)):
                    out.write("%.12g\n" % m)


def main():
    write_fft("fft_reference.txt")
    write_iir("iir_reference.txt")
    write_fir("fir_reference.txt")


if __name__ == "__main__":
    main()
