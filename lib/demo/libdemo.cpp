// A small program that drives each dialog of the screen library, so that
// every routine can be walked end to end from a key script.
#include <array>
#include <string>

#include "lib/print_centered.h"
#include "lib/banner_line.h"
#include "lib/box_menu.h"
#include "lib/dialogs.h"
#include "lib/field_editor.h"
#include "lib/file_name_check.h"
#include "lib/lowlevel.h"
#include "lib/number_text.h"
#include "lib/param_table.h"
#include "lib/wait_line.h"
#include "platform/machine.h"
#include "platform/number_format.h"
#include "platform/screen.h"

namespace {

// One buffer serves the dialogs and the pause prompt, which works because each demonstration
// finishes one call before it starts the next.
velkor::ScreenSaveBuffer save;

// The colours are set before the clear so that each demonstration starts from the same white on
// blue, whatever the previous one left.
void Fresh(const std::string& title) {
    pc::Color(15, 1);
    pc::Cls();
    velkor::PrintCentered(title, 2);
}

void Result(int row, const std::string& text) {
    pc::Locate(row, 5);
    pc::PrintItem(text);
}

// The key is read only to hold the screen; its code is dropped.
void Pause() {
    pc::Locate(23, 1);
    int key = 0;
    velkor::WaitForKeyOnLine(key, save);
}

// The box opens at the cursor, so the Locate must come directly before the call. The empty last
// element ends the list, and the item of three blanks exercises the separator that skipBlanks
// turns on. Both background and choice are variables because the routine may write to them.
void DemoChoiceBox() {
    Fresh("CHOICE BOX");
    const std::string items[] = {"SELECT BAND TYPE", "Lowpass",  "Highpass", "   ",
                                 "Bandpass",         "Bandstop", ""};
    int background = 3;
    int choice = 1;
    pc::Locate(5, 20);
    velkor::ChoiceBox(items, -1, -1, -1, 1, background, choice, save);
    Result(20, "Choice = " + std::to_string(choice));
    Pause();
}

void DemoMessageBox() {
    Fresh("MESSAGE BOX");
    // Going in, the non-zero value asks for the Esc hint; coming out, the same variable holds the
    // key's code.
    int key = -1;
    velkor::MessageBox("  Design stored in C:\\FILTERS\\BUTTR04A.FDF  ", 12, key, save);
    Result(20, "Key = " + std::to_string(key));
    Pause();
}

void DemoEditField() {
    Fresh("FIELD EDITOR");
    pc::Locate(8, 5);
    pc::PrintItem("File name: ");
    std::string name = "C:\\FILTERS\\X.FDF";
    // The label's 11 characters start at column 5, so the field begins at column 16 and its 30
    // cells end at column 45, which needs no cut.
    int maxLen = 30;
    int key = 0;
    // Stop flag 0 lets Up, Down, PgUp and PgDn end the edit, so their codes can be seen in the
    // result line.
    velkor::EditField(maxLen, name, 0, key);
    Result(12, "Text = [" + name + "]  Key = " + std::to_string(key));
    // Both checks run on the edited text. If Esc brings back the initial name, the last backslash
    // is reported at 11.
    Result(13, "Valid = " + std::to_string(velkor::ValidFileName(name)) + "  Last backslash at " +
                   std::to_string(velkor::InStrRev(-1, name, "\\")));
    Pause();
}

void DemoParamTable() {
    Fresh("PARAMETER TABLE");
    const std::string labels[] = {"Start frequency (Hz)", "Stop frequency (Hz) ",
                                  "Points              "};
    // The table edits this array in place through the span, and the result line reads it back
    // afterwards.
    std::array<float, 3> values = {0.0f, 4000.0f, 512.0f};
    std::string escape, changed;
    pc::Locate(6, 1);
    velkor::ParamTableEdit(3, labels, values, 10, -1, escape, changed);
    // Restores the white on blue of Fresh for the result lines, whatever colours the table used.
    pc::Color(15, 1);
    Result(12, "Values = " + velkor::NumberToText(values[0], 0) + " " +
                   velkor::NumberToText(values[1], 0) + " " + velkor::NumberToText(values[2], 0));
    Result(13, std::string("Changed = ") + changed + "  Esc = " + (escape.empty() ? "no" : "yes"));
    Pause();
}

void DemoNumbers() {
    Fresh("NUMBER FORMS");
    const float values[] = {12.5f, 8000.0f, 0.25f, -3.0f, 0.0005f, 12345680.0f, 50.0f, 0.0f};
    Result(4, "value          plain          engineering    #####.##");
    // The eight values take rows 5 to 12, well above the pause prompt on row 23.
    int row = 5;
    for (float v : values) {
        std::string mask;
        velkor::EngFormat(v, mask);
        std::string line = pc::NumberText(v);
        // Each text is padded or cut to 15 characters, the width of the heading's columns; with
        // the line starting at column 5, the four forms begin at columns 5, 20, 35 and 50.
        line.resize(15, ' ');
        std::string plain = velkor::NumberToText(v, 0);
        plain.resize(15, ' ');
        std::string eng = velkor::NumberToText(v, -1);
        eng.resize(15, ' ');
        // The fixed mask has five places before the point, so 12345680 exercises a number too wide
        // for it, and 0.0005 one too small for its two decimals. The mask chosen by EngFormat is
        // appended for comparison.
        Result(row++, line + plain + eng + pc::UsingText("#####.##", {v}) + "  " + mask);
    }
    Pause();
}

void DemoPrinter() {
    Fresh("PRINTER");
    const int answer = velkor::PrinterNotReadyDialog(save);
    // Shows 27 for cancel; 0 stands both for a ready printer and for the choice to go on.
    Result(20, "Printer dialog = " + std::to_string(answer));
    Pause();
}

void DemoWaitForKey() {
    Fresh("WAIT FOR KEY");
    pc::Locate(10, 5);
    const int key = velkor::WaitForKey();
    Result(12, "Key = " + std::to_string(key));
    Pause();
}

void DemoLines() {
    Fresh("BANNER AND TITLE");
    Result(6, velkor::MakeTitleLine("C:\\FILTERS\\BUTTR04A.FDF"));
    pc::Locate(10, 1);
    velkor::ShowBannerLine("VELKOR filter design suite - library demonstration");
    // The argument is evaluated before Result moves the cursor, so it reports where the banner
    // left it: row 10, the row set before the call.
    Result(12, "Cursor row after the banner = " + std::to_string(pc::CsrLin()));
    Pause();
}

}  // namespace

// Runs the menu until Esc. The choice variable is both input and output, so the menu reopens with
// the item just demonstrated highlighted.
int main() {
    pc::StartProgram("LIBDEMO");
    // The position of each text is its case number below, with the title at 0; a new item needs a
    // case at the same position.
    const std::string menu[] = {
        "LIBRARY DEMONSTRATION", "Choice box",      "Message box",
        "Field editor",          "Parameter table", "Number forms",
        "Printer dialog",        "Wait for key",    "Banner and title line"};
    int choice = 1;
    for (;;) {
        velkor::BoxMenu(menu, choice);
        switch (choice) {
            case 0:
                // This case has no break, so it relies on EndProgram not returning.
                pc::EndProgram(0);
            case 1:
                DemoChoiceBox();
                break;
            case 2:
                DemoMessageBox();
                break;
            case 3:
                DemoEditField();
                break;
            case 4:
                DemoParamTable();
                break;
            case 5:
                DemoNumbers();
                break;
            case 6:
                DemoPrinter();
                break;
            case 7:
                DemoWaitForKey();
                break;
            case 8:
                DemoLines();
                break;
            default:
                break;
        }
    }
}
