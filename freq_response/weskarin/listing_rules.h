// The screen-free parts of the response value listing: its lines, the
// checks of the typed band and the delay column's rule.
#pragma once

#include <cstdint>
#include <string>

#include "freq_response/response_state.h"

namespace velkor::weskarin {

// "Coefficients: floating point" or "Coefficients: 12 bits plus sign", and the
// partial-response note when the range is not the whole cascade.
std::string ListingCoefficientLine(int16_t wordlength, int first, int last, int sections);

// A band of frequencies to list: start, end and increment within 0..Fs/2,
// end above start, an increment above 0 and at most end - start, and at most
// 32767 points (point i lies at start + i x increment).
bool ListingBandAccepted(float start, float end, float increment, float halfFs);
// The number of points of an accepted band.
int ListingBandPoints(float start, float end, float increment);
float ListingBandPoint(float start, float increment, int i);

// f lies in a stopband of the design (by its band type and stopband edges).
bool InStopband(const LoadedDesign& d, float f);

// The value lines, numbers through their engineering masks.
std::string IirListingLine(float f, float magnitude, float db, float phase);
std::string IirListingLineWithDelay(float f, float magnitude, float db, float phase, float delay);
std::string FirListingLine(float f, float magnitude, float db);

// The delay column of a band: the phase step against the previous point,
// held at the previous delay across a jump in a stopband; negative delays
// stay negative.
struct ListingDelay {
    float previousPhase = 0, previousDelay = 0, previousStep = 0;
    // The delay of a band point after the first; updates the step.
    float Next(const LoadedDesign& d, float f, float phase, float k);
    // After every line: the phase and the delay held.
    void Hold(float phase, float delay) {
        previousPhase = phase;
        previousDelay = delay;
    }
};

}  // namespace velkor::weskarin
