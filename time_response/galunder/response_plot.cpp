/*
 * Asks for the plot's settings and draws a filter's response on a graphics screen, block by block,
 * computing each sample as it is drawn. PlotDialog fills in block size, block count and scale,
 * which PlotSampleResponse later reads from the program's state. For each block that function
 * draws the frame, steps the floating-point filter through the samples and waits for a key, which
 * may stop the plot or print the page. The filter's state runs on from one block to the next, so
 * samples have to be taken in order. Afterwards the sample buffer counts as empty.
 */
#include "time_response/galunder/response_plot.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <vector>

#include "lib/dialogs.h"
#include "lib/field_editor.h"
#include "lib/lowlevel.h"
#include "lib/print_centered.h"
#include "platform/companion.h"
#include "platform/graphics.h"
#include "platform/keyboard.h"
#include "platform/keys.h"
#include "platform/number_format.h"
#include "platform/number_parse.h"
#include "platform/numbers.h"
#include "platform/page_handoff.h"
#include "platform/printer.h"
#include "platform/screen.h"
#include "suite/codes.h"
#include "time_response/compfxfp/kernels.h"
#include "time_response/galunder/describe.h"
#include "time_response/galunder/driver.h"

namespace velkor::galunder {

// Computes 20 times the natural logarithm of the magnitude, divided by ln 10: 0.1 gives about -20,
// and the sign of x is lost. Zero has no logarithm and gets -200 instead of minus infinity.
float DecibelValue(float x) {
    if (x == 0) return -200;
    const float ln = std::log(std::fabs(x));
    return static_cast<float>(static_cast<double>(20.0f * ln) / 2.302585093);
}

// Lets a value pass the scale by a quarter of its height, so a curve that is too large visibly
// leaves the window instead of running flat along its edge. With a scale of -1.1 to 1.1 the
// quarter is 0.55 and the limits are -1.65 and 1.65.
float ClampPlotValue(float y, float bottom, float top) {
    const float quarter = (top - bottom) / 4;
    const float high = top + quarter, low = bottom - quarter;
    if (y > high) return high;
    if (y < low) return low;
    return y;
}

// The linear form names the top alone; the dB form names both ends, because they are entered
// separately.
std::string PlotBlockHeading(long start, long end, bool linearScale, float bottom, float top) {
    std::string t = CountText(start) + " to" + CountText(end);
    if (linearScale)
        t += ",Top of scale =" + pc::PrintForm(top);
    else
        t += ",dB scale:" + pc::PrintForm(bottom) + "to" + pc::PrintForm(top);
    return t + ",(Keys: X=stop,P=print,other=continue)";
}

// ForcedResponse is tested first, so ResponseType counts only for a response that is not forced; a
// type other than 1 or 2 is reported as a sine input with its frequency.
std::vector<std::string> PlotPrintHeader(const TimeResponseState& st, std::string_view dataFileName,
                                         std::string_view excitationFileName) {
    const std::string tab(19, ' ');
    std::vector<std::string> lines = {tab + "Filter data file " + std::string(dataFileName)};
    if (st.ForcedResponse != 0)
        lines.push_back(tab + "Excitation file " + std::string(excitationFileName));
    else if (st.ResponseType == 1)
        lines.push_back(tab + "Impulse response");
    else if (st.ResponseType == 2)
        lines.push_back(tab + "Step response");
    else
        lines.push_back(tab + "Frequency of input tone (Hz) = " + pc::PrintForm(st.SineFrequency));
    lines.push_back(tab + "Topology: " + (st.BiquadTopology == "C" ? "CANONIC" : "MERGED-BIQUAD"));
    return lines;
}

// Builds the companion's argument from screen and printer, for example /VGA/EPSON.
std::string ScreenDumpArgument(bool vga, std::string_view printerType) {
    return std::string(vga ? "/VGA/" : "/EGA/") + std::string(printerType);
}

namespace {

// YES is choice 1 in this list, unlike in the exit question of the main menu.
const std::array<std::string, 3> kYesNo = {"CIRCLE THE INPUT SAMPLES ?", "YES", "NO"};

// Removes the blank that number texts carry in front, so that the edit field starts with the first
// digit or sign.
std::string NoLeadingBlank(std::string t) {
    while (!t.empty() && t.front() == ' ') t.erase(t.begin());
    return t;
}

struct Entry {
    bool escaped = false;
    double value = 0;
};

// The text is parsed even after Esc, so callers must look at escaped before they use value.
Entry AskNumber(int row, std::string_view prompt, std::string_view text, int width) {
    pc::Locate(row, 5);
    pc::PrintItem(prompt);
    const EditFieldResult r = EditField(text, width);
    return {r.key == pc::kKeyEsc, pc::Val(r.text)};
}

// A count of the dialog: rounded to the nearest integer; 0 after Esc or for
// a value of 0 or less (the set-up is cancelled). One sample per block would
// make a window of no width, and a count the field cannot hold is no count:
// both beep and are asked again.
int AskCount(int row, std::string_view prompt, int current, int fallback, int width, int least) {
    // A current value of 0 means not set yet and offers the fallback; otherwise the last answer is
    // offered again.
    const std::string text = NoLeadingBlank(pc::NumberText(static_cast<float>(current == 0 ? fallback : current)));
    for (;;) {
        const Entry e = AskNumber(row, prompt, text, width);
        if (e.escaped) return 0;
        // Halves go to the even neighbour: 2.5 becomes 2, and 0.5 becomes 0, which cancels the
        // set-up. The upper limit of 32767 further down lets callers store the result in an
        // int16_t.
        const double v = pc::RoundHalfEven(e.value);
        if (!(v > 0)) return 0;
        if (v >= least && v <= 32767) return static_cast<int>(v);
        RejectionTone();
    }
}

// A scale the window can map: the top above 0, the bottom below it, both
// numbers a float holds ("9E99" is none).
bool UsableScale(float top, float bottom) {
    // The bottom may be positive as long as it lies below the top. Equal ends are refused because
    // the window would have no height.
    return std::isfinite(top) && std::isfinite(bottom) && top > 0 && bottom < top;
}

// Top and bottom of a scale; false on Esc or for a scale that is not usable
// (asked both before the cancel takes effect).
bool AskTopAndBottom(TimeResponseState& w, std::string_view topPrompt, std::string_view topText,
                     std::string_view bottomPrompt) {
    const Entry top = AskNumber(23, topPrompt, topText, 4);
    if (top.escaped) return false;
    const float t = static_cast<float>(top.value);
    // Offers the negated top as the bottom, so 1.1 proposes -1.1.
    const Entry bottom = AskNumber(24, bottomPrompt, NoLeadingBlank(pc::NumberText(-t)), 4);
    if (bottom.escaped) return false;
    const float b = static_cast<float>(bottom.value);
    if (!UsableScale(t, b)) return false;
    // Stored once both numbers have passed, so a cancelled entry leaves the earlier scale as it
    // was.
    w.ScaleTop = t;
    w.ScaleBottom = b;
    return true;
}

}  // namespace

// Asks in a fixed order, and a false result cancels the plot. Answers accepted before the cancel
// are already in w, so after false the caller must not take w as unchanged.
bool PlotDialog(GalunderState& s, TimeResponseState& w) {
    const bool canonic = w.BiquadTopology == "C";
    if (canonic) {
        ClearWindow(13, 1, 20, 80, kKeepAttribute);
        pc::Color(14, 1);
        PrintCentered("Plotting Parameters", 16);
        pc::Color(15, 1);
        PrintCentered("Data will be plotted as successive blocks of samples.", 17);
        PrintCentered("You specify the block size (number of samples on screen at a time) and", 18);
        PrintCentered("the number of blocks.  The total number of samples is limited to 8E6.", 19);
    }
    const int size = AskCount(21, "** Number of samples in each block ", w.BlockSize, 100, 4, 2);
    if (size == 0) return false;
    w.BlockSize = static_cast<int16_t>(size);
    const int count = AskCount(22, "** Number of blocks ", w.BlockCount, 10, 3, 1);
    if (count == 0) return false;
    w.BlockCount = static_cast<int16_t>(count);

    // The choice between linear and dB exists for the canonic topology alone; the other branch is
    // always linear but asks for both ends of the scale.
    if (canonic) {
        static const std::array<std::string, 3> kScales = {" VERTICAL SCALE CHOICE ", "Linear",
                                                           "Log of absolute value (dB)"};
        pc::Locate(17, 25);
        const int c = ChoiceBox(kScales, s.save, {.centre = true, .allowEsc = true, .background = 4});
        if (c == 0) return false;
        if (c == 1) {
            w.LinearScale = -1;
            const Entry top = AskNumber(23, "** Top of scale (suggested values: 20 to 100) ", "20", 4);
            const float t = static_cast<float>(top.value);
            // The linear canonic scale is symmetric about zero, so the bottom is not asked for: 20
            // gives -20 to 20. The test with -t thus comes down to a finite top above 0.
            if (top.escaped || !UsableScale(t, -t)) return false;
            w.ScaleTop = t;
            w.ScaleBottom = -t;
        } else {
            w.LinearScale = 0;
            if (!AskTopAndBottom(w, "** Top of dB scale (suggested values: 20 to 100) ", "20",
                                 "** Bottom of dB scale (suggested values: -20 to -100) "))
                return false;
        }
    } else {
        w.LinearScale = -1;
        if (!AskTopAndBottom(w, "** Top of scale (use 1.1 for Merged-Biquads, 20 to 100 for Canonic ", "1.1",
                             "** Bottom of scale "))
            return false;
    }

    // Cleared first, so that a larger block does not inherit an earlier YES.
    w.CircleInput = 0;
    // With more than 200 samples across some 640 pixels, neighbours are about three pixels apart
    // or less and circles would run together.
    if (w.BlockSize <= 200) {
        pc::Locate(19, 26);
        const int c = ChoiceBox(kYesNo, s.save, {.centre = true, .allowEsc = true, .close = ChoiceBoxClose::Leave});
        if (c == 0) return false;
        if (c == 1) w.CircleInput = -1;
    }
    // Set after the last question, so a cancelled dialog does not switch the display on. The exit
    // question also reads this flag.
    w.GraphicalDisplay = -1;
    return true;
}

namespace {

constexpr long kVgaBackground = 0x280000;  // dark blue

enum class PlotScreen { None, Ega, Vga };

// The graphics mode the adapter gives the plot; None (after the message)
// when it has no EGA or VGA graphics.
PlotScreen OpenPlotScreen(GalunderState& s) {
    // Codes 4 and 5 get the 640 by 350 screen, 6 and 7 the 640 by 480 one. The six codes listed
    // first are refused, still in text mode; a code outside these groups is tried as EGA after a
    // message.
    const int code = VideoDetect();
    auto message = [&s](std::string_view text) {
        MessageBox(text, s.save, {.row = 21, .form = MessageBoxForm::Magenta});
    };
    switch (code) {
        case 1: case 2: case 3: case 8: case 9: case 10:
            message(" Unsupported display adapter...no plotting. ");
            return PlotScreen::None;
        case 4: case 5: {
            pc::SetScreenMode(pc::GraphicsMode::Ega640x350);
            pc::GraphicsPage& page = pc::Graphics();
            pc::SetDrawColour(page, 15);
            pc::Palette(page, 0, 1);
            // The viewport leaves a margin of one pixel on each side of the screen.
            pc::View(page, 1, 1, 638, 348, -1, 3);
            return PlotScreen::Ega;
        }
        case 6: case 7: {
            pc::SetScreenMode(pc::GraphicsMode::Vga640x480);
            pc::GraphicsPage& page = pc::Graphics();
            pc::SetDrawColour(page, 15);
            pc::Palette(page, 0, kVgaBackground);
            pc::View(page, 1, 1, 638, 478, -1, 3);
            return PlotScreen::Vga;
        }
        default: {
            message(" Display adapter not identifiable...trying EGA resolution (program may fail). ");
            pc::SetScreenMode(pc::GraphicsMode::Ega640x350);
            pc::GraphicsPage& page = pc::Graphics();
            pc::SetDrawColour(page, 15);
            pc::Palette(page, 0, 1);
            pc::View(page, 0, 0, 639, 349);
            return PlotScreen::Ega;
        }
    }
}

// One curve: the value it drew last, so that each segment starts where the
// previous one ended.
struct Curve {
    double last = 0;
    // Calls must come with j rising by one from 0, since the segment starts at j - 1. At j = 0 a
    // single point begins the curve afresh, so nothing is joined across two blocks.
    void Draw(pc::GraphicsPage& page, int j, double y, int colour, uint16_t style = 0xFFFF) {
        if (j == 0)
            pc::PSet(page, 0, y, colour);
        else
            pc::Line(page, j - 1, last, j, y, colour, pc::LineShape::Line, style);
        last = y;
    }
};

// Gathers what the drawing functions share during one plot. It holds references to the program
// state and the graphics page, so both must outlive it.
struct PlotRun {
    PlotRun(GalunderState& state, pc::GraphicsPage& graphics) : s(state), st(state.tr()), page(graphics) {}
    GalunderState& s;
    TimeResponseState& st;
    pc::GraphicsPage& page;
    bool vga = false;
    bool linear = true;
    bool canonic = false;
    double radius = 0;
    Curve input;
    // Indexed by section number from 1, so element 0 stays unused.
    std::vector<Curve> outputs, states;

    // Converts to dB first when needed and clamps afterwards, as the limits are in the units of
    // the scale.
    double Y(float v) const {
        return ClampPlotValue(linear ? v : DecibelValue(v), st.ScaleBottom, st.ScaleTop);
    }
};

void DrawBlockFrame(PlotRun& r, long start) {
    TimeResponseState& st = r.st;
    pc::GraphicsPage& page = r.page;
    // The last index is included: start 100 with a block of 100 ends at 199.
    const long end = start + st.BlockSize - 1;
    if (r.vga) pc::Palette(page, 0, kVgaBackground);
    pc::ClearViewport(page);
    // The spacing of the vertical grid lines is a whole number of samples. A block of 25 gives
    // 2.5, rounded to 2, so the nine lines stand at 2 to 18 and not evenly across the width.
    const double g = pc::RoundHalfEven(st.BlockSize / 10.0);
    const double bottom = st.ScaleBottom, top = st.ScaleTop, last = st.BlockSize - 1;
    for (int i = 1; i <= 9; ++i) {
        pc::Line(page, i * g, bottom, i * g, top, 8, pc::LineShape::Line, 0xCCCC);
        const double y = bottom + i * (top - bottom) / 10;
        pc::Line(page, 0, y, last, y, 8, pc::LineShape::Line, 0xCCCC);
    }
    pc::Line(page, 0, 0, last, 0, 6);
    // On a linear scale the lines at -1 and 1 mark unit magnitude; in dB the line at 0 already
    // does so.
    if (r.linear) {
        pc::Line(page, 0, -1, last, -1, 6);
        pc::Line(page, 0, 1, last, 1, 6);
    }
    pc::GraphicsPrint(1, 1, PlotBlockHeading(start, end, r.linear, st.ScaleBottom, st.ScaleTop), 15);
    // The legend goes to the bottom text row, 30 on the VGA screen and 25 on the EGA one.
    if (r.canonic)
        pc::GraphicsPrint(r.vga ? 30 : 25, 1, "Dashed lines are state variables WN, solid lines are stage outputs YN", 15);
}

void DrawSample(PlotRun& r, int j, long n) {
    TimeResponseState& st = r.st;
    pc::GraphicsPage& page = r.page;
    // The input has to be in the state before the filter step below, and each call moves the
    // filter on by one sample. Skipping or repeating an index would change the samples after it.
    st.InputSample = InputAt(st, n);
    const float x = st.InputSample;
    // On a linear scale the first point of a block takes the input unclamped; in dB it must still
    // be converted, so it goes through Y.
    const double yin = (j == 0 && r.linear) ? static_cast<double>(x) : r.Y(x);
    r.input.Draw(page, j, yin, 7);
    if (st.CircleInput != 0) pc::Circle(page, j, yin, r.radius, 7);
    const int sc = st.SectionCount;
    if (r.canonic)
        FloatCanonicStep(st);
    else
        FloatMergedStep(st);
    for (int k = 1; k <= sc; ++k) {
        // The last section always gets colour 15 and earlier ones count down from it: with three
        // sections they are 13, 14 and 15.
        const int colour = 15 - (sc - k);
        r.outputs[static_cast<std::size_t>(k)].Draw(page, j, r.Y(st.SectionSignal(k)), colour);
        // The state variable shares its section's colour and is told apart by the style, which
        // sets one pixel in eight.
        if (r.canonic) r.states[static_cast<std::size_t>(k)].Draw(page, j, r.Y(st.WN(k)), colour, 0x8080);
    }
}

// Prints the plot: the printer's type and state first, the header lines,
// then the page through the screen-dump companion. Messages on text row 20
// of the page from column 8, or as far right as the row lets a longer one
// end, each answered by a key.
void PrintPlot(PlotRun& r) {
    auto say = [](std::string_view text) {
        // A text of 75 characters starts at column 6 and ends at column 80; one of up to 73 starts
        // at column 8.
        const int col = std::max(1, std::min(8, 81 - static_cast<int>(text.size())));
        pc::GraphicsPrint(20, col, text, 15);
        pc::WaitKey();
    };
    const std::string& type = r.s.block.PrinterType;
    // Checked before the printer is touched, because the screen dump takes the type as part of its
    // argument.
    if (type != "EPSON" && type != "HPLASER") {
        say("---No graphics printer chosen (Config column)...strike a key to continue...");
        return;
    }
    if (PrinterReady(1) == 0) {
        say("---Sorry...printer is not on line...strike a key to continue...");
        return;
    }
    // The header goes out before the page is handed over, so it is on paper even if the dump fails
    // afterwards.
    for (const std::string& line : PlotPrintHeader(r.st, r.s.block.DataFileName, r.s.block.ExcitationFileName))
        pc::PrinterPrint(line);
    if (!pc::HandPageToSession(r.page)) {
        say("---Screen dump failed...strike a key to continue...");
        return;
    }
    const int status = pc::RunCompanion(kVoskitra, ScreenDumpArgument(r.vga, type));
    // The handed page is removed whatever the companion returned, before a message waits for a
    // key.
    pc::RemoveHandedPage();
    if (status == -1)
        say("---Screen dump program VOSKITRA is not available...strike a key to continue...");
    else if (status != 0)
        say("---Screen dump failed...strike a key to continue...");
}

int UpperKey() {
    const int k = pc::WaitKey();
    // toupper is defined for character codes only, so codes outside 1 to 255 pass unchanged.
    return k > 0 && k < 256 ? std::toupper(k) : k;
}

}  // namespace

// Expects a filter that is set up and starts at time index 0. Without a usable adapter it returns
// early and leaves TimeIndex as it was.
void PlotSampleResponse(GalunderState& s) {
    TimeResponseState& st = s.tr();
    const PlotScreen screen = OpenPlotScreen(s);
    if (screen == PlotScreen::None) return;
    PlotRun r(s, pc::Graphics());
    r.vga = screen == PlotScreen::Vga;
    r.linear = st.LinearScale != 0;
    r.canonic = st.BiquadTopology == "C";
    // The radius is in samples, the unit of the horizontal axis, and so stays half a percent of
    // the block: 0.5 for 100 samples.
    r.radius = st.BlockSize / 200.0;
    r.outputs.resize(static_cast<std::size_t>(st.SectionCount) + 1);
    r.states.resize(r.outputs.size());
    // The horizontal axis runs from sample 0 to the last one of a block, so the same mapping
    // serves each block and needs setting once.
    pc::Window(r.page, 0, st.ScaleBottom, st.BlockSize - 1, st.ScaleTop);
    bool stopped = false;
    for (int b = 1; b <= st.BlockCount && !stopped; ++b) {
        const long start = static_cast<long>(b - 1) * st.BlockSize;
        DrawBlockFrame(r, start);
        // A block is drawn to its end before a key is looked at, so X stops between blocks.
        for (int j = 0; j < st.BlockSize; ++j) DrawSample(r, j, start + j);
        const int key = UpperKey();
        if (key == 'X') stopped = true;
        // Printing does not hold the plot: after it the loop goes on to the next block.
        if (key == 'P') PrintPlot(r);
    }
    // Unless X ended the plot, the last block stays on the screen for one more key before text
    // mode returns.
    if (!stopped) pc::WaitKey();
    pc::SetScreenMode(pc::GraphicsMode::Text);
    pc::Color(15, 1);
    // The plot computes but keeps nothing: no samples in the buffer.
    st.TimeIndex = 0;
}

}  // namespace velkor::galunder
