// The state of the time-response program for its whole run: the hand-over
// block (whose time-response extension holds every working field), the one
// screen-save buffer, and what the menu remembers between actions.
#pragma once

#include <array>
#include <string>

#include "lib/lowlevel.h"
#include "suite/handover.h"
#include "suite/private_state.h"
#include "time_response/compfxfp/kernels.h"

namespace velkor::galunder {

inline constexpr int kMenuItems = 8;

struct GalunderState {
    HandOver block;
    ScreenSaveBuffer save{};
    int lastChoice = 0;  // the menu item chosen last, 0 at start
    // The kernel chosen when a computation starts; a resumed run keeps it.
    KernelKind kind = KernelKind::kFloatMerged;
    // The excitation scale factor entered at set-up, for the saved block.
    float excitationScale = 1;

    TimeResponseState& tr() { return block.timeResp; }
    const TimeResponseState& tr() const { return block.timeResp; }
};

inline bool IsIir(const TimeResponseState& st) { return st.IsIir != 0; }
inline bool IsFixed(const TimeResponseState& st) { return st.ArithmeticType == "FX"; }

}  // namespace velkor::galunder
