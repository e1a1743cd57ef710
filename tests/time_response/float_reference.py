#!/usr/bin/python3
"""Reference responses for the floating-point time-response kernels.

Writes data/float_reference.txt: for Butterworth section cascades (scipy.signal
butter, an even and an odd order, written as A, D, E, B, C) and two
FIR filters (scipy.signal.firwin, odd and even length), the impulse, step and
sine responses computed in double by scipy.signal.sosfilt and lfilter from the
same float32 coefficients that the tests hand to the kernels.
Run:  /usr/bin/python3 float_reference.py > data/float_reference.txt
"""
import math

import numpy as np
import scipy.signal as sig

from fixed_reference import butter_sections

F = np.float32
COUNT = 200


def inputs():
    n = np.arange(COUNT)
    imp = np.zeros(COUNT)
    imp[0] = 1.0
    step = np.ones(COUNT)
    omega = 6.28318530718 * 1000.0 / 8000.0
    sine = np.array([float(F(0.8 * math.sin(i * omega))) for i in n])
    return [("impulse", imp), ("step", step), ("sine", sine)]


def main():
    print("# Float responses from scipy.signal.sosfilt / lfilter (double precision) of")
    print("# float32 coefficients; written by float_reference.py.")
    for name, x in inputs():
        print("input %s %d %s" % (name, COUNT, " ".join("%.9g" % v for v in x)))
    for order, cutoff in ((4, 0.25), (5, 0.3)):
        secs = butter_sections(order, cutoff)
        sos = []
        for i, (A, D, E, B, C) in enumerate(secs):
            if order % 2 and i == len(secs) - 1:  # first-order: A (1 + E z^-1) / (1 + C z^-1)
                sos.append([A, A * E, 0.0, 1.0, C, 0.0])
            else:
                sos.append([A, A * D, A * E, 1.0, B, C])
        print("iir %d %s" % (order, " ".join("%.9g" % v for s in secs for v in s)))
        for name, x in inputs():
            y = sig.sosfilt(np.array(sos), x)
            print("response iir%d %s %s" % (order, name, " ".join("%.9g" % v for v in y)))
    for taps in (7, 8):
        h = [float(F(v)) for v in sig.firwin(taps, 0.3)]
        print("fir %d %s" % (taps, " ".join("%.9g" % v for v in h)))
        for name, x in inputs():
            y = sig.lfilter(h, [1.0], x)
            print("response fir%d %s %s" % (taps, name, " ".join("%.9g" % v for v in y)))


if __name__ == "__main__":
    main()
