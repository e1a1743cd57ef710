// The state of the spectrum program for its whole run: the block, the one
// save buffer, what the block hands the program, the spectrum state and the
// answers the boxes remember. No globals but this.
#pragma once

#include <string>

#include "lib/lowlevel.h"
#include "spectrum/spectrum_state.h"
#include "suite/handover.h"

namespace velkor::morbelk {

// The answers the boxes open on next time (1-based item numbers).
struct RememberedChoices {
    int menuChoice = 0;    // the main-menu item chosen last (0 before the first)
    int responseKind = 1;  // Time, Impulse / Step, Sinusoidal
};

struct MorbelkState {
    HandOver block;
    ScreenSaveBuffer save{};

    // What the block hands this program (read once at start).
    std::string dataFileName;  // the file of samples, or "CON:" / "CON" for the keyboard
    std::string actionCode;    // "FSE": series mode, else transform mode
    std::string dataPath;      // where new files go
    std::string printerType;   // "EPSON", "HPLASER" or "FILE"

    SpectrumState spectrum;
    RememberedChoices remembered;
};

}  // namespace velkor::morbelk
