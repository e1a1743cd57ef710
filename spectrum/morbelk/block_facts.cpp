/*
 * Turns a stored time-response block into display facts and those facts into summary lines.
 * ResponseInfoOf copies the codes and numbers and chooses a text for each code; BlockSummaryLines
 * then works from the result alone, without the block. The kind letter reaches the summary as a
 * separate argument and has to agree with the kind the facts were made from, since it decides
 * which of the optional lines appear.
 */
#include "spectrum/morbelk/block_facts.h"

#include <algorithm>
#include <cctype>

#include "platform/number_format.h"
#include "spectrum/program_texts.h"

namespace velkor::morbelk {

// Sinusoidal is "P" because "S" already stands for Step. A value outside the four kinds gives an
// empty string.
std::string ResponseKindLetter(ResponseKind kind) {
    switch (kind) {
        case ResponseKind::Forced:
            return "T";
        case ResponseKind::Impulse:
            return "I";
        case ResponseKind::Step:
            return "S";
        case ResponseKind::Sinusoidal:
            return "P";
    }
    return "";
}

namespace {

std::string KindTitle(ResponseKind kind) {
    switch (kind) {
        case ResponseKind::Forced:
            return "*  Time Response:";
        case ResponseKind::Impulse:
            return "Impulse response:";
        case ResponseKind::Step:
            return "Step response:";
        case ResponseKind::Sinusoidal:
            return "*  Sinusoidal Response:";
    }
    return "";
}

std::string Upper(std::string t) {
    // The cast to unsigned char is required: toupper is undefined for negative values, which char
    // can hold for bytes above 127.
    for (char& c : t) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return t;
}

}  // namespace

SpectrumResponseInfo ResponseInfoOf(const TimeResponseBlock& b, bool fir,
                                    const std::string& previousQuantizationText) {
    SpectrumResponseInfo r;
    r.CoefficientWordlength = b.coefficientWordlength;
    // A leading ", " is cut off, so ", X" becomes "X"; text without it is taken whole.
    r.AFormText = fir ? "" : (b.formText.rfind(", ", 0) == 0 ? b.formText.substr(2) : b.formText);
    // Excitation and sine fields are filled for their own kind alone; for other kinds they keep
    // the defaults of a new SpectrumResponseInfo.
    if (b.kind == ResponseKind::Forced) {
        r.ExcitationName = Upper(b.excitationFile);
        r.ScaleFactor = b.excitationScale;
    }
    if (b.kind == ResponseKind::Sinusoidal) {
        r.SineFrequency = b.sineFrequency;
        r.SineAmplitude = b.sineLevel;
    }
    // The cap keeps the index within int16_t: 40000 samples are counted as 32768 and give 32767.
    // An empty block wraps around in the unsigned subtraction and arrives as -1.
    r.LastIndex = static_cast<int16_t>(std::min<std::size_t>(b.samples.size(), 32768) - 1);
    r.ComputationWordlength = b.computationWordlength;
    r.TopologyCode = b.topology;
    r.AccumulatorCode = b.accumulation;
    r.QuantizationCode = b.quantization;
    r.OverflowCode = b.overflow;
    r.ScalingCode = b.scaling;
    r.TopologyText = fir ? "Direct-Form Topology"
                         : (b.topology == "M" ? "Merged-Biquad Topology" : "Canonic-Form Topology");
    // "D" selects the double-length text and any other code the single-length one; the overflow
    // text further down treats "U" the same way.
    r.AccumulatorText = b.accumulation == "D" ? "Dbl-len accum" : "Sngl-len accum";
    if (b.quantization == "TR")
        r.QuantizationText = "...truncation";
    else if (b.quantization == "RD")
        r.QuantizationText = "...rounding";
    else if (b.quantization == "SM")
        r.QuantizationText = "...SM truncn";
    else
        r.QuantizationText = previousQuantizationText;
    r.OverflowText = b.overflow == "U" ? "...unsaturated" : "...saturated";
    r.ScalingText = fir && b.kind != ResponseKind::Sinusoidal ? "" : b.scaling;
    r.KindTitle = KindTitle(b.kind);
    return r;
}

std::string WithoutPath(const std::string& name) {
    const std::size_t slash = name.rfind('\\');
    // A name that ends in a backslash gives an empty string.
    return slash == std::string::npos ? name : name.substr(slash + 1);
}

std::vector<SummaryLine> BlockSummaryLines(const SpectrumResponseInfo& r, const std::string& kind,
                                           int sampleCount) {
    std::vector<SummaryLine> out;
    const bool impulseOrStep = kind == "I" || kind == "S";
    out.push_back({12, r.KindTitle + IntPrint(sampleCount) +
                           (impulseOrStep ? "samples beginning at " : "samples beginning at") + IntPrint(0)});
    // The coefficient wordlength gets its own line when the computation used more bits. With 12
    // and 16 both lines appear, with 16 and 16 just the computation line.
    if (r.ComputationWordlength > r.CoefficientWordlength)
        out.push_back({20, "Coefficient wordlength:" + IntPrint(r.CoefficientWordlength) + "bits plus sign"});
    // A wordlength of 24 marks floating point and is never printed as a number of bits.
    out.push_back({20, r.ComputationWordlength == 24
                           ? std::string("Floating point computation")
                           : "Computation wordlength:" + IntPrint(r.ComputationWordlength) + "bits plus sign"});
    if (kind == "T") {
        out.push_back({20, "Excitation samples from file " + WithoutPath(r.ExcitationName)});
        out.push_back({30, " with scale factor" + pc::PrintForm(r.ScaleFactor)});
    }
    if (kind == "P") {
        out.push_back({20, "Sine wave frequency (Hz) =" + pc::PrintForm(r.SineFrequency)});
        out.push_back({20, "Sine wave amplitude =" + pc::PrintForm(r.SineAmplitude)});
    }
    // This line and the next join texts chosen in ResponseInfoOf; the quantization and overflow
    // texts bring their own leading dots, so no separator is added there.
    out.push_back({20, r.AFormText + "; " + r.TopologyText + "; " + r.ScalingText});
    out.push_back({20, r.AccumulatorText + r.QuantizationText + r.OverflowText});
    out.push_back({20, ""});
    return out;
}

}  // namespace velkor::morbelk
