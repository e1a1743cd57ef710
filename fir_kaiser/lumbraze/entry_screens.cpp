// The first screens: title and help row, sampling frequency, length, band type.
#include <array>
#include <cctype>
#include <string>

#include "fir_kaiser/lumbraze/handover_io.h"
#include "fir_kaiser/lumbraze/screens.h"
#include "lib/banner_line.h"
#include "lib/dialogs.h"
#include "lib/field_editor.h"
#include "lib/lowlevel.h"
#include "lib/parameter_form.h"
#include "lib/print_centered.h"
#include "platform/keys.h"
#include "platform/number_format.h"
#include "platform/number_parse.h"
#include "platform/numbers.h"
#include "platform/text.h"
#include "platform/screen.h"

namespace velkor::lumbraze {
namespace {

constexpr const char* kInvalidEntry = "...invalid entry...try again...";

void PrintIn(int fg, std::string_view text) {
    pc::Color(fg, 1);
    pc::PrintItem(text);
}

// The field editor at the cursor, the arrow and page keys not ending the edit.
EditFieldResult Edit(std::string_view text, int cells) { return EditField(text, cells); }

}  // namespace

void ShowMessageLine(int row, std::string_view text) {
    // Covers columns 1 to 79. A longer text would leave its tail on the row after the second
    // blanking.
    const std::string blanks(79, ' ');
    pc::Locate(row, 1);
    pc::PrintItem(blanks);
    pc::Locate(row, 1);
    pc::PrintItem(text);
    WaitForKey(WaitForKeyForm::NoDots);
    pc::NewLine();
    pc::Locate(row, 1);
    pc::PrintItem(blanks);
    pc::Locate(row, 1);
}

int NextActionMenu(LumbrazeState& s, std::span<const std::string> items, int row, int col,
                   int first) {
    pc::Locate(row, col);
    // The result counts blank separators too, with the heading as item 0, so a caller compares it
    // with the index in items.
    const int choice = ChoiceBox(items, s.save,
                                 {.centre = false,
                                  .skipBlanks = true,
                                  .allowEsc = true,
                                  .close = ChoiceBoxClose::Leave,
                                  .background = 4,
                                  .choice = first});
    if (choice != 0) s.menuChoice = choice;
    return choice;
}

Next Restart(LumbrazeState& s) {
    pc::Color(14, 1);
    pc::Cls();
    PrintCentered(">> KAISER WINDOW FIR FILTER DESIGN <<", 1);
    pc::Color(15, 1);
    ShowFormHelpRow();
    // A restart keeps the last design; the defaults replace nothing but a zero.
    if (s.fs == 0) s.fs = 1;
    if (s.bandType == 0) s.bandType = kBandLowpass;
    return Next::SamplingFrequency;
}

Next SamplingFrequencyScreen(LumbrazeState& s) {
    pc::Color(13, 1);
    PrintCentered("----- Sampling Frequency Specification -----", 5);
    pc::Color(15, 1);
    pc::NewLine();
    const int row = pc::CsrLin();
    for (;;) {
        pc::Locate(row, 1);
        pc::PrintTab(20);
        pc::PrintItem("Sampling Frequency (Hz) = ");
        std::string text = pc::NumberText(s.fs);
        // NumberText can put a space before the number; without it the field starts at the first
        // digit.
        if (!text.empty() && text[0] == ' ') text.erase(0, 1);
        const EditFieldResult e = Edit(text, 14);
        if (e.key == pc::kKeyEsc) ChainToShell(s);
        s.fs = pc::ValSingle(e.text);
        if (s.fs > 0) return Next::Length;
        // After a zero or negative entry the field reopens with 1, since s.fs has already been
        // overwritten and the previous frequency is gone.
        s.fs = 1;
        ShowMessageLine(row, kInvalidEntry);
    }
}

// Asks for the mode and, in mode "S", for the length. Both questions repeat on their own row until
// the answer is valid, and Esc at either returns to the first screen. Esc at the second leaves
// mode "S" in s, as the mode is stored as soon as it is accepted.
Next LengthScreen(LumbrazeState& s) {
    pc::Color(13, 1);
    PrintCentered("----- Filter Length Specification ----", 10);
    pc::Color(15, 1);
    pc::NewLine();
    const int row = pc::CsrLin();
    for (;;) {
        pc::Locate(row, 1);
        pc::PrintTab(12);
        PrintIn(15, "Filter length may be computed ");
        PrintIn(11, "(C)");
        PrintIn(15, " or specified ");
        PrintIn(11, "(S)");
        PrintIn(15, ":  ");
        const EditFieldResult e = Edit(s.mode, 1);
        if (e.key == pc::kKeyEsc) return Next::Restart;
        // Lower case is accepted; s.mode takes the letter in upper case, which the later tests
        // compare exactly.
        const std::string mode = pc::Upper(e.text);
        if (mode == "C" || mode == "S") {
            s.mode = mode;
            break;
        }
        ShowMessageLine(row, kInvalidEntry);
    }
    // In mode "C" the length follows later, in EnterBandSpecs, from the attenuation and the
    // transition width.
    if (s.mode == "C") return Next::BandTypeMenu;
    pc::NewLine();
    pc::NewLine();
    const int lengthRow = pc::CsrLin();
    for (;;) {
        pc::Locate(lengthRow, 1);
        pc::PrintTab(9);
        PrintIn(15, "Length of FIR filter (");
        PrintIn(11, "odd");
        PrintIn(15, " values only, from 3 to 8191) ? ");
        const EditFieldResult e = Edit("", 4);
        if (e.key == pc::kKeyEsc) return Next::Restart;
        const int16_t n = pc::CInt(pc::ValSingle(e.text));
        // The odd test also settles the upper end: 8192 passes the limit but is even, so 8191 is
        // the largest length taken.
        if (n >= 3 && n <= kKaiserMaxLength && n % 2 != 0) {
            s.N = n;
            return Next::BandTypeMenu;
        }
        ShowMessageLine(lengthRow, kInvalidEntry);
    }
}

Next BandTypeMenu(LumbrazeState& s) {
    ClearWindow(25, 1, 25, 80, 31);
    ShowBannerLine(kSuiteBanner, BannerForm::Painted);
    static const std::array<std::string, 5> items = {"CHOOSE FILTER TYPE", "Low pass", "High pass",
                                                     "Band pass", "Band stop"};
    pc::Locate(16, 29);
    // Opens on item 1 while menuChoice is still 0, otherwise on the item it holds.
    const int choice = ChoiceBox(items, s.save,
                                 {.centre = true,
                                  .skipBlanks = false,
                                  .allowEsc = true,
                                  .close = ChoiceBoxClose::Restore,
                                  .background = 4,
                                  .choice = s.menuChoice == 0 ? 1 : s.menuChoice});
    // Esc leaves the band type and the menu choice as they were.
    if (choice == 0) return Next::Restart;
    s.menuChoice = choice;
    // The item number is the band type itself, so the order of items must match the kBand codes.
    s.bandType = static_cast<int16_t>(choice);
    return Next::ParameterForm;
}

}  // namespace velkor::lumbraze
