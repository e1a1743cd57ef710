#!/usr/bin/python3
"""Writes the expected printer byte streams of the hard-copy tests.

The values come from the printer command rules worked out independently
here (ESC/P bit image bands, PCL raster records) over the synthetic pages
of hardcopy_page.txt, with the fixed header and label the test uses.
Run: /usr/bin/python3 generate_hardcopy.py (writes *.prn beside itself).
"""
import math
import os

HERE = os.path.dirname(os.path.abspath(__file__))
ESC = b"\x1b"
CRLF = b"\r\n"


def load_pages():
    pages = {"ega": [[0] * 640 for _ in range(350)], "cga": [[0] * 640 for _ in range(200)]}
    with open(os.path.join(HERE, "hardcopy_page.txt")) as f:
        for line in f:
            if line.startswith("#") or not line.strip():
                continue
            mode, x, y, c = line.split()
            pages[mode][int(y)][int(x)] = int(c)
    return pages


def black(page, mode, x, y):
    if y >= len(page):
        return False
    c = page[y][x]
    return (c & 7) != 0 if mode == "ega" else c != 0


def header():
    # The variant header of the test: the pole/zero lines with a dated line.
    out = CRLF
    out += b" " * 24 + b"P O L E S   A N D   Z E R O S" + CRLF
    out += b" " * 27 + b"(...no file created yet)" + CRLF
    out += b" " * 26 + b"Floating point coefficients" + CRLF
    out += CRLF
    out += b"PLOTTED 07-04-1989 13:45:00" + CRLF
    return out


def epson(page, mode):
    out = ESC + b"3\x18" + ESC + b"U\x01" + CRLF + CRLF
    bands = 44 if mode == "ega" else 50
    for b in range(bands):
        out += b"      " + ESC + b"L\x20\x03"
        rows = [8 * b + j for j in range(8)] if mode == "ega" else [4 * b + j // 2 for j in range(8)]
        for xb in range(80):
            cols = []
            for k in range(8):
                v = 0
                for j, y in enumerate(rows):
                    if black(page, mode, 8 * xb + k, y):
                        v |= 0x80 >> j
                cols.append(v)
            out += bytes(cols[k] for k in (0, 1, 2, 3, 3, 4, 5, 6, 7, 7))
        out += CRLF
    return out


def epson_label(label):
    col = round((132 - len(label)) / 2)  # Python rounds halves to even
    out = CRLF + CRLF + b"\x0f" + CRLF
    out += b" " * (col - 1) + label + CRLF
    out += b"\x12" + CRLF
    out += ESC + b"3\x24\x12" + ESC + b"U\x00"
    return out


def laser(page, mode):
    out = ESC + b"*t100R" + ESC + b"*r1A"
    height, num, den = (350, 48, 35) if mode == "ega" else (200, 12, 5)
    n = lambda y: -1 if y < 0 else math.ceil(num * y / den)
    for y in range(height):
        row = bytearray(80)
        for x in range(640):
            if black(page, mode, x, y):
                row[x // 8] |= 0x80 >> (x % 8)
        record = ESC + b"*b90W" + bytes(10) + bytes(row)
        out += record * (n(y) - n(y - 1))
    out += ESC + b"*rB" + CRLF
    return out


def laser_label(label):
    col = round((132 - len(label)) / 2 + 2)
    out = ESC + b"(10U" + ESC + b"(s0p16.67h8.5v0s0b0T" + ESC + b"&l0O" + CRLF
    out += b" " * (col - 1) + label + CRLF
    out += ESC + b"(10U" + ESC + b"(s0p10.00h12.0v0s0b3T" + ESC + b"&l0O" + CRLF
    out += ESC + b"E" + CRLF
    return out


def main():
    pages = load_pages()
    label = b"BUTTR4A LOWPASS"
    for mode in ("ega", "cga"):
        with open(os.path.join(HERE, "hardcopy_%s_epson.prn" % mode), "wb") as f:
            f.write(header() + epson(pages[mode], mode) + epson_label(label))
        with open(os.path.join(HERE, "hardcopy_%s_laser.prn" % mode), "wb") as f:
            f.write(header() + laser(pages[mode], mode) + laser_label(label))


if __name__ == "__main__":
    main()
