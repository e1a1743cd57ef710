/*
 * Makes the listing's texts and decides which components it shows, without touching the screen or
 * the printer. ListItem prints the title, header, normalization, threshold and heading lines
 * first, then asks RowListed and ListingRow for each component. Both take decibels relative to the
 * same reference, so the filter agrees with the column printed.
 */
#include "spectrum/morbelk/listing_rules.h"

#include <cmath>

#include "lib/dialogs.h"
#include "lib/number_text.h"
#include "platform/number_format.h"
#include "spectrum/program_texts.h"
#include "spectrum/spectrum_file.h"

namespace velkor::morbelk {

namespace {

// Columns count from 1: column 26 means 25 blanks before the text, and column 1 or less means
// none.
std::string Pad(int column, const std::string& text) {
    return std::string(static_cast<std::size_t>(std::max(column - 1, 0)), ' ') + text;
}

// The phases are held in degrees, while the sine and cosine need radians.
constexpr double kRadiansPerDegree = 0.017453292519943278;

}  // namespace

std::string PrintedReportLine(const ReportLine& line) {
    return line.fileTitle ? MakeTitleLine(line.text) : Pad(line.column, line.text);
}

std::string ListingTitleLine(const MorbelkState& s) {
    if (s.actionCode == "FSP") return Pad(26, s.spectrum.TransformTitle);
    if (s.actionCode == "FSE") return Pad(27, s.spectrum.SeriesTitle);
    return "";
}

std::vector<std::string> ListingHeaderLines(const MorbelkState& s) {
    std::vector<std::string> out;
    out.push_back(s.dataFileName == "CON:" ? Pad(30, "Data Input from Keyboard") : MakeTitleLine(s.dataFileName));
    // The order of the printed header: source, arithmetic, samples, then spectrum. The lines are
    // gathered first and turned into text together below.
    std::vector<ReportLine> lines = ReportSourceLines(s.spectrum);
    for (const ReportLine& l : ReportArithmeticLines(s.spectrum)) lines.push_back(l);
    for (const std::vector<ReportLine>& part : {ReportSampleLines(s.spectrum), ReportSpectrumLines(s.spectrum)})
        for (std::size_t i = 1; i < part.size(); ++i) lines.push_back(part[i]);  // without their empty line
    for (const ReportLine& l : lines) out.push_back(PrintedReportLine(l));
    return out;
}

std::string NormalizationLine(const ListingOptions& o) {
    switch (o.normalization) {
        case Normalization::Maximum:
            return Pad(5, pc::UsingText("[Magnitude values normalized to peak of ####.#### dB at component ####]",
                                        {o.reference.db, static_cast<int>(o.reference.index)}));
        case Normalization::Selected:
            return Pad(8, pc::UsingText("[Magnitude normalized to value of ####.#### dB at component ####]",
                                        {o.reference.db, static_cast<int>(o.reference.index)}));
        default:
            return Pad(28, "[Unnormalized magnitudes]");
    }
}

std::string ThresholdLine(const ListingOptions& o) {
    // An empty text, not a missing line: the caller decides whether it is printed.
    if (o.filter == RowFilter::All) return "";
    const std::string side = o.filter == RowFilter::Above ? "above" : "below";
    return Pad(18, pc::UsingText("[Only values " + side + " threshold of ####.#### dB]", {o.threshold}));
}

std::string ColumnHeading(const std::string& actionCode) {
    return actionCode == "FSP"
               ? "  K   Frequency(HZ)  Magnitude    Magn (dB)      Real          Imag     Ang(Deg)"
               : "  K   Frequency(HZ)  Magnitude    Magn (dB)      A(K)          B(K)     Ang(Deg)";
}

bool RowListed(const SpectrumState& st, const ListingOptions& o, int k) {
    // The threshold applies to the level relative to the reference. At -40 dB with a reference of
    // -10 dB the level is -30, so a threshold of -20 drops the row for Above and lists it for
    // Below. A level equal to the threshold passes both.
    const float rel = st.SpectrumDb[static_cast<std::size_t>(k)] - o.reference.db;
    if (o.filter == RowFilter::Above && rel < o.threshold) return false;
    if (o.filter == RowFilter::Below && rel > o.threshold) return false;
    return true;
}

std::string ListingRow(const SpectrumState& st, const ListingOptions& o, int k, bool series) {
    const std::size_t i = static_cast<std::size_t>(k);
    const float f = ComponentFrequency(k, st.DataSamplingFrequency, st.FftSize);
    const float rel = st.SpectrumDb[i] - o.reference.db;
    // Division matches the subtraction of decibels above. The caller has already refused a zero
    // reference.
    const float m = st.SpectrumMagnitude[i] / o.reference.magnitude;
    const double a = st.SpectrumPhase[i] * kRadiansPerDegree;
    // Real and imaginary parts come from the normalized magnitude and the phase, so they are
    // normalized too: magnitude 0.5 at 60 degrees gives 0.25 and about 0.433.
    const float re = static_cast<float>(m * std::cos(a));
    float im = static_cast<float>(m * std::sin(a));
    // The B(K) column of a series has the opposite sign of the imaginary part, so 0.433 is listed
    // as -0.433.
    if (series) im = -im;
    std::string row = pc::UsingText("####", {k});
    row += "  " + EngineeringText(f);
    row += "  " + EngineeringText(m);
    row += "  " + pc::UsingText("####.####", {rel});
    row += "  " + EngineeringText(re);
    row += "  " + EngineeringText(im);
    // The blank at the start of the picture separates this column, and the phase is printed as
    // stored, since normalizing does not change it.
    row += pc::UsingText(" #####.##", {st.SpectrumPhase[i]});
    return row;
}

}  // namespace velkor::morbelk
