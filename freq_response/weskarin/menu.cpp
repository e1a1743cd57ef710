/*
 * Shows the main menu and runs the chosen item, over and over, until a choice outside 1 to 7 ends
 * the loop and control returns to main. The items all work on the same WeskarinState, so what one
 * leaves there the next can use. The item just run also decides where the box opens next.
 */
#include "freq_response/weskarin/menu.h"

#include "lib/box_menu.h"
#include "platform/screen.h"

namespace velkor::weskarin {

const std::vector<std::string>& MainMenuTexts() {
    // Element 0 is the title, so item n is element n; the order must match the switch in
    // ResponseMenuLoop.
    static const std::vector<std::string> texts = {
        "FREQUENCY RESPONSE COMPUTATION & PLOTTING",
        "    AUTOMATIC PLOTTING - using floating-point coefficients & dB scale",
        " QUANTIZE COEFFICIENTS - for response computation",
        "      COMPUTE RESPONSE - for plotting (partial response option for IIR)",
        "PLOT COMPUTED RESPONSE - for any frequency and amplitude range",
        "   PRINT/DISPLAY/STORE - numerical frequency response values",
        "    SAVE RESPONSE DATA - to filter data file",
        "         STATUS REPORT - filter specs & current computed response data",
    };
    return texts;
}

int DefaultMenuItem(const RememberedChoices& r) {
    if (r.lastMenuRun == 1 || r.lastMenuRun == 3) return 4;
    if (r.lastMenuRun == 2) return 3;
    return r.menuItem;
}

void ResponseMenuLoop(WeskarinState& s) {
    for (;;) {
        pc::Color(15, 1);
        pc::Cls();
        // Cleared on each pass so that an axis error from one item does not carry over to the
        // next.
        s.plot.AxisError = kFalse;
        int choice = DefaultMenuItem(s.remembered);
        BoxMenu(MainMenuTexts(), choice);
        if (choice < 1 || choice > 7) return;
        s.remembered.menuItem = choice;
        s.remembered.lastMenuRun = choice;
        switch (choice) {
            case 1:
                AutomaticPlot(s);
                break;
            case 2:
                QuantizeItem(s);
                break;
            case 3:
                ComputeResponse(s);
                break;
            case 4:
                PlotComputedResponse(s);
                break;
            case 5:
                PrintDisplayStore(s);
                break;
            case 6:
                SaveResponseItem(s);
                break;
            case 7:
                StatusItem(s);
                break;
        }
    }
}

}  // namespace velkor::weskarin
