// The message box, the wait-for-key prompt and the rejection tone.
#include <algorithm>
#include <string>

#include "lib/dialogs.h"
#include "platform/keyboard.h"
#include "platform/numbers.h"
#include "platform/screen.h"
#include "platform/sound.h"

namespace velkor {

void RejectionTone() { pc::PlayMusic("O3L16EC"); }

// A nonzero key on entry adds the Esc hint to the prompt; on return key holds what was pressed.
// The box is two rows high, text above prompt, and the cells under it are held in save until the
// key arrives.
void MessageBox(std::string_view text, int row, int& key, ScreenSaveBuffer& save,
                MessageBoxForm form) {
    std::string prompt = "...strike a key when ready...";
    if (key != 0) prompt += "(Esc to cancel)...";
    // A copy: the shell's form pads the shorter text, never the caller's own.
    std::string shown(text.substr(0, std::min<std::size_t>(text.size(), 78)));
    // The wider line sets the width, capped at 78. The prompt alone is 29 characters, or 47 with
    // the Esc hint, so a short text still gets a box that wide.
    const int w = static_cast<int>(std::min<std::size_t>(std::max(text.size(), prompt.size()), 78));
    if (form == MessageBoxForm::Shell) {
        shown.resize(static_cast<std::size_t>(w), ' ');
        prompt.resize(std::max(prompt.size(), static_cast<std::size_t>(w)), ' ');
    }
    const double centre =
        form == MessageBoxForm::Standard || form == MessageBoxForm::Tone ? 41 : 40;
    // For w = 47, a centre of 41 gives 17.5, rounded to 18, and a centre of 40 gives 16.5, rounded
    // to 16.
    const int left = static_cast<int>(pc::RoundHalfEven(centre - w / 2.0));
    const int right = left + w - 1;
    const int boxAttr = form == MessageBoxForm::Magenta ? 94 : 78;

    // Must come before the clear, and with the same rectangle as the restore below.
    SaveRegion(row, left, row + 1, right, save);
    ClearWindow(row, left, row + 1, right, boxAttr);
    // Only the box's own width is written: the prompt never runs past it.
    StoreCharRun(row, left, std::string_view(shown).substr(0, static_cast<std::size_t>(w)),
                 pc::MakeAttr(14, 4));
    StoreCharRun(row + 1, left, std::string_view(prompt).substr(0, static_cast<std::size_t>(w)),
                 pc::MakeAttr(27, 4));
    // Drops keys typed ahead, which would otherwise close the box before it is read.
    pc::FlushKeys();
    if (form == MessageBoxForm::Tone) RejectionTone();
    const int k = pc::WaitKey();
    // Codes from 256 up are reported as 0.
    key = k < 256 ? k : 0;
    pc::Color(15, 1);
    RestoreRegion(row, left, row + 1, right, save);
}

// Returns the key code unreduced, unlike MessageBox, and leaves the prompt on the screen.
int WaitForKey(WaitForKeyForm form) {
    pc::FlushKeys();
    pc::Color(16, 2);
    pc::PrintItem(form == WaitForKeyForm::NoDots ? "strike a key when ready"
                                                 : "...strike a key when ready...");
    pc::Color(15, 1);
    const int key = pc::WaitKey();
    if (form == WaitForKeyForm::EndsLine) pc::NewLine();
    return key;
}

}  // namespace velkor
