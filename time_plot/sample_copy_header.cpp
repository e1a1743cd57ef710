/*
 * Builds the text printed above a hard copy as one string of printer bytes. SampleCopyHeader
 * appends its pieces in print order, and Tab works out the current column from the last line end
 * in that string, so a piece added out of order would shift what follows. The data category
 * chooses the middle lines; a category other than "IRTR" and "FIRcoeff" gets just the file line
 * and the index range.
 */
#include "time_plot/sample_copy_header.h"

#include "platform/number_format.h"

namespace velkor {
namespace {

constexpr char kCrLf[] = "\r\n";

// TAB(col) on a printer line: to the column, or to it on a new line when
// the line has passed it.
void Tab(std::string& out, int col) {
    // Columns count from 1. On an empty line Tab(out, 20) adds 19 blanks; after 19 characters it
    // adds none; after 25 it starts a new line with 19 blanks.
    const std::size_t nl = out.rfind('\n');
    const std::size_t at = out.size() - (nl == std::string::npos ? 0 : nl + 1);
    if (at > static_cast<std::size_t>(col - 1)) {
        out += kCrLf;
        out.append(static_cast<std::size_t>(col - 1), ' ');
        return;
    }
    out.append(static_cast<std::size_t>(col - 1) - at, ' ');
}

// Wordlength puts no blank between the figure and "bits", so any spacing there comes from
// PrintForm.
std::string Number(int value) { return pc::PrintForm(static_cast<float>(value)); }

// Keeps the end of a long text, so a path loses its leading folders before its file name.
std::string Last(const std::string& text, std::size_t n) {
    return text.size() > n ? text.substr(text.size() - n) : text;
}

std::string Wordlength(int bits) { return Number(bits) + "bits plus sign."; }

}  // namespace

std::string ComputationText(const SampleCopyFacts& f) {
    return f.computationWordlength == 24 ? " floating point" : Wordlength(f.computationWordlength);
}

std::string CoefficientText(const SampleCopyFacts& f) {
    // Past this line at least one wordlength is fixed. The smaller one is shown: 12 and 15 give
    // 12, and 24 with 15 gives 15.
    if (f.coefficientWordlength == 24 && f.computationWordlength == 24) return " floating point";
    return Wordlength(f.computationWordlength > f.coefficientWordlength ? f.coefficientWordlength
                                                                         : f.computationWordlength);
}

std::string SampleCopyHeader(const SampleCopyFacts& f) {
    const bool epson = f.printerType == "EPSON";
    // Every line starts after a line end, so Tab counts from the line's start.
    std::string out = epson ? std::string("\x1b" "3\x24\x0f\n\n\n\r\n")
                            : std::string("\x1b(10U\x1b(s0p16.67h8.5v0s0b0T\x1b&l0O\r\n\x1b&a0R\r\n");
    Tab(out, 20);
    // The cut to 60 keeps the date on this line: 19 blanks, "File " and the name come to 84
    // characters at most, short of column 88.
    out += "File " + Last(f.dataFileName, 60);
    Tab(out, 88);
    out += f.date + " / " + f.time + kCrLf;
    if (f.dataCategory == "IRTR") {
        if (f.responseKind == "T") {
            Tab(out, 20);
            out += "Time response";
            Tab(out, 81);
            out += "Computation:" + ComputationText(f) + kCrLf;
            Tab(out, 20);
            out += "Excitation: " + Last(f.excitationFileName, 25) + ", scaled by" +
                   pc::PrintForm(f.excitationScale);
        } else {
            Tab(out, 20);
            out += f.responseLabel;
            Tab(out, 81);
            out += "Computation:" + ComputationText(f) + kCrLf;
        }
        // After a time response the excitation text is still on the line, with at most 67
        // characters before the scale. A scale of up to 12 characters leaves room; a longer one
        // sends the coefficients to a new line.
        Tab(out, 80);
        out += "Coefficients:" + CoefficientText(f) + kCrLf;
        Tab(out, 20);
        if (f.sourceKind == "IIR")
            out += f.formText + "; " + f.topology;
        else
            out += f.topology + kCrLf;
        if (f.coefficientWordlength == 24 && f.computationWordlength == 24)
            out += kCrLf;
        else
            out += "; " + f.scaling + "; " + f.accumulation + f.quantization + f.overflow + kCrLf;
    } else if (f.dataCategory == "FIRcoeff") {
        Tab(out, 20);
        out += "Impulse response";
        Tab(out, 80);
        out += "Coefficients:" +
               (f.coefficientWordlength == 24 ? std::string(" floating point")
                                              : Wordlength(f.coefficientWordlength)) +
               kCrLf;
    }
    Tab(out, 20);
    out += "Sample index range:" + Number(f.plotFirst) + " to" + Number(f.plotLast);
    Tab(out, 83);
    out += Number(f.sampleCount) + "samples beginning at" + Number(f.dataFirst);
    out += epson ? "\x12\r\n" : kCrLf;
    return out;
}

}  // namespace velkor
