// The screen-free decisions of the computing items: when a response can be
// reused, the FFT sizes offered, the checks of typed grids and section ranges.
#pragma once

#include <cstdint>
#include <vector>

#include "freq_response/response_state.h"

namespace velkor::weskarin {

// Automatic plotting plots the current response without computing again when
// it is an available floating-point response over 0..Fs/2 with 512 (FIR) or
// 500 (IIR) intervals.
bool AutoPlotReusable(const LoadedDesign& d, const ResponseSet& r);

// The smallest power of two from 1024 up that is not below the filter length.
int16_t AutoFftSize(int length);

// The sizes the FFT box lists: 8, 16, ..., 8192, and 16384 for a filter
// longer than 8192 taps (no listed size would fit it otherwise).
std::vector<int> FftSizesFor(int length);

// The item the FFT box opens on: the smallest listed size not below the
// length; the last answer when the length is 1 or 2 or no size fits.
int FftDefaultItem(const std::vector<int>& sizes, int length, int lastAnswer);

// The user grid: 0 <= low < high <= Fs/2 and a count that rounds to 1..1000.
bool UserGridAccepted(float low, float high, float count, float halfFs);

// 1 <= first <= last <= sections.
bool SectionRangeAccepted(int first, int last, int sections);

// Item 1's dB floor: when |minimum| exceeds amin the axis goes down to
// floor(-amin / 10) x 10 - 10.
float AutoPlotFloor(float minimum, float amin);

// The box answer that RESPONSE COMPUTATION opens on: a blank item (1 or 3)
// passes to the next one.
int ComputationItem(int sharedAnswer);

}  // namespace velkor::weskarin
