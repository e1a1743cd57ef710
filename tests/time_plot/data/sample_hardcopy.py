#!/usr/bin/python3
"""Writes the printer bytes a hard copy of the sample plot must give, from the
plot's PNG and the facts of its header, by the printer command rules worked
out here independently of the suite's code: the header lines that describe
the plotted block, the ESC/P 640-dot bit image bands or the PCL raster
records, then the label.

Run: /usr/bin/python3 sample_hardcopy.py PNG OUT PRINTER FACTS...
  PRINTER  EPSON, HPLASER or any other type (LaserJet set-up, dot-matrix image)
  FACTS    key=value:
    file, date, time        the data file name as the block holds it, the clock
    category                FIRcoeff, IRTR or USER
    kind                    T, I or S (IRTR)
    source                  IIR or FIR (IRTR)
    label                   "Impulse response:" or "Step response:" (kind I or S)
    exc, scale              the excitation file and its scale factor (kind T)
    form, topology, scaling, accum, quant, overflow   the arithmetic texts
    cw, pw                  coefficient and computation wordlengths (24 floating)
    first, last, count      the plotted index range and the sample count
    text                    the label typed after the image ("" for none)
A 640x200 PNG is read as the CGA page, any other as the EGA page.
"""
import os
import sys

sys.dont_write_bytecode = True  # leave no cache beside the scripts

# The PNG reader and the image bands of the response plot's reference script
# serve here too: the sample plot prints the same 640-dot bands and raster.
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)),
                                "..", "..", "freq_response", "weskarin", "data"))
from hardcopy_expected import read_png, epson_image, laser_image  # noqa: E402

ESC, CRLF = b"\x1b", b"\r\n"
SI, DC2 = b"\x0f", b"\x12"


def num(x):
    """The print form of a number: a sign position, the digits, one blank."""
    x = float(x)
    t = ("%d" % x) if x == int(x) else ("%.7g" % x)
    if t.startswith("0."):
        t = t[1:]
    elif t.startswith("-0."):
        t = "-" + t[2:]
    return (t if t.startswith("-") else " " + t) + " "


def tab(line, col):
    """TAB(col) within one printed line."""
    assert len(line) <= col - 1, (line, col)
    return line + b" " * (col - 1 - len(line))


def wordlength(n):
    return num(n).encode() + b"bits plus sign."


def header(printer, f):
    cw, pw = int(f.get("cw", "24")), int(f.get("pw", "24"))
    if printer == "EPSON":
        out = ESC + b"3" + bytes([36]) + SI + b"\n\n\n" + CRLF
    else:
        out = ESC + b"(10U" + ESC + b"(s0p16.67h8.5v0s0b0T" + ESC + b"&l0O" + CRLF + ESC + b"&a0R" + CRLF
    name = f["file"].encode()
    out += tab(tab(b"", 20) + b"File " + name[-60:], 88) + f["date"].encode() + b" / " + f["time"].encode() + CRLF
    computation = b" floating point" if pw == 24 else wordlength(pw)
    if cw == 24 and pw == 24:
        coefficients = b" floating point"
    else:
        coefficients = wordlength(cw if pw > cw else pw)
    if f["category"] == "IRTR":
        if f["kind"] == "T":
            out += tab(tab(b"", 20) + b"Time response", 81) + b"Computation:" + computation + CRLF
            line = tab(b"", 20) + b"Excitation: " + f["exc"].encode()[-25:] + b", scaled by" + num(f["scale"]).encode()
            out += tab(line, 80) + b"Coefficients:" + coefficients + CRLF
        else:
            out += tab(tab(b"", 20) + f["label"].encode(), 81) + b"Computation:" + computation + CRLF
            out += tab(b"", 80) + b"Coefficients:" + coefficients + CRLF
        out += tab(b"", 20)
        if f["source"] == "IIR":
            out += f["form"].encode() + b"; " + f["topology"].encode()
        else:
            out += f["topology"].encode() + CRLF
        if cw == 24 and pw == 24:
            out += CRLF
        else:
            out += (b"; " + f.get("scaling", "").encode() + b"; " + f["accum"].encode() + f["quant"].encode() +
                    f["overflow"].encode() + CRLF)
    elif f["category"] == "FIRcoeff":
        out += tab(tab(b"", 20) + b"Impulse response", 80) + b"Coefficients:"
        out += (b" floating point" if cw == 24 else wordlength(cw)) + CRLF
    line = tab(b"", 20) + b"Sample index range:" + num(f["first"]).encode() + b" to" + num(f["last"]).encode()
    out += tab(line, 83) + num(f["count"]).encode() + b"samples beginning at" + num(0).encode()
    out += (DC2 + CRLF) if printer == "EPSON" else CRLF
    return out


def epson_label(text):
    col = round((132 - len(text)) / 2)  # Python rounds halves to even
    out = CRLF + CRLF + SI + CRLF + b" " * (col - 1) + text + CRLF + DC2 + CRLF
    return out + ESC + b"3" + bytes([36]) + DC2 + ESC + b"U\x00"


def laser_label(text):
    col = round((132 - len(text)) / 2 + 2)
    out = b" " * (col - 1) + text + CRLF  # in the header's font: no selection before it
    out += ESC + b"(10U" + ESC + b"(s0p10.00h12.0v0s0b3T" + ESC + b"&l0O" + CRLF
    return out + ESC + b"E" + CRLF


def main():
    png, out_path, printer = sys.argv[1:4]
    facts = dict(a.split("=", 1) for a in sys.argv[4:])
    w, h, rows = read_png(png)
    ega = h != 200
    text = facts.get("text", "").encode()
    data = header(printer, facts)
    if printer == "HPLASER":
        data += laser_image(rows, ega) + laser_label(text)
    else:
        data += epson_image(rows, ega, False) + epson_label(text)
    open(out_path, "wb").write(data)


if __name__ == "__main__":
    main()
