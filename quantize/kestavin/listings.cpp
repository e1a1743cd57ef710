/*
 * Sends the built lines to the open channel and paces them on the screen. Each listing prepares
 * the display, writes through WriteLines, stops for a key when a page is full, and finishes with
 * EndListing, which also runs when Esc stops it. The decimal listings count lines to find a full
 * page, while the hexadecimal one looks at the cursor row. The printer gets no page stops.
 */
#include "quantize/kestavin/listings.h"

#include "lib/listing_lines.h"
#include "lib/wait_line.h"
#include "platform/clock.h"
#include "platform/keyboard.h"
#include "platform/screen.h"
#include "quantize/kestavin/listing_lines.h"

namespace velkor::kestavin {
namespace {

constexpr int kKeyEsc = 27;

bool OnScreen(const KestavinState& s) { return s.device == kScreenDevice; }

// The wait line on the cursor's row.
int WaitHere(KestavinState& s) {
    int key = 0;
    WaitForKeyOnLine(key, s.save);
    return key;
}

// A page pause: the wait line on row 24, then the cursor back on the row
// the listing goes on from.
int PauseAtRow24(KestavinState& s) {
    const int row = pc::CsrLin();
    pc::Locate(24, 1);
    const int key = WaitHere(s);
    pc::Locate(row, 1);
    return key;
}

// Must run once on each way out, since it gives back the full text window and closes the channel.
void EndListing(KestavinState& s) {
    pc::ViewPrintAll();
    pc::CloseFile(s.channel);
}

// The legend on row 25 and the text window above it.
void DecimalListingFrame(std::string_view legend) {
    pc::Cls();
    pc::Locate(25, 2);
    PrintAttr(legend, kKeepAttribute);
    PaintAttribute(25, 1, 25, 80, 63);
    // The window is narrowed after the legend is written, which keeps row 25 out of the scrolling
    // text.
    pc::ViewPrint(1, 24);
    pc::Locate(1, 1);
}

HeaderTimes Now() { return {pc::DateText(), pc::TimeText()}; }

// A listing page holds about a screen: a pause comes once 22 lines have
// been written since the last one.
constexpr int kPageLines = 22;

// Counts lines written to the screen and pauses once a page is full. False
// when Esc at the pause ended the listing (the channel is closed then).
bool CountPage(KestavinState& s, int& counter, int lines) {
    // From a counter of 1, two-line sections reach 21 after ten and 23 after eleven, so the pause
    // follows the eleventh. Whole groups are counted, so a section is not split from its integers.
    counter += lines;
    if (!OnScreen(s) || counter < kPageLines) return true;
    if (PauseAtRow24(s) == kKeyEsc) {
        EndListing(s);
        return false;
    }
    counter = 1;
    return true;
}

}  // namespace

void WriteLines(KestavinState& s, const std::vector<std::string>& lines) {
    ChannelLines out{s.channel};
    for (const std::string& line : lines) out.Line(line);
    // The flag is only ever set here, so one failed write marks the listing even if later ones
    // succeed.
    if (!out.ok) s.listingIncomplete = true;
}

void ListIirCoefficients(KestavinState& s) {
    const QuantizerDesign& d = s.design;
    DecimalListingFrame("   Coefficients are decimal values: \xB3" "fixed-point\xB3 <= 2., \xB3" "integer\xB3 < 2^bits   ");
    WriteLines(s, IirHeaderLines(d, s.dataFileName, Now()));
    if (d.BiquadCount > 0) {
        WriteLines(s, IirSectionHeadingLines());
        // Counting starts at the cursor row because the header has already used part of the first
        // page.
        int counter = pc::CsrLin();
        if (OnScreen(s) && (d.BandIndex == kBandBandpass || d.BandIndex == kBandBandstop)) {
            // Four edge lines leave no room for a section on the first page.
            PauseAtRow24(s);
            counter = 1;
        }
        for (int i = 1; i <= d.BiquadCount; ++i) {
            const std::vector<std::string> lines = IirSectionLines(d, i);
            WriteLines(s, lines);
            // On false, CountPage has already ended the listing, so the caller returns without
            // calling EndListing again.
            if (!CountPage(s, counter, static_cast<int>(lines.size()))) return;
        }
    }
    if (d.HasFirstOrder) {
        if (OnScreen(s)) WaitHere(s);
        WriteLines(s, IirFirstOrderLines(d));
    }
    WriteLines(s, {""});
    WaitHere(s);
    EndListing(s);
}

void ListFirCoefficients(KestavinState& s) {
    const QuantizerDesign& d = s.design;
    DecimalListingFrame("   Coefficients are decimal values: \xB3" "fixed-point\xB3 <= 1., \xB3" "integer\xB3 < 2^bits   ");
    WriteLines(s, FirHeaderLines(d, s.dataFileName, Now()));
    WriteLines(s, FirBandTableHeading());
    int counter = pc::CsrLin();
    for (int b = 1; b <= d.FirBandCount; ++b) {
        WriteLines(s, {FirBandLine(d, b, s.device)});
        if (!CountPage(s, counter, 1)) return;
    }
    const std::vector<std::string> heading = FirTapHeadingLines(d);
    WriteLines(s, heading);
    // The heading is counted but not tested for a full page until the first tap row is out, so no
    // pause separates the two.
    counter += static_cast<int>(heading.size());
    for (int i = 1; i <= FirTapRows(d); ++i) {
        const std::vector<std::string> lines = FirTapRowLines(d, i);
        WriteLines(s, lines);
        if (!CountPage(s, counter, static_cast<int>(lines.size()))) return;
    }
    WriteLines(s, {""});
    WaitHere(s);
    WriteLines(s, {""});
    WriteLines(s, FirResponseLines(d));
    WriteLines(s, {""});
    WaitHere(s);
    EndListing(s);
}

void ListHexCoefficients(KestavinState& s) {
    const QuantizerDesign& d = s.design;
    WriteLines(s, {""});
    if (OnScreen(s)) {
        pc::Color(15, 5);
        pc::Cls();
    }
    WriteLines(s, HexHeaderLines(d, s.dataFileName));
    if (OnScreen(s)) {
        pc::Locate(25, 20);
        PrintAttr("ESC to stop...any other key to continue", kKeepAttribute);
        PaintAttribute(25, 1, 25, 80, 63);
        pc::Color(15, 1);
        // The three header lines stay on rows 1 to 3 above the window, so the Cls calls between
        // pages leave them standing.
        pc::ViewPrint(4, 24);
        pc::Cls();
    }
    int lastKey = 0;
    if (d.Kind == "IIR") {
        for (int i = 1; i <= d.BiquadCount; ++i) {
            for (char letter : {'A', 'B', 'C', 'D', 'E'}) WriteLines(s, {HexSectionLine(d, letter, i)});
            // Four sections of five lines take the cursor from row 4 to exactly 24. The test is
            // for equality, so another number of lines per section could step over the row and
            // miss the pause.
            if (OnScreen(s) && pc::CsrLin() == 24) {
                pc::Locate(24, 1);
                lastKey = WaitHere(s);
                if (lastKey == kKeyEsc) {
                    EndListing(s);
                    pc::Cls();
                    return;
                }
                pc::Cls();
            }
        }
        // A first-order section has only A and C, and it is the last section.
        if (d.HasFirstOrder)
            for (char letter : {'A', 'C'}) WriteLines(s, {HexSectionLine(d, letter, d.TotalSections)});
    } else {
        for (int i = 1; i <= d.Length; ++i) {
            WriteLines(s, {HexTapLine(d, i)});
            if (OnScreen(s) && pc::CsrLin() == 24) {
                lastKey = pc::WaitKey();
                // Leaving the loop, not the function, lets the common ending below close the
                // channel; lastKey then skips the final wait.
                if (lastKey == kKeyEsc) break;
                pc::Cls();
            }
        }
    }
    pc::Locate(24, 1);
    if (lastKey != kKeyEsc) WaitHere(s);
    EndListing(s);
    pc::Cls();
}

}  // namespace velkor::kestavin
