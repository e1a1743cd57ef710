/*
 * Shows the poles and zeros of a cascade of second-order sections, with an optional first-order
 * section at the end, as lines of text or as marks in the z-plane. Both ways pass the coefficient
 * pairs B, C (poles) and D, E (zeros) to SolveQuadratic and branch on kind 'C', so table and plot
 * work from the same roots. ListPolesZeros sends the lines built by the small line functions to a
 * channel its caller has opened, pausing between groups on the screen. PlotPolesZeros switches the
 * display to graphics, draws, waits for one key and goes back to text mode.
 */
#include "plot/pole_zero_display.h"

#include <cmath>

#include "plot/hardcopy.h"
#include "plot/hardcopy_dialog.h"
#include "iir_realize/solve_quadratic.h"
#include "lib/banner_line.h"
#include "lib/dialogs.h"
#include "lib/listing_lines.h"
#include "lib/number_text.h"
#include "lib/wait_line.h"
#include "platform/graphics.h"
#include "platform/keyboard.h"
#include "platform/keys.h"
#include "platform/number_format.h"
#include "platform/screen.h"

namespace velkor {
namespace {

std::string AtColumn(int column, std::string_view text) {
    return ListingLine().At(column, text).Text();
}

// "Complex Poles: Mag=..." through the engineering masks of the three values.
std::string ComplexLine(const char* head, const QuadraticRoots& r) {
    // Each value gets a mask of its own, so the joined format holds three fields. UsingText must
    // get the values in the order of the masks.
    std::string m1, m2, m3;
    EngFormat(r.magnitude, m1);
    EngFormat(r.degrees, m2);
    EngFormat(r.hertz, m3);
    return pc::UsingText(std::string(head) + m1 + ", Ang(Deg)=" + m2 + ", Ang(Hz)=" + m3,
                         {r.magnitude, r.degrees, r.hertz});
}

// The wait line on row 24; true when the key was Esc.
bool PauseOnRow24(ScreenSaveBuffer& save) {
    pc::Locate(24, 1);
    int key = 0;
    WaitForKeyOnLine(key, save);
    return key == pc::kKeyEsc;
}

}  // namespace

// The poles are the roots of z^2 + B z + C. With real roots, a line of 19 characters puts the
// second one at column (19 / 14 + 1) * 14 + 1 = 29; a line of exactly 28 characters moves on to
// column 43.
std::string PoleLine(const Section& s, float fs) {
    const QuadraticRoots r = SolveQuadratic(1, s.B, s.C, fs);
    if (r.kind == 'C') return ComplexLine("Complex Poles: Mag=", r);
    const std::string line = "   Real Poles: " + pc::PrintForm(r.first);
    // The second root in the next 14-column print zone.
    const int next = (static_cast<int>(line.size()) / pc::kZoneWidth + 1) * pc::kZoneWidth + 1;
    return ListingLine(line).At(next, pc::PrintForm(r.second)).Text();
}

// Works like PoleLine on D and E, except that the second real root follows the first directly
// instead of starting a print zone.
std::string ZeroLine(const Section& s, float fs) {
    const QuadraticRoots r = SolveQuadratic(1, s.D, s.E, fs);
    if (r.kind == 'C') return ComplexLine("Complex Zeros: Mag=", r);
    return "   Real Zeros: " + pc::PrintForm(r.first) + pc::PrintForm(r.second);
}

// The roots of 1 + C z^-1 and 1 + E z^-1 are -C and -E, hence the signs: C = -0.5 is listed as a
// pole at 0.5.
std::string FirstOrderLine(const Section& s, PoleZeroForm form) {
    const std::string tail = pc::PrintForm(-s.C) + " ,  Real zero: " + pc::PrintForm(-s.E);
    if (form == PoleZeroForm::Quantizer) return AtColumn(10, "Real pole: " + tail);
    return "  Real pole: " + tail;
}

std::string WordlengthLine(int wordlength) {
    return AtColumn(22, "Coefficient wordlength =" +
                            (wordlength == 24 ? std::string(" floating point")
                                              : pc::PrintForm(static_cast<float>(wordlength)) +
                                                    "bits plus sign"));
}

// With 9 sections the quantizer form pauses after 4 but not after 8, because only one section is
// left (8 + 1 < 9 fails); with 10 it pauses after both. The other form with 10 sections pauses
// after 5 only.
bool PoleZeroPauseAfter(PoleZeroForm form, int k, int count) {
    if (form == PoleZeroForm::Quantizer) return k % 4 == 0 && k + 1 < count;
    return k % 5 == 0 && k < count;
}

bool ListPolesZeros(const PoleZeroSections& sections, const PoleZeroOptions& options,
                    pc::FileChannel& ch, bool screen, ScreenSaveBuffer& save) {
    const bool quantizer = options.form == PoleZeroForm::Quantizer;
    ChannelLines out{ch};
    if (screen) {
        pc::ViewPrintAll();
        pc::Color(14, 1);
        pc::Cls();
    }
    out.Line("");
    out.Line(AtColumn(25, "P O L E S   A N D   Z E R O S"));
    if (quantizer) {
        out.Line(options.fileLine);
        out.Line(WordlengthLine(options.wordlength));
    } else {
        out.Line(options.fileLine.empty() ? AtColumn(28, "(...no file created yet)")
                                          : options.fileLine);
        if (!screen) out.Line(AtColumn(27, "Floating point coefficients"));
    }
    if (screen) pc::Color(15, 1);
    out.Line("");
    // The blank line just written falls on the window's first row: blank line, title and file line
    // take rows 1 to 3, and the quantizer's wordlength line adds a fourth.
    const int top = quantizer ? 5 : 4;
    if (screen) pc::ViewPrint(top, 25);
    bool ended = false;
    const int count = static_cast<int>(sections.biquads.size());
    for (int k = 1; k <= count && !ended; ++k) {
        const Section& s = sections.biquads[static_cast<std::size_t>(k - 1)];
        if (screen) ShowBannerLine(kSuiteBanner);
        out.Line("--- Section #" + std::to_string(s.number) + " --- (Biquad)");
        out.Line(PoleLine(s, sections.samplingFrequency));
        out.Line(ZeroLine(s, sections.samplingFrequency));
        if (screen && PoleZeroPauseAfter(options.form, k, count)) {
            ended = PauseOnRow24(save);
            if (!ended) pc::Cls();
        }
    }
    // PoleZeroPauseAfter is false for the last biquad, so this pause does not double one made in
    // the loop. Esc here leaves the first-order section out.
    if (!ended && sections.firstOrder) {
        if (screen) {
            ended = PauseOnRow24(save);
            if (!ended) pc::Cls();
        }
        if (!ended) {
            out.Line("");
            out.Line("--- Section #" + std::to_string(sections.firstOrder->number) +
                     " --- (1st Order)");
            out.Line(FirstOrderLine(*sections.firstOrder, options.form));
        }
    }
    // A table that ran to its end closes the channel before the last wait, on the printer too. The
    // key is ignored, as nothing is left to skip.
    if (!ended) {
        out.Line("");
        pc::CloseFile(ch);
        PauseOnRow24(save);
    }
    // When Esc ended the table, this is the call that closes the channel.
    pc::CloseFile(ch);
    pc::ViewPrintAll();
    return out.ok;
}

namespace {

bool RefusesPlotting(int adapter) {
    return adapter == 1 || adapter == 2 || adapter == 8 || adapter == 9 || adapter == 10;
}

// The arms are equal in z-plane units: x is drawn at 0.745 of its value, so 0.02 across matches
// 0.02 / 0.745 = 0.0268 up and down.
void PoleMark(pc::GraphicsPage& g, double x, double y) {
    pc::Line(g, x - 0.02, y, x + 0.02, y);
    pc::Line(g, x, y - 0.02 / 0.745, x, y + 0.02 / 0.745);
}

void ZeroMark(pc::GraphicsPage& g, double x, double y, int colour) {
    pc::PSet(g, x, y);
    pc::Circle(g, x, y, 0.02, colour);
}

// The marks of one root pair: complex pairs mirrored about the real axis.
template <class Mark>
void MarkRoots(const QuadraticRoots& r, float radiansPerDegree, Mark mark) {
    // A root of magnitude 0.9 at 60 degrees is marked at x = 0.5 * 0.745 * 0.9 = 0.335 and y =
    // +0.779 and -0.779. Real parts beyond about 1.34 fall outside the window's -1 to 1.
    if (r.kind == 'C') {
        const float theta = r.degrees * radiansPerDegree;
        const float x = std::cos(theta) * 0.745f * r.magnitude;
        const float y = std::sin(theta) * r.magnitude;
        mark(x, y);
        mark(x, -y);
    } else {
        mark(0.745f * r.first, 0.0f);
        mark(0.745f * r.second, 0.0f);
    }
}

}  // namespace

PoleZeroPlotResult PlotPolesZeros(const PoleZeroSections& sections,
                                  const PoleZeroPlotOptions& options, ScreenSaveBuffer& save) {
    const int adapter = VideoDetect();
    const MessageBoxOptions onRow21{.row = 21, .form = MessageBoxForm::ShiftedLeft};
    if (RefusesPlotting(adapter)) {
        MessageBox(" Unsupported display adapter...no plotting. ", save, onRow21);
        return PoleZeroPlotResult::Refused;
    }
    bool ega = true;
    // Adapter 3 gets the CGA mode and 4 to 7 the EGA mode. Other numbers that were not refused,
    // such as 0 or 11, get the warning and then the EGA mode.
    if (adapter == 3) {
        ega = false;
    } else if (adapter < 4 || adapter > 7) {
        MessageBox(" Display adapter not identifiable...trying EGA resolution (program may fail). ",
                   save, onRow21);
    }
    pc::SetScreenMode(ega ? pc::GraphicsMode::Ega640x350 : pc::GraphicsMode::Cga640x200);
    pc::GraphicsPage& g = pc::Graphics();
    pc::ViewAll(g);
    // The frame in colour 12 on the EGA, the one foreground colour on the CGA.
    const int frame = ega ? 12 : 1;
    // The frame is given in pixels, so it has to be drawn before pc::Window changes the
    // coordinates to -1..1.
    pc::Line(g, 0, 0, g.width - 1, g.height - 1, frame, pc::LineShape::Box);
    if (ega) {
        pc::SetDrawColour(g, 12);
        pc::Palette(g, 0, 1);  // background blue
    } else {
        pc::SetDrawColour(g, 1);
    }
    pc::Window(g, -1, -1, 1, 1);
    pc::Line(g, -1, 0, 1, 0);
    pc::Line(g, 0, -1, 0, 1);
    pc::Circle(g, 0, 0, 0.745, ega ? 12 : 1);
    // The circle meets the real axis near pixels 81 and 557 of 640, which are text columns 11 and
    // 70; the labels sit just outside it, in columns 7 to 10 and from 71.
    pc::GraphicsPrint(14, 7, " -1 ", ega ? 12 : 1);
    pc::GraphicsPrint(14, 71, " +1 ", ega ? 12 : 1);
    const int marks = ega ? 14 : 1;
    // PoleMark passes no colour, so the drawing colour must be set before the first mark.
    pc::SetDrawColour(g, marks);
    pc::PSet(g, 0.745, 0);

    // The quantizer turns degrees into radians with its own 32-bit pi.
    const float radiansPerDegree = options.form == PoleZeroForm::Quantizer
                                       ? 4.0f * std::atan(1.0f) / 180.0f
                                       : 0.0174533f;
    const float fs = sections.samplingFrequency;
    const auto pole = [&](float x, float y) { PoleMark(g, x, y); };
    const auto zero = [&](float x, float y) { ZeroMark(g, x, y, marks); };
    for (const Section& s : sections.biquads) {
        MarkRoots(SolveQuadratic(1, s.B, s.C, fs), radiansPerDegree, pole);
        MarkRoots(SolveQuadratic(1, s.D, s.E, fs), radiansPerDegree, zero);
    }
    // The single root is -C or -E, scaled by 0.745 like the others: C = -0.8 puts the pole at x =
    // 0.596.
    if (sections.firstOrder) {
        PoleMark(g, -0.745 * sections.firstOrder->C, 0);
        ZeroMark(g, -0.745 * sections.firstOrder->E, 0, marks);
    }

    const int k = pc::WaitKey();
    PoleZeroPlotResult result = PoleZeroPlotResult::Shown;
    // The hard copy is made while the plot is still on the page, so it must stay ahead of the
    // return to text mode.
    if ((k == 'P' || k == 'p') && options.printerType != "FILE") {
        HardCopyJob job;
        job.header = options.hardCopyHeader;
        job.ega = ega;
        job.printerType = options.printerType;
        switch (HardCopyScreenPlot(job, save, {.form = MessageBoxForm::ShiftedLeft, .writeFailed = ""})) {
            case HardCopyStatus::Printed:
                result = PoleZeroPlotResult::Printed;
                break;
            case HardCopyStatus::NotReady:
                result = PoleZeroPlotResult::PrinterNotReady;
                break;
            case HardCopyStatus::WriteFailed:
                result = PoleZeroPlotResult::PrintFailed;
                break;
        }
    }
    pc::SetScreenMode(pc::GraphicsMode::Text);
    pc::Color(15, 1);
    return result;
}

}  // namespace velkor
