// YORVINTA's screens. Each returns the screen that follows it; the chains
// out of the program do not return.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "fir_equiripple/yorvinta/state.h"

namespace velkor::yorvinta {

enum class Next {
    Title,
    ToleranceForm,  // the form of the type in hand (1-4)
    LengthStep,
    MultibandForm,
};

// The title and the category menu.
Next TitleScreen(YorvintaState& s);
// The tolerance form of s.type, its checks, the equal-transition
// adjustment and the band table.
Next ToleranceForm(YorvintaState& s);
// The length estimate, the length prompt, the summary and the next action.
Next LengthStep(YorvintaState& s);
// The multiband form, its band table, the summary and the next action.
Next MultibandForm(YorvintaState& s);

// The equal-transition adjustment below the form; false after Esc.
bool AdjustTransitions(YorvintaState& s);
// "SELECT NEXT ACTION" at (row, col): Proceed chains on; returns the screen
// for Redo or Esc.
Next NextActionMenu(YorvintaState& s, int row, int col);

// Forms.
struct ToleranceFormRows {
    std::string title;
    std::vector<std::string> labels;
    std::vector<float*> fields;  // the block's fields behind the values
};
ToleranceFormRows ToleranceRows(YorvintaState& s, int type);
// A parameter form shown without editing, the cursor below it.
void ShowParameterTable(std::string_view title, std::span<const std::string> labels,
                        std::span<const float> values, float fs);
// The three-field multiband form; 27 after Esc.
int EditMultibandParameters(std::span<const std::string> labels, std::span<float> values);
// The band table in the block, edited in place; 27 after Esc.
int EditBandTable(YorvintaState& s);
// The program's own two-row error box; returns after a key.
void ShowErrorBox(std::string_view text, int row);
// The band table's heading, rule and per-band rows as the editor and the
// summary show them from the cursor row on.
void BandTableHeading();
std::string BandRowText(const YorvintaState& s, int band);
// One band's row at the cursor: number and label, edges and weight; the line
// is ended.
void PrintBandRow(const YorvintaState& s, int band);

}  // namespace velkor::yorvinta
