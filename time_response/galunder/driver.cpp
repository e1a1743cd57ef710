/*
 * Computes the time response one sample at a time and decides after each sample whether to go on.
 * RunResponse starts at TimeIndex, takes the input from InputAt, steps the kernel and stores the
 * output in SampleBuffer. A stop inside its loop puts the cause in StopReason and leaves TimeIndex
 * at the number of stored samples, so that after a breakpoint or a key a later call can go on from
 * there. The dialogs for breakpoints, overflow action and snapshot mode only write settings into
 * the shared state, which the run then reads.
 */
#include "time_response/galunder/driver.h"

#include <array>
#include <cctype>
#include <cmath>
#include <string>

#include "lib/dialogs.h"
#include "lib/field_editor.h"
#include "lib/print_centered.h"
#include "platform/keyboard.h"
#include "platform/keys.h"
#include "platform/number_format.h"
#include "platform/number_parse.h"
#include "platform/numbers.h"
#include "platform/screen.h"
#include "time_response/galunder/describe.h"
#include "time_response/galunder/response_plot.h"
#include "time_response/galunder/snapshot.h"

namespace velkor::galunder {

namespace {

void Message(GalunderState& s, std::string_view text, int row) {
    MessageBox(text, s.save, {.row = row, .form = MessageBoxForm::Magenta});
}

// Reads the flags that the last step left behind, so it must be called before the next sample. IIR
// filters use flag arrays 1 to 6 with an entry for each section; FIR filters use just the first
// entry of arrays 1 and 2.
bool AnyOverflow(const TimeResponseState& st) {
    int sum = 0;
    if (st.IsIir != 0) {
        for (int i = 1; i <= 6; ++i)
            for (int k = 1; k <= st.SectionCount; ++k) sum += st.OverflowFlag[static_cast<std::size_t>(i)](k);
    } else {
        sum = st.OverflowFlag[1](1) + st.OverflowFlag[2](1);
    }
    return sum != 0;
}

// The first breakpoint above the last computed index (0 when none is left).
int FirstBreakpointFrom(const TimeResponseState& st, long next) {
    // Relies on the ascending order that SetBreakpoints enforces. With breakpoints 100 and 200 and
    // a run resumed at 101, the result is 2. Entries count from 1, which leaves 0 free to mean
    // none.
    for (int i = 1; i <= st.BreakpointCount; ++i)
        if (st.Breakpoint[static_cast<std::size_t>(i)] >= next) return i;
    return 0;
}

std::string UpperKey(int key) {
    // No key and codes above 255 become an empty string, which matches neither "P" nor Esc in the
    // run loop. The range check also keeps the argument of toupper valid.
    if (key <= 0 || key > 255) return "";
    return std::string(1, static_cast<char>(std::toupper(key)));
}

// The last 20 outputs up to index n.
void ShowLastTwenty(const TimeResponseState& st, long n, int breakpoint) {
    pc::Cls();
    pc::PrintLine("* At Breakpoint " + CountText(breakpoint));
    pc::NewLine();
    const bool fixed = st.ArithmeticType == "FX";
    for (long j = 19; j >= 0; --j) {
        const long m = n - j;
        // Near the start there are fewer than 20 samples to show: at n = 5 only indices 0 to 5 are
        // printed.
        if (m < 0) continue;
        const float v = st.SampleBuffer[static_cast<std::size_t>(m)];
        if (fixed)
            pc::PrintLine(pc::UsingText("  #####      #######     ##.######", {static_cast<float>(m), v, v / st.FixedPointScale}));
        else
            pc::PrintLine(pc::UsingText("  #####     ##.######", {static_cast<float>(m), v}));
    }
    WaitForKey();
    pc::Cls();
}

// The overflow stop: the tone, the blinking note, a key; the buffer then
// holds `stored` samples.
void StopOnOverflow(TimeResponseState& st, long stored) {
    RejectionTone();
    pc::Locate(24, 1);
    pc::Color(31, 3);
    pc::PrintItem(" Stopping on overflow");
    pc::Color(15, 1);
    WaitForKey(WaitForKeyForm::EndsLine);
    st.StopReason = "OVFLW";
    // The caller decides whether the offending sample counts: n + 1 when sample n was already
    // stored, n when it was not.
    st.TimeIndex = static_cast<int32_t>(stored);
}

}  // namespace

// A forced response reads its excitation from SampleBuffer, the same array that receives the
// outputs. The caller must therefore fetch input n before it stores output n, as RunResponse does;
// beyond the buffer the input is 0.
float InputAt(const TimeResponseState& st, long n) {
    if (st.ForcedResponse != 0)
        return n >= 0 && n < kTimeBufferLength ? st.SampleBuffer[static_cast<std::size_t>(n)] : 0.0f;
    switch (st.ResponseType) {
        case 1: return n <= 0 ? st.InputLevel : 0.0f;
        case 2: return st.InputLevel;
        default:
            // The phase is computed from n each time, not accumulated, so a resumed run continues
            // the same sine without drift. The product is formed in double and rounded once.
            return static_cast<float>(static_cast<double>(st.InputLevel) *
                                      std::sin(static_cast<double>(n) * st.SineOmega));
    }
}

void RunResponse(GalunderState& s) {
    TimeResponseState& st = s.tr();
    // The kind is chosen only for a run that starts at sample 0. A resumed run keeps the kernel
    // whose states it is continuing.
    if (st.TimeIndex == 0) s.kind = ChooseKernelKind(st);
    // Repeated on resumption too, since the step functions require the arrays to have passed this
    // check. On failure StopReason and TimeIndex keep their earlier values.
    Status ready = CheckKernelState(st, s.kind);
    if (!ready.ok) {
        Message(s, " " + ready.message + " ", 22);
        return;
    }
    st.StopReason = "";
    pc::Color(15, 1);
    pc::Cls();
    // The graphical display takes over the whole run; the loop below serves the text display only.
    if (st.GraphicalDisplay != 0) return PlotSampleResponse(s);
    const bool fixed = st.ArithmeticType == "FX";
    // Breakpoints already passed are not met again.
    int next = FirstBreakpointFrom(st, st.TimeIndex);
    for (long n = st.TimeIndex;; ++n) {
        st.InputSample = InputAt(st, n);
        StepKernel(st, s.kind);
        const float out = KernelOutput(st, s.kind);
        std::string key;
        if (st.SnapshotOn != 0) {
            key = ShowSnapshot(s, s.kind, n, st.SingleStep != 0);
        } else {
            pc::Locate(20, 1);
            pc::Color(14, 4);
            pc::PrintItem("Snapshot display off");
            pc::Color(11, 1);
            pc::PrintItem("......Time sample index = ");
            pc::Color(15, 4);
            pc::PrintItem(CountText(n));
            pc::Color(15, 1);
            if (st.SingleStep != 0) ClearWindow(22, 14, 22, 63, kKeepAttribute);
            key = UpperKey(pc::PollKey());
        }
        if (!fixed && !std::isfinite(out)) {
            // A floating-point output that is no number stops the run as an
            // overflow does, without storing it.
            StopOnOverflow(st, n);
            return;
        }
        st.SampleBuffer[static_cast<std::size_t>(n)] = out;
        // With any action other than "DETECT" or "STOP" the run goes on and the sample stays in
        // the buffer as the kernel produced it.
        if (fixed && AnyOverflow(st)) {
            if (st.OverflowAction == "DETECT") {
                RejectionTone();
            } else if (st.OverflowAction == "STOP") {
                // With snapshots off, the filter state at the overflow has not been drawn yet, so
                // it is shown once before the stop.
                if (st.SnapshotOn == 0) ShowSnapshot(s, s.kind, n, false);
                StopOnOverflow(st, n + 1);
                return;
            }
        }
        // Ends the run before the next pass could index past the array. It precedes the breakpoint
        // test, so a breakpoint on the last index ends as "BUFFIL" without opening the box.
        if (n == kTimeBufferLength - 1) {
            st.StopReason = "BUFFIL";
            st.TimeIndex = kTimeBufferLength;
            return;
        }
        if (next > 0 && n == st.Breakpoint[static_cast<std::size_t>(next)]) {
            static const std::array<std::string, 4> kBox = {"SELECT ACTION AT BREAKPOINT", "Continue with computation",
                                                            "Display last 20 output sample values", "Halt computation"};
            pc::Locate(17, 20);
            const int c = ChoiceBox(kBox, s.save, {.centre = true, .background = 4});
            if (c == 2) {
                ShowLastTwenty(st, n, st.Breakpoint[static_cast<std::size_t>(next)]);
                // Choosing the listing also turns the snapshot display on for the samples that
                // follow.
                st.SnapshotOn = -1;
            } else if (c == 3) {
                st.StopReason = "XKEY";
                st.TimeIndex = static_cast<int32_t>(n + 1);
                return;
            }
            // The last breakpoint ends the run even when the user chose to continue. The list is
            // emptied, so a further run meets no breakpoints until new ones are set. After a last
            // breakpoint at 100, TimeIndex is 101 and samples 0 to 100 are held.
            if (next >= st.BreakpointCount) {
                st.StopReason = "LAST BRK";
                st.BreakpointCount = 0;
                st.TimeIndex = static_cast<int32_t>(n + 1);
                return;
            }
            ++next;
            st.NextBreakpoint = static_cast<int16_t>(next);
        }
        if (key == "P") st.SnapshotOn = st.SnapshotOn != 0 ? 0 : -1;
        if (key == "\x1b") {
            st.StopReason = "XKEY";
            st.TimeIndex = static_cast<int32_t>(n + 1);
            return;
        }
        // Keeps TimeIndex equal to n at the top of each pass, that is, to the number of outputs
        // already stored.
        st.TimeIndex = static_cast<int32_t>(n + 1);
    }
}

void SetBreakpoints(GalunderState& s) {
    TimeResponseState& st = s.tr();
    pc::Color(14, 1);
    pc::Cls();
    ClearWindow(25, 1, 25, 80, 31);
    pc::Locate(25, 28);
    pc::PrintItem("Strike Esc key when done");
    PaintAttribute(25, 1, 25, 80, 94);
    PrintCentered("BREAKPOINT SETTING", 2);
    pc::Color(15, 1);
    pc::PrintLine("  [ Each breakpoint value is a time sample index at which the computation");
    pc::PrintLine("    of the " + st.ResponseWord + " response will be suspended, and the previous 20 values");
    pc::PrintLine("    may be displayed. The computation will stop at the last breakpoint.]");
    pc::NewLine();
    pc::PrintTab(20);
    pc::PrintLine("NOTE >> Current sample index =" + CountText(st.TimeIndex));
    pc::NewLine();
    pc::Color(11, 1);
    PrintCentered("Specify a maximum of 10 breakpoint values, in ascending order.", 9);
    pc::Color(15, 1);
    pc::NewLine();
    pc::NewLine();
    int r = pc::CsrLin();
    // The old list is dropped on entry, so pressing Esc at the first prompt leaves no breakpoints
    // at all. Esc later keeps the values accepted so far and discards the field being edited.
    st.BreakpointCount = 0;
    int i = 1;
    while (st.BreakpointCount < kMaxBreakpoints) {
        pc::Locate(r, 28);
        pc::Color(14, 2);
        pc::PrintItem("Breakpoint #" + CountText(i) + ".... ? ");
        pc::Color(12, 1);
        EditFieldResult e = EditField("", 5);
        pc::Color(15, 1);
        if (e.key == pc::kKeyEsc) return;
        double v = pc::Val(e.text);
        std::string error;
        if (v > kTimeBufferLength - 1) {
            error = "**ERROR..Breakpoint must be <" + pc::NumberText(static_cast<float>(kTimeBufferLength));
        } else {
            // Rounding comes before the comparisons so that they test the value to be stored. With
            // TimeIndex at 100, an entry of 100.4 becomes 100 and is refused. An entry equal to
            // its predecessor is refused as well, because the list must strictly ascend.
            v = pc::RoundHalfEven(v);
            if (i == 1 && v <= st.TimeIndex)
                error = "**ERROR..First breakpoint must be greater than current sample index";
            else if (i > 1 && st.Breakpoint[static_cast<std::size_t>(i - 1)] >= v)
                error = "**ERROR..Breakpoints not in ascending sequence";
        }
        if (!error.empty()) {
            Message(s, error, 15);
            // Neither i nor r has moved, so the same breakpoint is asked for again on the cleared
            // row.
            ClearWindow(r, 1, r, 80, 31);
            continue;
        }
        st.Breakpoint[static_cast<std::size_t>(i)] = static_cast<int16_t>(v);
        ++st.BreakpointCount;
        ++i;
        ++r;
    }
}

void ChooseOverflowAction(GalunderState& s) {
    TimeResponseState& st = s.tr();
    // OverflowAction is consulted only in fixed-point runs; a floating-point output that is not
    // finite stops the run whatever the action.
    if (st.ArithmeticType == "FP") {
        Message(s, " * No overflow control for floating point ", 15);
        return;
    }
    static const std::array<std::string, 4> kBox = {"CHOOSE OVERFLOW ACTION", "Ignore all overflows/saturations",
                                                    "Detect overflow/saturation and report (beep)",
                                                    "Detect overflow/saturation and stop computation"};
    pc::Locate(16, 16);
    const int c = ChoiceBox(kBox, s.save, {.centre = true, .allowEsc = true, .background = 0});
    // Esc matches none of the three choices and leaves the previous action in force.
    if (c == 1) st.OverflowAction = "IGNORE";
    if (c == 2) st.OverflowAction = "DETECT";
    if (c == 3) st.OverflowAction = "STOP";
}

void ChooseSnapshotMode(GalunderState& s) {
    TimeResponseState& st = s.tr();
    // A run that ended at its last breakpoint has set BreakpointCount to 0. The position returns
    // to the first entry, and that entry is cleared unless new breakpoints have been entered
    // since.
    if (st.StopReason == "LAST BRK") {
        st.NextBreakpoint = 1;
        if (st.BreakpointCount == 0) st.Breakpoint[1] = 0;
    }
    static const std::array<std::string, 3> kBox = {"CHOOSE SNAPSHOT DISPLAY MODE", "Single-Step", "Free-Running"};
    pc::Locate(15, 24);
    const int c = ChoiceBox(kBox, s.save, {.centre = true, .background = 0});
    // Whatever isn't choice 1 means free-running. Either way the snapshot display is switched on,
    // even if "P" had turned it off during a run.
    st.SingleStep = c == 1 ? -1 : 0;
    st.SnapshotOn = -1;
}

}  // namespace velkor::galunder
