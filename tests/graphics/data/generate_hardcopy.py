#!/usr/bin/python3
"""Writes the expected printer byte streams of the hard-copy tests.

The values come from the printer command rules worked out independently
here (ESC/P bit image bands, PCL raster records) over the synthetic pages
of hardcopy_page.txt, with the fixed header and label the test uses.
Run: /usr/bin/python3 generate_hardcopy.py (writes *.prn beside itself).
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.dont_write_bytecode = True  # leave no cache beside the scripts
sys.path.insert(0, os.path.join(HERE, "..", "..", "tools"))
import velkor_pages as vp  # noqa: E402
from velkor_pages import CRLF, epson_label, laser_label  # noqa: E402


def load_pages():
    pages = {"ega": [[0] * 640 for _ in range(350)], "cga": [[0] * 640 for _ in range(200)]}
    with open(os.path.join(HERE, "hardcopy_page.txt")) as f:
        for line in f:
            if line.startswith("#") or not line.strip():
                continue
            mode, x, y, c = line.split()
            pages[mode][int(y)][int(x)] = int(c)
    return pages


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
    return vp.epson_page(page, mode == "ega", True)


def laser(page, mode):
    return vp.laser_page(page, mode == "ega")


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
