/*
 * Brings the frequency-response run to the point where it has a design to work on, or gives
 * control back to the shell. Both steps write what they find into the shared WeskarinState and end
 * in ReturnWithoutDesign when they cannot go on, so a normal return means success and callers have
 * no status to test. Reading the design relies on dataFileName being set beforehand.
 */
#include "freq_response/weskarin/startup.h"

#include "freq_response/weskarin/design_loader.h"
#include "freq_response/weskarin/handover_io.h"
#include "freq_response/weskarin/screen_parts.h"
#include "lib/dialogs.h"
#include "lib/file_name_check.h"
#include "lib/plot_display.h"
#include "platform/graphics.h"
#include "platform/screen.h"

namespace velkor::weskarin {

void CheckDisplayAdapter(WeskarinState& s) {
    const PlotDisplay d = velkor::CheckDisplayAdapter(s.save, MessageBoxForm::Standard);
    if (d == PlotDisplay::Refused) ReturnWithoutDesign(s);
    s.plot.EgaGraphics = d == PlotDisplay::Cga ? kFalse : kTrue;
}

namespace {

[[noreturn]] void Refuse(WeskarinState& s, const std::string& line1, const std::string& line2) {
    pc::PrintLine(line1);
    if (!line2.empty()) pc::PrintLine(line2);
    WaitForKey();
    ReturnWithoutDesign(s);
}

}  // namespace

void ReadFilterFile(WeskarinState& s) {
    const int slash = InStrRev(-1, s.dataFileName, "\\");
    // The position is 1-based, so it doubles as the offset just past the backslash: in C:\D\X.FLT
    // it is 5 and X.FLT remains; without a backslash it is 0 and the whole name stays.
    s.bareFileName = s.dataFileName.substr(static_cast<std::size_t>(slash));
    s.response = ResponseSet{};
    s.response.Wordlength = 24;
    s.response.Available = kFalse;

    pc::SetScreenMode(pc::GraphicsMode::Text);
    pc::Color(15, 1);
    pc::Cls();
    DesignExtras extras;
    const LoadResult r = LoadDesign(s.dataFileName, s.design, extras);
    // Refuse does not return, so the failing cases need no break and cannot run into each other.
    switch (r.fault) {
        case LoadFault::None:
            break;
        case LoadFault::NotFound:
            Refuse(s, "  File not found...returning to VELKOR command level", "");
        case LoadFault::Empty:
            Refuse(s, "  File is empty...returning to VELKOR command level", "");
        case LoadFault::NotFilterFile:
            Refuse(s, s.dataFileName + " is not an IIR or FIR filter data file",
                   "...returning to VELKOR command level...");
        case LoadFault::Refused:
            Refuse(s, s.dataFileName + " cannot be used: " + r.message,
                   "...returning to VELKOR command level...");
    }
    // Until a partial response is computed, the response describes the whole cascade.
    s.response.FirstSection = 1;
    s.response.LastSection = s.design.SectionCount;
    s.filterOrder = extras.filterOrder;
    s.zohCompensated = extras.zohCompensated;
}

}  // namespace velkor::weskarin
