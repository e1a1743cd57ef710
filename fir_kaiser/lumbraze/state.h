// LUMBRAZE's state for the whole run: the hand-over block, the screen-save
// buffer, and the design as the user last gave it. Every restart and every
// return to a form keeps it; only the user's entries change it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "fir_kaiser/kaiser_formulas.h"
#include "fir_kaiser/kaiser_types.h"
#include "lib/lowlevel.h"
#include "suite/handover.h"

namespace velkor::lumbraze {

struct LumbrazeState {
    HandOver block;
    ScreenSaveBuffer save{};

    float fs = 1;            // sampling frequency, Hz
    std::string mode = "C";  // "C" length computed, "S" specified
    int16_t N = 0;           // length: odd, 3 to 8191
    int16_t bandType = kBandLowpass;
    KaiserEdges edges;          // Hz
    float As = 60;              // minimum stopband attenuation, dB (magnitude)
    KaiserDeviation deviation;  // delta, Ap and A of As
    float beta = 0;
    float dF = 0;  // transition width, fraction of fs
    KaiserBandTable table;
    std::vector<float> h;  // h(0) .. h(M), M = (N - 1) / 2
    int menuChoice = 0;    // shared by the band-type menu and both next-action menus
    int lastDevice = 1;    // 1 screen, 2 printer
};

}  // namespace velkor::lumbraze
