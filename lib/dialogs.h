// The small modal dialogs every program shares: the choice box, the message
// box, the wait-for-key prompt, the printer test and the printer-not-ready
// dialog, the title line and the rejection tone. Boxes open where the caller
// puts them; whatever would fall outside the 80x25 screen is not drawn.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "lib/lowlevel.h"

namespace velkor {

// The tone for a rejected input or a dangerous situation: two sixteenth
// notes, E then C, in the third octave.
void RejectionTone();

// items[0] is the title, items[1..] the items; the list ends before the
// first empty element or at the end of the span. The box opens with its
// top-left corner at the cursor. closeMode: 1 save and restore the screen
// under the box, 2 clear its area to attribute 31, 3 leave it, 4 clear it
// only after Esc, other values leave it. background outside 0-7 becomes 4
// in the caller's variable; choice in: the item highlighted first (1 when
// outside 1..n), out: the item chosen or 0 after Esc. centre, skipBlanks and
// allowEsc are flags (non-zero = on); with skipBlanks an item of exactly
// three blanks is a separator the highlight passes over.
void ChoiceBox(std::span<const std::string> items, int centre, int skipBlanks, int allowEsc,
               int closeMode, int& background, int& choice, ScreenSaveBuffer& save);

// What the choice box does with the screen under it when it closes.
enum class ChoiceBoxClose {
    Restore = 1,     // put back what was under the box (uses the save buffer)
    Clear = 2,       // clear its area to attribute 31
    Leave = 3,       // leave the box on the screen
    ClearOnEsc = 4,  // clear it only after Esc, else leave it
};

struct ChoiceBoxOptions {
    bool centre = false;      // items centred in the box instead of left-aligned
    bool skipBlanks = false;  // an item of exactly three blanks is a separator
    bool allowEsc = false;    // Esc leaves the box (choice 0) and the hint shows "Esc"
    ChoiceBoxClose close = ChoiceBoxClose::Restore;
    int background = 4;  // box background 0-7; other values give 4
    int choice = 1;      // the item highlighted first; 1 when outside 1..n
};

// The choice box with named options (see above): returns the item chosen,
// 0 after Esc. The box opens with its top-left corner at the cursor.
int ChoiceBox(std::span<const std::string> items, ScreenSaveBuffer& save,
              const ChoiceBoxOptions& options = {});

// The programs' forms of the message box.
enum class MessageBoxForm {
    Standard,     // left column round(41 - w / 2): ZAMBUREL and the programs not named below
    ShiftedLeft,  // round(40 - w / 2): MORBELK, HOLVANIK, KESTAVIN, NIBARLOW, ARMINTOK, LUMBRAZE,
                  // JUSKELAN, OBLANTIR
    Magenta,      // round(40 - w / 2), box attribute 94 instead of 78: GALUNDER
    Shell,        // round(40 - w / 2), the shorter of text and prompt padded with blanks to the
                  // longer: VELKOR25
    Tone,         // Standard's box, the rejection tone before the wait: YORVINTA
};

// Shows text (at most 78 characters) on row and "...strike a key when
// ready..." below it, waits for one key and puts the screen back. key in:
// non-zero adds "(Esc to cancel)..."; key out: the key's character code, 0
// for an extended key. The caller's text is never changed.
void MessageBox(std::string_view text, int row, int& key, ScreenSaveBuffer& save,
                MessageBoxForm form = MessageBoxForm::Standard);

struct MessageBoxOptions {
    int row = 12;              // the text's row; the prompt is on the row below
    bool escToCancel = false;  // adds "(Esc to cancel)..." to the prompt
    MessageBoxForm form = MessageBoxForm::Standard;
};

// The message box with named options: returns the key's character code, 0
// for an extended key.
int MessageBox(std::string_view text, ScreenSaveBuffer& save,
               const MessageBoxOptions& options = {});

enum class WaitForKeyForm {
    Standard,  // "...strike a key when ready..."
    EndsLine,  // the same, and the line is ended after the key: GALUNDER
    NoDots,    // "strike a key when ready": NIBARLOW, LUMBRAZE
};

// Prints the prompt at the cursor in blinking black on green and reads one
// key (typed-ahead keys are dropped first). Returns the key code.
int WaitForKey(WaitForKeyForm form = WaitForKeyForm::Standard);

// -1 when printer number printerNumber (1-based) takes a blank and a
// backspace and reports itself ready, else 0. Only the first printer exists.
int PrinterReady(int printerNumber);

enum class PrinterDialogForm {
    Standard,       // box at column 22; 0 when ready
    ReadyMinusOne,  // box at column 23; -1 when ready: GALUNDER
};

// Tests the first printer; when it is not ready, sounds the rejection tone
// and asks whether to cancel. 27: cancel printing; 0: go on (or -1 when the
// printer is ready, in the ReadyMinusOne form).
int PrinterNotReadyDialog(ScreenSaveBuffer& save,
                          PrinterDialogForm form = PrinterDialogForm::Standard);

enum class TitleLineForm {
    Standard,  // centred with round((75 - L) / 2) blanks
    Narrow,    // centred with round((73 - L) / 2) blanks: HOLVANIK, KESTAVIN
};

// "FILE " and the file name, centred; a name of more than 73 characters
// gives "FILE " and its last 73 characters.
std::string MakeTitleLine(std::string_view fileName, TitleLineForm form = TitleLineForm::Standard);

}  // namespace velkor
