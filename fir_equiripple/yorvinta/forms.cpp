// The specification's forms: the read-only parameter form, the multiband
// form, the band table editor and the program's error box.
#include <string>

#include "fir_equiripple/yorvinta/screens.h"
#include "lib/banner_line.h"
#include "lib/dialogs.h"
#include "lib/field_editor.h"
#include "lib/lowlevel.h"
#include "lib/number_text.h"
#include "lib/parameter_form.h"
#include "lib/print_centered.h"
#include "platform/keyboard.h"
#include "platform/keys.h"
#include "platform/number_format.h"
#include "platform/number_parse.h"
#include "platform/screen.h"

namespace velkor::yorvinta {

namespace {

constexpr int kBandFirstRow = 8;
// Indexed by field number 1 to 4, so entry 0 is only a filler. The columns must match what
// PrintBandRow prints: its tabs 34, 50 and 65, and the label, which starts at column 22 because
// the row begins at 8 and the format puts 14 characters before it. EditBandTable reads numbers
// back from these screen positions, so moving one side alone would make it pick up the wrong text.
constexpr int kFieldColumns[] = {0, 22, 34, 50, 65};
constexpr int kFieldCells = 12;

// Text made only of blanks gives an empty string.
std::string TrimRight(std::string t) {
    const std::size_t last = t.find_last_not_of(' ');
    return last == std::string::npos ? "" : t.substr(0, last + 1);
}

}  // namespace

// Rows stop at the shorter of labels and values, so spans of unequal length are never read past
// their end.
void ShowParameterTable(std::string_view title, std::span<const std::string> labels,
                        std::span<const float> values, float fs) {
    ShowBannerLine(kSuiteBanner, BannerForm::Painted);
    ClearWindow(1, 1, 1, 80, 31);
    pc::Color(14, 1);
    PrintCentered(title, 1);
    pc::Color(15, 1);
    pc::NewLine();
    pc::PrintTab(19);
    pc::PrintItem(std::string("Sampling Frequency") + " (Hz)" + "   " + NumberToText(fs, -1));
    pc::NewLine();
    pc::NewLine();
    for (std::size_t i = 0; i < labels.size() && i < values.size(); ++i) {
        pc::PrintTab(9);
        pc::PrintItem(labels[i] + "   " + NumberToText(values[i], -1));
        const int col = pc::Pos();
        // Pads the row with blanks as far as column 78: a text ending with the cursor at column 40
        // gets 39 of them. A row already at column 79 or beyond gets none.
        if (col < 79) pc::PrintItem(std::string(static_cast<std::size_t>(79 - col), ' '));
        pc::NewLine();
    }
}

int EditMultibandParameters(std::span<const std::string> labels, std::span<float> values) {
    return EditParameterTable(
        "", labels, values, 0,
        {.valueText = ParameterFormOptions::ValueText::FirstEngMask, .header = false});
}

// The rules start at columns 33, 49 and 64 for the edges and the weight, one column left of where
// PrintBandRow prints the values. Changing a width here shifts everything to its right.
void BandTableHeading() {
    pc::PrintTab(8);
    pc::PrintLine("Band #     PASS/STOP     Low Edge        High Edge      Weight");
    const std::string r = "\xC4";
    auto rule = [&](int n) {
        std::string t;
        for (int i = 0; i < n; ++i) t += r;
        return t;
    };
    pc::PrintTab(8);
    pc::PrintLine(rule(6) + std::string(5, ' ') + rule(9) + std::string(5, ' ') + rule(8) +
                  std::string(8, ' ') + rule(9) + std::string(6, ' ') + rule(6));
}

// The backslash pair with two blanks between is a four-character text field, just wide enough for
// PASS or STOP.
std::string BandRowText(const YorvintaState& s, int band) {
    return pc::UsingText(" ###          \\  \\     ",
                         {band, s.bandLabel[static_cast<std::size_t>(band)]});
}

// Bands count from 1 and band b owns edges 2b - 1 and 2b, so band 3 shows BandEdges[5] and
// BandEdges[6].
void PrintBandRow(const YorvintaState& s, int b) {
    const SpecExtension& spec = s.block.spec;
    const auto i = static_cast<std::size_t>(b);
    pc::PrintTab(8);
    pc::PrintItem(BandRowText(s, b));
    pc::PrintTab(34);
    pc::PrintItem(NumberToText(spec.BandEdges[2 * i - 1], -1));
    pc::PrintTab(50);
    pc::PrintItem(NumberToText(spec.BandEdges[2 * i], -1));
    pc::PrintTab(65);
    pc::PrintItem(NumberToText(spec.BandWeights[i], -1));
    pc::NewLine();
}

// Walks the fields as one sequence, k = 1 to 4 * BandCount. Up steps back, Enter and Down step on,
// and stepping past the last field ends the edit and returns that key. Changes go straight into
// the block and Esc does not undo them, so a caller that shows the table again starts from the
// edited values.
int EditBandTable(YorvintaState& s) {
    SpecExtension& spec = s.block.spec;
    const int fields = 4 * spec.BandCount;
    pc::Color(15, 1);
    pc::Cls();
    StoreCharRun(25, 1, FormHelpText(), pc::CurrentAttr());
    PaintAttribute(25, 1, 25, 80, 78);
    pc::Locate(1, 1);
    pc::Color(14, 1);
    PrintCentered("SPECIFICATIONS FOR" + pc::NumberText(static_cast<float>(spec.BandCount)) +
                      " BAND EQUIRIPPLE FIR FILTER OF LENGTH" +
                      pc::NumberText(static_cast<float>(spec.FirLength)),
                  1);
    pc::Color(15, 1);
    pc::NewLine();
    pc::PrintTab(20);
    pc::PrintItem(std::string("Sampling Frequency") + " (Hz)" + " =" +
                  pc::UsingText(EngFormat(spec.SamplingFrequency), {spec.SamplingFrequency}));
    pc::NewLine();
    pc::NewLine();
    BandTableHeading();
    pc::NewLine();
    for (int b = 1; b <= spec.BandCount; ++b) {
        PrintBandRow(s, b);
        pc::NewLine();
    }

    int k = 1;
    int key = pc::kKeyEnter;
    while (k <= fields) {
        // Up in the first field leaves k at 0; it is raised to 1 so that the cursor stays there.
        if (k < 1) k = 1;
        // Four fields a band: k = 6 gives band 2, field 2, its low edge, at row 10 and column 34.
        const int b = (k - 1) / 4 + 1;
        const int j = (k - 1) % 4 + 1;
        // Mirrors the painting above, where a blank line follows each band: band 1 is on row 8,
        // band 3 on row 12.
        const int row = 2 * b + 6;
        const int col = kFieldColumns[j];
        const auto bi = static_cast<std::size_t>(b);
        pc::Locate(row, col);
        if (j == 1) {
            PrintCentered("Use space bar to toggle between PASS and STOP", 23);
            PaintAttribute(23, 1, 23, 80, 63);
            PaintAttribute(row, col, row, col + 3, 79);
            StoreCharRun(row, col, s.bandLabel[bi], 79);
            pc::Locate(row, col);
            // Keys other than space, Esc, Up, Down and Enter are ignored; space toggles and stays
            // in the field.
            for (;;) {
                key = pc::WaitKey();
                if (key == ' ') {
                    const bool pass = s.bandLabel[bi] == "PASS";
                    s.bandLabel[bi] = pass ? "STOP" : "PASS";
                    // Label and desired value change together, because StartYorvinta rebuilds the
                    // labels from the desired values. Here pass is the state before the toggle, so
                    // PASS turns into STOP with 0.
                    spec.BandDesired[bi] = pass ? 0.0f : 1.0f;
                    StoreCharRun(row, col, s.bandLabel[bi], 79);
                    continue;
                }
                if (key == pc::kKeyEsc) return pc::kKeyEsc;
                if (key == pc::kKeyUp || key == pc::kKeyDown || key == pc::kKeyEnter) break;
            }
            PaintAttribute(row, col, row, col + 3, 31);
            ClearWindow(23, 1, 23, 80, 31);
            k += key == pc::kKeyUp ? -1 : 1;
            continue;
        }
        // A reference into the block, so the assignment after the edit changes the specification
        // itself.
        float& value = j == 2 ? spec.BandEdges[2 * bi - 1]
                              : j == 3 ? spec.BandEdges[2 * bi] : spec.BandWeights[bi];
        std::string text = "0";
        // A nonzero value is edited as the text on screen, taken from the 12 cells at the field's
        // column, and not formatted again. Zero starts as a plain "0".
        if (value != 0) {
            std::string shown;
            for (int c = col; c < col + kFieldCells; ++c)
                shown.push_back(static_cast<char>(pc::ScreenChar(row, c)));
            text = TrimRight(shown);
        }
        const EditFieldResult edit =
            EditField(text, kFieldCells, EditFieldOptions{.verticalKeysEnd = true});
        key = edit.key;
        // Stored before the key is examined, so the text EditField returns is taken over whichever
        // key ended the edit, Esc included.
        value = pc::ValSingle(edit.text);
        // The outer edges of the table are the ends of the band.
        spec.BandEdges[1] = 0;
        // Done after every numeric field, so an entry in the first low edge or the last high edge
        // does not last: with 2 bands at 8000 Hz, BandEdges[4] goes back to 4000.
        spec.BandEdges[static_cast<std::size_t>(2 * spec.BandCount)] =
            spec.SamplingFrequency / 2;
        if (key == pc::kKeyEsc) return pc::kKeyEsc;
        if (key == pc::kKeyUp) --k;
        if (key == pc::kKeyDown || key == pc::kKeyEnter) ++k;
    }
    return key;
}

// The save buffer is local to the call, so the one in YorvintaState keeps its contents.
void ShowErrorBox(std::string_view text, int row) {
    ScreenSaveBuffer save{};
    MessageBox(text, save, {.row = row, .form = MessageBoxForm::Tone});
}

}  // namespace velkor::yorvinta
