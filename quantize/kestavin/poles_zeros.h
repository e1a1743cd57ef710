// The poles and zeros of the quantized sections: the realization program's
// table and z-plane plot in the quantizer's form, sections in file order.
#pragma once

#include "plot/pole_zero_display.h"
#include "quantize/kestavin/state.h"

namespace velkor::kestavin {

// Sections 1..BiquadCount numbered as in the file, the first-order section
// (TotalSections) apart.
PoleZeroSections QuantizedPoleZeroSections(const QuantizerDesign& d);

// The table on channel 1, opened by the caller on the chosen device; closes it.
void ListQuantizedPolesZeros(KestavinState& s);
// The plot; P or p prints its hard copy unless no graphics printer is set.
void PlotQuantizedPolesZeros(KestavinState& s);

}  // namespace velkor::kestavin
