/*
 * Runs the main menu as an endless loop: each pass resets the screen, lets the user pick an item
 * and carries it out on the shared state. Ordering and scaling change the cascade, storing writes
 * it to a file, and the listings only read it. The designStored flag ties the items together,
 * since it decides which item is highlighted, whether the follow-up programs may start and whether
 * leaving needs a confirmation. The loop ends only by chaining to another program.
 */
#include "iir_realize/holvanik/menu.h"

#include "plot/hardcopy.h"
#include "iir_realize/holvanik/handover_io.h"
#include "iir_realize/holvanik/listing.h"
#include "iir_realize/holvanik/scaling_screen.h"
#include "iir_realize/holvanik/sequencing.h"
#include "iir_realize/holvanik/storage.h"
#include "iir_realize/section_sequence.h"
#include "lib/box_menu.h"
#include "lib/dialogs.h"
#include "platform/graphics.h"
#include "platform/screen.h"

namespace velkor::holvanik {
namespace {

// A choice box at the cursor; the item chosen, 0 for Esc.
int Choose(HolvanikState& s, std::initializer_list<std::string> texts, bool allowEsc,
           ChoiceBoxClose close = ChoiceBoxClose::Restore) {
    // The first text is the title of the box, so the result counts from the second one: with
    // "SELECT OUTPUT DEVICE", "Screen" and "Printer", 1 means the screen and 2 the printer.
    const std::vector<std::string> items(texts);
    return ChoiceBox(items, s.save, {.allowEsc = allowEsc, .close = close});
}

void Notice(HolvanikState& s, const std::string& text) {
    MessageBox(text, s.save, {.row = 10, .form = MessageBoxForm::ShiftedLeft});
}

// Stores and, when the file was written, says so.
void Store(HolvanikState& s) {
    // ShowStoredMessage also sets designStored, so it must run only after a successful write. When
    // the write is cancelled or fails, the flag keeps its earlier value and an older stored file
    // still counts.
    if (WriteIirFilterFile(s) == 0) ShowStoredMessage(s);
}

// "SELECT OUTPUT DEVICE" at the cursor's row and the given column; opens
// channel 1. 0 cancelled, 'S' screen, 'P' printer.
char OpenListingChannel(HolvanikState& s, int row, int column) {
    pc::Locate(row, column);
    const int choice = Choose(s, {"SELECT OUTPUT DEVICE", "Screen", "Printer"}, true);
    // A screen channel that fails to open gives the same 0 as a cancelled box, so callers need to
    // test only for 0. When a letter is returned, the channel is open and the caller has to see
    // that it gets closed.
    if (choice == 1) return pc::OpenFile("SCRN:", pc::FileMode::Output, s.channel) == 0 ? 'S' : 0;
    if (choice == 2) {
        if (PrinterNotReadyDialog(s.save) == 27) return 0;
        if (pc::OpenFile("LPT1:", pc::FileMode::Output, s.channel) == 0) return 'P';
        // Continuing with a printer that is still off: say so rather than return silently.
        Notice(s, "...printer not ready...");
        return 0;
    }
    pc::CloseFile(s.channel);
    return 0;
}

void ReportPrinterFailure(HolvanikState& s) {
    Notice(s, "...printer stopped taking data...the printout is incomplete...");
}

void PrintOrDisplay(HolvanikState& s) {
    const char device = OpenListingChannel(s, 10, 28);
    if (device == 0) return;
    // The listing closes the channel itself, so nothing is left to close here. A false result is
    // reported as a printer failure whichever device was chosen.
    if (!ListSpecsAndCoefficients(s, device == 'S')) ReportPrinterFailure(s);
}

void PolesAndZeros(HolvanikState& s) {
    pc::Locate(9, 22);
    const int mode = Choose(s,
                            {"SELECT MODE FOR POLE/ZERO DISPLAY", "Table of numerical values",
                             "Graphics plot in z-plane"},
                            true, ChoiceBoxClose::Leave);
    if (mode == 1) {
        const char device = OpenListingChannel(s, 15, 28);
        if (device != 0) {
            const PoleZeroOptions options{.form = PoleZeroForm::Realization,
                                          .fileLine = StoredFileLine(s)};
            if (!ListPolesZeros(CascadeSections(s), options, s.channel, device == 'S', s.save))
                ReportPrinterFailure(s);
        }
    } else if (mode == 2) {
        const PoleZeroPlotOptions options{.form = PoleZeroForm::Realization,
                                          .printerType = s.facts.printerType,
                                          .hardCopyHeader = PoleZeroHeader(StoredFileLine(s))};
        if (PlotPolesZeros(CascadeSections(s), options, s.save) == PoleZeroPlotResult::PrintFailed)
            ReportPrinterFailure(s);
    }
    // Reached on every path, including a cancelled box and the graphics plot, for which no listing
    // channel was opened here.
    pc::CloseFile(s.channel);
}

void ConfirmExit(HolvanikState& s) {
    // With a stored design nothing can be lost, so no question is asked. This relies on
    // ChainToShell not returning, as the warning below would otherwise appear for a saved design.
    if (s.designStored) ChainToShell(s);
    ClearWindow(10, 6, 13, 75, 110);
    pc::Color(14, 6);
    pc::Locate(11, 9);
    pc::PrintItem("The filter specifications and coefficients have NOT been saved");
    pc::Locate(12, 7);
    pc::PrintItem("to a filter data file (FDF).  If you exit now the design is aborted.");
    pc::Color(15, 1);
    pc::Locate(15, 32);
    // Esc is not accepted here, so the user has to answer. Item 2 is "YES"; "NO" returns to
    // MainLoop, which draws the menu again.
    if (Choose(s, {"  EXIT NOW ?  ", "NO", "YES"}, false) == 2) ChainToShell(s);
}

}  // namespace

// Element 0 is the title and elements 1 to 8 line up with the case numbers in MainLoop. Moving a
// text here means moving its case there and checking DefaultMenuItem.
std::array<std::string, 9> MenuItems(int approximationIndex) {
    return {std::string(ApproximationName(approximationIndex)) + " DIGITAL FILTER DESIGN ",
            "     AUTOMATIC - Sequence, Scale, and Store in Filter Data File (FDF)",
            "       SPECIFY - Biquad Sequence & Scaling (before storage in FDF)",
            " PRINT/DISPLAY - Specifications and Coefficients (floating-point)",
            "    PRINT/PLOT - Poles and Zeros (floating-point)",
            "COMPUTE & PLOT - Frequency Response (for any wordlength)",
            "      QUANTIZE - Coefficients (Hex values, poles & zeros, store in FDF)",
            "        CREATE - Another Filter Data File (FDF)",
            "        MODIFY - Change specifications"};
}

// Once a file is stored, repeated ENTER leads through the usual steps: after item 1 the menu opens
// on 3, then on 4, then on 5. Item 7 stays highlighted after use, so further files can be made in
// a row.
int DefaultMenuItem(bool designStored, int lastChoice) {
    if (!designStored) return 1;
    switch (lastChoice) {
        case 1:
        case 2:
            return 3;
        case 3:
            return 4;
        case 4:
            return 5;
        default:
            return lastChoice;
    }
}

void MainLoop(HolvanikState& s) {
    const std::array<std::string, 9> items = MenuItems(s.facts.approximationIndex);
    for (;;) {
        pc::SetScreenMode(pc::GraphicsMode::Text);
        pc::ViewPrintAll();
        pc::Color(15, 1);
        pc::Cls();
        int choice = DefaultMenuItem(s.designStored, s.lastChoice);
        // The variable works both ways: it passes in the item to highlight and comes back with the
        // item chosen.
        BoxMenu(items, choice);
        s.lastChoice = choice;
        const bool oneSection = s.cascade.TotalSections == 1;
        switch (choice) {
            case 1:
                // A single section leaves nothing to order or scale, so it is stored at once.
                // Otherwise the sequence is reset first, because an earlier pass through item 2 or
                // 7 may have left another order in the cascade.
                if (!oneSection) {
                    ResetSequence(s.cascade);
                    ScaleSections(s);
                }
                Store(s);
                break;
            case 2:
            case 7:
                if (!oneSection) {
                    // Cancelling the sequence or the scaling box leaves the switch before Store,
                    // so no file is written. Answering "NO" to scaling gives 1, which skips
                    // ScaleSections but still stores the design.
                    if (!ChooseSequenceScreen(s)) break;
                    pc::Locate(10, 24);
                    const int scale =
                        Choose(s, {"SCALE FOR OVERFLOW PROTECTION ?", "NO", "YES"}, true);
                    if (scale == 0) break;
                    if (scale == 2) ScaleSections(s);
                    pc::Locate(10, 20);
                }
                Store(s);
                break;
            case 3:
                PrintOrDisplay(s);
                break;
            case 4:
                PolesAndZeros(s);
                break;
            case 5:
            case 6:
                if (!s.designStored) {
                    Notice(s, "Coefficients must be saved to a Filter Data File (FDF)");
                    break;
                }
                // The chain calls in items 5, 6 and 8 must not return: no break follows them, so a
                // call that came back would run on into the next item.
                if (choice == 5) ChainToFrequencyResponse(s);
                ChainToQuantizer(s);
            case 8:
                ChainToPrototypeDesign(s);
            default:
                ConfirmExit(s);
                break;
        }
    }
}

}  // namespace velkor::holvanik
