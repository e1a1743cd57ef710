/*
 * Turns a normalization choice into one index into the stored spectrum and reads the dB and the
 * linear value at that index, so both describe the same component. ComponentOfFrequency is needed
 * just for a choice by frequency. An empty spectrum or no normalization gives the default
 * reference of 0 dB and magnitude 1.
 */
#include "spectrum/spectrum_reference.h"

#include <algorithm>

#include "platform/numbers.h"

namespace velkor {

int16_t ComponentOfFrequency(float f, float fs, int n) {
    // With n = 1024 and fs = 8000, f = 1000 gives 1024 * 1000 / 8000 = component 128.
    return pc::CInt(static_cast<float>(n) * f / fs);
}

SpectrumReference ReferenceOf(const SpectrumState& st, Normalization normalization, ComponentBy by,
                              float value) {
    SpectrumReference r;
    const int half = static_cast<int>(st.SpectrumDb.size()) - 1;
    if (half < 0) return r;
    if (normalization == Normalization::Maximum) {
        float best = -1000.0f;
        for (int k = 0; k <= half; ++k) {
            if (st.SpectrumDb[static_cast<std::size_t>(k)] > best) {
                best = st.SpectrumDb[static_cast<std::size_t>(k)];
                r.index = static_cast<int16_t>(k);
            }
        }
    } else if (normalization == Normalization::Selected) {
        const int k = by == ComponentBy::Frequency ? ComponentOfFrequency(value, st.DataSamplingFrequency, st.FftSize)
                                                   : pc::CInt(value);
        r.index = static_cast<int16_t>(std::clamp(k, 0, half));
    } else {
        return r;
    }
    r.db = st.SpectrumDb[static_cast<std::size_t>(r.index)];
    r.magnitude = st.SpectrumMagnitude[static_cast<std::size_t>(r.index)];
    return r;
}

}  // namespace velkor
