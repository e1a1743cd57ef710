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
import struct
import sys
import zlib

ESC, CRLF = b"\x1b", b"\r\n"


def read_png(path):
    data = open(path, "rb").read()
    assert data[:8] == b"\x89PNG\r\n\x1a\n"
    pos, idat = 8, b""
    while pos < len(data):
        n, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + n]
        if kind == b"IHDR":
            w, h, depth, _ = struct.unpack(">IIBB", body[:10])
        elif kind == b"IDAT":
            idat += body
        pos += 12 + n
    raw = zlib.decompress(idat)
    stride = (w * depth + 7) // 8
    rows, prev, at = [], bytearray(stride), 0
    for _ in range(h):
        f, line = raw[at], bytearray(raw[at + 1:at + 1 + stride])
        at += 1 + stride
        for i in range(stride):
            a = line[i - 1] if i >= 1 else 0
            b = prev[i]
            c = prev[i - 1] if i >= 1 else 0
            if f == 1:
                line[i] = (line[i] + a) & 255
            elif f == 2:
                line[i] = (line[i] + b) & 255
            elif f == 3:
                line[i] = (line[i] + (a + b) // 2) & 255
            elif f == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                line[i] = (line[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        prev = line
        px = []
        for x in range(w):
            if depth == 4:
                v = line[x // 2] >> (4 if x % 2 == 0 else 0) & 15
            elif depth == 8:
                v = line[x]
            else:
                v = line[x // 8] >> (7 - x % 8) & 1
            px.append(v)
        rows.append(px)
    return w, h, rows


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
