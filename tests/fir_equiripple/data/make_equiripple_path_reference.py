#!/usr/bin/python3
# Writes equiripple_path_reference.txt: the designs that the walks of the
# whole equiripple path (shell or specification block, band table, grid,
# exchange, results) store, as scipy.signal.remez from Debian's python3-scipy
# designs them on the same band table (grid density 16, up to 100
# iterations), with what the results program makes of them:
# - the weights of a tolerance specification from its Amax and Amin (the
#   deviations of the length estimate, in 32 bits), and the estimated length;
# - the deviation of the design, its largest weighted error on the dense
#   grid of the exchange;
# - the band figures: dev(b) = deviation / weight(b); the passband peak
#   s = 1 + dev of the last pass band (1 for multiband designs); a stop band's
#   -20 log10(dev/s), a pass band's -20 log10(|1 - dev|/s);
# - the stored taps: scaled by 1 / (1 + dev(p)), p the first band of a
#   lowpass or bandstop and the second of a highpass or bandpass, unscaled
#   for multiband designs; all N.
# Run with /usr/bin/python3 from this folder.
import numpy as np
import scipy
import scipy.signal as ss

f32 = np.float32

# name, type, fs, edges in Hz (2 per band), desired per band, weights
# (multiband) or (Amax, Amin) (tolerance types), length (None: the estimate)
DESIGNS = [
    ("lowpass-35", "LOWPASS", 8000, [0, 1000, 1500, 4000], [1, 0], (0.5, 60), None),
    ("highpass-31", "HIGHPASS", 8000, [0, 1500, 2000, 4000], [0, 1], (0.5, 50), None),
    ("bandpass-even-36", "BANDPASS", 8000, [0, 500, 1000, 2000, 2500, 4000], [0, 1, 0], (0.5, 40), 36),
    ("bandstop-odd-27", "BANDSTOP", 8000, [0, 1000, 1500, 2000, 2500, 4000], [1, 0, 1], (0.5, 40), 27),
    ("multiband-31", "MULTIBAND", 8000, [0, 1000, 1500, 4000], [1, 0], [1, 10], 31),
    ("multiband-even-30", "MULTIBAND", 8000, [0, 500, 1000, 2000, 2500, 4000], [0, 1, 0], [4, 1, 2], 30),
]


def log10f(x):
    return f32(np.log(f32(x), dtype=f32) / np.log(f32(10), dtype=f32))


def tolerance_weights(amax, amin):
    """The pass and stop weights and the deviations of the length estimate."""
    r = f32(10) ** f32(-f32(amax) / f32(20))
    dp = f32(f32(1 - r) / f32(1 + r))
    ds = f32(f32(1 + dp) * f32(10) ** f32(-f32(amin) / f32(20)))
    if abs(dp - ds) < f32(1e-6):
        return f32(1), f32(1), dp, ds
    if dp < ds:
        return f32(ds / dp), f32(1), dp, ds
    return f32(1), f32(dp / ds), dp, ds


def estimated_length(dp, ds, dF):
    x, y = log10f(dp), log10f(ds)
    d = f32(f32(f32(f32(0.005309) * x * x) + f32(f32(0.07114) * x) - f32(0.4761)) * y) + \
        f32(f32(f32(-0.00266) * x * x) - f32(f32(0.5941) * x) - f32(0.4278))
    f = f32(f32(11.01217) + f32(f32(0.51244) * f32(x - y)))
    n = f32(f32(d / dF) - f32(f * dF) + f32(1))
    return int(np.round(float(n)))  # halves to even


def amplitude(h, f):
    n = np.arange(len(h))
    return np.abs(np.exp(-2j * np.pi * np.outer(f, n)) @ h)


def design_grid(n, edges):
    """The exchange's dense grid: steps of 0.5 / (16 M) from each band's low
    edge, the last step of a band moved onto its high edge; an even length
    leaves out a last point within one step of 0.5."""
    m = n // 2 + n % 2
    delf = 0.5 / (16 * m)
    grid = []
    for b in range(len(edges) // 2):
        lo, hi = edges[2 * b], edges[2 * b + 1]
        band = [lo]
        while band[-1] + delf <= hi:
            band.append(band[-1] + delf)
        band[-1] = hi
        grid.append(np.array(band))
    if n % 2 == 0 and grid[-1][-1] > 0.5 - delf:
        grid[-1] = grid[-1][:-1]
    return grid


def deviation(h, edges, desired, weights):
    """The deviation of the design: its largest weighted error on the grid."""
    worst = 0.0
    for b, f in enumerate(design_grid(len(h), edges)):
        a = amplitude(h, f)
        worst = max(worst, float(np.max(np.abs(a - desired[b])) * weights[b]))
    return worst


with open("equiripple_path_reference.txt", "w") as out:
    out.write("# Designs of the equiripple path's walks, scipy.signal.remez %s (Debian python3-scipy),\n"
              % scipy.__version__)
    out.write("# written by make_equiripple_path_reference.py: grid density 16, maxiter 100.\n")
    for name, kind, fs, hz, desired, w, n in DESIGNS:
        edges = [float(f32(f32(e) / f32(fs))) for e in hz]
        if kind == "MULTIBAND":
            weights = [float(f32(x)) for x in w]
        else:
            wp, ws, dp, ds = tolerance_weights(*w)
            weights = [float(wp if d == 1 else ws) for d in desired]
            widths = [hz[2 * b + 2] - hz[2 * b + 1] for b in range(len(desired) - 1)]
            estimate = estimated_length(dp, ds, f32(f32(min(widths)) / f32(fs)))
            n = n or estimate
        h = ss.remez(n, edges, desired, weight=weights, fs=1.0, maxiter=100, grid_density=16)
        dev = deviation(h, edges, desired, weights)
        devs = [dev / x for x in weights]
        passes = [b for b, d in enumerate(desired) if d == 1]
        s = 1.0 if kind == "MULTIBAND" else 1.0 + devs[passes[-1]]
        att = [-20 * np.log10((abs(1 - devs[b]) if d == 1 else devs[b]) / s) for b, d in enumerate(desired)]
        p = {"LOWPASS": 0, "BANDSTOP": 0, "HIGHPASS": 1, "BANDPASS": 1}.get(kind)
        c = 1.0 if p is None else 1.0 / (1.0 + devs[p])
        out.write("design %s %s %d %d\n" % (name, kind, n, len(desired)))
        out.write("hz %s\n" % " ".join(repr(float(x)) for x in [fs] + hz))
        out.write("edges %s\n" % " ".join(repr(x) for x in edges))
        out.write("desired %s\n" % " ".join(repr(float(d)) for d in desired))
        out.write("weights %s\n" % " ".join(repr(x) for x in weights))
        if kind != "MULTIBAND":
            out.write("tolerance %r %r %d\n" % (float(w[0]), float(w[1]), estimate))
        out.write("deviation %r\n" % dev)
        out.write("figures %s\n" % " ".join(repr(float(a)) for a in att))
        out.write("taps %s\n" % " ".join(repr(float(t * c)) for t in h))
