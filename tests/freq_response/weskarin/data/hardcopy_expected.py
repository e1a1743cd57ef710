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
import os
import sys

sys.dont_write_bytecode = True  # leave no cache beside the scripts
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "tools"))
import velkor_pages as vp  # noqa: E402
from velkor_pages import CRLF, DC2, read_png  # noqa: E402,F401 (read_png: the sample plot's script takes it from here)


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
    out = vp.EPSON_HEADER_START if epson else vp.LASER_HEADER_START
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
    return vp.epson_page(rows, ega, False, vp.epson_phase_labels(ega) if phase else None)


def epson_label():
    return vp.epson_label(b"")


def laser_image(rows, ega):
    return vp.laser_page(rows[:350 if ega else 200], ega)


def laser_label(phase):
    out = vp.laser_label_line(b"", shift=1)  # in the header's font
    if phase:
        out += vp.laser_phase_marks(200)
    return out + vp.LASER_END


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
