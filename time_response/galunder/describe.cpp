/*
 * Turns the filter settings in TimeResponseState into three label and text pairs for topology,
 * coefficients and arithmetic. The screen and printer versions both format the same pairs, so
 * their wording can't drift apart. Thin helpers supply count texts, the file title line and the
 * printer check.
 */
#include "time_response/galunder/describe.h"

#include <algorithm>

#include "lib/dialogs.h"
#include "platform/number_format.h"
#include "platform/screen.h"

namespace velkor::galunder {

// The form brings its own leading sign position and trailing blank, which is why callers join it
// directly to words, as in "rounded to" followed by the count.
std::string CountText(long value) { return pc::PrintForm(static_cast<double>(value)); }

std::array<StatusLine, 3> DescribeParameterLines(const TimeResponseState& st) {
    std::array<StatusLine, 3> lines;
    lines[0].label = "       Topology: ";
    // The filter kind is tested first, so BiquadTopology has no effect on the text of an FIR
    // filter.
    if (st.IsFir != 0) {
        lines[0].text = "Direct Form";
    } else if (st.BiquadTopology == "M") {
        lines[0].text = "Merged biquad";
    } else if (st.BiquadTopology == "C") {
        lines[0].text = "Canonic Form -- ";
        lines[0].text += st.AForm == 1   ? "A1 = A/A2, A2 = 1-2^(1-b)"
                         : st.AForm == 2 ? "A1 = 1, A2 = A"
                                         : "(no A coefficient choice yet)";
    } else {
        lines[0].text = "(none selected yet)";
    }

    lines[1].label = "   Coefficients: ";
    std::string& c = lines[1].text;
    if (st.CoefficientState == "F") {
        c = "floating point...";
        if (st.ArithmeticType == "FX")
            c += "rounded to" + CountText(st.ComputationWordlength) + st.WordlengthSuffix;
        if (!st.ScalingOption.empty()) c += ". Scaling: " + st.ScalingOption;
    } else if (st.CoefficientState == "R") {
        // The effective length is the shorter of the two, so 16-bit coefficients in a 12-bit
        // computation read as 12. The position is added only in the opposite case, such as 12-bit
        // coefficients in a 16-bit word, where there are spare bits.
        c = "fix-pt," +
            CountText(std::min(st.CoefficientWordlength, st.ComputationWordlength)) +
            st.WordlengthSuffix;
        if (st.ComputationWordlength > st.CoefficientWordlength)
            c += ". Position: " + st.CoefficientPlacement;
        if (!st.ScalingOption.empty()) c += ". Scaling: " + st.ScalingOption;
    } else {
        c = "(none read from file yet).";
    }

    lines[2].label = "     Arithmetic: ";
    std::string& a = lines[2].text;
    if (st.ArithmeticType == "FP") {
        a = "floating point";
    } else {
        // The last alternative of each choice is a catch-all: whatever isn't "U" reads as
        // saturated, whatever isn't "TR" or "RD" as SM truncn, and whatever isn't "S" as
        // double-length accumulation.
        a = st.AdditionMode == "U" ? "fix-pt,unsaturated" : "fix-pt,saturated";
        a += st.QuantizationMode == "TR"   ? ",truncation"
             : st.QuantizationMode == "RD" ? ",rounding"
                                           : ",SM truncn";
        a += st.AccumulationMode == "S" ? ",sngl-len accum," : ",dbl-len accum,";
        a += CountText(st.ComputationWordlength) + st.WordlengthSuffix;
    }
    return lines;
}

void DescribeParametersOnScreen(const TimeResponseState& st) {
    for (const StatusLine& line : DescribeParameterLines(st)) {
        pc::Color(14, 1);
        pc::PrintItem(line.label);
        pc::Color(15, 1);
        pc::PrintItem(line.text);
        pc::NewLine();
    }
}

std::string DescribeParametersText(const TimeResponseState& st) {
    std::string out;
    for (const StatusLine& line : DescribeParameterLines(st)) out += line.label + line.text + "\r\n";
    return out;
}

std::string FileTitleText(std::string_view name) { return MakeTitleLine(name, TitleLineForm::Narrow); }

int PrinterCheckDialog(ScreenSaveBuffer& save) {
    return PrinterNotReadyDialog(save, PrinterDialogForm::ReadyMinusOne);
}

}  // namespace velkor::galunder
