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


def main():
    write_fft("fft_reference.txt")


if __name__ == "__main__":
    main()
