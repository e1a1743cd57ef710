// The order of the sections in the cascade. Only the positions change; the
// coefficients stay as made. A first-order section always stays last.
#pragma once

#include <cstdint>
#include <vector>

#include "iir_realize/section_cascade.h"

namespace velkor {

enum class SequenceChoice { LargestPolesFirst, SmallestPolesFirst };

// Identity order (the default, largest pole radius first) and the unscaled
// position gains; sizes the order structures for the cascade.
void ResetSequence(SectionCascade& s);

// Identity order, then the chosen one.
void ChooseSequence(SectionCascade& s, SequenceChoice choice);

// True when desired[1..BiquadCount] holds every number 1..BiquadCount once
// (desired[0] and any entry past BiquadCount are ignored).
bool IsCompleteSequence(const SectionCascade& s, const std::vector<int16_t>& desired);

// A user's sequence: desired[i] is the position of section i, i = 1..BiquadCount.
// Applied only when complete; otherwise the order is left as it was and false
// is returned (the caller reports "...Incorrect Input...").
bool ApplyDesiredPositions(SectionCascade& s, const std::vector<int16_t>& desired);

}  // namespace velkor
