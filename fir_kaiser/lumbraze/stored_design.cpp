// The screen after a design has been stored, its output-device menu, and the
// listing of the specification and the coefficients.
#include <array>
#include <string>

#include "fir_kaiser/lumbraze/design.h"
#include "fir_kaiser/lumbraze/handover_io.h"
#include "fir_kaiser/lumbraze/screens.h"
#include "lib/banner_line.h"
#include "lib/dialogs.h"
#include "lib/listing_lines.h"
#include "platform/clock.h"
#include "platform/keyboard.h"
#include "platform/keys.h"
#include "platform/runtime_file.h"
#include "platform/screen.h"
#include "shell/doshelpers.h"

namespace velkor::lumbraze {
namespace {

// These equal the item numbers of the device menu, where the heading is item 0, and the values of
// lastDevice.
constexpr int kScreenDevice = 1;
constexpr int kPrinterDevice = 2;

// The listing channel: every line goes through here, so that a printer that
// fails is noticed once and the rest of the listing is skipped.
struct Listing {
    pc::FileChannel ch;
    ListingDevice device = ListingDevice::Screen;
    int error = 0;
    void Line(const std::string& text) {
        // The first error sticks: later lines do nothing, so callers need not test after each one.
        if (error == 0) error = pc::PrintLine(ch, text);
    }
};

// The coefficient table with its screen pauses; Esc at a pause ends only the
// table.
void CoefficientTable(const LumbrazeState& s, Listing& out) {
    const int half = static_cast<int>(s.h.size());
    const int rows = CoefficientRowCount(half);
    int counter = pc::CsrLin();
    for (int i = 1; i <= rows && out.error == 0; ++i) {
        out.Line(CoefficientRow(s.h, s.N, i));
        if (out.device != ListingDevice::Screen) continue;
        // The counter is the screen row just printed. A table starting at row 20 pauses after its
        // fourth line, on row 23, since 23 % 23 is 0; after the Cls it restarts at 1 and the next
        // pause comes 23 lines later.
        counter %= 23;
        if (counter != 0) {
            ++counter;
            continue;
        }
        counter = 1;
        if (pc::WaitKey() == pc::kKeyEsc) break;
        pc::Cls();
    }
}

}  // namespace

void ListDesign(LumbrazeState& s, int device) {
    Listing out;
    out.device = device == kPrinterDevice ? ListingDevice::Printer : ListingDevice::Screen;
    if (out.device == ListingDevice::Screen) {
        pc::Color(15, 1);
        pc::Cls();
    }
    // A failed open is not handled here: out.error turns the lines below into no-ops, and the
    // message appears after the close.
    out.error = pc::OpenFile(
        out.device == ListingDevice::Screen ? "SCRN:" : "LPT1:", pc::FileMode::Output, out.ch);
    for (const std::string& line : ListingHeadLines(s, out.device, pc::DateText(), pc::TimeText()))
        out.Line(line);
    if (out.device == ListingDevice::Screen) {
        // Remembers where the head lines ended; the cursor is put back there after the help row is
        // written and the window set.
        const int row = pc::CsrLin();
        std::string help =
            " Esc to Stop, Any other key to Continue.       (Floating point Coefficients)";
        // Pads the text to the full 80 columns, so the bar covers the whole row.
        help.resize(80, ' ');
        StoreCharRun(25, 1, help, pc::MakeAttr(15, 3));
        pc::Color(15, 1);
        // Keeps scrolling within rows 1 to 24, so the help text on row 25 stays in place.
        pc::ViewPrint(1, 24);
        pc::Locate(row, 1);
    } else {
        out.Line(ListingLine().At(17, "Coefficient wordlength: Floating Point").Text());
    }
    out.Line("");
    out.Line(ListingLine().At(30, "FILTER COEFFICIENTS").Text());
    out.Line("");
    CoefficientTable(s, out);
    out.Line("");
    // Gives time to read the end of the table before the sums follow; skipped after an error and
    // for the printer.
    if (out.device == ListingDevice::Screen && out.error == 0) {
        WaitForKey(WaitForKeyForm::NoDots);
        pc::NewLine();
    }
    out.Line("");
    for (const std::string& line : ListingSumLines(s)) out.Line(line);
    out.Line("");
    const int error = out.error;
    pc::CloseFile(out.ch);
    if (error != 0) {
        // Both ways out undo the window of rows 1 to 24, here before the box is drawn.
        pc::ViewPrintAll();
        MessageBox(ErrorText(error), s.save, {.row = 12, .form = MessageBoxForm::ShiftedLeft});
        return;
    }
    WaitForKey(WaitForKeyForm::NoDots);
    pc::ViewPrintAll();
}

Next StoredDesignScreen(LumbrazeState& s) {
    pc::Color(15, 1);
    pc::Cls();
    ShowBannerLine(kSuiteBanner, BannerForm::Painted);
    pc::Locate(5, 1);
    pc::PrintLine("    Specifications & coefficients have been written to the filter data file");
    pc::NewLine();
    pc::PrintLine(MakeTitleLine(LatestDesignFile(s)));

    static const std::array<std::string, 7> items = {
        "SELECT NEXT ACTION",
        "   ",
        "DISPLAY / PRINT -- Specifications & Coefficients",
        "   ",
        "         CHANGE -- Specifications for Another Design",
        "   ",
        " COMPUTE & PLOT -- Frequency Response"};
    // Item numbers count the blank separators, so the choices are 2, 4 and 6; 2 falls through to
    // the device menu.
    const int choice = NextActionMenu(s, items, 10, 12, s.menuChoice);
    if (choice == 0) ChainToShell(s);
    if (choice == 4) return Next::ParameterForm;
    if (choice == 6) ChainToFrequencyResponse(s);

    static const std::array<std::string, 3> devices = {"SELECT OUTPUT DEVICE", "Screen", "Printer"};
    pc::Locate(14, 28);
    const int device = ChoiceBox(devices, s.save,
                                 {.centre = true,
                                  .skipBlanks = false,
                                  .allowEsc = true,
                                  .close = ChoiceBoxClose::Restore,
                                  .background = 0,
                                  .choice = s.lastDevice});
    // Esc here cancels the listing and shows this screen again, leaving lastDevice unchanged.
    if (device == 0) return Next::StoredDesign;
    s.lastDevice = device;
    // The dialog is reached for the printer alone; a result of 27 returns to this screen without
    // listing.
    if (device == kPrinterDevice && PrinterNotReadyDialog(s.save) == 27) return Next::StoredDesign;
    ListDesign(s, device);
    return Next::StoredDesign;
}

}  // namespace velkor::lumbraze
