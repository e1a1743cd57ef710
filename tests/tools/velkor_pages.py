"""The graphics pages the walks log and the printer bytes they make, worked out
here from the PNG format and the printers' command rules (ESC/P bit image
bands, PCL raster records), independently of the suite's code. The reference
scripts of the hard copies import it by path:

    sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tools"))
    import velkor_pages as vp
"""
import struct
import zlib

ESC = b"\x1b"
CRLF = b"\r\n"
SI, DC2 = b"\x0f", b"\x12"

EGA_INK = 7    # a dot prints where the colour has any of planes 0-2
CGA_INK = ~0   # a dot prints where the pixel is set

# ESC/P: 24/216 inch lines, one-way printing, two blank lines; after the label
# 36/216 inch lines, pica and two-way printing again.
EPSON_IMAGE_START = ESC + b"3\x18" + ESC + b"U\x01" + CRLF + CRLF
EPSON_IMAGE_END = ESC + b"3\x24" + DC2 + ESC + b"U\x00"
# ESC/P header: 36/216 inch lines, condensed print, three line feeds.
EPSON_HEADER_START = ESC + b"3\x24" + SI + b"\n\n\n" + CRLF

# PCL: the condensed font of the header and label, the pica font after it.
LASER_CONDENSED = ESC + b"(10U" + ESC + b"(s0p16.67h8.5v0s0b0T" + ESC + b"&l0O" + CRLF
LASER_HEADER_START = LASER_CONDENSED + ESC + b"&a0R" + CRLF
LASER_END = ESC + b"(10U" + ESC + b"(s0p10.00h12.0v0s0b3T" + ESC + b"&l0O" + CRLF + ESC + b"E" + CRLF

# LaserJet rows a page row is printed on: 350 rows stretched to 480, 200 to 479.
EGA_SCALE = (48, 35)
CGA_SCALE = (12, 5)


def read_png(path):
    """(width, height, rows) of a palette PNG: rows[y][x] is the palette index."""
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
    rows, prev, at = [], bytearray(stride), 0
    for _ in range(height):
        f = raw[at]
        line = bytearray(raw[at + 1:at + 1 + stride])
        at += 1 + stride
        for i in range(stride):  # one byte a pixel at the most: the left neighbour is one byte back
            a = line[i - 1] if i >= 1 else 0
            b = prev[i]
            c = prev[i - 1] if i >= 1 else 0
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
        per = 8 // depth
        rows.append([(line[x // per] >> (8 - depth * (x % per + 1))) & ((1 << depth) - 1) for x in range(width)])
    return width, height, rows


def at_column(col, text):
    """TAB(col): the text printed from column col of a fresh line."""
    return b" " * (col - 1) + text


def row_bytes(page, y, ink):
    """The 80 bytes of page row y as the printer takes them; a row past the page is blank."""
    out = bytearray(80)
    if y < len(page):
        for x in range(640):
            if page[y][x] & ink:
                out[x // 8] |= 0x80 >> (x % 8)
    return out


def epson_image(page, ink, bands, rows_a_band, wide, labels=None):
    """The ESC/P bit image of a page: each band prints rows_a_band rows (8, or 4
    each on two pins) as 640 columns, or, wide, as 800 (the fourth and eighth
    column of each 8 twice); labels[band], where given, follows its band."""
    out = EPSON_IMAGE_START
    for b in range(bands):
        if rows_a_band == 8:
            pins = [row_bytes(page, 8 * b + j, ink) for j in range(8)]
        else:
            pins = [row_bytes(page, 4 * b + j // 2, ink) for j in range(8)]
        out += (b" " * 6 + ESC + b"L\x20\x03") if wide else (b" " * 11 + ESC + b"L\x80\x02")
        cols = bytearray()
        for xb in range(80):
            col = []
            for k in range(8):
                v = 0
                for j in range(8):
                    if pins[j][xb] & (0x80 >> k):
                        v |= 0x80 >> j
                col.append(v)
            cols += bytes(col[k] for k in (0, 1, 2, 3, 3, 4, 5, 6, 7, 7)) if wide else bytes(col)
        out += bytes(cols)
        if labels and b in labels:
            out += labels[b]
        out += CRLF
    return out


def epson_page(page, ega, wide, labels=None):
    """The bit image of the EGA graphics page (44 bands of 8 rows, the dots in
    planes 0-2) or of the CGA page (50 bands of 4 rows, each on two pins)."""
    if ega:
        return epson_image(page, EGA_INK, 44, 8, wide, labels)
    return epson_image(page, CGA_INK, 50, 4, wide, labels)


def epson_phase_labels(ega):
    """The phase scale printed beside the bands of the top, middle and bottom grid lines."""
    marks = {0: b" +180 deg.", (19 if ega else 22): b" 0 deg.", (39 if ega else 44): b" -180 deg."}
    return {band: b" " + SI + text + DC2 for band, text in marks.items()}


def epson_label(label):
    """The label in condensed print, centred on 132 columns (halves to even), then the settings back."""
    col = round((132 - len(label)) / 2)
    return CRLF + CRLF + SI + CRLF + at_column(col, label) + CRLF + DC2 + CRLF + EPSON_IMAGE_END


def laser_image(page, ink, scale):
    """The PCL raster of a page at 100 dpi, each row repeated to stretch the
    page by scale = (num, den)."""
    num, den = scale

    def printed(y):  # LaserJet rows printed up to page row y
        return -1 if y < 0 else -(-num * y // den)

    out = ESC + b"*t100R" + ESC + b"*r1A"
    for y in range(len(page)):
        record = ESC + b"*b90W" + bytes(10) + bytes(row_bytes(page, y, ink))
        out += record * (printed(y) - printed(y - 1))
    return out + ESC + b"*rB" + CRLF


def laser_page(page, ega):
    """The raster of the EGA graphics page (350 rows to 480) or the CGA page (200 to 479)."""
    if ega:
        return laser_image(page, EGA_INK, EGA_SCALE)
    return laser_image(page, CGA_INK, CGA_SCALE)


def laser_label_line(label, shift=2):
    """The label centred on 132 columns in the condensed font (halves to even)."""
    return at_column(round((132 - len(label)) / 2 + shift), label) + CRLF


def laser_phase_marks(top):
    """The phase scale at the right of the raster, the top line at dot row top."""
    out = b""
    for dy, text in ((0, b"+180 deg"), (653, b"   0 deg"), (1300, b"-180 deg")):
        out += ESC + b"*p2180x" + str(top + dy).encode() + b"Y" + text + CRLF
    return out


def laser_label(label):
    """The label in the condensed font, then the pica font and the page ejected."""
    return LASER_CONDENSED + laser_label_line(label) + LASER_END
