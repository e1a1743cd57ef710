/*
 * Starts the time-response program, draws its main screen and dispatches the menu. StartProgram
 * sets the defaults, takes the response kind from the action code, and checks the design file
 * before sizing the arrays; any failure there ends in the shell. MainMenuLoop then redraws the
 * screen, asks for a choice and calls the matching routine, round after round. What one choice
 * leaves in the shared state, above all StopReason, TimeIndex and CoefficientState, decides what
 * the next one may do.
 */
#include "time_response/galunder/program_flow.h"

#include <array>
#include <cmath>

#include "lib/banner_line.h"
#include "lib/dialogs.h"
#include "lib/print_centered.h"
#include "platform/keyboard.h"
#include "platform/number_format.h"
#include "platform/screen.h"
#include "time_response/compfxfp/coefficients.h"
#include "time_response/compfxfp/fixed_arithmetic.h"
#include "time_response/galunder/buffer_options.h"
#include "time_response/galunder/describe.h"
#include "time_response/galunder/driver.h"
#include "time_response/galunder/handover_io.h"
#include "time_response/galunder/implementation_table.h"
#include "time_response/galunder/settings.h"
#include "time_response/galunder/setup.h"

namespace velkor::galunder {

namespace {

// Entry 0 is the title, so the first action is choice 1. The order must match the case numbers in
// MainMenuLoop, including the test for choice 8.
const std::array<std::string, 9> kMenu = {
    " SELECT ACTION ",
    "      COEFFICIENTS -- Specify wordlength",
    "        ARITHMETIC -- Establish computational parameters",
    "          OVERFLOW -- Set action for overflows",
    "       BREAKPOINTS -- Set time index values for breakpoints",
    "               NEW -- Begin the computation of filter response",
    "            RESUME -- Continue current response computation",
    "SAVE/PRINT/DISPLAY -- Response sample values in buffer",
    "    IMPLEMENTATION -- View / print scaled coefficients",
};

// YES is choice 2, the value ConfirmExit compares with.
const std::array<std::string, 3> kExitList = {"  EXIT NOW ?  ", "NO", "YES"};

void Message(GalunderState& s, std::string_view text, int row = 22) {
    MessageBox(text, s.save, {.row = row, .form = MessageBoxForm::Magenta});
}

// The name after its last backslash.
std::string BareName(const std::string& name) {
    std::size_t slash = name.find_last_of('\\');
    return slash == std::string::npos ? name : name.substr(slash + 1);
}

// Does not return: ReturnToShell waits for a key, which leaves the lines readable, and then chains
// away. StartProgram relies on this and has no return after its calls.
[[noreturn]] void RefuseFile(GalunderState& s, const DesignRead& r) {
    pc::Color(15, 0);
    pc::NewLine();
    pc::PrintLine(r.firstLine);
    if (!r.secondLine.empty()) pc::PrintLine(r.secondLine);
    ReturnToShell(s);
}

void DrawMainScreen(GalunderState& s) {
    TimeResponseState& st = s.tr();
    pc::FlushKeys();
    pc::Color(14, 1);
    pc::Cls();
    ShowBannerLine(kSuiteBanner);
    PaintAttribute(25, 1, 25, 80, 94);
    PrintCentered(st.ForcedResponse != 0 ? "FORCED TIME RESPONSE OF FILTER"
                                         : "IMPULSE/STEP/SINUSOIDAL RESPONSE OF FILTER",
                  1);
    pc::PrintLine(FileTitleText(s.block.DataFileName));
    PaintAttribute(1, 1, 2, 80, 110);
    pc::Color(15, 1);
    // An empty StopReason means that no run has stopped since the defaults were set or the reason
    // was cleared, so rows 4 and 5 stay blank.
    if (!st.StopReason.empty()) {
        pc::Locate(4, 1);
        pc::Color(0, 3);
        pc::PrintItem("\x10 Computation has stopped because " + StopReasonText(st));
        pc::Color(15, 1);
        pc::NewLine();
        pc::PrintTab(14);
        pc::PrintItem(StopCountText(st));
    }
    pc::Locate(6, 1);
    pc::Color(0, 3);
    pc::PrintItem("\x10 Status of parameters ");
    pc::Color(15, 1);
    pc::NewLine();
    DescribeParametersOnScreen(st);
    pc::Color(14, 1);
    pc::PrintItem("Overflow action: ");
    pc::Color(15, 1);
    pc::PrintLine(st.OverflowAction == "IGNORE"   ? "Ignore"
                  : st.OverflowAction == "DETECT" ? "Detect and report"
                                                  : "Detect and stop");
    pc::Locate(11, 1);
    pc::Color(0, 3);
    pc::PrintItem("\x10  Breakpoint settings ");
    pc::Color(15, 1);
    if (st.BreakpointCount == 0) {
        pc::PrintItem(" (none)");
    } else {
        for (int i = 1; i <= st.BreakpointCount; ++i) pc::PrintItem(CountText(st.Breakpoint[i]));
    }
}

int MenuChoice(GalunderState& s, int highlight) {
    pc::Locate(13, 6);
    return ChoiceBox(kMenu, s.save,
                     {.allowEsc = true, .close = ChoiceBoxClose::Leave, .background = 4, .choice = highlight});
}

// Esc in the menu: true when the user confirms leaving.
bool ConfirmExit(GalunderState& s) {
    // There is nothing to lose when no samples were computed or when GraphicalDisplay is set, as a
    // plot keeps no samples. In both cases the question is skipped.
    const TimeResponseState& st = s.tr();
    if (st.TimeIndex == 0 || st.GraphicalDisplay != 0) return true;
    ClearWindow(13, 6, 23, 75, 14);
    pc::Color(11, 0);
    pc::Locate(16, 11);
    pc::PrintItem("The computed time samples in the buffer have NOT been saved");
    pc::Locate(17, 9);
    pc::PrintItem("to the filter data file.  If you exit now the samples are lost.");
    pc::Color(15, 1);
    pc::Locate(19, 32);
    // NO leads back to the menu; the program leaves on YES alone.
    return ChoiceBox(kExitList, s.save, {.centre = true, .background = 0}) == 2;
}

}  // namespace

// The checks run from coarse to fine: file loaded, not empty, of a known kind, design readable,
// counts consistent. The first three failures return with their own lines; the later ones share
// the text built at the end from the file's bare name and the status message.
DesignRead ReadDesignFile(std::string_view dosName, FilterDataFile& file) {
    DesignRead r;
    std::string text;
    r.status = LoadDataFile(dosName, text);
    if (!r.status.ok) {
        r.firstLine = r.status.message;
        r.secondLine = "...returning to VELKOR command level...";
        return r;
    }
    if (text.empty()) {
        r.status = Status::Fail("empty");
        r.firstLine = "  File is empty...returning to VELKOR command level";
        return r;
    }
    FilterKind kind;
    if (!ReadFilterKind(text, kind).ok) {
        r.status = Status::Fail("not a filter data file");
        r.firstLine = BareName(std::string(dosName)) + " is not a filter data file.";
        r.secondLine = "...returning to VELKOR command level...";
        return r;
    }
    r.status = ReadFilterDesign(text, file);
    if (r.status.ok) {
        const float fs = file.kind == FilterKind::Iir ? file.iirSpec.samplingFrequency
                                                      : file.firSpec.samplingFrequency;
        // Written as a negation so that a frequency that is not a number fails as well. The count
        // checks matter because StartProgram sizes the arrays from the order or length in the
        // head, not from the coefficients found. For FIR the taps are compared with HalfLength of
        // the length, not with the length itself.
        if (!(fs > 0)) r.status = Status::Fail("the sampling frequency is not above 0");
        else if (file.kind == FilterKind::Iir &&
                 file.design.sections.size() != static_cast<std::size_t>(SectionCountForOrder(file.iirSpec.order)))
            r.status = Status::Fail("the coefficient block does not match the filter order");
        else if (file.kind == FilterKind::Fir &&
                 file.design.taps.size() != static_cast<std::size_t>(HalfLength(file.firSpec.length)))
            r.status = Status::Fail("the coefficient block does not match the filter length");
    }
    if (!r.status.ok) {
        r.firstLine = BareName(std::string(dosName)) + ": " + r.status.message;
        r.secondLine = "...returning to VELKOR command level...";
    }
    return r;
}

void SetStartDefaults(TimeResponseState& st) {
    // Replaces the whole extension first, so fields not named below get their initial values
    // instead of what another program left.
    st = TimeResponseState{};
    st.WordlengthSuffix = " bits + sign";
    // While this is N, the NEW choice refuses to compute.
    st.CoefficientState = "N";
    st.ArithmeticType = "FP";
    st.BiquadTopology = "M";
    st.ScalingOption = "(none)";
    st.OverflowAction = "IGNORE";
    st.StopReason = "";
    st.BreakpointCount = 0;
    st.ComputationWordlength = 15;
    st.AccumulationMode = "S";
    st.CoefficientWordlength = 15;
    // Two to the power of the coefficient wordlength above, 2^15; the two defaults have to change
    // together.
    st.CoefficientScale = 32768;
    st.TimeIndex = 0;
    st.AdditionMode = "U";
    st.QuantizationMode = "RD";
    st.AForm = 0;
    st.GraphicalDisplay = 0;
    st.StopHint = "   Type Esc to stop computation .... Type P to toggle snapshot display on/off";
}

// Turns the stop code into the end of the sentence on the main screen. A code not listed gives an
// empty text. For BUFFIL the wording depends on ResponseWord, so StartProgram has to set that
// first.
std::string StopReasonText(const TimeResponseState& st) {
    if (st.StopReason == "LAST BRK") return "last breakpoint has been reached. ";
    if (st.StopReason == "OVFLW") return "overflow has occurred. ";
    if (st.StopReason == "BUFFIL") return st.ResponseWord + " response sample buffer is full. ";
    if (st.StopReason == "XKEY") return "Esc key was struck. ";
    return "";
}

// TimeIndex is the next index to compute and so equals the number of samples held; the last one
// computed is one less. At TimeIndex 100 the line says index 99 and 100 values. Index 0 is handled
// apart, as it would otherwise show -1.
std::string StopCountText(const TimeResponseState& st) {
    std::string t = "Time index =";
    t += st.TimeIndex == 0 ? " 0" : CountText(st.TimeIndex - 1);
    t += ".   Buffer contains" + CountText(st.TimeIndex) + "values.";
    return t;
}

void StartProgram(GalunderState& s) {
    TimeResponseState& st = s.tr();
    // Must come before the response kind is stored, since it resets the whole state.
    SetStartDefaults(st);
    pc::Color(15, 0);
    pc::Cls();
    if (s.block.ActionCode == "TR") {
        st.ForcedResponse = -1;
        st.ResponseWord = "time";
        st.ResponseWordCapital = "Time";
    } else if (s.block.ActionCode == "IR") {
        st.ForcedResponse = 0;
        st.ResponseWord = "imp/step/sin";
        st.ResponseWordCapital = "Imp/Step/Sin";
    } else {
        // An unknown action code ends here, as this call does not return.
        ReturnToShell(s);
    }
    FilterDataFile file;
    DesignRead r = ReadDesignFile(s.block.DataFileName, file);
    if (!r.status.ok) RefuseFile(s, r);
    Status dim;
    if (file.kind == FilterKind::Iir) {
        st.FilterKind = "IIR";
        st.SamplingFrequency = file.iirSpec.samplingFrequency;
        StoreFilterOrder(s, file.iirSpec.order);
        dim = DimensionIirArrays(st, file.iirSpec.order);
    } else {
        st.FilterKind = "FIR";
        st.SamplingFrequency = file.firSpec.samplingFrequency;
        StoreFilterOrder(s, file.firSpec.length);
        dim = DimensionFirArrays(st, file.firSpec.length);
    }
    // The arrays can be refused even for a file that passed its checks; the message is then the
    // status text itself.
    if (!dim.ok) RefuseFile(s, {dim, dim.message, "...returning to VELKOR command level..."});
    // Floating point is the arithmetic until the user chooses another, with
    // its own wordlength, so that a run that never opened ARITHMETIC reports
    // and saves what it computed with.
    SetFloatingPointArithmetic(st, st.IsFir != 0 ? "" : "M");
}

void MainMenuLoop(GalunderState& s) {
    for (;;) {
        TimeResponseState& st = s.tr();
        DrawMainScreen(s);
        // Proposes the entry after the last one chosen, following the usual order of work: after 2
        // comes 3. A last choice equal to kMenuItems wraps to 1, and 1 is also the start.
        int highlight = s.lastChoice > 0 ? s.lastChoice % kMenuItems + 1 : 1;
        int choice = MenuChoice(s, highlight);
        // The table shows fixed-point words, so it is turned down here and the menu asked again,
        // without a redraw and without changing lastChoice.
        while (choice == 8 && st.ArithmeticType == "FP") {
            Message(s, "...not for floating point...");
            choice = MenuChoice(s, highlight);
        }
        // Esc. ChainToShell does not return, so continue is reached when the user stays, and it
        // redraws the screen that the question wrote over.
        if (choice == 0) {
            if (ConfirmExit(s)) ChainToShell(s);
            continue;
        }
        s.lastChoice = choice;
        switch (choice) {
            case 1: ReadCoefficients(s); break;
            case 2: SetArithmetic(s); break;
            case 3: ChooseOverflowAction(s); break;
            case 4: SetBreakpoints(s); break;
            case 5:
                // The order of the tests matters: SetupResponse is called once coefficients and,
                // for IIR, a topology exist, and RunResponse once the set-up has succeeded.
                if (st.CoefficientState == "N") {
                    Message(s, " Coefficients must be read in ");
                } else if (IsIir(st) && st.BiquadTopology.empty()) {
                    Message(s, "Biquad topology must be specified");
                } else if (SetupResponse(s)) {
                    RunResponse(s);
                }
                break;
            case 6:
                // A resumed run goes on from TimeIndex without a new set-up. That needs an earlier
                // stop and room in the buffer, so an empty reason and BUFFIL are turned away.
                if (st.StopReason.empty()) {
                    Message(s, "There is no computation in progress");
                } else if (st.StopReason == "BUFFIL") {
                    Message(s, "Can't resume...buffer is full");
                } else {
                    ChooseSnapshotMode(s);
                    RunResponse(s);
                }
                break;
            case 7: BufferOptions(s); break;
            case 8: ShowImplementation(s); break;
            default: break;
        }
    }
}

}  // namespace velkor::galunder
