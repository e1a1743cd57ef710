// Screen-free texts and decisions of the spectrum program's menu and status
// report: where the samples come from, the mode title, the menu's next
// highlight and the report's lines. The drawing lives in the program folder.
#pragma once

#include <string>
#include <vector>

#include "spectrum/spectrum_state.h"

namespace velkor {

// "CON" and "CON:" name the keyboard.
bool IsKeyboardSource(const std::string& dataFileName);

// " (Keyboard Input)" or "(File NAME)" with the name behind its last backslash.
std::string SourceTextFor(const std::string& dataFileName);

// The series title for "FSE", the transform title for "FSP", "" for other
// codes (the report's title); the menu runs the transform for any code but
// "FSE" (MenuModeTitle).
std::string ReportModeTitle(const SpectrumState& st, const std::string& actionCode);
std::string MenuModeTitle(const SpectrumState& st, const std::string& actionCode);

// The six menu items behind the title.
const std::vector<std::string>& SpectrumMenuItems();

// The item highlighted at the next display of the menu: 2 after item 1, 3
// after item 2, else the item chosen last (0 before the first choice: the
// menu then highlights item 1).
int NextMenuHighlight(int lastChoice);

// One line of the status report: the column it starts in, its colour and text.
struct ReportLine {
    int column = 1;
    int colour = 15;
    std::string text;
    bool fileTitle = false;  // text is a file name, shown as its centred title line
};

// The lines about the source block behind the file or keyboard line: the
// response kind and how the response was computed (response blocks only).
std::vector<ReportLine> ReportSourceLines(const SpectrumState& st);
// The lines of a response block's arithmetic, as the printed headers carry
// them: the A-form and topology, then (unless coefficients and computation
// are both floating point) the scaling and the accumulator, quantization and
// overflow texts. None for other sources.
std::vector<ReportLine> ReportArithmeticLines(const SpectrumState& st);
// The time-sample lines (shown when data are present).
std::vector<ReportLine> ReportSampleLines(const SpectrumState& st);
// The spectrum lines (shown when a spectrum is computed).
std::vector<ReportLine> ReportSpectrumLines(const SpectrumState& st);

// The print form of a whole number: " 12 ", "-3 ".
std::string IntPrint(int value);

}  // namespace velkor
