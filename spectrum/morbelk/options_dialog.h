// The options dialogue the listing and the plot share: the normalization,
// the selected component, and the listing's threshold or the plot's scale.
#pragma once

#include "spectrum/morbelk/state.h"

namespace velkor::morbelk {

enum class OptionsForm { Print, Plot };

struct SpectrumOptions {
    int normalization = 1;  // 1 none, 2 the maximum, 3 a selected component; 0 cancelled
    int selection = 1;      // 1 by frequency, 2 by component number
    int third = 1;          // print: 1 all, 2 above, 3 below the threshold; plot: 1 linear, 2 dB
    float value = 0;        // the selected frequency or component number
    float threshold = -1000;
};

// The choices open on the values passed in.
void PrintOptionsDialog(MorbelkState& s, SpectrumOptions& o, OptionsForm form);

}  // namespace velkor::morbelk
