#!/usr/bin/python3
"""Writes the expected printer bytes of the quantized z-plane plot's hard
copies: the quantizer's header, then the Epson bit image or the LaserJet
raster of the plot page, then the (empty) label.

Where the values come from: the plot page as the walk logged it (a 4-bit
palette PNG, decoded here with zlib), turned into printer bytes by the
command rules of tests/graphics/data/generate_hardcopy.py (worked out there
independently of the suite's code), behind the header written here from the
quantizer's header rules (the pole/zero title at column 25, the file line
centred on 73 columns, the wordlength line at column 22).
Run: /usr/bin/python3 make_hardcopy_streams.py PAGE.png 'C:\\BUTTR05A.FDF' 6 NAME
(writes NAME_epson.prn and NAME_laser.prn beside itself).
"""
import os
import struct
import sys
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "..", "graphics", "data"))
import generate_hardcopy as hc  # noqa: E402


def read_png(path):
    data = open(path, "rb").read()
    assert data[:8] == b"\x89PNG\r\n\x1a\n"
    pos, idat, width, height, depth = 8, b"", 0, 0, 0
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        if kind == b"IHDR":
            width, height, depth = struct.unpack(">IIB", body[:9])
        elif kind == b"IDAT":
            idat += body
        pos += 12 + length
    raw = zlib.decompress(idat)
    stride = (width * depth + 7) // 8
    rows, prev, at = [], bytearray(stride), 0
    for _ in range(height):
        f, line = raw[at], bytearray(raw[at + 1:at + 1 + stride])
        at += 1 + stride
        for i in range(stride):
            a = line[i - 1] if i else 0
            b, c = prev[i], (prev[i - 1] if i else 0)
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
        per = 8 // depth
        rows.append([(line[x // per] >> (8 - depth * (x % per + 1))) & ((1 << depth) - 1) for x in range(width)])
    return rows


def at_column(column, text):
    return b" " * (column - 1) + text


def header(file_name, wordlength):
    name = file_name.encode()
    blanks = round((73 - len(name)) / 2)  # halves to even
    words = b" floating point" if wordlength == 24 else (" %d bits plus sign" % wordlength).encode()
    out = hc.CRLF
    out += at_column(25, b"P O L E S   A N D   Z E R O S") + hc.CRLF
    out += b" " * blanks + b"FILE " + name + hc.CRLF
    out += at_column(22, b"Coefficient wordlength =" + words) + hc.CRLF
    out += hc.CRLF
    return out


def main():
    png, file_name, wordlength, name = sys.argv[1], sys.argv[2], int(sys.argv[3]), sys.argv[4]
    page = read_png(png)
    head = header(file_name, wordlength)
    for kind, image, label in (("epson", hc.epson, hc.epson_label), ("laser", hc.laser, hc.laser_label)):
        with open(os.path.join(HERE, "printed", "%s_%s.prn" % (name, kind)), "wb") as f:
            f.write(b"# make_hardcopy_streams.py from %s: the %s hard copy of the plot\n"
                    % (os.path.basename(png).encode(), kind.encode()))
            f.write(head + image(page, "ega") + label(b""))


if __name__ == "__main__":
    main()
