/*
 * Shows the specification with its estimated order and lets the user type the order to design.
 * EstimateOrder has to run before OrderScreen, since it fills both the estimate shown and the
 * first text of the field. OrderScreen then loops over the field until a key or an accepted order
 * gives a choice, which the caller acts on. The typed text lives in the state, so it is still
 * there when the screen is drawn again.
 */
#include "companions/pravok/order_screen.h"

#include "companions/pravok/handover_io.h"
#include "companions/pravok/order_choice.h"
#include "lib/banner_line.h"
#include "lib/dialogs.h"
#include "lib/field_editor.h"
#include "lib/print_centered.h"
#include "platform/keys.h"
#include "platform/number_format.h"
#include "platform/screen.h"
#include "suite/codes.h"

namespace velkor::pravok {
namespace {

constexpr int kFieldRow = 16;

void Print(int row, int col, std::string_view text) {
    pc::Locate(row, col);
    pc::PrintItem(text);
}

}  // namespace

void EstimateOrder(PravokState& s) {
    OrderEvaluation eval;
    OrderEstimate e;
    s.estimated = EstimateIirOrder(Specification(s), s.bandType, EstimateCode(s.approximation), e, eval).ok;
    if (s.estimated) s.estimate = e;
    // The field starts with the largest estimated order, or empty when there is no estimate.
    s.orderText = s.estimated ? std::to_string(s.estimate.Maximum) : "";
}

void ShowRefusal(PravokState& s, std::string_view text) {
    RejectionTone();
    MessageBox(text, s.save, MessageBoxOptions{.row = 20});
}

OrderChoice OrderScreen(PravokState& s) {
    pc::Color(15, 1);
    pc::Cls();
    ShowBannerLine(kSuiteBanner);
    PrintCentered(std::string(ApproximationTitle(s.approximation)) + " " + BandTypeName(s.bandType) +
                      " PROTOTYPE DESIGN",
                  2);
    // A bandpass or bandstop specification takes seven lines, rows 4 to 10, which stays clear of
    // the estimate on row 13.
    int row = 4;
    for (const std::string& line : SpecificationLines(Specification(s), s.bandType)) Print(row++, 1, line);
    if (s.estimated) {
        Print(13, 20, "Estimated order: nominal " + pc::UsingText("###.##", {s.estimate.Nominal}) +
                          "   minimum " + std::to_string(s.estimate.Minimum) + "   maximum " +
                          std::to_string(s.estimate.Maximum));
    } else {
        Print(13, 20, "No order estimate for this specification in 32-bit floating point.");
    }
    const OrderLimits limits = OrderLimitsFor(s.bandType);
    const std::string prompt = std::string("Filter order (") + (limits.even ? "even, " : "") +
                               std::to_string(limits.lowest) + " to " + std::to_string(limits.highest) + ") ? ";
    Print(kFieldRow, 20, prompt);
    // Character 0x18 is the up arrow in the PC character set.
    Print(24, 2, "<Enter>=design  <\x18>=change specification  <Esc>=return to VELKOR");
    // The field begins right after the prompt, whose length varies with the limits: "Filter order
    // (1 to 99) ? " has 25 characters, so the field is at column 45.
    const int fieldCol = 20 + static_cast<int>(prompt.size());
    for (;;) {
        pc::Locate(kFieldRow, fieldCol);
        // The width of 3 matches the longest text ParseOrder accepts.
        const EditFieldResult r = EditField(s.orderText, 3, EditFieldOptions{.verticalKeysEnd = true});
        // Stored before the key is examined, so a refused text comes back for correction instead
        // of being lost.
        s.orderText = r.text;
        if (r.key == pc::kKeyEsc) return {OrderAction::Leave, 0};
        if (r.key == pc::kKeyUp) return {OrderAction::ChangeSpecification, 0};
        // Any other key that ends the edit just reopens the field with the text kept.
        if (r.key != pc::kKeyEnter) continue;
        const TypedOrder t = ParseOrder(r.text, s.bandType);
        if (t.ok) return {OrderAction::Design, t.order};
        ShowRefusal(s, t.message);
    }
}

}  // namespace velkor::pravok
