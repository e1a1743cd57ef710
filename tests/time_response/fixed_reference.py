#!/usr/bin/python3
"""Reference model of the fixed-point time-response arithmetic, written on its
own from the description of the number model (quantizer, overflow handling,
coefficient set-up and the canonic, merged, first-order and FIR recursions),
with numpy float32 standing for every 32-bit value and Python floats for the
64-bit ones.

Writes data/fixed_reference.txt: a table of configurations (wordlength,
rounding, overflow mode, accumulation, topology, scaling, placement, gain
split, filter) with their coefficients, the shared input, the output of every
sample, the number of overflow flags set at every sample and the partial terms
of the last sample. Run:  /usr/bin/python3 fixed_reference.py > data/fixed_reference.txt
Filters come from scipy.signal (Butterworth sections, firwin taps).
"""
import math
import random

import numpy as np
import scipy.signal as sig

F = np.float32


def sign(x):
    return 1 if x > 0 else (-1 if x < 0 else 0)


# --- number model -----------------------------------------------------------

def round_scaled(x, s):
    x = F(x)
    t = F(F(abs(x)) * F(s)) + F(0.5)
    return F(sign(x) * np.floor(t))


def round_scaled_clamped(x, s):
    q = round_scaled(x, s)
    return F(s) - F(1) if q == F(s) else q


def quant(p, S, mode):
    p = F(p)
    s = sign(p)
    m = F(abs(p)) / F(S)
    if mode == "RD":
        m = m + F(0.5)
    elif mode == "TR":
        if s == -1 and m != np.floor(m):
            m = m + F(1)
    return F(s * np.floor(m))


def quant_d(a, S, mode):
    s = sign(a)
    m = abs(a) / float(S)
    if mode == "RD":
        m = m + 0.5
    elif mode == "TR":
        if s == -1 and m != math.floor(m):
            m = m + 1.0
    return F(s * math.floor(m))


class Machine:
    def __init__(self, b, add, acc, mode):
        self.S = F(2.0 ** b)
        self.add, self.acc, self.mode = add, acc, mode
        S2 = float(self.S) * float(self.S)
        self.S2 = S2
        if mode == "RD":
            self.hi, self.lo = S2 - 1 - float(self.S) / 2, -(S2 - float(self.S) / 2)
        else:  # truncation of either kind: the accumulator's own range
            self.hi, self.lo = S2 - 1, -S2
        self.flags = 0
        self.flagset = set()

    def flag(self, i, k):
        self.flagset.add((i, k))

    def over1(self, i, k, x):
        S = self.S
        x = F(x)
        if x > S - F(1) or x < -S:
            self.flag(i, k)
            if self.add == "S":
                x = S - F(1) if x > S - F(1) else -S
            elif x > 0:
                while x > S - F(1):
                    x = F(x - F(2) * S)
            else:
                while x < -S:
                    x = F(x + F(2) * S)
        return x

    def over2(self, i, k, a):
        if self.add == "S":
            if a > self.hi or a < self.lo:
                self.flag(i, k)
                a = self.hi if a > self.hi else self.lo
        else:
            if a > self.S2 - 1 or a < -self.S2:
                self.flag(i, k)
                if a > 0:
                    while a > self.S2 - 1:
                        a -= 2 * self.S2
                else:
                    while a < -self.S2:
                        a += 2 * self.S2
        return a

    def Q(self, p):
        return quant(p, self.S, self.mode)


# --- IIR --------------------------------------------------------------------

class Iir:
    def __init__(self, secs, order, b, c, topo, aform, place, scaling, mach):
        self.ns, self.fo = order // 2, order % 2
        self.sc = self.ns + self.fo
        self.topo, self.scaling, self.m = topo, scaling, mach
        S = mach.S
        one = F(1)
        self.w = {n: [F(0)] * (self.sc + 1) for n in ("A1", "A2", "A2D", "A2E", "B", "C")}
        for k in range(1, self.sc + 1):
            A, D, E, B, C = [F(v) for v in secs[k - 1]]
            if aform == 1:
                A2 = one - F(2.0 ** (1 - b))
                A1 = F(A / A2)
            else:
                A1, A2 = one, A
            self.w["A1"][k], self.w["A2"][k] = A1, A2
            self.w["A2D"][k], self.w["A2E"][k] = F(A2 * D), F(A2 * E)
            self.w["B"][k], self.w["C"][k] = B, C
        self.pf = F(2.0 ** (b - c)) if place == "LOWER" else one
        for k in range(1, self.ns + 1):
            if scaling == "FACT2BD":
                for n in ("B", "A2D"):
                    self.w[n][k] = F(self.w[n][k] / F(2))
            elif scaling == "FACT2ALL":
                for n in self.w:
                    self.w[n][k] = F(self.w[n][k] / F(2))
        self.f = one
        if scaling == "(none)" and self.pf > 1:
            self.f = self.pf
        if scaling == "FACT2ALL":
            self.f = F(2)
        grid = F(2.0 ** c) if place == "LOWER" else S
        for k in range(1, self.sc + 1):
            unity = aform == 2 and place == "UPPER" and self.w["A1"][k] == one
            for n in self.w:
                self.w[n][k] = round_scaled_clamped(self.w[n][k], grid)
            if unity:
                self.w["A1"][k] = S
        z = lambda: [F(0)] * (self.sc + 1)
        self.wn, self.wn1, self.wn2, self.x, self.y1, self.y2 = z(), z(), z(), z(), z(), z()
        self.T = [[F(0)] * (self.sc + 1) for _ in range(7)]

    def chk(self, i, k, v):
        if self.m.acc == "D":
            v = self.m.over2(i, k, v)
            # A rounded accumulator just below S^2 gives the word S: it is
            # handled like a single-length sum (wrapped to -S or saturated, flagged).
            self.T[i][k] = self.m.over1(i, k, quant_d(v, self.m.S, self.m.mode))
            return v, self.T[i][k]
        v = self.m.over1(i, k, v)
        self.T[i][k] = v
        return v, v

    def step(self, xin):
        m = self.m
        m.flagset = set()
        self.x[0] = round_scaled(xin, m.S)
        if self.topo == "C":
            self.canonic()
        else:
            self.merged()
        return self.x[self.sc], len(m.flagset)

    def canonic(self):
        D = self.m.acc == "D"
        Wk = lambda n, k: self.w[n][k]
        for k in range(1, self.ns + 1):
            self.wn2[k] = self.wn1[k]
            self.wn1[k] = self.wn[k]
            P = lambda n, d: (float(Wk(n, k)) * float(d)) if D else self.m.Q(F(Wk(n, k) * d))
            add = (lambda a, b: a + b) if D else (lambda a, b: F(a + b))
            sub = (lambda a, b: a - b) if D else (lambda a, b: F(a - b))
            if self.scaling != "FACT2BD":
                a, _ = self.chk(1, k, sub(P("A1", self.x[k - 1]), P("B", self.wn1[k])))
                a, _ = self.chk(2, k, sub(a, P("C", self.wn2[k])))
                a = (float(self.f) * a) if D else F(a * self.f)
                a, self.wn[k] = self.chk(3, k, a)
                a, _ = self.chk(4, k, add(P("A2E", self.wn2[k]), P("A2D", self.wn1[k])))
                a, _ = self.chk(5, k, add(P("A2", self.wn[k]), a))
                a = (float(self.f) * a) if D else F(a * self.f)
                a, self.x[k] = self.chk(6, k, a)
            else:
                a, _ = self.chk(1, k, sub(P("A1", self.x[k - 1]), P("B", self.wn1[k])))
                a, _ = self.chk(2, k, sub(a, P("B", self.wn1[k])))
                a, self.wn[k] = self.chk(3, k, sub(a, P("C", self.wn2[k])))
                a, _ = self.chk(4, k, add(P("A2E", self.wn2[k]), P("A2D", self.wn1[k])))
                a, _ = self.chk(5, k, add(P("A2D", self.wn1[k]), a))
                a, self.x[k] = self.chk(6, k, add(P("A2", self.wn[k]), a))
        if self.fo:
            k = self.ns + 1
            g = self.f if self.pf > 1 else F(1)
            P = lambda n, d: (float(Wk(n, k)) * float(d)) if D else self.m.Q(F(Wk(n, k) * d))
            self.wn1[k] = self.wn[k]
            if D:
                a, _ = self.chk(1, k, P("A1", self.x[k - 1]) - P("C", self.wn1[k]))
                a, self.wn[k] = self.chk(3, k, float(g) * a)
                a, _ = self.chk(4, k, P("A2", self.wn[k]) + P("A2E", self.wn1[k]))
                a, self.x[k] = self.chk(6, k, float(g) * a)
            else:
                a, _ = self.chk(1, k, F(P("A1", self.x[k - 1]) - P("C", self.wn1[k])))
                a, self.wn[k] = self.chk(3, k, F(a * g))
                a, _ = self.chk(4, k, F(P("A2", self.wn[k]) + P("A2E", self.wn1[k])))
                a, self.x[k] = self.chk(6, k, F(a * g))

    def merged(self):
        D = self.m.acc == "D"
        add = (lambda a, b: a + b) if D else (lambda a, b: F(a + b))
        sub = (lambda a, b: a - b) if D else (lambda a, b: F(a - b))
        for k in range(1, self.ns + 1):
            P = lambda n, d: (float(self.w[n][k]) * float(d)) if D else self.m.Q(F(self.w[n][k] * d))
            if self.scaling != "FACT2BD":
                a, _ = self.chk(1, k, add(P("A2E", self.y2[k - 1]), P("A2D", self.y1[k - 1])))
                a, _ = self.chk(2, k, add(P("A2", self.x[k - 1]), a))
                a, _ = self.chk(3, k, sub(a, P("C", self.y2[k])))
                a, _ = self.chk(4, k, sub(a, P("B", self.y1[k])))
                a = (float(self.f) * a) if D else F(a * self.f)
                a, self.x[k] = self.chk(5, k, a)
            else:
                a, _ = self.chk(1, k, add(P("A2E", self.y2[k - 1]), P("A2D", self.y1[k - 1])))
                a, _ = self.chk(2, k, add(P("A2D", self.y1[k - 1]), a))
                a, _ = self.chk(3, k, add(P("A2", self.x[k - 1]), a))
                a, _ = self.chk(4, k, sub(a, P("C", self.y2[k])))
                a, _ = self.chk(5, k, sub(a, P("B", self.y1[k])))
                a, self.x[k] = self.chk(6, k, sub(a, P("B", self.y1[k])))
            self.y2[k - 1] = self.y1[k - 1]
            self.y1[k - 1] = self.x[k - 1]
        if not self.fo:
            self.y2[self.ns] = self.y1[self.ns]
            self.y1[self.ns] = self.x[self.ns]
            return
        k = self.ns + 1
        g = self.f if self.pf > 1 else F(1)
        P = lambda n, d: (float(self.w[n][k]) * float(d)) if D else self.m.Q(F(self.w[n][k] * d))
        a, _ = self.chk(1, k, add(P("A2E", self.y1[k - 1]), P("A2", self.x[k - 1])))
        a, _ = self.chk(2, k, sub(a, P("C", self.y1[k])))
        a = (float(g) * a) if D else F(a * g)
        a, self.x[k] = self.chk(3, k, a)
        self.y1[k] = self.x[k]
        if self.ns != 0:
            self.y2[k - 1] = self.y1[k - 1]
        if self.ns == 0:  # a filter of order 1 keeps the input history
            self.y1[0] = self.x[0]
        else:
            self.y1[k - 1] = self.x[k - 1]


# --- FIR --------------------------------------------------------------------

class Fir:
    def __init__(self, taps, b, c, place, mach):
        self.m = mach
        grid = F(2.0 ** c) if place == "LOWER" else mach.S
        self.pf = F(2.0 ** (b - c)) if place == "LOWER" else F(1)
        self.h = [round_scaled_clamped(F(t), grid) for t in taps]
        self.d = [F(0)] * (len(taps) + 1)

    def step(self, xin):
        m = self.m
        m.flagset = set()
        N = len(self.h)
        self.d[0] = round_scaled(xin, m.S)
        if m.acc == "S":
            acc = F(0)
            for n in range(N - 1, 0, -1):
                acc = m.over1(1, 1, F(acc + m.Q(F(self.h[n] * self.d[n]))))
                self.d[n] = self.d[n - 1]
            acc = m.over1(1, 1, F(acc + m.Q(F(self.h[0] * self.d[0]))))
            out = F(acc * self.pf)
        else:
            a = 0.0
            for n in range(N - 1, 0, -1):
                a = m.over2(1, 1, float(self.d[n]) * float(self.h[n]) + a)
                self.d[n] = self.d[n - 1]
            a = m.over2(1, 1, float(self.d[0]) * float(self.h[0]) + a)
            out = quant_d(float(self.pf) * a, m.S, m.mode)
        out = m.over1(2, 1, out)
        return out, len(m.flagset)


# --- the table --------------------------------------------------------------

def butter_sections(order, cutoff, c=None):
    """Butterworth lowpass as sections A, D, E, B, C: a second-order section per
    complex pole pair (zeros -1, -1), a first-order one A (1 + z^-1) / (1 + C z^-1)
    for the real pole, last; each section with unity gain at DC. Rounded to c
    fractional bits when c is given."""
    _, poles, _ = sig.butter(order, cutoff, output="zpk")
    secs, first = [], None
    for p in sorted(poles, key=lambda p: (abs(p), p.imag)):
        if abs(p.imag) < 1e-12:
            C = -p.real
            first = ((1 + C) / 2, 0.0, 1.0, 0.0, C)
        elif p.imag > 0:
            B, C = -2 * p.real, abs(p) ** 2
            secs.append(((1 + B + C) / 4, 2.0, 1.0, B, C))
    if first is not None:
        secs.append(first)
    if c is not None:
        q = 2.0 ** c
        secs = [tuple(np.round(v * q) / q for v in s) for s in secs]
    return [tuple(float(F(v)) for v in s) for s in secs]


def main():
    rnd = random.Random(9)
    inp = [0.9] * 6 + [1.0, -1.0, 1.0, -1.0]
    inp += [rnd.uniform(-1, 1) for _ in range(22)]
    inp += [0.95 * math.sin(0.3 * n) for n in range(16)]
    inp = [F(v) for v in inp]
    print("# Fixed-point reference of fixed_reference.py (numpy float32 model; filters from")
    print("# scipy.signal.butter and firwin). One config line, then coef/out/flags/terms lines.")
    print("input %d %s" % (len(inp), " ".join("%.9g" % v for v in inp)))

    cases = []
    for topo in ("C", "M"):
        for order in (4, 5):
            for b in (4, 8, 15, 23):
                for mode in ("RD", "TR", "SM"):
                    for add in ("U", "S"):
                        for acc in ("S", "D"):
                            cases.append(("IIR", topo, order, b, mode, add, acc))
    for topo in ("C", "M"):
        for order in (1, 2):
            for b in (8, 15):
                for mode in ("RD", "TR", "SM"):
                    cases.append(("IIR", topo, order, b, mode, rnd.choice("US"), rnd.choice("SD")))
    for taps in (7, 8):
        for b in (4, 8, 15, 23):
            for mode in ("RD", "TR", "SM"):
                for add in ("U", "S"):
                    for acc in ("S", "D"):
                        cases.append(("FIR", "-", taps, b, mode, add, acc))

    for kind, topo, order, b, mode, add, acc in cases:
        place = "LOWER" if rnd.random() < 0.3 else "UPPER"
        c = b - 2 if place == "LOWER" else b
        mach = Machine(b, add, acc, mode)
        if kind == "FIR":
            taps = sig.firwin(order, 0.3) * 2.0
            q = 2.0 ** c
            taps = [float(F(np.round(t * q) / q)) for t in taps]
            model = Fir(taps, b, c, place, mach)
            scaling, aform = "(none)", 0
            coefs = taps
        else:
            scaling = "(none)" if place == "LOWER" else rnd.choice(["(none)", "FACT2BD", "FACT2ALL"])
            aform = rnd.choice([1, 2]) if topo == "C" else 2
            secs = butter_sections(order, 0.4, c)
            model = Iir(secs, order, b, c, topo, aform, place, scaling, mach)
            coefs = [v for s in secs for v in s]
        outs, flags = [], []
        for v in inp:
            o, n = model.step(v)
            outs.append(o)
            flags.append(n)
        print("config %s %s %d %d %d %s %s %s %s %s %d" %
              (kind, topo, order, b, c, mode, add, acc, place, scaling, aform))
        print("coef %s" % " ".join("%.9g" % F(v) for v in coefs))
        print("out %s" % " ".join("%d" % int(o) for o in outs))
        print("flags %s" % " ".join("%d" % n for n in flags))
        if kind == "IIR":
            print("terms %s" % " ".join("%d" % int(model.T[i][k])
                                        for k in range(1, model.sc + 1) for i in range(1, 7)))


if __name__ == "__main__":
    main()
