#!/usr/bin/python3
"""Writes printed/BUTTR05A_FX15.PRN: the printer bytes the walk expects when
it prints the implementation table and then the buffer of a fixed-point run
of BUTTR05A.FDF (coefficients rounded to 15 bits, 15-bit arithmetic with the
defaults, merged sections, FACT2BD scaling, impulse response, 10 samples).

The working coefficients on the grid and the output integers come from the
model of ../fixed_reference.py; the texts are laid out here on their own:
decimal values rounded half up to 7 places in a field of 10, integers right
in 8 characters, 15-bit words as 4 two's-complement hexadecimal digits,
samples as a 5-character index and a 9-character integer, columns read
downwards. Each listing follows the printer test's blank and backspace. The
first line of the file is this provenance line.
Run: /usr/bin/python3 make_printed.py (writes into this folder)
"""
import os
import sys
from decimal import ROUND_HALF_UP, Decimal

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.path.insert(0, os.path.dirname(HERE))
sys.path.insert(0, os.path.join(os.path.dirname(os.path.dirname(HERE)), "quantize", "data"))
from fixed_reference import Iir, Machine  # noqa: E402
from make_quantized_texts import quantize  # noqa: E402
from make_walk_reference import read_design  # noqa: E402

B = 15
TITLE = " " * 29 + "FILE C:\\BUTTR05A.FDF"
STATUS = ["       Topology: Merged biquad",
          "   Coefficients: fix-pt, 15  bits + sign. Scaling: FACT2BD",
          "     Arithmetic: fix-pt,unsaturated,rounding,sngl-len accum, 15  bits + sign"]


def decimal(v):
    d = (Decimal(int(v)) / Decimal(2 ** B)).quantize(Decimal("0.0000001"), rounding=ROUND_HALF_UP)
    text = ("-" if d < 0 else "") + "%s" % abs(d)
    return text.rjust(10)


def integer(v):
    return (("-" if v < 0 else " ") + str(abs(int(v)))).rjust(8)


def hexword(v):
    return ("%06X" % (int(v) % (1 << 24)))[-((B + 1 + 3) // 4):]


def row(label, k, v, halved):
    return (" " * 9 + label + "(%2d)" % k + ("/2   " if halved else "     ") + decimal(v) + "    "
            + integer(v) + " " * 9 + hexword(v))


def main():
    _, secs, order, _ = read_design("BUTTR05A.FDF")
    secs = [tuple(float(quantize(v, 2.0 ** B)) for v in s) for s in secs]
    model = Iir(secs, order, B, B, "M", 2, "UPPER", "FACT2BD", Machine(B, "U", "S", "RD"))
    w = model.w
    probe = " \b"
    lines = [probe, TITLE, ""] + STATUS + [""]
    lines += [" [NOTE: all coefficient values are with respect to the computation wordlength]",
              " " * 8 + "--- The B() and A2D() coefficients have been scaled by 1/2 ---", "",
              " " * 9 + "COEFF#        DECIMAL       INTEGER     HEX(2's-complement)"]
    for k in range(1, order // 2 + 1):
        lines += [row(" A2", k, w["A2"][k], False), row("A2D", k, w["A2D"][k], True),
                  row("A2E", k, w["A2E"][k], False), row("  B", k, w["B"][k], True),
                  row("  C", k, w["C"][k], False)]
    k = order // 2 + 1
    lines += [row(" A2", k, w["A2"][k], False), row("A2E", k, w["A2E"][k], False),
              row("  C", k, w["C"][k], False)]

    S = 2.0 ** B
    outs = [int(model.step((S - 1) / S if n == 0 else 0.0)[0]) for n in range(10)]
    lines += [probe + "Imp/Step/Sin response samples are printed as  [Time index, Sample value] pairs.", "",
              TITLE, ""] + STATUS + [""]
    rows = (len(outs) + 3) // 4
    for r in range(rows):
        lines.append("".join("%5d" % i + "  " + ("%9d" % outs[i]) + "    "
                             for i in range(r, len(outs), rows)))

    os.makedirs(os.path.join(HERE, "printed"), exist_ok=True)
    with open(os.path.join(HERE, "printed", "BUTTR05A_FX15.PRN"), "w", newline="") as f:
        f.write("# provenance: make_printed.py (fixed_reference.py model, texts laid out on their own)\n")
        f.write("\r\n".join(lines) + "\r\n")


main()
