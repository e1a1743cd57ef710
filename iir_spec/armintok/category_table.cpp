/*
 * Builds the table of design categories from freshly evaluated order estimates, shows it as a
 * choice box and translates the picked item into a design mode and action code. CategoryItems and
 * CategoryOfItem depend on the same layout, separators at odd numbers and categories at even ones,
 * so they must change together.
 */
#include "iir_spec/armintok/category_table.h"

#include <cmath>

#include "iir_spec/armintok/handover_io.h"
#include "iir_spec/order_estimate.h"
#include "lib/print_centered.h"
#include "lib/banner_line.h"
#include "lib/dialogs.h"
#include "platform/graphics.h"
#include "platform/number_format.h"
#include "platform/screen.h"

namespace velkor::armintok {
std::string CategoryLine(int row, const OrderEstimate& e, bool limited) {
    static constexpr const char* kNames[] = {
        "", "BUTTERWORTH              IIR", "CHEBYSHEV 1              IIR",
        "CHEBYSHEV 2              IIR", "ELLIPTIC                 IIR",
        "PARKS-McCLELLAN-REMEZ    FIR"};
    // The limit label wins over the approximate one when both apply to the FIR line. All labels
    // are 15 characters wide, which keeps the number columns aligned.
    const char* label = limited ? " (over limit)  " : row == kRowFir ? " (approximate) " : "               ";
    return std::string(kNames[row]) + label + pc::FormatUsing(pc::NumberText(e.Nominal), "#####.##") +
           "  " + pc::FormatUsing(pc::NumberText(static_cast<float>(e.Minimum)), "####") + "  " +
           pc::FormatUsing(pc::NumberText(static_cast<float>(e.Maximum)), "####") + "  ";
}

std::vector<std::string> CategoryItems(const OrderEstimates& rows, const RowFlags& limited) {
    // The title is element 0, so the separators fall on items 1, 3, 5, 7, 9 and the categories on
    // 2, 4, 6, 8, 10.
    std::vector<std::string> items{" ----- FILTER CATEGORY -----Order/Length: Nominal   Min    Max "};
    for (int row = kRowButterworth; row <= kRowFir; ++row) {
        items.emplace_back("   ");
        items.push_back(CategoryLine(row, rows[row], limited[row]));
    }
    return items;
}

bool UnequalTransitions(int16_t bandType, const OrderEvaluation& e) {
    if (bandType != kBandBandpass && bandType != kBandBandstop) return false;
    // One difference above 0.001, in either ratio or width, is enough; smaller ones count as
    // equal.
    return std::fabs(e.LowerTransitionRatio - e.UpperTransitionRatio) > 0.001f ||
           std::fabs(e.LowerTransitionWidth - e.UpperTransitionWidth) > 0.001f;
}

CategoryResult CategoryOfItem(int item) {
    static constexpr const char* kActions[] = {"B", "C1", "C2", "E", "EQ"};
    if (item == 0) return {CategoryChoice::Redo, 0, ""};
    if (item % 2 == 1 || item > 10) return {CategoryChoice::Blank, 0, ""};
    // Item 8, for example, gives design mode 4 and action code "E".
    return {CategoryChoice::Chosen, static_cast<int16_t>(item / 2), kActions[item / 2 - 1]};
}

CategoryResult FilterCategoryTable(ArmintokState& s) {
    const int16_t band = BandTypeOfText(s.texts.bandType);
    s.evaluation.OrderErrorFlag = 0;
    // Reads the tolerances from the block, not from the form texts, so they must have been stored
    // there before this call.
    EvaluateOrderEstimates(ToleranceInBlock(s), band, s.estimates, s.evaluation, &s.limited);
    const std::vector<std::string> items = CategoryItems(s.estimates, s.limited);

    pc::SetScreenMode(pc::GraphicsMode::Text);
    pc::Color(15, 1);
    pc::Cls();
    const int row = pc::CsrLin();
    ShowBannerLine(kSuiteBanner);
    pc::Locate(row, 1);
    pc::Color(10, 1);
    PrintCentered("Select filter category, or strike Esc key to change specifications", 1);
    if (UnequalTransitions(band, s.evaluation)) {
        pc::Color(14, 1);
        PrintCentered("The transition ratios (IIR) or transition band widths (FIR)", 3);
        PrintCentered("are unequal.  They can be easily adjusted in the selected", 4);
        PrintCentered("design module.  The filter order/length values shown below", 5);
        PrintCentered("are for the smaller transition ratio, or band width, value.", 6);
    }
    pc::Color(15, 1);
    pc::Locate(10, 7);
    // The 2 is the number of the Butterworth line, the first item that is not a separator.
    const int choice = ChoiceBox(items, s.save,
                                 ChoiceBoxOptions{.skipBlanks = true, .allowEsc = true, .choice = 2});
    const CategoryResult r = CategoryOfItem(choice);
    // Storing the category overwrites the action code that marks the order or modify path. Esc
    // leaves it alone, so the table comes up again after the form is revised.
    if (r.choice == CategoryChoice::Chosen) {
        s.designMode = r.designMode;
        StoreCategory(s, r.actionCode);
    }
    return r;
}

}  // namespace velkor::armintok
