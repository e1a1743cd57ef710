// The realization program's state: the hand-over block, the section cascade
// made from its prototype, and what the menu remembers during one run.
#pragma once

#include <string>

#include "iir_realize/section_cascade.h"
#include "lib/lowlevel.h"
#include "platform/runtime_file.h"
#include "suite/handover.h"

namespace velkor::holvanik {

// What the screens use of the block, taken over once at start.
struct DesignFacts {
    std::string designTypeCode;  // "BUTTR", "CHEBY", "CHEB2", "ELLIP"
    int filterOrder = 0;
    int approximationIndex = 1;  // 1..4
    int bandType = 1;            // 1 lowpass .. 4 bandstop
    float samplingFrequency = 0;
    float fp = 0, fa = 0, fp1 = 0, fp2 = 0, fa1 = 0, fa2 = 0;  // Hz
    float amax = 0, amin = 0;                                  // dB
    std::string dataPath;
    std::string printerType;
};

struct HolvanikState {
    HandOver block;  // read and written by handover_io only
    DesignFacts facts;
    std::string latestDesignFile;  // the file written last in this run
    ScreenSaveBuffer save{};
    SectionCascade cascade;
    bool designStored = false;  // a filter data file was written in this run
    int lastChoice = 0;         // the menu item chosen last
    pc::FileChannel channel;    // output channel 1 of a listing
};

// "BUTTERWORTH", "CHEBYSHEV 1", "CHEBYSHEV 2", " ELLIPTIC" by ApproximationIndex 1..4.
const char* ApproximationName(int approximationIndex);

}  // namespace velkor::holvanik
