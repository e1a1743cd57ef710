/*
 * Rounds filter coefficients to a fixed-point grid and installs them as the working set.
 * QuantizeWorkingCoefficients checks the design, builds the new set in a local copy through
 * QuantizeValue, and moves it in once no refusal is left. It starts from the design values each
 * time, so going from 8 to 12 bits does not carry over the 8-bit rounding. The response record is
 * reset last, because its curves belong to the old coefficients.
 */
#include "freq_response/quantize_value.h"

#include <cmath>
#include <cstddef>
#include <utility>
#include <vector>

namespace velkor {

float QuantizeValue(float x, float s) {
    const float a = std::fabs(x);
    if (a == 1.0f || a == 2.0f) return x;
    if (std::isnan(x)) return x;
    // floor(s a + 0.5) taken exactly: in single precision the added half
    // would itself round (to even) once s a has no fraction bits left, which
    // for 23 bits and magnitudes above 1 would move odd multiples up a step.
    double q = std::floor(static_cast<double>(s) * static_cast<double>(a) + 0.5);
    // With s = 4, x = 0.9 gives floor(4.1) = 4, which is cut to 3, so the result is 0.75 and not
    // 1. The next line does the same above 1: 1.9 gives 8, cut to 7, hence 1.75.
    if (a <= 1.0f && q >= static_cast<double>(s)) q = static_cast<double>(s) - 1.0;
    if (a > 1.0f && q >= 2.0 * static_cast<double>(s)) q = 2.0 * static_cast<double>(s) - 1.0;
    const float sign = x > 0.0f ? 1.0f : (x < 0.0f ? -1.0f : 0.0f);
    return sign / s * static_cast<float>(q);
}

FreqStatus QuantizeWorkingCoefficients(LoadedDesign& design, ResponseSet& r, int16_t wordlength) {
    if (wordlength < 2 || wordlength > 24)
        return FreqRefused("Wordlength must be 2 to 23 bits, or 24 for floating point");
    const float s = std::ldexp(1.0f, wordlength);
    const bool floating = wordlength == 24;

    if (design.Kind == "IIR") {
        if (design.SectionCount < 0 ||
            design.DesignSections.size() < static_cast<std::size_t>(design.SectionCount))
            return FreqRefused("Fewer design sections than the section count");
        for (std::size_t k = 0; k < static_cast<std::size_t>(design.SectionCount); ++k)
            if (!IsFinite(design.DesignSections[k]))
                return FreqRefused("A section coefficient is not a finite number");
        // Elements beyond SectionCount survive, since the copy is only ever lengthened.
        std::vector<Section> work = design.WorkSections;
        if (work.size() < static_cast<std::size_t>(design.SectionCount))
            work.resize(static_cast<std::size_t>(design.SectionCount));
        for (std::size_t k = 0; k < static_cast<std::size_t>(design.SectionCount); ++k) {
            const Section& from = design.DesignSections[k];
            Section& to = work[k];
            if (floating) {
                to = from;
            } else {
                to.A = QuantizeValue(from.A, s);
                to.B = QuantizeValue(from.B, s);
                to.C = QuantizeValue(from.C, s);
                to.D = QuantizeValue(from.D, s);
                to.E = QuantizeValue(from.E, s);
            }
            // At 2 bits a gain below 0.125 in magnitude rounds to 0. Returning here drops the
            // local copy, so sections already rounded never reach the design.
            if (to.A == 0.0f) return FreqFail(FreqCode::ZeroGain, kZeroGainMessage);
        }
        design.WorkSections = std::move(work);
    } else if (design.Kind == "FIR") {
        if (design.HalfLength < 0 ||
            design.DesignTaps.size() < static_cast<std::size_t>(design.HalfLength))
            return FreqRefused("Fewer design taps than half the length");
        for (std::size_t n = 0; n < static_cast<std::size_t>(design.HalfLength); ++n)
            if (!std::isfinite(design.DesignTaps[n]))
                return FreqRefused("A tap is not a finite number");
        std::vector<float> work = design.WorkTaps;
        if (work.size() < static_cast<std::size_t>(design.HalfLength))
            work.resize(static_cast<std::size_t>(design.HalfLength));
        for (std::size_t n = 0; n < static_cast<std::size_t>(design.HalfLength); ++n) {
            work[n] = floating ? design.DesignTaps[n] : QuantizeValue(design.DesignTaps[n], s);
        }
        design.WorkTaps = std::move(work);
    } else {
        return FreqRefused("Design is neither IIR nor FIR");
    }

    r.Wordlength = wordlength;
    // Clearing Available also makes AutoPlotReusable refuse the old curves.
    r.LastIndex = 0;
    r.LowFreq = 0.0f;
    r.HighFreq = 0.0f;
    r.Available = kFalse;
    return FreqOk();
}

}  // namespace velkor
