// The reference a listing or a plot normalizes the spectrum to: none, the
// largest component, or a component chosen by its frequency or its number.
#pragma once

#include <cstdint>

#include "spectrum/spectrum_state.h"

namespace velkor {

struct SpectrumReference {
    float magnitude = 1;  // linear
    float db = 0;
    int16_t index = 0;    // the component (normalized cases)
};

enum class Normalization { None = 1, Maximum = 2, Selected = 3 };
enum class ComponentBy { Frequency = 1, Number = 2 };

// The component nearest to frequency f (Hz) for an FFT of size n at fs:
// n * f / fs rounded, halves to even.
int16_t ComponentOfFrequency(float f, float fs, int n);

// The reference of the spectrum in the state: the maximum is the first of
// the largest dB values (searched from -1000); a selected component is
// limited to 0..N/2. A magnitude of 0 is returned as it is (the caller
// refuses it).
SpectrumReference ReferenceOf(const SpectrumState& st, Normalization normalization, ComponentBy by,
                              float value);

}  // namespace velkor
