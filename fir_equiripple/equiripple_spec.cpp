/*
 * Prepares an equiripple design from a specification, by two routes that share SpecExtension's
 * band table. On the tolerance route the Hz edge fields are checked and may be adjusted, then
 * FillToleranceBandTable turns them into fractions of the sampling frequency and returns the
 * transition width that a length estimate works from. SetToleranceWeights comes last, since it
 * needs both that estimate and the finished table. On the multiband route the table itself is the
 * input, and two checks return the first error they meet as text.
 */
#include "fir_equiripple/equiripple_spec.h"

#include <cmath>

#include "fir_equiripple/desired_points.h"
#include "fir_equiripple/equiripple_sizes.h"
#include "iir_spec/fir_length_estimate.h"
#include "platform/number_format.h"
#include "platform/numbers.h"
#include "suite/codes.h"
#include "suite/edge_options.h"

namespace velkor {

namespace {

// Beyond a 16-bit length the formula's value stands for "far too long".
constexpr float kLengthOverflow = 32767.0f;
constexpr float kLengthTooLong = 32000.0f;
constexpr float kEqualDeviations = 1E-6f;

}  // namespace

EquirippleLengthEstimate EstimateEquirippleLength(float deltaF, float amax, float amin) {
    const FirDeviations d = DeviationsFromAttenuations(amax, amin);
    EquirippleLengthEstimate e;
    // Deviations this close count as equal, so rounding noise does not produce weights such as
    // 1.00001.
    if (std::fabs(d.passband - d.stopband) < kEqualDeviations) {
        e.passWeight = 1;
        e.stopWeight = 1;
    } else if (d.passband < d.stopband) {
        // The tighter band gets the larger weight. With deviations of 0.1 in the passband and 0.01
        // in the stopband the last branch applies, giving weights 1 and 10.
        e.passWeight = d.stopband / d.passband;
        e.stopWeight = 1;
    } else {
        e.passWeight = 1;
        e.stopWeight = d.passband / d.stopband;
    }
    float n = FirLengthFormula(deltaF, d);
    // The cap must precede the conversion to int, which is undefined for a value that does not
    // fit. Results from 32000 to 32767 pass unchanged.
    if (n > kLengthOverflow) n = kLengthTooLong;
    e.nominal = n;
    e.length = static_cast<int>(pc::RoundHalfEven(n));
    return e;
}

std::string CheckEquirippleAttenuations(float amax, float amin) {
    amax = std::fabs(amax);
    amin = std::fabs(amin);
    // Amin needs no lower limit of its own: it must exceed Amax, which is at least 0.001 dB.
    if (amax < kMinPassbandAttenuation || amax > kMaxPassbandAttenuation ||
        amin > kMaxStopbandAttenuation || amax >= amin)
        return " Amax and/or Amin values are unrealistic...redo ";
    return "";
}

// Strict comparisons give every transition a width above 0 and keep the last edge off half the
// sampling frequency. Any type other than the first three is judged as a bandstop.
bool ToleranceEdgesInOrder(int bandType, const SpecExtension& s) {
    const float half = s.SamplingFrequency / 2;
    switch (bandType) {
        case kBandLowpass:
            return s.FP < s.FA && s.FA < half;
        case kBandHighpass:
            return s.FA < s.FP && s.FP < half;
        case kBandBandpass:
            return s.FA1 < s.FP1 && s.FP1 < s.FP2 && s.FP2 < s.FA2 && s.FA2 < half;
        default:
            return s.FP1 < s.FA1 && s.FA1 < s.FA2 && s.FA2 < s.FP2 && s.FP2 < half;
    }
}

TransitionWidths ToleranceTransitionWidths(int bandType, const SpecExtension& s) {
    if (bandType == kBandBandpass) return {s.FP1 - s.FA1, s.FA2 - s.FP2};
    return {s.FA1 - s.FP1, s.FP2 - s.FA2};
}

// Band b occupies BandEdges[2b-1] and BandEdges[2b]. A lowpass with fs 8000, FP 1000 and FA 1500
// gives edges 0, 0.125, 0.1875, 0.5 and returns 0.0625. BandWeights is left alone.
float FillToleranceBandTable(int bandType, SpecExtension& s) {
    const float fs = s.SamplingFrequency;
    s.BandEdges.fill(0);
    s.BandEdges[1] = 0;
    if (bandType == kBandLowpass || bandType == kBandHighpass) {
        const bool low = bandType == kBandLowpass;
        const float first = low ? s.FP : s.FA;
        const float second = low ? s.FA : s.FP;
        s.BandCount = 2;
        s.BandEdges[2] = first / fs;
        s.BandEdges[3] = second / fs;
        s.BandEdges[4] = 0.5f;
        s.BandDesired[1] = low ? 1.0f : 0.0f;
        s.BandDesired[2] = low ? 0.0f : 1.0f;
        return (second - first) / fs;
    }
    const bool pass = bandType == kBandBandpass;
    const std::array<float, 4> edges = pass ? std::array<float, 4>{s.FA1, s.FP1, s.FP2, s.FA2}
                                            : std::array<float, 4>{s.FP1, s.FA1, s.FA2, s.FP2};
    s.BandCount = 3;
    for (int k = 0; k < 4; ++k) s.BandEdges[static_cast<std::size_t>(k + 2)] = edges[static_cast<std::size_t>(k)] / fs;
    s.BandEdges[6] = 0.5f;
    s.BandDesired[1] = pass ? 0.0f : 1.0f;
    s.BandDesired[2] = pass ? 1.0f : 0.0f;
    s.BandDesired[3] = pass ? 0.0f : 1.0f;
    const TransitionWidths w = ToleranceTransitionWidths(bandType, s);
    // The narrower transition is the harder one to meet, so it decides the length.
    return (w.lower < w.upper ? w.lower : w.upper) / fs;
}

void SetToleranceWeights(const EquirippleLengthEstimate& e, SpecExtension& s) {
    for (int b = 1; b <= s.BandCount; ++b) {
        const auto i = static_cast<std::size_t>(b);
        // The exact comparison holds because the tolerance table stores the literals 1 and 0.
        s.BandWeights[i] = s.BandDesired[i] == 1.0f ? e.passWeight : e.stopWeight;
    }
}

TransitionAdjustment ProposeTransitionAdjustment(int bandType, const SpecExtension& s) {
    const TransitionWidths w = ToleranceTransitionWidths(bandType, s);
    const float avg = (w.lower + w.upper) / 2;
    const bool pass = bandType == kBandBandpass;
    // The inner edges stay: the passband of a bandpass, the stopband of a bandstop.
    const float innerLow = pass ? s.FP1 : s.FA1;
    const float innerHigh = pass ? s.FP2 : s.FA2;
    TransitionAdjustment a;
    // Each option gives one transition the other's width, or both the mean. A bandpass with edges
    // 800, 1000, 2000 and 2500 Hz has widths 200 and 500: option 1 moves 800 to 500, option 2
    // moves 2500 to 2200, option 3 gives 650 and 2350.
    a.option1 = innerLow - w.upper;
    a.option2 = innerHigh + w.lower;
    a.option3Lower = innerLow - avg;
    a.option3Upper = innerHigh + avg;
    const float half = s.SamplingFrequency / 2;
    // Only the edges that move are tested. An edge at exactly 0 or half the sampling frequency is
    // refused, as its outer band would have no width.
    a.allowed[1] = a.option1 > 0;
    a.allowed[2] = a.option2 < half;
    a.allowed[3] = a.option3Lower > 0 && a.option3Upper < half;
    a.width[1] = w.upper;
    a.width[2] = w.lower;
    a.width[3] = avg;
    return a;
}

// The proposal must come from the same specification and band type. Only the Hz fields are handed
// over, so a band table built earlier still holds the old edges.
bool ApplyTransitionAdjustment(int bandType, int option, const TransitionAdjustment& a,
                               SpecExtension& s) {
    // The range test comes first so that an option outside 1 to 3 never indexes the array.
    const bool allowed = option >= 1 && option <= 3 && a.allowed[static_cast<std::size_t>(option)];
    const bool pass = bandType == kBandBandpass;
    return ApplyEdgeOption(option, allowed, {a.option1, a.option2, a.option3Lower, a.option3Upper},
                           pass ? s.FA1 : s.FP1, pass ? s.FA2 : s.FP2);
}

// Needs a table of three bands. Both quotients are tested because either side may be the wider:
// widths of 200 and 500 Hz give 2.5, above 1.4.
bool TransitionsTooDissimilar(const SpecExtension& s) {
    const float t1 = std::fabs(s.BandEdges[2] - s.BandEdges[3]);
    const float t2 = std::fabs(s.BandEdges[4] - s.BandEdges[5]);
    return t1 / t2 > kDissimilarTransitionRatio || t2 / t1 > kDissimilarTransitionRatio;
}

std::string CheckMultibandForm(float fs, int length, int bandCount) {
    if (fs <= 0) return std::string("[ERROR]  ") + " Sampling frequency must be > 0";
    if (length < 4 || length > kMaxEquirippleLength)
        return std::string("[ERROR]  ") + " Filter Length must be >= 4, and <=" +
               pc::NumberText(static_cast<float>(kMaxEquirippleLength));
    if (bandCount < kMinEquirippleBands || bandCount > kMaxBands)
        return std::string("[ERROR]  ") + " Number of Bands must be >= 2 and <= 7";
    return "";
}

std::string CheckMultibandTable(const SpecExtension& s) {
    for (int b = 1; b <= s.BandCount; ++b) {
        const auto i = static_cast<std::size_t>(b);
        const std::string band = " Band" + pc::NumberText(static_cast<float>(b));
        // The negated comparison also rejects an edge that is not a number; the weight test works
        // the same way.
        if (!(s.BandEdges[2 * i - 1] < s.BandEdges[2 * i]))
            return std::string("[ERROR]  ") + band + ": low edge must be below high edge";
        if (!(s.BandWeights[i] > 0)) return std::string("[ERROR]  ") + band + ": weight must be > 0";
    }
    // Runs after all bands have passed on their own, comparing each upper edge with the next lower
    // edge. Bands meeting at 1000 Hz are refused, since no transition is left between them.
    for (int b = 1; b < s.BandCount; ++b) {
        const auto i = static_cast<std::size_t>(b);
        if (s.BandEdges[2 * i] >= s.BandEdges[2 * i + 1])
            return std::string("[ERROR]  ") + " Bands overlap";
    }
    return "";
}

}  // namespace velkor
