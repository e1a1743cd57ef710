// OBLANTIR's screens and the screen-free texts they show.
#pragma once

#include <cstdint>
#include <string>

#include "fir_equiripple/oblantir/state.h"

namespace velkor::oblantir {

// Screen-free.
// The block's code of the exchange's end; a design whose taps show the
// exchange broke down is a failed one.
int16_t OutcomeCode(ExchangeOutcome outcome, bool brokeDown = false);
// A short text of why the exchange ended, for the results program.
std::string EndReason(const ExchangeResult& r, bool brokeDown = false);
// The line centred on row 15 once the iterations are over: the real end.
std::string EndText(ExchangeOutcome outcome, bool brokeDown = false);
// Whole seconds from start to finish (seconds since midnight, rounded halves
// to even); a finish before the start has crossed midnight.
int ElapsedSeconds(float startSeconds, float finishSeconds);
// The timing box's text for the finish time of day and the elapsed seconds.
std::string TimingText(const std::string& finishTime, int elapsedSeconds);

// Screens.
// The intro: title, sampling frequency, the explanation, "Begin at".
void ShowIntro(OblantirState& s);
// The poll of every iteration: the status rows, one key, the X box.
ExchangeAction PollIteration(OblantirState& s, int iteration, double deviation);
// After the iterations: "** NO CONVERGENCE **" when so, the end's line (a
// broken-down exchange told as such), the timing box, and the line of the
// coefficient computation.
void ShowExchangeEnd(OblantirState& s, const ExchangeResult& r);

}  // namespace velkor::oblantir
