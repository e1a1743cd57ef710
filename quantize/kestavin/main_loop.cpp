/*
 * Runs the quantizer's session: the design is loaded once, then a menu sends the user to commands
 * that all work on one shared KestavinState. StartUp has to come before MainLoop, which copies the
 * menu title built there. A listing command first gets a device and an open channel from
 * OpenListingDevice, and the menu loop closes the channel afterwards. The current wordlength
 * decides whether the hex listing and STORE are allowed.
 */
#include "quantize/kestavin/main_loop.h"

#include <array>
#include <string>

#include "lib/box_menu.h"
#include "lib/dialogs.h"
#include "lib/wait_line.h"
#include "platform/screen.h"
#include "quantize/kestavin/design_file.h"
#include "quantize/kestavin/handover_io.h"
#include "quantize/kestavin/listings.h"
#include "quantize/kestavin/poles_zeros.h"
#include "quantize/kestavin/quantize_dialog.h"
#include "quantize/kestavin/status_screen.h"
#include "shell/text_util.h"

namespace velkor::kestavin {
namespace {

constexpr const char* kNoQuantized = " No quantized coefficients ";

void Message(KestavinState& s, std::string_view text, int row) {
    MessageBox(text, s.save, {.row = row, .form = MessageBoxForm::ShiftedLeft});
}

// A choice box with the quantizer's settings: centred items, Esc allowed,
// the screen under it restored, red background.
int Choose(KestavinState& s, int row, int column, const std::array<std::string, 3>& items, int& remembered) {
    pc::Locate(row, column);
    // Element 0 of items is the heading, so choice 1 is the first real entry; 0 means the user
    // left without choosing.
    const int choice = ChoiceBox(items, s.save,
                                 {.centre = true, .allowEsc = true, .close = ChoiceBoxClose::Restore,
                                  .background = 4, .choice = remembered});
    // Leaving the box must not overwrite the remembered entry, which is where the next box starts.
    if (choice != 0) remembered = choice;
    return choice;
}

void PolesAndZeros(KestavinState& s) {
    if (s.design.Kind != "IIR") {
        Message(s, " Only for IIR filters ", 10);
        return;
    }
    const int mode = Choose(s, 9, 24,
                            {"SELECT MODE FOR POLE/ZERO DISPLAY", "Table of numerical values",
                             "Graphics plot in z-plane"},
                            s.modeChoice);
    if (mode == 1) {
        // Only the table writes to the listing channel, so the plot goes ahead without asking for
        // a device.
        if (OpenListingDevice(s, 15, 28)) ListQuantizedPolesZeros(s);
    } else if (mode == 2) {
        PlotQuantizedPolesZeros(s);
    }
}

}  // namespace

void StartUp(KestavinState& s) {
    ReadHandOver(s);
    // 24 marks the design as not yet rounded; StoreCoefficients and the hex listing test for this
    // value.
    s.design.Wordlength = kFloatingWordlength;
    s.menuTitle = "QUANTIZING OF COEFFICIENTS IN FILE " + NamePart(s.dataFileName);
    const DesignReading r = LoadQuantizerDesign(s.dataFileName, s.design);
    if (r.outcome != DesignOutcome::Loaded) {
        for (const std::string& line : StartFailureLines(r, s.dataFileName)) pc::PrintLine(line);
        int key = 0;
        WaitForKeyOnLine(key, s.save);
        ReturnToShell(s);
    }
    if (s.design.Kind == "IIR") RecordFilterOrder(s, r.filterOrder);
}

namespace {

// A printer that stopped taking the listing is told once it has ended.
void ReportIncompleteListing(KestavinState& s) {
    if (!s.listingIncomplete) return;
    // Cleared before the box is shown, so one broken listing yields one message.
    s.listingIncomplete = false;
    Message(s, "...printer not ready...", 20);
}

}  // namespace

bool OpenListingDevice(KestavinState& s, int row, int column) {
    const int device = Choose(s, row, column, {"SELECT OUTPUT DEVICE", "Screen", "Printer"}, s.deviceChoice);
    if (device == 1) {
        s.device = kScreenDevice;
        return pc::OpenFile("SCRN:", pc::FileMode::Output, s.channel) == 0;
    }
    if (device != 2) {
        pc::CloseFile(s.channel);
        return false;
    }
    if (PrinterNotReadyDialog(s.save) == 27) return false;
    if (pc::OpenFile("LPT1:", pc::FileMode::Output, s.channel) != 0) {
        // Still not ready after "Continue printing".
        Message(s, "...printer not ready...", 20);
        return false;
    }
    // Set only once the port is open; the pole and zero table reads it to tell screen from
    // printer.
    s.device = kPrinterDevice;
    return true;
}

void StoreCoefficients(KestavinState& s) {
    // At 24 the quantized values are plain copies of the design values the file already holds, so
    // there is nothing to store.
    if (s.design.Wordlength == kFloatingWordlength) {
        Message(s, kNoQuantized, 10);
        return;
    }
    if (const Status st = StoreQuantizedBlock(s.design, s.dataFileName); !st.ok) {
        RejectionTone();
        Message(s, " Coefficients not stored: " + st.message + " ", 10);
    }
}

void MainLoop(KestavinState& s) {
    // Copied once before the loop, so a later change of s.menuTitle would not show.
    const std::array<std::string, 7> items = {
        s.menuTitle,
        "QUANTIZE COEFFICIENTS - to specified wordlength",
        "      PRINT / DISPLAY - decimal & integer values for coefficients",
        "         PRINT / PLOT - poles & zeros for current wordlength (IIR)",
        "      PRINT / DISPLAY - Hexadecimal values for quantized coefficients",
        "                STORE - quantized coefficients to filter data file",
        "               STATUS - filter characteristics and current wordlength",
    };
    for (;;) {
        pc::ViewPrintAll();
        pc::Color(15, 1);
        pc::Cls();
        // After QUANTIZE the menu moves on to the coefficient listing; other items stay selected.
        // A first pass turns 0 into 1, a finished item 1 comes back as 2, and item 5 comes back as
        // 5.
        if (s.menuChoice == 1) s.menuChoice = 2;
        s.menuChoice = BoxMenu(items, {.choice = s.menuChoice == 0 ? 1 : s.menuChoice});
        switch (s.menuChoice) {
            case 1:
                QuantizeCommand(s);
                break;
            case 2:
                if (!OpenListingDevice(s, 10, 28)) break;
                if (s.design.Kind == "IIR") {
                    ListIirCoefficients(s);
                } else {
                    ListFirCoefficients(s);
                }
                pc::CloseFile(s.channel);
                ReportIncompleteListing(s);
                break;
            case 3:
                PolesAndZeros(s);
                // Reached on every way out of PolesAndZeros, including the plot and the refusal
                // for FIR, which open no listing channel here.
                pc::CloseFile(s.channel);
                break;
            case 4:
                // Tested before the device box, so the user is not asked for a device and then
                // refused.
                if (s.design.Wordlength == kFloatingWordlength) {
                    Message(s, kNoQuantized, 10);
                    break;
                }
                if (!OpenListingDevice(s, 10, 28)) break;
                ListHexCoefficients(s);
                pc::CloseFile(s.channel);
                ReportIncompleteListing(s);
                break;
            case 5:
                StoreCoefficients(s);
                break;
            case 6:
                ShowQuantizerStatus(s);
                break;
            default:
                ReturnToShell(s);
        }
    }
}

}  // namespace velkor::kestavin
