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
import os
import sys

sys.dont_write_bytecode = True  # leave no cache beside the scripts
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tools"))
import velkor_pages as vp  # noqa: E402


def synthetic(height):
    return [[((x ^ (3 * y)) + ((x * y) >> 6)) & 15 for x in range(640)] for y in range(height)]


def epson(page):
    return vp.epson_image(page, vp.EGA_INK, (len(page) + 7) // 8, 8, True) + vp.epson_label(b"")


def laser(page):
    # a VGA page prints a LaserJet row a page row; the EGA page is stretched to 480
    scale = (1, 1) if len(page) == 480 else vp.EGA_SCALE
    return vp.laser_image(page, vp.EGA_INK, scale) + vp.laser_label(b"")


def fnv1a(data):
    h = 1469598103934665603
    for b in data:
        h = ((h ^ b) * 1099511628211) & 0xFFFFFFFFFFFFFFFF
    return h


def main():
    if len(sys.argv) == 3:
        page = vp.read_png(sys.argv[1])[2]
        sys.stdout.buffer.write(laser(page) if sys.argv[2] == "HPLASER" else epson(page))
        return
    for mode, height in (("EGA", 350), ("VGA", 480)):
        page = synthetic(height)
        for printer, stream in (("EPSON", epson(page)), ("HPLASER", laser(page))):
            print("%s %s %d %016x" % (mode, printer, len(stream), fnv1a(stream)))


main()
