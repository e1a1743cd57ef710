#!/usr/bin/python3
"""Expected spectra of the spectrum program's walks, from numpy and scipy.

Writes data/morbelk_walks.txt, one line per item:
  samples NAME x0 x1 ...            a block the walks type or store (float32)
  spectrum CASE k f db phase        component k of a spectrum file: frequency
                                    (Hz), 20 log10 |X| (dB) and angle (degrees)
  series CASE k a b                 Fourier-series coefficients A(K), B(K)
The blocks are prepared in float32 as the program does (scaled and rounded
to a wordlength, windowed), zero-padded to N and transformed by
numpy.fft.rfft in double.
Run:  /usr/bin/python3 morbelk_walks.py > data/morbelk_walks.txt
"""
import numpy as np
import scipy.signal as sig
import scipy.special as sp

F = np.float32

KEYS = F([0.5, -1.25, 2, 0.75, -0.3, 1.1, 0, 0.4, -0.9, 0.2])
i = np.arange(300)
EXC = F(np.round(0.6 * np.sin(0.3 * i) + 0.2 * np.cos(1.1 * i), 4))
EXC[5] = F(0.8)


def kaiser(L, beta):
    M = round(L / 2)
    n = np.arange(L)
    return sp.i0(beta * np.sqrt(1 - ((n - M) / M) ** 2)) / sp.i0(beta)


def window(item, L):
    if item == 1:
        return sig.windows.hann(L, sym=True)
    if item == 2:
        return sig.windows.hamming(L, sym=False)
    return kaiser(L, float(F({3: 5.5, 4: 6.9, 5: 8.2}[item])))


def round_to_wordlength(x, S):
    out = []
    for v in x:
        v = F(v)
        out.append(F(np.sign(v)) * F(np.floor(min(F(S * abs(v)) + F(0.5), F(S - 1)))) / F(S))
    return F(out)


def spectrum(case, block, n, fs, scale=1.0):
    x = np.zeros(n)
    x[: len(block)] = np.float64(block)
    X = np.fft.rfft(x) * scale
    for k, c in enumerate(X):
        m = abs(c)
        db = -500.0 if m == 0 else 20 * np.log10(m)
        ph = 0.0 if k in (0, n // 2) else np.degrees(np.angle(c))
        print("spectrum %s %d %.9g %.9g %.9g" % (case, k, k * fs / n, db, ph))


def main():
    print("samples keys " + " ".join("%.9g" % v for v in KEYS))
    print("samples exc300 " + " ".join("%.9g" % v for v in EXC))
    spectrum("tscale", KEYS, 16, 8000.0, 1 / 8000.0)
    x = np.zeros(16)
    x[:10] = np.float64(KEYS)
    X = np.fft.rfft(x)
    for k, c in enumerate(X):
        print("series keys %d %.9g %.9g" % (k, 2 / 16 * c.real, -2 / 16 * c.imag))
    for item in range(1, 6):
        w = F(EXC * F(window(item, 300)))
        spectrum("window%d" % item, w, 512, 1.0)
    spectrum("quant3", round_to_wordlength(EXC, 8.0), 512, 1.0)


main()
