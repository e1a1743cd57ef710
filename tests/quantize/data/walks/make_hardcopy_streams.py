#!/usr/bin/python3
"""Writes the expected printer bytes of the quantized z-plane plot's hard
copies: the quantizer's header, then the Epson bit image or the LaserJet
raster of the plot page, then the (empty) label.

Where the values come from: the plot page as the walk logged it (a 4-bit
palette PNG), decoded and turned into printer bytes by the command rules of
tests/tools/velkor_pages.py (worked out there independently of the suite's
code), behind the header written here from the quantizer's
header rules (the pole/zero title at column 25, the file line centred on 73
columns, the wordlength line at column 22).
Run: /usr/bin/python3 make_hardcopy_streams.py PAGE.png 'C:\\BUTTR05A.FDF' 6 NAME
(writes printed/NAME_epson.prn and printed/NAME_laser.prn).
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.dont_write_bytecode = True  # leave no cache beside the scripts
sys.path.insert(0, os.path.join(HERE, "..", "..", "..", "tools"))
import velkor_pages as vp  # noqa: E402
from velkor_pages import CRLF, at_column  # noqa: E402


def header(file_name, wordlength):
    name = file_name.encode()
    blanks = round((73 - len(name)) / 2)  # halves to even
    words = b" floating point" if wordlength == 24 else (" %d bits plus sign" % wordlength).encode()
    out = CRLF
    out += at_column(25, b"P O L E S   A N D   Z E R O S") + CRLF
    out += b" " * blanks + b"FILE " + name + CRLF
    out += at_column(22, b"Coefficient wordlength =" + words) + CRLF
    out += CRLF
    return out


def main():
    png, file_name, wordlength, name = sys.argv[1], sys.argv[2], int(sys.argv[3]), sys.argv[4]
    page = vp.read_png(png)[2]
    head = header(file_name, wordlength)
    for kind, image, label in (("epson", lambda p: vp.epson_page(p, True, True), vp.epson_label),
                               ("laser", lambda p: vp.laser_page(p, True), vp.laser_label)):
        with open(os.path.join(HERE, "printed", "%s_%s.prn" % (name, kind)), "wb") as f:
            f.write(b"# make_hardcopy_streams.py from %s: the %s hard copy of the plot\n"
                    % (os.path.basename(png).encode(), kind.encode()))
            f.write(head + image(page) + label(b""))


if __name__ == "__main__":
    main()
