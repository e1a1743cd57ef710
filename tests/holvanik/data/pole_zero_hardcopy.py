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
import os
import sys

sys.dont_write_bytecode = True  # leave no cache beside the scripts
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools"))
import velkor_pages as vp  # noqa: E402
from velkor_pages import CRLF, at_column, read_png  # noqa: E402


def main():
    png, out, printer, file_line, label = sys.argv[1:6]
    w, h, rows = read_png(png)
    ega = h != 200
    head = CRLF + at_column(25, b"P O L E S   A N D   Z E R O S") + CRLF
    head += (file_line.encode("latin-1") if file_line else at_column(28, b"(...no file created yet)")) + CRLF
    head += at_column(27, b"Floating point coefficients") + CRLF + CRLF
    data = head
    if printer == "EPSON":
        data += vp.epson_page(rows, ega, True) + vp.epson_label(label.encode("latin-1")[:90])
    else:
        data += vp.laser_page(rows, ega) + vp.laser_label(label.encode("latin-1")[:105])
    open(out, "wb").write(data)


if __name__ == "__main__":
    main()
