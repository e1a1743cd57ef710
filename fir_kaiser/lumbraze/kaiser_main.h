// The program's flow of screens.
#pragma once

#include "fir_kaiser/lumbraze/state.h"

namespace velkor::lumbraze {

[[noreturn]] void KaiserDesignMain(LumbrazeState& s);

}  // namespace velkor::lumbraze
