#!/usr/bin/python3
"""Reference values for the spectrum kernels, from numpy and scipy.

Writes data/spectrum_reference.txt:
  bessel x I0(x)                     scipy.special.i0
  window item L w(0..L-1)            Hann: numpy.hanning (symmetric); Hamming:
                                     scipy.signal.get_window periodic; Kaiser: the
                                     formula with M = L/2 rounded half to even and
                                     scipy.special.i0, checked against scipy's
                                     periodic Kaiser window for even L
  case ... / prepared / magnitude / phase / db
                                     blocks prepared in float32 (scaled, rounded to
                                     a wordlength, windowed) and transformed by
                                     numpy.fft.rfft in double
Run:  /usr/bin/python3 spectrum_reference.py > data/spectrum_reference.txt
"""
import numpy as np
import scipy.signal as sig
import scipy.special as sp

F = np.float32
BETAS = {3: 5.5, 4: 6.9, 5: 8.2}


def window(item, L):
    if L == 1:
        return np.ones(1)  # numpy and scipy give a single sample the weight 1
    if item == 1:
        return np.hanning(L)
    if item == 2:
        return sig.get_window("hamming", L, fftbins=True)
    beta = float(F(BETAS[item]))
    M = round(L / 2)  # Python rounds halves to even
    i = np.arange(L)
    w = sp.i0(beta * np.sqrt(1 - ((i - M) / M) ** 2)) / sp.i0(beta)
    if L % 2 == 0:
        assert np.allclose(w, sig.get_window(("kaiser", beta), L, fftbins=True), rtol=1e-12)
    return w


def round_to_wordlength(x, S):
    x, S = F(x), F(S)
    s = F(np.sign(x))
    return F(s * np.floor(min(F(S * abs(x)) + F(0.5), S - F(1))) / S)


def line(tag, values, fmt="%.9g"):
    print(tag + " " + " ".join(fmt % v for v in values))


def main():
    print("# Spectrum references from numpy / scipy; written by spectrum_reference.py.")
    for x in (0.0, 0.5, 1.0, 2.5, 5.5, 6.9, 8.2, -3.0):
        print("bessel %.9g %.17g" % (float(F(x)), sp.i0(float(F(x)))))
    for L in (1, 2, 5, 7, 8, 16, 33, 64):
        for item in range(1, 6):
            line("window %d %d" % (item, L), window(item, L), "%.17g")

    rng = np.random.default_rng(8)
    # name, count, N, scale factor (0 = no quantization), wordlength, window, mode, fs (0 = no T scaling)
    cases = [
        ("plain", 50, 64, 0, 0, 0, "transform", 0),
        ("kaiser_quantized_series", 100, 128, 0.5, 8, 5, "series", 0),
        ("hann_scaled", 300, 512, 0, 0, 1, "transform", 8000.0),
        ("hamming_full", 64, 64, 0.25, 12, 2, "transform", 0),
        ("kaiser_odd", 77, 128, 0, 0, 3, "transform", 0),
    ]
    for name, count, N, factor, wl, item, mode, fs in cases:
        x = [F(v) for v in rng.uniform(-1.5, 1.5, count)]
        w = list(x)
        if factor:
            w = [round_to_wordlength(F(v * F(factor)), 2.0 ** wl) for v in w]
        if item:
            win = window(item, count)
            w = [F(float(v) * win[i]) for i, v in enumerate(w)]
        X = np.fft.rfft(np.array(w, dtype=np.float64), N)
        if mode == "series":
            X = X / (N / 2)
        elif fs:
            X = X * (1.0 / fs)
        mag = np.abs(X)
        phase = np.degrees(np.angle(X))
        phase[0] = phase[-1] = 0.0
        db = 20 * np.log10(mag)
        print("case %s %d %d %.9g %d %d %s %.9g" % (name, count, N, factor, wl, item, mode, fs))
        line("samples", x)
        line("prepared", w)
        line("magnitude", mag, "%.17g")
        line("phase", phase, "%.17g")
        line("db", db, "%.17g")


if __name__ == "__main__":
    main()
