// The spectrum file: a heading line with the tag text and the user's label,
// the index of the last component, and one line per component of its
// frequency (Hz), magnitude (dB, -500 for a zero magnitude) and phase
// (degrees), all as list lines ended by CR LF.
#pragma once

#include <string>
#include <string_view>

#include "spectrum/spectrum_state.h"
#include "suite/status.h"

namespace velkor {

inline constexpr char kSpectrumFileTag[] = "<F>Frequency spectrum: ";

// The frequency of component k: k * fs / N.
float ComponentFrequency(int k, float fs, int n);

// The file's text for the computed spectrum. Refuses a label holding a
// double quote or a line end (it would break its item) and a state without
// a spectrum.
Status FormatSpectrumFile(const SpectrumState& st, std::string_view label, std::string& out);

}  // namespace velkor
