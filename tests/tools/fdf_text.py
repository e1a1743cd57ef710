"""The lines of the suite's filter data files (.FDF) as the fixture scripts
write them, the number texts given by each script (number(x) -> str). The
scripts import it by path:

    sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tools"))
    import fdf_text
"""

def iir_spec_lines(approx, band, order, fs, passband, stopband, ripple, loss, number):
    """The specification block of an IIR file: approximation, band type, order,
    sampling frequency, passband and stopband edges (pairs), ripple and loss."""
    return ['"<S>IIR Filter Specifications -- %s"' % approx,
            '"   Type=","%s"' % band,
            '"   Order= ",%d' % order,
            '"   Sampling frequency=",%s' % number(fs),
            '"   Passband:",%s,%s' % (number(passband[0]), number(passband[1])),
            '"   Stopband:",%s,%s' % (number(stopband[0]), number(stopband[1])),
            '"   Passband ripple:",%s' % number(ripple),
            '"   Stopband loss:",%s' % number(loss)]


IIR_COEFFICIENTS_HEADING = '"<C>Coefficients (A,D,E,B,C) for wordlength ",24'


def iir_section_lines(sections, number):
    """The coefficient block: the heading, then "k,A,D,E,B,C" a section."""
    return [IIR_COEFFICIENTS_HEADING] + ["%d,%s" % (k, ",".join(number(v) for v in s))
                                         for k, s in enumerate(sections, 1)]


def fir_lines(method, band, length, fs, bands, run, number):
    """An FIR file: its specification block with the band rows (low, type,
    high, loss, deviation, weight), then the coefficient heading and run, the
    text of the first half's coefficients as the script forms it."""
    lines = ['"<S>FIR Filter Specifications -- %s"' % method,
             '"   Type = ","%s"' % band,
             '"   Length = ",%d' % length,
             '"   Sampling Frequency = ",%s' % number(fs),
             '"   No. of bands = ",%d' % len(bands),
             '"   Band Data: #,Flow(Hz),Type,Fhigh(Hz),Att/Ripple(dB),Deviation,Weight"']
    for k, (lo, kind, hi, loss, dev, w) in enumerate(bands, 1):
        lines.append('%d,%s,"%s",%s,%s,%s,%s' % (k, number(lo), kind, number(hi), number(loss), number(dev),
                                                number(w)))
    lines.append('"<C>Coefficients (first half only...rest by symmetry) for wordlength ",24')
    lines.append(run)
    return lines


def write_lines(path, lines, extra=""):
    """The lines with CR LF each, then extra, as the file's bytes."""
    with open(path, "w", newline="") as f:
        f.write("\r\n".join(lines) + "\r\n" + extra)
