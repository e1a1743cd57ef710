#!/usr/bin/python3
"""Golden printer streams of the spectrum plot's hard copies.

For each page stored by the plot walks (data/copy_NAME.png, a 4-bit palette
PNG of the graphics page: palette index = pixel attribute) writes
data/copy_NAME.prn: the bytes the printer must receive for that page, built
from the page's pixels and the walk's facts by the printers' command
sequences: the header lines in 132 columns, the dot-matrix bands (EGA 44 of
8 rows, CGA 50 of 4 rows each printed on two pins; 11 blanks, ESC L 128 2
and 640 columns, the phase labels after bands 0/19/39 or 0/22/44) or the
LaserJet raster rows (ESC *b90W, 10 blank bytes, 80 bytes, each row repeated
to scale 350 rows to 480 or 200 to 479), and the label, which the walk types
as the case's name. The walks fix the date (01-03-2027) and the time
(10:00:00); the block is a floating-point IIR impulse response of 64 samples
read from C:\\PLOT.FDF, transformed unwindowed and unquantized with N = 64.
Run:  /usr/bin/python3 hardcopy_golden.py
"""
import math
import os
import struct
import zlib

DATA = os.path.join(os.path.dirname(os.path.abspath(__file__)), "data")
ESC = b"\x1b"
CRLF = b"\r\n"
SI, DC2 = b"\x0f", b"\x12"

# name: (laser, ega, phase)
CASES = {
    "epson_ega_phase": (False, True, True),
    "laser_ega_phase": (True, True, True),
    "epson_cga": (False, False, False),
    "laser_cga": (True, False, False),
}


def read_png(path):
    data = open(path, "rb").read()
    assert data[:8] == b"\x89PNG\r\n\x1a\n"
    pos, idat, width, height, depth = 8, b"", 0, 0, 0
    while pos < len(data):
        n, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + n]
        if kind == b"IHDR":
            width, height, depth = struct.unpack(">IIB", body[:9])
        elif kind == b"IDAT":
            idat += body
        pos += 12 + n
    raw = zlib.decompress(idat)
    stride = (width * depth + 7) // 8
    rows, prev, at = [], bytearray(stride), 0
    for _ in range(height):
        f, line = raw[at], bytearray(raw[at + 1:at + 1 + stride])
        at += 1 + stride
        for i in range(stride):
            a = line[i - 1] if i >= 1 else 0
            b, c = prev[i], prev[i - 1] if i >= 1 else 0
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
        for x in range(width):
            byte = line[x * depth // 8]
            shift = 8 - depth - (x * depth) % 8
            px.append((byte >> shift) & ((1 << depth) - 1))
        rows.append(px)
    return rows


def row_bytes(rows, y, ega):
    """The 80 bytes of pixel row y as the printer reads them: EGA planes 0-2, CGA bit set."""
    out = []
    for x in range(80):
        v = 0
        for k in range(8):
            pix = rows[y][8 * x + k]
            if (pix & 7 if ega else pix) != 0:
                v |= 0x80 >> k
        out.append(v)
    return out


def at(col, text):
    return " " * (col - 1) + text


def tab(line, col, text):
    return line + " " * (col - 1 - len(line)) + text


def header_lines(laser):
    date, time = "01-03-2027", "10:00:00"
    lines = [at(52, " FOURIER TRANSFORM ANALYSIS "),
             tab(at(20, "FFT size  64 "), 88, date + " / " + time),
             tab(at(20, "File C:\\PLOT.FDF"), 83, " 64 samples beginning at 0 "),
             tab(at(20, "Impulse response:"), 81, "Computation: floating point"),
             at(80, "Coefficients: floating point"),
             at(20, "A1 <> 1; Merged-Biquad Topology")]
    return lines + ([""] if laser else [])


def epson(rows, ega, phase, label):
    out = ESC + b"3\x24" + SI + b"\n\n\n" + CRLF
    for l in header_lines(False):
        out += l.encode() + CRLF
    out += DC2 + CRLF
    out += ESC + b"3\x18" + ESC + b"U\x01" + CRLF + CRLF
    bands, height = (44, 350) if ega else (50, 200)
    labels = {0: b" +180 deg.", (19 if ega else 22): b" 0 deg.", (39 if ega else 44): b" -180 deg."}
    for b in range(bands):
        if ega:
            band = [row_bytes(rows, 8 * b + j, True) if 8 * b + j < height else [0] * 80 for j in range(8)]
        else:
            band = [row_bytes(rows, 4 * b + j // 2, False) for j in range(8)]
        out += b" " * 11 + ESC + b"L\x80\x02"
        cols = bytearray()
        for x in range(80):
            for k in range(8):
                v = 0
                for j in range(8):
                    if (band[j][x] >> (7 - k)) & 1:
                        v |= 0x80 >> j
                cols.append(v)
        out += bytes(cols)
        if phase and b in labels:
            out += b" " + SI + labels[b] + DC2
        out += CRLF
    col = round((132 - len(label)) / 2)
    out += CRLF + CRLF + SI + CRLF + at(col, label).encode() + CRLF + DC2 + CRLF
    out += ESC + b"3\x24" + DC2 + ESC + b"U\x00"
    return out


def laser(rows, ega, phase, label):
    out = ESC + b"(10U" + ESC + b"(s0p16.67h8.5v0s0b0T" + ESC + b"&l0O" + CRLF + ESC + b"&a0R" + CRLF
    lines = header_lines(True)
    for l in lines:
        out += l.encode() + CRLF
    L = 2 + len(lines)
    out += ESC + b"*t100R" + ESC + b"*r1A"
    height = 350 if ega else 200

    def n(y):
        if y < 0:
            return -1
        return math.ceil(48 * y / 35) if ega else math.ceil(12 * y / 5)

    for y in range(height):
        record = ESC + b"*b90W" + bytes(10) + bytes(row_bytes(rows, y, ega))
        out += record * (n(y) - n(y - 1))
    out += ESC + b"*rB" + CRLF
    col = round((132 - len(label)) / 2 + 2)
    out += at(col, label).encode() + CRLF
    if phase:
        for dy, text in ((0, b"+180 deg"), (653, b"   0 deg"), (1300, b"-180 deg")):
            out += ESC + b"*p2180x" + str(50 * L + dy).encode() + b"Y" + text + CRLF
    out += ESC + b"(10U" + ESC + b"(s0p10.00h12.0v0s0b3T" + ESC + b"&l0O" + CRLF + ESC + b"E" + CRLF
    return out


def main():
    for name, (is_laser, ega, phase) in CASES.items():
        rows = read_png(os.path.join(DATA, "copy_%s.png" % name))
        assert len(rows) == (350 if ega else 200)
        stream = (laser if is_laser else epson)(rows, ega, phase, name)
        open(os.path.join(DATA, "copy_%s.prn" % name), "wb").write(stream)


main()
