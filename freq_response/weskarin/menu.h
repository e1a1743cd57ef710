// The boxed main menu and the items it runs.
#pragma once

#include <string>
#include <vector>

#include "freq_response/weskarin/state.h"

namespace velkor::weskarin {

// The title and the seven item texts.
const std::vector<std::string>& MainMenuTexts();

// The item the menu opens on: 4 after items 1 and 3, 3 after item 2, else
// the item chosen last (1 at the first pass).
int DefaultMenuItem(const RememberedChoices& r);

// Runs the menu until the user leaves it (Esc or an unknown choice).
void ResponseMenuLoop(WeskarinState& s);

// The items.
void AutomaticPlot(WeskarinState& s);         // 1
void QuantizeItem(WeskarinState& s);          // 2
void ComputeResponse(WeskarinState& s);       // 3
void PlotComputedResponse(WeskarinState& s);  // 4
void PrintDisplayStore(WeskarinState& s);     // 5
void SaveResponseItem(WeskarinState& s);      // 6
void StatusItem(WeskarinState& s);            // 7

}  // namespace velkor::weskarin
