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
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
DATA = os.path.join(HERE, "data")
sys.dont_write_bytecode = True  # leave no cache beside the scripts
sys.path.insert(0, os.path.join(HERE, "..", "tools"))
import velkor_pages as vp  # noqa: E402
from velkor_pages import CRLF, DC2  # noqa: E402

# name: (laser, ega, phase)
CASES = {
    "epson_ega_phase": (False, True, True),
    "laser_ega_phase": (True, True, True),
    "epson_cga": (False, False, False),
    "laser_cga": (True, False, False),
}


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
    out = vp.EPSON_HEADER_START
    for l in header_lines(False):
        out += l.encode() + CRLF
    out += DC2 + CRLF
    out += vp.epson_page(rows, ega, False, vp.epson_phase_labels(ega) if phase else None)
    return out + vp.epson_label(label.encode())


def laser(rows, ega, phase, label):
    out = vp.LASER_HEADER_START
    lines = header_lines(True)
    for l in lines:
        out += l.encode() + CRLF
    L = 2 + len(lines)
    out += vp.laser_page(rows, ega)
    out += vp.laser_label_line(label.encode())
    if phase:
        out += vp.laser_phase_marks(50 * L)
    return out + vp.LASER_END


def main():
    for name, (is_laser, ega, phase) in CASES.items():
        rows = vp.read_png(os.path.join(DATA, "copy_%s.png" % name))[2]
        assert len(rows) == (350 if ega else 200)
        stream = (laser if is_laser else epson)(rows, ega, phase, name)
        open(os.path.join(DATA, "copy_%s.prn" % name), "wb").write(stream)


main()
