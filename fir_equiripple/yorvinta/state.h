// YORVINTA's state for the whole run: the hand-over block, the screen-save
// buffer, the type of the specification in hand and what its length
// estimate gave.
#pragma once

#include <array>
#include <string>

#include "fir_equiripple/equiripple_spec.h"
#include "lib/lowlevel.h"
#include "suite/handover.h"

namespace velkor::yorvinta {

struct YorvintaState {
    HandOver block;
    ScreenSaveBuffer save{};
    int type = 0;  // 1-4 the tolerance band types, 5 multiband; 0 before a choice
    std::array<std::string, 8> bandLabel{};  // "PASS" or "STOP", bands 1-7
    float deltaF = 0;                        // narrower transition, fraction of fs
    EquirippleLengthEstimate estimate;
};

}  // namespace velkor::yorvinta
