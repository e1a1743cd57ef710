/*
 * Shows the boxed main menu in a loop and hands control to the chosen item, which returns here for
 * the next round. The last choice is kept in the remembered settings and decides where the
 * highlight opens. Two guards at the end let an item stop with a message when its data or spectrum
 * is absent.
 */
#include "spectrum/morbelk/menu.h"

#include <string>
#include <vector>

#include "lib/box_menu.h"
#include "platform/graphics.h"
#include "platform/screen.h"
#include "spectrum/morbelk/screen_parts.h"
#include "spectrum/program_texts.h"
#include "suite/codes.h"

namespace velkor::morbelk {

void SpectrumMenuLoop(MorbelkState& s) {
    std::vector<std::string> items = {MenuModeTitle(s.spectrum, s.actionCode) + s.spectrum.SourceText};
    for (const std::string& item : SpectrumMenuItems()) items.push_back(item);
    for (;;) {
        // Set again in each round, because an item may come back with other screen settings.
        pc::SetScreenMode(pc::GraphicsMode::Text);
        pc::Color(15, 1);
        pc::Cls();
        int choice = NextMenuHighlight(s.remembered.menuChoice);
        s.spectrum.AxisRangeError = kFalse;
        BoxMenu(items, choice);
        // Tested before the choice is remembered, so leaving the menu does not overwrite the last
        // item run.
        if (choice < 1 || choice > 6) return;
        s.remembered.menuChoice = choice;
        switch (choice) {
            case 1:
                InputItem(s);
                break;
            case 2:
                ComputeItem(s);
                break;
            case 3:
                PlotItem(s);
                break;
            case 4:
                ListItem(s);
                break;
            case 5:
                StoreItem(s);
                break;
            case 6:
                StatusReport(s);
                break;
        }
    }
}

bool RequireData(MorbelkState& s) {
    if (s.spectrum.DataPresent) return true;
    ShowMessage(s, " No data has been input yet ", 10);
    return false;
}

bool RequireSpectrum(MorbelkState& s) {
    if (s.spectrum.SpectrumComputed) return true;
    ShowMessage(s, " No spectrum computed yet ", 10);
    return false;
}

}  // namespace velkor::morbelk
