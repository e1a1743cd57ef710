#!/usr/bin/python3
"""Writes the printer bytes a hard copy of the response plot must give, from
the plot's PNG and the facts of its header, by the printer command rules
worked out here independently (ESC/P 640-dot bit image bands with the
phase-scale labels, PCL raster records).

Run: /usr/bin/python3 hardcopy_expected.py PNG OUT PRINTER FACTS...
  PRINTER  EPSON or HPLASER
  FACTS    key=value: file, date, time, low, high, wordlength, first, last
           (first/last only for a partial response), phase (1 for labels)
The label is empty (the walks leave the label dialog with Esc).
"""
import struct
import sys
import zlib

ESC = b"\x1b"
CRLF = b"\r\n"
SI, DC2 = b"\x0f", b"\x12"


def read_png(path):
    data = open(path, "rb").read()
    assert data[:8] == b"\x89PNG\r\n\x1a\n"
    pos, idat = 8, b""
    while pos < len(data):
        n, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + n]
        if kind == b"IHDR":
            w, h, depth, ctype = struct.unpack(">IIBB", body[:10])
        elif kind == b"IDAT":
            idat += body
        pos += 12 + n
    raw = zlib.decompress(idat)
    stride = (w * depth + 7) // 8
    bpp = max(1, depth // 8)
    rows, prev, at = [], bytearray(stride), 0
    for _ in range(h):
        f = raw[at]
        line = bytearray(raw[at + 1:at + 1 + stride])
        at += 1 + stride
        for i in range(stride):
            a = line[i - bpp] if i >= bpp else 0
            b = prev[i]
            c = prev[i - bpp] if i >= bpp else 0
            if f == 1:
                line[i] = (line[i] + a) & 255
            elif f == 2:
                line[i] = (line[i] + b) & 255
            elif f == 3:
                line[i] = (line[i] + (a + b) // 2) & 255
            elif f == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                pr = a if pa <= pb and pa <= pc else (b if pb <= pc else c)
                line[i] = (line[i] + pr) & 255
        prev = line
        px = []
        for x in range(w):
            bit = x * depth
            v = (line[bit // 8] >> (8 - depth - bit % 8)) & ((1 << depth) - 1)
            px.append(v)
        rows.append(px)
    return w, h, rows


def num(x):
    """The print form of a number: sign position, digits, one blank."""
    x = float(x)
    t = ("%d" % x) if x == int(x) else ("%.7g" % x)
    if t.startswith("0."):
        t = t[1:]
    return (t if t.startswith("-") else " " + t) + " "


def tab(line, col):
    return line + b" " * (col - 1 - len(line))


def header(printer, f):
    epson = printer == "EPSON"
    col, date_col, coef_col = (20, 88, 80) if epson else (14, 100, 90)
    if epson:
        out = ESC + b"3\x24" + SI + b"\n\n\n" + CRLF
    else:
        out = ESC + b"(10U" + ESC + b"(s0p16.67h8.5v0s0b0T" + ESC + b"&l0O" + CRLF + ESC + b"&a0R" + CRLF
    line = tab(b"", col) + (b"File " if epson else b"File: ") + f["file"].encode()
    out += tab(line, date_col) + f["date"].encode() + b" / " + f["time"].encode() + CRLF
    line = tab(b"", col) + (b"Frequency response" if epson else b"Frequency response:")
    line += num(f["low"]).encode() + b"Hz to" + num(f["high"]).encode() + b"Hz"
    line = tab(line, coef_col) + b"Coefficients:"
    if f["wordlength"] == "24":
        line += b" floating point" + (DC2 if epson else b"")
    else:
        line += num(f["wordlength"]).encode() + b"bits plus sign"
    out += line + CRLF
    if "first" in f:
        out += tab(b"", col) + b"(This is a partial response, for sections" + num(f["first"]).encode() + b"through"
        out += num(f["last"]).encode() + b")" + CRLF
    if epson:
        out += DC2
    return out


def epson_image(rows, ega, phase):
    out = ESC + b"3\x18" + ESC + b"U\x01" + CRLF + CRLF
    bands = 44 if ega else 50
    labels = {0: b" +180 deg.", (19 if ega else 22): b" 0 deg.", (39 if ega else 44): b" -180 deg."}
    for b in range(bands):
        out += b" " * 11 + ESC + b"L\x80\x02"
        pins = [8 * b + j for j in range(8)] if ega else [4 * b + j // 2 for j in range(8)]
        cols = bytearray()
        for x in range(640):
            v = 0
            for j, y in enumerate(pins):
                if y < len(rows):
                    c = rows[y][x]
                    if (c & 7 if ega else c) != 0:
                        v |= 0x80 >> j
            cols.append(v)
        out += bytes(cols)
        if phase and b in labels:
            out += b" " + SI + labels[b] + DC2
        out += CRLF
    return out


def epson_label():
    out = CRLF + CRLF + SI + CRLF + b" " * 65 + CRLF + DC2 + CRLF  # column round(132 / 2) = 66
    return out + ESC + b"3\x24" + DC2 + ESC + b"U\x00"


def laser_image(rows, ega):
    out = ESC + b"*t100R" + ESC + b"*r1A"
    h = 350 if ega else 200
    num_rows = (lambda y: -1 if y < 0 else -(-48 * y // 35)) if ega else (lambda y: -1 if y < 0 else -(-12 * y // 5))
    for y in range(h):
        data = bytearray(80)
        for x in range(640):
            c = rows[y][x]
            if (c & 7 if ega else c) != 0:
                data[x // 8] |= 0x80 >> (x % 8)
        record = ESC + b"*b90W" + bytes(10) + bytes(data)
        out += record * (num_rows(y) - num_rows(y - 1))
    return out + ESC + b"*rB" + CRLF


def laser_label(phase):
    out = b" " * 66 + CRLF  # column round(132 / 2 + 1) = 67
    if phase:
        out += ESC + b"*p2180x200Y+180 deg" + CRLF + ESC + b"*p2180x853Y   0 deg" + CRLF
        out += ESC + b"*p2180x1500Y-180 deg" + CRLF
    out += ESC + b"(10U" + ESC + b"(s0p10.00h12.0v0s0b3T" + ESC + b"&l0O" + CRLF
    return out + ESC + b"E" + CRLF


def main():
    png, out_path, printer = sys.argv[1:4]
    facts = dict(a.split("=", 1) for a in sys.argv[4:])
    w, h, rows = read_png(png)
    ega = h == 350
    phase = facts.get("phase") == "1"
    data = header(printer, facts)
    if printer == "HPLASER":
        data += laser_image(rows, ega) + laser_label(phase)
    else:
        data += epson_image(rows, ega, phase) + epson_label()
    open(out_path, "wb").write(data)


if __name__ == "__main__":
    main()
