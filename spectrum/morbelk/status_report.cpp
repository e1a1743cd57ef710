// Item 6: the status report of the source, the block and the spectrum.
#include <string>
#include <vector>

#include "lib/dialogs.h"
#include "lib/lowlevel.h"
#include "lib/print_centered.h"
#include "platform/screen.h"
#include "spectrum/morbelk/menu.h"
#include "spectrum/morbelk/screen_parts.h"
#include "spectrum/program_texts.h"

namespace velkor::morbelk {

namespace {

// A file title is printed through MakeTitleLine without a tab, so its column value has no effect.
void ShowLines(const std::vector<ReportLine>& lines) {
    for (const ReportLine& l : lines) {
        pc::Color(l.colour, 1);
        if (l.fileTitle) {
            pc::PrintLine(MakeTitleLine(l.text));
        } else {
            pc::PrintTab(l.column);
            pc::PrintLine(l.text);
        }
    }
    // Put back so that what is printed next does not inherit the last line's colour.
    pc::Color(15, 1);
}

}  // namespace

// The report follows the state as far as it has come: source lines, then sample lines once data
// are present, then spectrum lines once a spectrum is computed. The first missing stage ends it
// with a message, and the complete report ends with an empty one, so on each path the screen stays
// until the box at row 23 is answered.
void StatusReport(MorbelkState& s) {
    pc::Color(15, 1);
    pc::Cls();
    PrintCentered(ReportModeTitle(s.spectrum, s.actionCode), 2);
    PaintAttribute(1, 1, 3, 80, 94);
    pc::Locate(4, 1);
    if (s.dataFileName == "CON:") {
        pc::PrintTab(30);
        pc::PrintLine("Data Input from Keyboard");
    } else {
        pc::PrintLine(MakeTitleLine(s.dataFileName));
    }
    ShowLines(ReportSourceLines(s.spectrum));
    if (!s.spectrum.DataPresent) {
        ShowMessage(s, " No data has been input yet ", 23);
        return;
    }
    ShowLines(ReportSampleLines(s.spectrum));
    if (!s.spectrum.SpectrumComputed) {
        ShowMessage(s, " No spectrum computed yet ", 23);
        return;
    }
    ShowLines(ReportSpectrumLines(s.spectrum));
    ShowMessage(s, "", 23);
}

}  // namespace velkor::morbelk
