// NIBARLOW's state for the whole run: the hand-over block, the screen-save
// buffer and the desired-magnitude points with what the user last chose.
#pragma once

#include <string>

#include "fir_equiripple/dense_grid.h"
#include "fir_equiripple/desired_points.h"
#include "lib/lowlevel.h"
#include "shell/doshelpers.h"
#include "suite/handover.h"

namespace velkor::nibarlow {

struct NibarlowState {
    HandOver block;
    ScreenSaveBuffer save{};
    DosHelpers dos;
    DesiredPointTable points;
    int total = 0;             // T, the points of all bands
    int16_t unsaved = 0;       // -1 after an entry or edit not written to a file
    std::string fileName;      // the DMR file last read or written (no path)
    std::string label;         // the label last read or written
    std::string pointsFile;    // the DMR file whose content the points are, unchanged since; "" when none
    bool linear = false;       // the magnitude unit of the screens: linear, else dB
    int sharedAnswer = 1;      // the last answer of the file questions (1 NO, 2 YES)
    int changeAnswer = 1;      // the last answer to "Do you wish to make a change ?"
    GridBandRange ranges;
    int gridPoints = 0;
};

}  // namespace velkor::nibarlow
