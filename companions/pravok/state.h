// The prototype design program's state: the hand-over block, the one screen
// save buffer, the approximation and what the order screen offers.
#pragma once

#include <cstdint>
#include <string>

#include "iir_spec/order_estimate.h"
#include "lib/lowlevel.h"
#include "suite/handover.h"

namespace velkor::pravok {

struct PravokState {
    HandOver block;
    ScreenSaveBuffer save{};
    int approximation = 0;    // 1 Butterworth .. 4 elliptic
    int16_t bandType = 0;     // 1..4, the specification's
    OrderEstimate estimate;   // nominal, minimum, maximum
    bool estimated = false;   // false: the specification gave no estimate
    std::string orderText;    // the order field's text, kept across refusals
    double selectivity = 0;   // k of the last design
};

}  // namespace velkor::pravok
