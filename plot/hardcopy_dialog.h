// The hard copy of the plot on the screen as a program runs it from its plot
// screen: the label typed in the shared field editor, the "...printer not
// ready..." box, the box that says the printer stopped taking data, and the
// text screen again at the end.
#pragma once

#include <string>

#include "lib/dialogs.h"
#include "lib/lowlevel.h"
#include "plot/hardcopy.h"

namespace velkor {

// The label editor of the plot programs: the shared field editor at row,
// col on an empty field of maxLength; Esc gives no label.
std::string EditPlotLabel(int row, int col, int maxLength);

// The program's form of the message boxes.
struct HardCopyMessages {
    MessageBoxForm form = MessageBoxForm::Standard;
    int row = 20;
    std::string notReady = "...printer not ready...";
    // Shown when the printer stopped taking data; "" shows nothing (the caller
    // reports the status its own way).
    std::string writeFailed = " The printer stopped taking data...the copy is incomplete ";
};

// Prints the machine's graphics page with job; an empty editLabel becomes
// EditPlotLabel and an empty showNotReady the not-ready box. The screen ends
// in text mode, colour 15 on 1.
HardCopyStatus HardCopyScreenPlot(HardCopyJob job, ScreenSaveBuffer& save, const HardCopyMessages& messages = {});

}  // namespace velkor
