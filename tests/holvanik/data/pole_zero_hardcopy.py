#!/usr/bin/python3
"""Writes the printer bytes the hard copy of the z-plane plot must give, from
the plot's PNG, by the printer command rules worked out here independently of
the suite's code: the text header, then an ESC/P bit image (eight pins a band,
8 pixels widened to 10 columns) or PCL raster records (scaled to 480 or 479
rows), then the label in condensed print.

Run: /usr/bin/python3 pole_zero_hardcopy.py PNG OUT PRINTER FILELINE LABEL
  PRINTER   EPSON or HPLASER
  FILELINE  the header's file line, "" before a file was stored
  LABEL     the label typed after the image, "" for none
A 640x200 PNG is read as the CGA page, any other as the EGA page.
"""
import math
import os
import sys

# The PNG reader of the response plot's reference script serves here too.
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)),
                                "..", "..", "freq_response", "weskarin", "data"))
from hardcopy_expected import read_png  # noqa: E402

ESC, CRLF = b"\x1b", b"\r\n"


def half_even(x):
    return int(round(x))  # Python rounds halves to even


def at_column(col, text):
    return b" " * max(0, col - 1) + text


def main():
    png, out, printer, file_line, label = sys.argv[1:6]
    w, h, rows = read_png(png)
    ega = h != 200
    # A dot prints where the colour has a bit in planes 0-2 (EGA), any set pixel on the CGA.
    dot = [[(v & 7) != 0 if ega else v != 0 for v in r] for r in rows]

    def row_byte(y, x):
        if y >= h:
            return 0
        b = 0
        for k in range(8):
            if dot[y][x * 8 + k]:
                b |= 0x80 >> k
        return b

    head = CRLF + at_column(25, b"P O L E S   A N D   Z E R O S") + CRLF
    head += (file_line.encode("latin-1") if file_line else at_column(28, b"(...no file created yet)")) + CRLF
    head += at_column(27, b"Floating point coefficients") + CRLF + CRLF
    data = head
    if printer == "EPSON":
        data += ESC + b"3" + bytes([24]) + ESC + b"U" + bytes([1]) + CRLF + CRLF
        bands = 44 if ega else 50
        for band in range(bands):
            if ega:
                lines = [8 * band + j for j in range(8)]
            else:
                lines = [4 * band + j // 2 for j in range(8)]
            data += b"      " + ESC + b"L" + bytes([32, 3])
            for x in range(80):
                rb = [row_byte(y, x) for y in lines]
                cols = []
                for k in range(8):
                    c = 0
                    for j in range(8):
                        if rb[j] & (0x80 >> k):
                            c |= 0x80 >> j
                    cols.append(c)
                data += bytes(cols[i] for i in (0, 1, 2, 3, 3, 4, 5, 6, 7, 7))
            data += CRLF
        lab = label.encode("latin-1")[:90]
        data += CRLF + CRLF + b"\x0f" + CRLF
        data += at_column(half_even((132 - len(lab)) / 2), lab) + CRLF
        data += b"\x12" + CRLF + ESC + b"3" + bytes([36]) + b"\x12" + ESC + b"U" + bytes([0])
    else:
        data += ESC + b"*t100R" + ESC + b"*r1A"
        scale = (48, 35) if ega else (12, 5)
        n = lambda y: -1 if y < 0 else math.ceil(scale[0] * y / scale[1])
        for y in range(h):
            rec = ESC + b"*b90W" + bytes(10) + bytes(row_byte(y, x) for x in range(80))
            data += rec * (n(y) - n(y - 1))
        data += ESC + b"*rB" + CRLF
        lab = label.encode("latin-1")[:105]
        data += ESC + b"(10U" + ESC + b"(s0p16.67h8.5v0s0b0T" + ESC + b"&l0O" + CRLF
        data += at_column(half_even((132 - len(lab)) / 2 + 2), lab) + CRLF
        data += ESC + b"(10U" + ESC + b"(s0p10.00h12.0v0s0b3T" + ESC + b"&l0O" + CRLF
        data += ESC + b"E" + CRLF
    open(out, "wb").write(data)


if __name__ == "__main__":
    main()
