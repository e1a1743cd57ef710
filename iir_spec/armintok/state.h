// The specification program's state: the hand-over block, the one screen
// save buffer, the form's texts and what the form keeps between its passes.
#pragma once

#include <cstdint>

#include "iir_spec/armintok/spec_texts.h"
#include "iir_spec/order_table.h"
#include "lib/lowlevel.h"
#include "suite/handover.h"

namespace velkor::armintok {

enum class DisplayMode { Cga, Ega };  // the form's "C" and "E"

struct ArmintokState {
    HandOver block;
    ScreenSaveBuffer save{};
    int16_t designMode = 0;  // row of the design program table
    DisplayMode display = DisplayMode::Ega;
    FormTexts texts;
    // The current sampling frequency in the chosen unit: the value the edge
    // limits use.
    float currentFs = 0;
    OrderEstimates estimates{};
    RowFlags limited{};  // rows whose value was cut to the kernel's limit
    OrderEvaluation evaluation;
    bool preview = false;  // the order preview is kept up to date
};

}  // namespace velkor::armintok
