// OBLANTIR's state for the whole run: the hand-over block, the screen-save
// buffer, the exchange's working storage and what the iterations showed.
#pragma once

#include "fir_equiripple/handed_on_design.h"
#include "fir_equiripple/remez_exchange.h"
#include "lib/lowlevel.h"
#include "suite/handover.h"

namespace velkor::oblantir {

struct OblantirState {
    HandOver block;
    ScreenSaveBuffer save{};
    ExchangeWork work;
    int gridPoints = 0;       // G, read from E(M+1) before the iterations change it
    int lastChoice = 1;       // the X box opens on the answer given last
    bool acceptAfterEvaluation = false;  // Accept struck before the first set was evaluated
    float startSeconds = 0;   // seconds since midnight when the iterations began
    HandedOnDesign handedOn;  // the taps' measured error and whether the exchange broke down
};

}  // namespace velkor::oblantir
