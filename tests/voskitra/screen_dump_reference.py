#!/usr/bin/python3
"""The printer streams of the screen dump, computed on their own from the
byte layouts of the Epson bit image and the LaserJet raster (not from the
suite's code): a printed dot is a pixel whose colour has any of planes 0-2.

  screen_dump_reference.py PAGE.png EPSON|HPLASER   the stream of a logged page, to stdout
  screen_dump_reference.py                          the digests of the synthetic pages, to stdout

Digest lines: "<EGA|VGA> <EPSON|HPLASER> <length> <FNV-1a 64 hex>"; the
synthetic page of a mode has pixel (x, y) = ((x ^ 3y) + (x y >> 6)) & 15.
Run: /usr/bin/python3 screen_dump_reference.py > screen_dump_digests.txt
"""
import struct
import sys
import zlib

ESC = b"\x1b"
CRLF = b"\r\n"


def read_png(path):
    data = open(path, "rb").read()
    assert data[:8] == b"\x89PNG\r\n\x1a\n"
    pos, idat, width, height, depth = 8, b"", 0, 0, 0
    while pos < len(data):
        n, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + n]
        if kind == b"IHDR":
            width, height, depth, colour = struct.unpack(">IIBB", body[:10])
            assert colour == 3 and depth in (1, 2, 4, 8)
        elif kind == b"IDAT":
            idat += body
        pos += 12 + n
    raw = zlib.decompress(idat)
    stride = (width * depth + 7) // 8
    rows, prev, i = [], bytearray(stride), 0
    for _ in range(height):
        f = raw[i]
        line = bytearray(raw[i + 1:i + 1 + stride])
        i += 1 + stride
        bpp = max(1, depth // 8)
        for k in range(stride):
            a = line[k - bpp] if k >= bpp else 0
            b = prev[k]
            c = prev[k - bpp] if k >= bpp else 0
            if f == 1:
                line[k] = (line[k] + a) & 255
            elif f == 2:
                line[k] = (line[k] + b) & 255
            elif f == 3:
                line[k] = (line[k] + (a + b) // 2) & 255
            elif f == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                pr = a if pa <= pb and pa <= pc else (b if pb <= pc else c)
                line[k] = (line[k] + pr) & 255
        prev = line
        per = 8 // depth
        px = [(line[x // per] >> (8 - depth * (x % per + 1))) & ((1 << depth) - 1) for x in range(width)]
        rows.append(px)
    return rows


def synthetic(height):
    return [[((x ^ (3 * y)) + ((x * y) >> 6)) & 15 for x in range(640)] for y in range(height)]


def row_bytes(page, y):
    out = bytearray(80)
    if y < len(page):
        for x in range(640):
            if page[y][x] & 7:
                out[x // 8] |= 0x80 >> (x % 8)
    return out


def epson(page):
    bands = (len(page) + 7) // 8
    out = bytearray(ESC + b"3\x18" + ESC + b"U\x01" + CRLF + CRLF)
    rows = [row_bytes(page, y) for y in range(bands * 8)]
    for b in range(bands):
        out += b"      " + ESC + b"L\x20\x03"
        for xb in range(80):
            col = []
            for k in range(8):
                v = 0
                for j in range(8):
                    if rows[8 * b + j][xb] & (0x80 >> k):
                        v |= 0x80 >> j
                col.append(v)
            out += bytes(col[k] for k in (0, 1, 2, 3, 3, 4, 5, 6, 7, 7))
        out += CRLF
    # an empty label: condensed line centred on 132 columns, settings back
    out += CRLF + CRLF + b"\x0f" + CRLF + b" " * 65 + CRLF + b"\x12" + CRLF
    out += ESC + b"3\x24\x12" + ESC + b"U\x00"
    return bytes(out)


def laser(page):
    out = bytearray(ESC + b"*t100R" + ESC + b"*r1A")

    def printed(y):  # rows printed up to pixel row y: 350 stretched to 480
        return -1 if y < 0 else -(-48 * y // 35)

    for y in range(len(page)):
        record = ESC + b"*b90W" + bytes(10) + bytes(row_bytes(page, y))
        times = 1 if len(page) == 480 else printed(y) - printed(y - 1)
        out += record * times
    out += ESC + b"*rB" + CRLF
    out += ESC + b"(10U" + ESC + b"(s0p16.67h8.5v0s0b0T" + ESC + b"&l0O" + CRLF
    out += b" " * 67 + CRLF
    out += ESC + b"(10U" + ESC + b"(s0p10.00h12.0v0s0b3T" + ESC + b"&l0O" + CRLF
    out += ESC + b"E" + CRLF
    return bytes(out)


def fnv1a(data):
    h = 1469598103934665603
    for b in data:
        h = ((h ^ b) * 1099511628211) & 0xFFFFFFFFFFFFFFFF
    return h


def main():
    if len(sys.argv) == 3:
        page = read_png(sys.argv[1])
        sys.stdout.buffer.write(laser(page) if sys.argv[2] == "HPLASER" else epson(page))
        return
    for mode, height in (("EGA", 350), ("VGA", 480)):
        page = synthetic(height)
        for printer, stream in (("EPSON", epson(page)), ("HPLASER", laser(page))):
            print("%s %s %d %016x" % (mode, printer, len(stream), fnv1a(stream)))


main()
