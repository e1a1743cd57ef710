// The filter category table of the order-estimate and modify paths: every
// design category with the order or length it needs, one to pick.
#pragma once

#include <string>
#include <vector>

#include "iir_spec/armintok/state.h"

namespace velkor::armintok {

// The choice list: title, then ten items (blank separators and the five
// category lines of 65 characters).
std::vector<std::string> CategoryItems(const OrderEstimates& rows, const RowFlags& limited);
// One category line: name, a 15-character label (" (approximate) " for the
// FIR line, " (over limit)  " for a value cut to its limit), then the
// nominal value, minimum and maximum through their masks.
std::string CategoryLine(int row, const OrderEstimate& e, bool limited);
// The notice of unequal transition bands (bandpass and bandstop only).
bool UnequalTransitions(int16_t bandType, const OrderEvaluation& e);

enum class CategoryChoice { Chosen, Blank, Redo };
struct CategoryResult {
    CategoryChoice choice = CategoryChoice::Redo;
    int16_t designMode = 0;       // 1..5 when chosen
    const char* actionCode = "";  // "B", "C1", "C2", "E", "EQ" when chosen
};
// What the item picked in the choice box (0 after Esc) means.
CategoryResult CategoryOfItem(int item);

// Shows the table in text mode and returns the pick; a category sets the
// design mode and the action code.
CategoryResult FilterCategoryTable(ArmintokState& s);

}  // namespace velkor::armintok
