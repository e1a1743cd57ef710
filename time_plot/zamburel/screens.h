// The sample plotter's small screen pieces: its choice and message boxes,
// coloured texts, the pass heading.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "lib/dialogs.h"
#include "time_plot/zamburel/state.h"

namespace velkor::zamburel {

// A centred choice box on background 4 with its top-left corner at row, col;
// items[0] is the title. Returns the item chosen, 0 after Esc.
int Choose(ZamburelState& s, const std::vector<std::string>& items, int row, int col, int opensOn,
           bool allowEsc, ChoiceBoxClose close = ChoiceBoxClose::Restore);
// The YES/NO box (YES first): 1 YES, 2 NO, 0 Esc.
int YesNo(ZamburelState& s, const std::string& title, int row, int col, bool allowEsc);
void ShowMessage(ZamburelState& s, std::string_view text, int row);
void PutAt(int row, int col, std::string_view text);
void PutColoured(int row, int col, std::string_view text, int fg, int bg = 1);
// The bare name of the data file: after its last backslash.
std::string BareName(const std::string& path);
// Colour 14 on 1, cleared; "PLOTTING OF TIME SAMPLES IN FILE " and the bare
// name on row 2 from column 17; colour 15 on 1.
void ShowPassHeading(const ZamburelState& s, bool banner);
// A number in print form.
std::string Num(double value);

}  // namespace velkor::zamburel
