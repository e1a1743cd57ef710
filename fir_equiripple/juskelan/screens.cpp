/*
 * Takes the user from the finished exchange to a stored design and on to the next program.
 * ResultsMain shows the figures and asks for a verdict; on acceptance WriteDesignFile scales and
 * stores the taps, and MainMenu then offers the listing and the ways out. A zero deviation is
 * settled by FailureCheck before any figure is computed. All steps share one JuskelanState, whose
 * save buffer is passed to the boxes and waits. The functions that chain or end the suite do not
 * return, so the code after such a call runs only when its condition was false.
 */
#include "fir_equiripple/juskelan/screens.h"

#include <array>
#include <cmath>
#include <string>

#include "fir_equiripple/juskelan/design.h"
#include "fir_equiripple/juskelan/handover_io.h"
#include "lib/banner_line.h"
#include "lib/dialogs.h"
#include "lib/listing_lines.h"
#include "lib/lowlevel.h"
#include "lib/wait_line.h"
#include "platform/clock.h"
#include "platform/keys.h"
#include "platform/number_format.h"
#include "platform/runtime_file.h"
#include "platform/screen.h"
#include "shell/datafiles.h"
#include "shell/doshelpers.h"
#include "shell/stored_message.h"
#include "suite/equiripple_extension.h"

namespace velkor::juskelan {
namespace {

constexpr int kScreenDevice = 1;
constexpr int kPrinterDevice = 2;

// Has to run again whenever Deviation changes, since the report and the coefficient scale work
// from the values kept here and not from the block.
void Figures(JuskelanState& s) {
    const TrustedDeviation t = ChooseDeviation(s.block.equi);
    s.deviation = t.value;
    s.note = t.note;
    s.bands = BandFigures(s.block.spec, s.deviation);
}

// The report to an open channel; on the screen the rows of even bands are
// painted.
void WriteReport(JuskelanState& s, ChannelLines& out, ListingDevice device, bool withNote = true) {
    for (const ReportLine& line :
         ReportLines(s, device, pc::DateText(), pc::TimeText(), withNote)) {
        // The row is read before the line is printed, because printing moves the cursor on and the
        // painting below needs the row the text went to.
        const int row = pc::CsrLin();
        out.Line(line.text);
        if (device == ListingDevice::Screen && line.band % 2 == 0 && line.band != 0)
            PaintAttribute(row, 1, row, 80, 95);
    }
}

void ReportOnScreen(JuskelanState& s, bool withNote = true) {
    pc::FileChannel ch;
    pc::OpenFile("SCRN:", pc::FileMode::Output, ch);
    pc::Locate(1, 1);
    ChannelLines out{ch};
    WriteReport(s, out, ListingDevice::Screen, withNote);
    pc::CloseFile(ch);
}

// A deviation of exactly 0: all taps 0 is a failed design, back to the
// specification; else the user decides.
void FailureCheck(JuskelanState& s) {
    // Returns only when the user chooses to proceed, and Deviation is then no longer 0. The other
    // ways out chain to the specification program or end the suite.
    const std::vector<float> h = HalfTaps(s);
    float sum = 0;
    for (float v : h) sum += std::fabs(v);
    // Absolute values are summed so that taps of opposite sign cannot cancel: 0.5 and -0.5 give 1,
    // not 0. The sum is 0 only when each tap is.
    if (sum == 0) {
        pc::NewLine();
        pc::PrintLine("*** ERROR *** The Remez algorithm has failed to find a solution.");
        pc::PrintTab(19);
        pc::PrintLine("(All filter coefficients are zero-valued.)");
        pc::NewLine();
        pc::PrintLine("Modify the filter specifications and try again");
        if (!s.block.equi.ExchangeReason.empty()) pc::PrintLine("(" + s.block.equi.ExchangeReason + ")");
        WaitForKeyOnLine(s.save);
        ChainToSpecification(s);
    }
    pc::NewLine();
    pc::PrintLine("*** WARNING *** The DEVIATION parameter returned by the REMEZ algorithm is");
    pc::PrintTab(17);
    pc::PrintLine("zero-valued.   The design process may have failed, and the");
    pc::PrintTab(17);
    pc::PrintLine("coefficient values may be invalid.");
    // A design the exchange itself found broken down: why.
    const EquirippleExtension& e = s.block.equi;
    // The reason is shown only for an exchange that ended as failed; a zero deviation with another
    // outcome gets the general warning alone.
    if (e.ExchangeOutcomeCode == kExchangeEndFailed && !e.ExchangeReason.empty()) {
        pc::PrintTab(17);
        pc::PrintLine("(" + e.ExchangeReason + ")");
    }
    pc::NewLine();
    static const std::array<std::string, 4> items = {
        "Select next action", "Proceed with this design (attenuation values will be meaningless.)",
        "Modify filter parameters for new design.", "Cancel this design."};
    pc::Locate(pc::CsrLin(), 5);
    const int choice = ChoiceBox(items, s.save,
                                 {.centre = true, .allowEsc = true, .close = ChoiceBoxClose::Restore});
    if (choice == 1) {
        ProceedOnZeroDeviation(s);
        return;
    }
    // Choice 3 and Esc both fall through to the end of the suite.
    if (choice == 2) ChainToSpecification(s);
    EndDesign(s);
}

// Why a desired-magnitude copy failed, and the row its message goes on.
struct CopyFailure {
    std::string why;
    int row = 21;
};

// The desired-magnitude copy: whole, or not at all with the reason.
const DmrBlock* ReadDmrCopy(JuskelanState& s, DmrBlock& dmr, CopyFailure& failure) {
    // A null result with an empty reason means that no desired-magnitude file belongs to this
    // design. WriteDesignFile reports a failure only when a reason is set.
    if (s.block.ExcitationFileName.empty()) return nullptr;
    std::string text;
    Status st = LoadDataFile(s.block.DataPath + s.block.ExcitationFileName, text);
    if (!st.ok) {
        failure.why = "... DMR file not found...";
        return nullptr;
    }
    // The file has to fit the band count of the current specification. On failure dmr may be
    // partly filled, so the caller must go by the returned pointer and not by dmr.
    st = ReadDmrFile(text, static_cast<std::size_t>(s.block.spec.BandCount), dmr);
    if (!st.ok) {
        failure.why = st.message;
        if (st.message == "...end of file encountered...") failure.row = 19;
        return nullptr;
    }
    return &dmr;
}

enum class Stored { Written, Cancelled };

// Cancelled covers a failed write as well as a cancelled name, and in both cases the block's taps
// and file names are left as they were. ResultsMain then shows the results again.
Stored WriteDesignFile(JuskelanState& s) {
    std::string name;
    const int status = NameDesignFile(s, name);
    if (status == 27) return Stored::Cancelled;
    // Any status other than 0 and 27 leaves for the shell, after a key press that gives the user
    // time to read the screen.
    if (status != 0) {
        pc::NewLine();
        WaitForKeyOnLine(s.save);
        ChainToShell(s);
    }
    std::vector<float> taps = HalfTaps(s);
    const float c = CoefficientScale(s.block.spec, s.bands);
    // Works on a copy of the taps; the block keeps the unscaled ones until the file exists, so a
    // repeated attempt starts again from the same values.
    for (float& t : taps) t *= c;
    DmrBlock dmr;
    CopyFailure failure;
    // A copy that cannot be read does not stop the design: the file is written without it, and the
    // user is told after the design has been recorded.
    const DmrBlock* copy = ReadDmrCopy(s, dmr, failure);
    std::string text;
    Status written = FormatFilterDataFile(EquirippleDataFile(s, taps, copy), text);
    if (written.ok) written = CreateDataFile(name, text);
    if (!written.ok) {
        MessageBox(written.message, s.save, {.row = 21, .form = MessageBoxForm::ShiftedLeft});
        return Stored::Cancelled;
    }
    // Must follow the successful write, because it makes the name and the scaled taps the current
    // design for the listing and for the next program.
    RecordStoredDesign(s, name, taps);
    if (!failure.why.empty())
        MessageBox(failure.why + " points not copied", s.save,
                   {.row = failure.row, .form = MessageBoxForm::ShiftedLeft});
    return Stored::Written;
}

// The coefficient listing to the open channel; a printer that stops taking
// lines ends it.
void CoefficientListing(JuskelanState& s, ChannelLines& out, ListingDevice device) {
    const bool screen = device == ListingDevice::Screen;
    if (screen) {
        pc::Color(15, 1);
        pc::Cls();
        std::string help = std::string(19, ' ') + "Coefficients are floating point values.";
        help.resize(80, ' ');
        StoreCharRun(25, 1, help, pc::MakeAttr(15, 3));
        pc::Color(15, 1);
        pc::Locate(1, 1);
    } else {
        out.Line(ListingLine().At(17, "Coefficient wordlength: Floating Point").Text());
        out.Line("");
    }
    out.Line(ListingLine().At(30, "FILTER COEFFICIENTS").Text());
    out.Line("");
    if (screen) {
        PaintAttribute(1, 1, 3, 80, 94);
        // Scrolling is confined to rows 7 to 23, so the title above and the help line on row 25
        // stay in place while the pages change.
        pc::ViewPrint(7, 23);
        pc::Locate(7, 1);
    }
    const std::vector<float> h = HalfTaps(s);
    const int rows = CoefficientRowCount(s.m);
    for (int r = 1; r <= rows && out.ok; ++r) {
        out.Line(CoefficientRow(h, s.block.spec.FirLength, r, TapIndexBase::One));
        // The screen pauses after 15 rows, but not after the last row, where the wait below the
        // loop takes over. With 30 rows it stops here once, after row 15; with 31 it stops after
        // rows 15 and 30.
        if (screen && r % 15 == 0 && r < rows) {
            if (WaitForKeyOnLine(s.save) == pc::kKeyEsc) {
                // The full screen has to be given back on this early way out too, or the menu
                // would be drawn inside the narrow window.
                pc::ViewPrintAll();
                return;
            }
            pc::Cls();
        }
    }
    out.Line("");
    if (!out.ok) return;
    if (screen) WaitForKeyOnLine(s.save);
    out.Line("");
    // The sums are built from the first half of the taps alone, so the odd flag has to go with
    // them to tell how the halves meet.
    const TapSums sums = SymmetricTapSums(h, s.odd);
    out.Line(ListingLine().At(18, "Filter response to d-c =" + pc::PrintForm(sums.dc)).Text());
    out.Line(ListingLine().At(5, "Filter response to worst case input =" + pc::PrintForm(sums.worstCase)).Text());
    out.Line("");
    if (!out.ok) return;
    WaitForKeyOnLine(s.save);
    pc::ViewPrintAll();
}

void PrintOrDisplay(JuskelanState& s) {
    static const std::array<std::string, 3> devices = {"OUTPUT DEVICE", "Screen", "Printer"};
    pc::Locate(18, 34);
    const int device = ChoiceBox(devices, s.save,
                                 {.centre = true, .allowEsc = true, .close = ChoiceBoxClose::Restore,
                                  .choice = s.lastDevice});
    if (device == 0) return;
    // The choice is kept before the printer is checked, so backing out of the printer dialog still
    // offers Printer first the next time.
    s.lastDevice = device;
    if (device == kPrinterDevice && PrinterNotReadyDialog(s.save) == 27) return;
    const ListingDevice d = device == kScreenDevice ? ListingDevice::Screen : ListingDevice::Printer;
    pc::FileChannel ch;
    ChannelLines out{ch};
    // The open error is kept in out.error, where write errors are looked for as well, so a single
    // test at the end reports either kind.
    out.error = pc::OpenFile(d == ListingDevice::Screen ? "SCRN:" : "LPT1:", pc::FileMode::Output, ch);
    if (out.error == 0) {
        if (d == ListingDevice::Screen) {
            pc::Color(15, 1);
            pc::Cls();
        }
        WriteReport(s, out, d);
    }
    if (out.error == 0) {
        pc::Locate(24, 1);
        WaitForKeyOnLine(s.save);
        CoefficientListing(s, out, d);
    }
    // The channel is closed before the error box appears, whether or not the listing was
    // completed.
    pc::CloseFile(ch);
    if (out.error != 0) {
        // A printer that took nothing, or stopped: the user is told.
        pc::ViewPrintAll();
        MessageBox(ErrorText(out.error), s.save, {.row = 12, .form = MessageBoxForm::ShiftedLeft});
    }
}

[[noreturn]] void MainMenu(JuskelanState& s) {
    static const std::array<std::string, 7> items = {
        "SELECT NEXT ACTION",
        "   ",
        "PRINT / DISPLAY - specifications & coefficients",
        "   ",
        "         MODIFY - filter parameters for another design",
        "   ",
        " COMPUTE & PLOT - frequency response"};
    for (;;) {
        pc::Color(15, 1);
        pc::Cls();
        ShowBannerLine(kSuiteBanner, BannerForm::Painted);
        pc::Locate(8, 13);
        const int choice = ChoiceBox(items, s.save,
                                     {.skipBlanks = true, .allowEsc = true, .close = ChoiceBoxClose::Leave});
        // Choices count the blank entries too: 2 is print or display, 4 modify and 6 compute. Only
        // choice 2 gets past these tests, and it comes back to the menu.
        if (choice == 0) ChainToShell(s);
        if (choice == 4) ChainToSpecification(s);
        if (choice == 6) ChainToFrequencyResponse(s);
        PrintOrDisplay(s);
    }
}

}  // namespace

void ResultsMain(JuskelanState& s) {
    static const std::array<std::string, 3> items = {
        "SELECT NEXT ACTION",
        "ACCEPT design results...create filter data file with coefficients",
        "REJECT design results...change specifications and do new design"};
    for (;;) {
        pc::Color(15, 1);
        pc::Cls();
        ShowBannerLine(kSuiteBanner, BannerForm::Painted);
        // Comes before Figures because proceeding replaces the zero Deviation that the figures
        // would otherwise start from.
        if (s.block.equi.Deviation == 0) FailureCheck(s);
        Figures(s);
        pc::Color(15, 1);
        pc::Cls();
        ShowBannerLine(kSuiteBanner, BannerForm::Painted);
        // The note goes on row 24, below the box, not at the report's end,
        // which the box may cover.
        ReportOnScreen(s, false);
        if (!s.note.empty()) {
            pc::Locate(24, 1);
            pc::PrintItem(s.note);
        }
        pc::Locate(19, 6);
        // Esc is not enabled here, so the user has to accept or reject.
        const int choice = ChoiceBox(items, s.save, {.centre = true, .close = ChoiceBoxClose::Leave});
        if (choice == 2) ChainToSpecification(s);
        pc::Cls();
        // Nothing was stored, so the results are drawn afresh and the user can accept again or
        // reject.
        if (WriteDesignFile(s) == Stored::Cancelled) continue;
        ShowStoredFileMessage(s.block.LatestDesignFile, s.save);
        pc::Color(15, 1);
        pc::Cls();
        // No box covers the report this time, so the note is printed as its last line.
        ReportOnScreen(s);
        pc::Locate(24, 1);
        WaitForKeyOnLine(s.save);
        MainMenu(s);
    }
}

}  // namespace velkor::juskelan
