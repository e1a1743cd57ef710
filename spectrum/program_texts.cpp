/*
 * Builds the texts of the spectrum program from its state and the action code, and leaves all
 * drawing to the caller. The report functions return lines with their column and colour in the
 * order they are to appear, and an empty list where the source has nothing to report. Source and
 * arithmetic lines exist for the kinds IIR and FIR only. Numbers go through pc::PrintForm, which
 * brings its own spaces, so many of the literals around them have none.
 */
#include "spectrum/program_texts.h"

#include "platform/number_format.h"

namespace velkor {

bool IsKeyboardSource(const std::string& dataFileName) {
    return dataFileName == "CON" || dataFileName == "CON:";
}

std::string SourceTextFor(const std::string& dataFileName) {
    if (IsKeyboardSource(dataFileName)) return " (Keyboard Input)";
    // "C:\DATA\X.DAT" gives "(File X.DAT)"; a name without a backslash is taken whole.
    const std::size_t slash = dataFileName.rfind('\\');
    const std::string bare = slash == std::string::npos ? dataFileName : dataFileName.substr(slash + 1);
    return "(File " + bare + ")";
}

std::string ReportModeTitle(const SpectrumState& st, const std::string& actionCode) {
    if (actionCode == "FSE") return st.SeriesTitle;
    if (actionCode == "FSP") return st.TransformTitle;
    return "";
}

std::string MenuModeTitle(const SpectrumState& st, const std::string& actionCode) {
    return actionCode == "FSE" ? st.SeriesTitle : st.TransformTitle;
}

const std::vector<std::string>& SpectrumMenuItems() {
    // Built once, at the first call, so the returned reference stays valid for the whole run.
    static const std::vector<std::string> items = {
        "INPUT / SELECT - data samples for processing",
        "   COMPUTE FFT - of data samples (optional windowing)",
        " PLOT SPECTRUM - for any frequency and magnitude Range",
        " PRINT/DISPLAY - numerical spectrum values",
        "STORE SPECTRUM - magnitude and phase values in disk file",
        " STATUS REPORT - data sample and spectrum parameters",
    };
    return items;
}

// The highlight leads from input to computing to plotting. From item 3 on it stays, so a repeated
// plot or listing needs no move.
int NextMenuHighlight(int lastChoice) {
    if (lastChoice == 1) return 2;
    if (lastChoice == 2) return 3;
    return lastChoice;
}

// A float holds whole numbers exactly up to 16777216 in magnitude; larger ones may be rounded
// before printing.
std::string IntPrint(int value) { return pc::PrintForm(static_cast<float>(value)); }

namespace {

std::string KindLine(const std::string& kind) {
    if (kind == "T") return " (Forced Time Response)";
    if (kind == "I") return " (Impulse Response)";
    if (kind == "S") return " (Step Response)";
    if (kind == "P") return " (Sinusoidal Response)";
    // An unknown kind still takes its line in ReportSourceLines, which then shows as a blank one.
    return "";
}

}  // namespace

std::vector<ReportLine> ReportSourceLines(const SpectrumState& st) {
    std::vector<ReportLine> out;
    if (st.SourceKind != "IIR" && st.SourceKind != "FIR") return out;
    const SpectrumResponseInfo& r = st.ResponseInfo;
    out.push_back({1, 14, KindLine(st.ResponseKind)});
    if (st.ResponseKind == "T") {
        out.push_back({10, 15, "* Excitation samples from"});
        out.push_back({1, 15, r.ExcitationName, true});
        out.push_back({12, 15, "with scale factor" + pc::PrintForm(r.ScaleFactor)});
    }
    // Coefficients get a line of their own only when the computation uses more bits. With 15 and
    // 24 both lines appear, the second as floating point; with 15 and 15 the computation line
    // speaks for both.
    if (r.ComputationWordlength > r.CoefficientWordlength)
        out.push_back({10, 15, "* Coefficients:" + IntPrint(r.CoefficientWordlength) + "bits plus sign"});
    out.push_back({10, 15, "*  Computation:" + (r.ComputationWordlength == 24
                                                    ? std::string("   Floating point")
                                                    : IntPrint(r.ComputationWordlength) + "bits plus sign")});
    return out;
}

std::vector<ReportLine> ReportArithmeticLines(const SpectrumState& st) {
    std::vector<ReportLine> out;
    const bool iir = st.SourceKind == "IIR";
    if (!iir && st.SourceKind != "FIR") return out;
    const SpectrumResponseInfo& r = st.ResponseInfo;
    // The A-form, and the scaling below, are named for IIR only; an FIR line starts with the
    // topology.
    out.push_back({10, 15, "* " + (iir ? r.AFormText + "; " : std::string()) + r.TopologyText});
    if (r.CoefficientWordlength != 24 || r.ComputationWordlength != 24)
        out.push_back({10, 15, "* " + (iir ? r.ScalingText + "; " : std::string()) + r.AccumulatorText +
                                   r.QuantizationText + r.OverflowText});
    return out;
}

// The 40 dashes here and the 48 in ReportSpectrumLines make both headings 59 characters long, so
// their rules end in the same column.
std::vector<ReportLine> ReportSampleLines(const SpectrumState& st) {
    return {
        {1, 15, ""},
        {1, 14, ">> Time Sample Data" + std::string(40, '-')},
        {10, 15, "* File contains" + IntPrint(st.SampleCount) + " samples beginning at index" + IntPrint(0)},
        {10, 15, "* Selected for processing:" + IntPrint(st.SelectedCount) + " samples beginning at index" +
                     IntPrint(st.BlockFirst)},
    };
}

std::vector<ReportLine> ReportSpectrumLines(const SpectrumState& st) {
    std::vector<ReportLine> out = {{1, 15, ""}, {1, 14, ">> Spectrum" + std::string(48, '-')}};
    // Shown for choice 2 only, because TransformWork renews the scale factor and wordlength in
    // that case alone; otherwise they may belong to an earlier spectrum.
    if (st.QuantizeChoice == 2)
        out.push_back({10, 15, "* Scale factor:" + pc::PrintForm(st.ScaleFactor) + ", Wordlength:" +
                                   IntPrint(st.SampleWordlength) + " bits + sign"});
    if (st.Windowed) out.push_back({10, 15, "* " + st.WindowName + " Window"});
    out.push_back({10, 15, "* FFT Size: " + IntPrint(st.FftSize) + " real points"});
    out.push_back({10, 15, "* Spectrum contains " + IntPrint(st.FftHalf + 1) + " frequency samples"});
    // Needs a computed spectrum, since an FftSize of 0 would be divided by. A size of 1024 at 8000
    // Hz gives 513 components 7.8125 Hz apart.
    out.push_back({12, 15, "spaced" + pc::PrintForm(st.DataSamplingFrequency / static_cast<float>(st.FftSize)) +
                               " Hz apart"});
    return out;
}

}  // namespace velkor
