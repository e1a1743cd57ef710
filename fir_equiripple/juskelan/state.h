// JUSKELAN's state for the whole run: the hand-over block, the screen-save
// buffer, the figures of every band and the output device chosen last.
#pragma once

#include <string>
#include <vector>

#include "lib/lowlevel.h"
#include "suite/handover.h"

namespace velkor::juskelan {

struct BandFigure {
    std::string label;  // "PASS" or "STOP"
    float deviation = 0;
    float loss = 0;  // dB: rejection or ripple
};

struct JuskelanState {
    HandOver block;
    ScreenSaveBuffer save{};
    int m = 0;  // taps of the first half
    bool odd = false;
    // The deviation the figures and the scale come from: Deviation, or the
    // measured weighted error of the taps when the exchange's figure cannot
    // be trusted (then note says why).
    double deviation = 0;
    std::string note;
    std::vector<BandFigure> bands;  // index 0 = band 1
    int lastDevice = 1;             // 1 screen, 2 printer
};

}  // namespace velkor::juskelan
