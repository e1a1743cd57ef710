// The status lines the main screen, the implementation table and the buffer
// print share, the file title line, and the printer test before printing.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "lib/lowlevel.h"
#include "suite/private_state.h"

namespace velkor::galunder {

struct StatusLine {
    std::string label;  // shown in yellow
    std::string text;   // shown in white
};

// Topology, coefficients and arithmetic, as three label and text pairs.
std::array<StatusLine, 3> DescribeParameterLines(const TimeResponseState& st);
// The three lines at the cursor, each label in yellow and its text in white
// on blue, each ending its line.
void DescribeParametersOnScreen(const TimeResponseState& st);
// The three lines as plain text lines for the printer.
std::string DescribeParametersText(const TimeResponseState& st);

// "FILE " and the name, centred in 73 columns; a longer name keeps its last
// 73 characters.
std::string FileTitleText(std::string_view name);

// -1 when the printer is ready, 27 when the user cancels, 0 to go on anyway.
int PrinterCheckDialog(ScreenSaveBuffer& save);

// The print form of a count: sign position, digits, one blank.
std::string CountText(long value);

}  // namespace velkor::galunder
