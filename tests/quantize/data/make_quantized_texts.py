#!/usr/bin/python3
"""Writes quantized_texts.txt: coefficients rounded to every wordlength 2..23
with their integer and two's-complement hexadecimal texts.

Where the values come from: numpy float32 arithmetic following the rounding
rule (magnitudes rounded half up on the grid 1/2^b, kept below 1 or below 2,
exactly 1 and 2 kept), the integer rule (a magnitude above 1 halved and marked
" *2", a positive integer at most 2^b - 1) and the 24-bit two's complement,
written here from those rules and not from the suite's code.
Run: /usr/bin/python3 make_quantized_texts.py > quantized_texts.txt
"""
import math

import numpy as np

rng = np.random.default_rng(19)
specials = [0.0, 1.0, -1.0, 2.0, -2.0, 0.5, -0.5, 0.25, -0.25, 1.5, -1.5, 0.999, -0.999,
            1.999, -1.999, 2.5, -2.5, 0.3, 0.9, -0.3, 0.125, -0.125, 1e-6, -1e-6]


def quantize(x, s):
    a = abs(float(x))
    if a == 1.0 or a == 2.0:
        return np.float32(x)
    q = math.floor(float(np.float32(s)) * a + 0.5)
    if a <= 1.0 and q >= s:
        q = s - 1
    if a > 1.0 and q >= 2 * s:
        q = 2 * s - 1
    sign = 1.0 if x > 0 else (-1.0 if x < 0 else 0.0)
    return np.float32(sign * q / s)


def integer_and_hex(x, b):
    s = 2 ** b
    a = abs(float(x))
    if a == 1.0 or a == 2.0:
        return "", "", "   "
    marker = "   "
    v = float(x)
    if a > 1.0:
        v /= 2.0
        marker = " *2"
    m = math.floor(abs(v) * s + 0.5)
    if v > 0 and m > s - 1:
        m = s - 1
    n = -m if v < 0 else m
    word = m if v > 0 else (-m) % (1 << 24)
    digits = "%06X" % word
    keep = -(-(b + 1) // 4)
    text = ("-" if n < 0 else " ") + str(abs(n))
    return text, digits[6 - keep:], marker


def main():
    print("# numpy float32 rounding of x to b bits plus sign, with the integer and the")
    print("# two's-complement hex text: b x quantized | integer | hex | marker")
    values = specials + [float(np.float32(v)) for v in rng.uniform(-2.2, 2.2, 40)]
    for b in range(2, 24):
        for x in values:
            x32 = np.float32(x)
            q = quantize(x32, 2 ** b)
            n, h, mark = integer_and_hex(q, b)
            print("%d %.9g %.9g|%s|%s|%s" % (b, x32, q, n, h, mark))


if __name__ == "__main__":
    main()
