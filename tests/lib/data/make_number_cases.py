#!/usr/bin/python3
"""Reference cases for the runtime's number conversions.

val_single_cases.txt: decimal texts and the float32 nearest to the decimal
value they write (ties to even), computed exactly with Python's fractions, so
that the reference involves no floating-point rounding at all.
number_text_cases.txt: float32 bit patterns and their number text with 7
significant digits, from Python's correctly rounded '%.6e' formatting and the
layout rules (fixed form for decimal exponents -3 to 6, else one digit, the
further digits, E, sign and two exponent digits).

Run: /usr/bin/python3 make_number_cases.py  (writes both files beside it)
"""
import os
import random
import struct
from fractions import Fraction

random.seed(20261221)
HERE = os.path.dirname(os.path.abspath(__file__))


def f32_from_bits(b):
    return struct.unpack('<f', struct.pack('<I', b))[0]


def exact(b):
    return Fraction(f32_from_bits(b))


def nearest_f32(q, neg):
    """Bits of the float32 nearest to the rational q (ties to even); neg: the
    text's sign, which a zero keeps."""
    q = abs(q)
    if q == 0:
        return 0x80000000 if neg else 0
    lo, hi = 0, 0x7F7FFFFF  # search the positive finite floats by value
    if q >= exact(hi):
        # beyond the largest float: the conversion saturates at it
        b = hi
        return b | (0x80000000 if neg else 0)
    while lo < hi:  # first float >= q
        mid = (lo + hi) // 2
        if exact(mid) < q:
            lo = mid + 1
        else:
            hi = mid
    b = lo
    if b > 0 and exact(b) != q:
        below, above = exact(b - 1), exact(b)
        d1, d2 = q - below, above - q
        if d1 < d2 or (d1 == d2 and (b - 1) % 2 == 0):
            b -= 1
    return b | (0x80000000 if neg else 0)


def decimal_text():
    digits = ''.join(random.choice('0123456789') for _ in range(random.randint(1, 20)))
    point = random.randint(0, len(digits))
    body = digits[:point] + '.' + digits[point:] if random.random() < 0.7 else digits
    exp = random.randint(-50, 40)
    letter = random.choice('EeDd')
    sign = random.choice(['', '-', '+'])
    text = sign + body + (letter + ('%+d' % exp) if random.random() < 0.8 else '')
    if body.strip('.') == '':
        text = sign + '0'
    return text


def value_of(text):
    t = text.replace('d', 'e').replace('D', 'e').replace('E', 'e')
    mant, _, exp = t.partition('e')
    neg = mant.startswith('-')
    mant = mant.lstrip('+-')
    ip, _, fp = mant.partition('.')
    q = Fraction(int((ip + fp) or '0'), 10 ** len(fp))
    q *= Fraction(10) ** int(exp or '0')
    return -q if neg else q


def number_text(b):
    f = f32_from_bits(b)
    sign = '-' if f < 0 else ' '
    if f == 0:
        return sign.replace('-', ' ') + '0'
    m, e = ('%.6e' % abs(f)).split('e')
    x = int(e)
    digits = m.replace('.', '').rstrip('0') or '0'
    n = len(digits)
    if -3 <= x < 7:
        if x >= 0:
            if n <= x + 1:
                return sign + digits + '0' * (x + 1 - n)
            return sign + digits[:x + 1] + '.' + digits[x + 1:]
        return sign + '.' + '0' * (-x - 1) + digits
    out = sign + digits[0] + ('.' + digits[1:] if n > 1 else '')
    return out + 'E' + ('-' if x < 0 else '+') + '%02d' % abs(x)


with open(os.path.join(HERE, 'val_single_cases.txt'), 'w') as out:
    out.write('# decimal text, bits of the nearest float32 (exact rational arithmetic)\n')
    for _ in range(1500):
        t = decimal_text()
        out.write('%s %08x\n' % (t, nearest_f32(value_of(t), t.startswith('-'))))

with open(os.path.join(HERE, 'number_text_cases.txt'), 'w') as out:
    out.write('# float32 bits, number text with 7 significant digits (Python %.6e)\n')
    for _ in range(1500):
        while True:
            b = random.getrandbits(32)
            if (b >> 23) & 0xFF != 0xFF:
                break
        out.write('%08x|%s\n' % (b, number_text(b)))
    for v in [0.05, 12345680.0, 0.0005, 1e7, 9999999.0, 0.001, 0.00099, 1.0, 100.0, 0.1, 123.456]:
        b = struct.unpack('<I', struct.pack('<f', v))[0]
        out.write('%08x|%s\n' % (b, number_text(b)))
