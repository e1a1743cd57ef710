/*
 * Builds the text printed ahead of the spectrum image as one string, starting with a printer
 * set-up string chosen by the laser flag. Lines are then appended in print order through a local
 * helper that adds the line end and counts the line. Some lines depend on the state: the window,
 * the scale factor, the normalization and the filter lines appear when the data has them. The
 * small functions before it work out columns and texts without changing the state. The caller
 * supplies the date and time.
 */
#include "spectrum/morbelk/copy_header.h"

#include <algorithm>

#include "lib/listing_lines.h"
#include "lib/number_text.h"
#include "platform/number_format.h"
#include "platform/numbers.h"
#include "spectrum/program_texts.h"
#include "spectrum/spectrum_file.h"

namespace velkor::morbelk {
namespace {

// Ends the lines the helper adds; the set-up strings carry their own line ends.
constexpr char kCrLf[] = "\r\n";

// Keeps the tail, so a long path loses its start and not the file name at its end.
std::string Last(const std::string& t, std::size_t n) { return t.size() > n ? t.substr(t.size() - n) : t; }

// Start column that puts the middle of the text at the given column: 14 characters centred at 62
// start at 62 - 7 = 55.
int CentredAt(int centre, const std::string& text) {
    return centre - pc::CInt(static_cast<double>(text.size()) / 2.0);
}

std::string Coefficients(const SpectrumResponseInfo& r) {
    // A wordlength of 24 stands for floating point here, but both wordlengths must have it. With
    // 24 and 16 the smaller one is printed, 16.
    if (r.CoefficientWordlength == 24 && r.ComputationWordlength == 24) return " floating point";
    return IntPrint(std::min(r.CoefficientWordlength, r.ComputationWordlength)) + "bits plus sign";
}

// The normalization line of a normalized plot, "" otherwise.
std::string NormalizedLine(const MorbelkState& s) {
    const PlotState& p = s.plot;
    if (p.normalization != 2 && p.normalization != 3) return "";
    const SpectrumState& st = s.spectrum;
    // The index becomes a frequency by its share of the transform length: index 32 of 256 at 8000
    // Hz gives 0.125 * 8000 = 1000 Hz. Both operands are float before the division, so the
    // fraction is kept.
    const float fr = static_cast<float>(p.ReferenceIndex) / static_cast<float>(st.FftSize) *
                     st.DataSamplingFrequency;
    // EngFormat supplies the number pictures inside the text, and the same values follow in the
    // list, in the order of their fields.
    if (p.MagnitudeScaleKind == "L")
        return pc::UsingText("  [Magnitude values normalized to value of " + EngFormat(p.ReferenceMagnitude) + " at " +
                                 EngFormat(fr) + " Hz]",
                             {p.ReferenceMagnitude, fr});
    return pc::UsingText("    [Magnitude normalized to value of " + EngFormat(p.ReferenceDb) + " dB at " +
                             EngFormat(fr) + " Hz]",
                         {p.ReferenceDb, fr});
}

}  // namespace

CopyHeader SpectrumCopyHeader(const MorbelkState& s, bool laser, const std::string& date, const std::string& time) {
    const SpectrumState& st = s.spectrum;
    const SpectrumResponseInfo& r = st.ResponseInfo;
    CopyHeader h;
    // The laser set-up holds two line ends, which matches the 2 that the line count starts from.
    h.text = laser ? std::string("\x1b(10U\x1b(s0p16.67h8.5v0s0b0T\x1b&l0O\r\n\x1b&a0R\r\n")
                   : std::string{'\x1b', '3', '\x24', '\x0f', '\n', '\n', '\n', '\r', '\n'};
    auto line = [&h](const ListingLine& l) {
        h.text += l.Text() + kCrLf;
        ++h.lines;
    };
    // Each branch prints one line, so the lines below stay at the same height whatever the action
    // code.
    if (s.actionCode == "FSP")
        line(ListingLine().At(52, st.TransformTitle));
    else if (s.actionCode == "FSE")
        line(ListingLine().At(55, st.SeriesTitle));
    else
        line(ListingLine());
    if (st.Windowed) {
        const std::string w = st.WindowName + " Window";
        line(ListingLine().At(CentredAt(62, w), w));
    }
    if (st.QuantizeChoice == 2) {
        const std::string q = "Scale factor:" + pc::NumberText(st.ScaleFactor) + ", Wordlength:" +
                              pc::NumberText(static_cast<float>(st.SampleWordlength)) + " bits + sign";
        line(ListingLine().At(CentredAt(65, q), q));
    }
    // Centred on a width of 132 columns: 72 characters start at (132 - 72) / 2 = 30.
    if (const std::string n = NormalizedLine(s); !n.empty())
        line(ListingLine().At(pc::CInt((132.0 - static_cast<double>(n.size())) / 2.0), n));
    line(ListingLine().At(20, "FFT size " + IntPrint(st.FftSize)).At(88, date + " / " + time));
    const std::string source = s.dataFileName == "CON:" ? "Keyboard Input" : s.dataFileName;
    line(ListingLine()
             .At(20, "File " + Last(source, 60))
             .At(83, IntPrint(st.SelectedCount) + "samples beginning at" + IntPrint(st.BlockFirst)));
    const bool iir = st.SourceKind == "IIR";
    // Typed samples and excitation files have another source kind and get none of the filter
    // lines.
    if (iir || st.SourceKind == "FIR") {
        const std::string kind = st.ResponseKind == "T"   ? "Time response"
                                 : st.ResponseKind == "P" ? "Sinusoidal response"
                                                          : r.KindTitle;
        line(ListingLine().At(20, kind).At(81, "Computation:" + (r.ComputationWordlength == 24
                                                                      ? std::string(" floating point")
                                                                      : IntPrint(r.ComputationWordlength) +
                                                                            "bits plus sign")));
        // Impulse and step responses leave the left half empty, but the coefficients are still
        // printed on the right.
        ListingLine second;
        if (st.ResponseKind == "T")
            second.At(20, "Excitation: " + Last(r.ExcitationName, 25) + ", scaled by" + pc::PrintForm(r.ScaleFactor));
        else if (st.ResponseKind == "P")
            second.At(20, "Frequency (Hz) =" + pc::PrintForm(r.SineFrequency) + ", Amplitude =" +
                              pc::PrintForm(r.SineAmplitude));
        line(second.At(80, "Coefficients:" + Coefficients(r)));
        const bool floating = r.CoefficientWordlength == 24 && r.ComputationWordlength == 24;
        const std::string arithmetic = r.AccumulatorText + r.QuantizationText + r.OverflowText;
        ListingLine third;
        third.At(20, iir ? r.AFormText + "; " + r.TopologyText : r.TopologyText);
        // An IIR filter continues on the same line, while the FIR arithmetic gets a line of its
        // own below. In floating point the scaling, quantization and overflow texts are left out
        // of both.
        if (!floating && iir) third.Add("; " + r.ScalingText + "; " + arithmetic);
        line(third);
        if (!floating && !iir) line(ListingLine().At(20, "; " + arithmetic));
    }
    if (laser) {
        line(ListingLine());
    } else {
        // Appended directly, so this last line end of the dot-matrix header is not in the count.
        h.text += "\x12";
        h.text += kCrLf;
    }
    return h;
}

}  // namespace velkor::morbelk
