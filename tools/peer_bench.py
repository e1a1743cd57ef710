#!/usr/bin/python3
"""Side-by-side timing of the kernels against the libraries a user would
pick instead: runs the project's Google Benchmark rows and the peer's side of
each row (same sizes, same data) in alternating rounds, and prints the
minimum of each side with the ratio project / peer.

Run with Debian's /usr/bin/python3 (numpy and scipy from python3-numpy and
python3-scipy):  tools/peer_bench.py [build-folder] [--rounds N]
"""
import argparse
import json
import os
import re
import subprocess
import sys
import timeit

import numpy as np
import scipy
import scipy.fft
import scipy.signal as ss

# The rows: name, bench binary, benchmark name, peer (a function of no
# arguments prepared below) or None for the project-only rows, the goal.
SAMPLES = 16384


def signal(n):
    i = np.arange(n)
    return (np.sin(0.01 * i) + 0.25 * np.cos(0.37 * i)).astype(np.float32)


def lowpass_bands(n):
    fs = np.float32(0.2) + np.float32(2.5) / np.float32(n)
    return [0.0, 0.2, float(fs), 0.5]


def peers():
    p = {}
    for n in (31, 127, 511, 1001, 2000):
        p["remez%d" % n] = (lambda n=n: ss.remez(n, lowpass_bands(n), [1, 0], weight=[1, 1],
                                                    fs=1.0, maxiter=100, grid_density=16))
    five = [0.0, 0.05, 0.06, 0.15, 0.16, 0.25, 0.26, 0.35, 0.36, 0.5]
    five = [float(np.float32(e)) for e in five]
    p["remez5bands"] = lambda: ss.remez(255, five, [0, 1, 0, 1, 0], weight=[1] * 5, fs=1.0,
                                        maxiter=100, grid_density=16)
    for n in (8192, 16384):
        x = signal(n)
        p["rfft%d" % n] = lambda x=x: scipy.fft.rfft(x)
    # 15 sections as the bench fills them: gain 0.12, numerator 1 + 2z^-1 + z^-2,
    # denominator 1 + b z^-1 + 0.5 z^-2, b = -1 + 0.01 k.
    sos = np.array([[0.12, 0.24, 0.12, 1.0, -1.0 + 0.01 * k, 0.5] for k in range(1, 16)],
                   dtype=np.float32)
    x = (0.5 * np.sin(0.01 * np.arange(SAMPLES, dtype=np.float32))).astype(np.float32)
    p["sosfilt"] = lambda: ss.sosfilt(sos, x)
    taps = 8191
    t = np.arange(taps) - taps // 2
    h = np.where(t == 0, 0.2, np.sin(0.2 * np.pi * t) / (np.pi * np.where(t == 0, 1, t)))
    h = h * (0.5 - 0.5 * np.cos(2 * np.pi * (np.arange(taps) + 1) / (taps + 1)))
    h = (h / h.sum()).astype(np.float32)
    p["convolve"] = lambda: np.convolve(x, h)[:SAMPLES]
    half = signal(4096)
    full = np.concatenate([half, half[-2::-1]])  # 8191 symmetric taps
    w = np.linspace(0, np.pi, 1000)
    p["freqz"] = lambda: ss.freqz(full, worN=w)
    p["rfftdb"] = lambda: 20 * np.log10(np.abs(np.fft.rfft(full, 8192)))
    return p


ROWS = [
    # label, binary, benchmark, peer key, goal (ratio at most)
    ("equiripple lowpass 31", "bench_fir_equiripple", "BM_EquirippleLowpass/31", "remez31", 0.5),
    ("equiripple lowpass 127", "bench_fir_equiripple", "BM_EquirippleLowpass/127", "remez127", 0.5),
    ("equiripple lowpass 511", "bench_fir_equiripple", "BM_EquirippleLowpass/511", "remez511", 0.5),
    ("equiripple lowpass 1001", "bench_fir_equiripple", "BM_EquirippleLowpass/1001", "remez1001", 0.5),
    ("equiripple lowpass 2000", "bench_fir_equiripple", "BM_EquirippleLowpass/2000", "remez2000", 0.5),
    ("equiripple 5 bands 255", "bench_fir_equiripple", "BM_EquirippleFiveBands", "remez5bands", 0.5),
    ("real FFT 8192", "bench_freq_response", "BM_Fft/8192", "rfft8192", 0.8),
    ("real FFT 16384", "bench_freq_response", "BM_Fft/16384", "rfft16384", 0.8),
    ("15 sections x 16384, float", "bench_time_response", "BM_FloatMerged15", "sosfilt", 1.0),
    ("8191-tap FIR x 16384, float", "bench_time_response", "BM_FloatFir8191", "convolve", 0.3),
    ("FIR response 8191 taps, 1000 points", "bench_freq_response", "BM_FirGrid8191Taps1000Points",
     "freqz", 0.5),
    ("FIR response by 8192-point FFT", "bench_freq_response", "BM_FirByFft8191Taps", "rfftdb", 1.0),
]
# The chain hop (exec of the next program up to its first screen) against
# its peer, two execs of a static C program, both timed by the project's
# bench: label, benchmark, peer benchmark, goal.
HOP_ROWS = [
    ("one chain hop", "BM_ChainHop", "BM_TwoStaticExecs", 2.5),
]
# Fixed point against the float kernel of the same run.
FIXED_ROWS = [
    ("fixed 15 sections, single length", "BM_FixedMerged15Single", "BM_FloatMerged15"),
    ("fixed 15 sections, double length", "BM_FixedMerged15Double", "BM_FloatMerged15"),
    ("fixed 8191-tap FIR, single length", "BM_FixedFir8191Single", "BM_FloatFir8191"),
    ("fixed 8191-tap FIR, double length", "BM_FixedFir8191Double", "BM_FloatFir8191"),
]


# What Google Benchmark adds to a name for a fixed iteration count and a
# manual time: the rows name a benchmark without it.
SUFFIX = re.compile(r"(/iterations:[0-9]+)?(/manual_time|/real_time)?$")


def run_project(build, binary, names):
    path = os.path.join(build, "bin", binary)
    flt = "^(" + "|".join(n.replace("/", "/") for n in names) + ")" + SUFFIX.pattern
    out = subprocess.run([path, "--benchmark_filter=" + flt, "--benchmark_format=json",
                          "--benchmark_min_time=0.2"], capture_output=True, text=True, check=True)
    res = {}
    for b in json.loads(out.stdout)["benchmarks"]:
        unit = {"ns": 1e-9, "us": 1e-6, "ms": 1e-3, "s": 1.0}[b["time_unit"]]
        res[SUFFIX.sub("", b["name"])] = b["real_time"] * unit
    return res


def time_peer(fn):
    fn()
    t = timeit.Timer(fn)
    number, _ = t.autorange()
    number = max(1, number // 4)
    return min(t.repeat(repeat=3, number=number)) / number


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("build", nargs="?", default="build")
    ap.add_argument("--rounds", type=int, default=5)
    args = ap.parse_args()
    p = peers()
    ours, theirs = {}, {}
    by_binary = {}
    for _, binary, name, _, _ in ROWS:
        by_binary.setdefault(binary, set()).add(name)
    for _, fixed, _ in FIXED_ROWS:
        by_binary.setdefault("bench_time_response", set()).add(fixed)
    for _, hop, peer, _ in HOP_ROWS:
        by_binary.setdefault("bench_platform", set()).update((hop, peer))
    for r in range(args.rounds):
        for binary, names in sorted(by_binary.items()):
            for k, v in run_project(args.build, binary, sorted(names)).items():
                ours[k] = min(ours.get(k, v), v)
        for _, _, _, key, _ in ROWS:
            v = time_peer(p[key])
            theirs[key] = min(theirs.get(key, v), v)
        print("round %d of %d done" % (r + 1, args.rounds), file=sys.stderr)
    print("numpy %s, scipy %s; minimum of %d alternating rounds" %
          (np.__version__, scipy.__version__, args.rounds))
    print("| work | project | peer | project / peer | goal |")
    print("|---|---|---|---|---|")
    for label, _, name, key, goal in ROWS:
        a, b = ours[name], theirs[key]
        print("| %s | %.3f ms | %.3f ms | %.2f | at most %.1f |" % (label, a * 1e3, b * 1e3, a / b, goal))
    for label, fixed, flt in FIXED_ROWS:
        a, b = ours[fixed], ours[flt]
        print("| %s | %.3f ms | float %.3f ms | %.2f | within 1.5 |" % (label, a * 1e3, b * 1e3, a / b))
    for label, hop, peer, goal in HOP_ROWS:
        a, b = ours[hop], ours[peer]
        print("| %s | %.3f ms | two static C execs %.3f ms | %.2f | at most %.1f |" %
              (label, a * 1e3, b * 1e3, a / b, goal))


if __name__ == "__main__":
    main()
