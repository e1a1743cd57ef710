/*
 * Checks the band edges of a Kaiser design, evens out unequal transitions and turns the edges into
 * a band table of fractions of the sampling frequency. The edges should be checked first, then
 * adjusted through a proposal, and only then passed to BuildKaiserBandTable, which reads a single
 * transition width. ComputeKaiserBandValues divides by the weights, so it has to wait until
 * ComputeKaiserCoefficients has set them.
 */
#include "fir_kaiser/kaiser_bands.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <limits>

#include "suite/edge_options.h"

namespace velkor {

bool EdgeAllowed(float value, float fs) { return !(value < 0.0f || value >= fs / 2.0f); }

bool CheckKaiserBandEdges(int bandType, const KaiserEdges& e, float fs) {
    const float top = fs / 2.0f;
    // Starting from 0 makes the first edge strictly positive, and equal neighbours fail. With fs =
    // 8000, edges 1000 and 1500 rise and stay below 4000, so they pass.
    auto ordered = [top](std::initializer_list<float> v) {
        float last = 0.0f;
        for (float x : v) {
            if (!(x > last)) return false;  // NaN fails too
            last = x;
        }
        return last < top;
    };
    switch (bandType) {
        case kBandLowpass:
            return ordered({e.fp, e.fa});
        case kBandHighpass:
            return ordered({e.fa, e.fp});
        case kBandBandpass:
            return ordered({e.fa1, e.fp1, e.fp2, e.fa2});
        case kBandBandstop:
            return ordered({e.fp1, e.fa1, e.fa2, e.fp2});
        default:
            return false;
    }
}

bool TransitionWidthsEqual(float w1, float w2, float largestEdge) {
    const float a = std::fabs(largestEdge);
    // The gap to the next float grows with the edge. At 20000 Hz it is about 0.00195, so the
    // tolerance is about 0.0078 Hz; at 1000 Hz four gaps are smaller than 0.001 and the fixed
    // limit applies.
    const float ulp = std::nextafter(a, std::numeric_limits<float>::infinity()) - a;
    return std::fabs(w1 - w2) < std::max(0.001f, 4.0f * ulp);
}

TransitionProposal ProposeEqualTransitions(int bandType, const KaiserEdges& edges, float fs) {
    TransitionProposal p;
    if (bandType == kBandBandpass) {
        p.w1 = edges.fp1 - edges.fa1;
        p.w2 = edges.fa2 - edges.fp2;
    } else if (bandType == kBandBandstop) {
        p.w1 = edges.fa1 - edges.fp1;
        p.w2 = edges.fp2 - edges.fa2;
    } else {
        return p;
    }
    const float largest = bandType == kBandBandpass ? edges.fa2 : edges.fp2;
    // The widths are already filled in here, but needed stays false and the mask 0, so
    // ApplyTransitionOption refuses every option.
    if (TransitionWidthsEqual(p.w1, p.w2, largest)) return p;
    p.needed = true;
    const float a = (p.w1 + p.w2) / 2.0f;
    if (bandType == kBandBandpass) {
        // For edges 900, 1000, 2000 and 2300 the widths are 100 and 300. Option 1 moves the lower
        // edge to 700, option 2 the upper edge to 2100, and option 3 uses the mean 200 for 800 and
        // 2200.
        p.option1 = edges.fp1 - p.w2;
        p.option2 = edges.fp2 + p.w1;
        p.option3Lower = edges.fp1 - a;
        p.option3Upper = edges.fp2 + a;
    } else {
        p.option1 = edges.fa1 - p.w2;
        p.option2 = edges.fa2 + p.w1;
        p.option3Lower = edges.fa1 - a;
        p.option3Upper = edges.fa2 + a;
    }
    // Starts with all three options open and closes those that leave the band; option 3 is lost if
    // either of its edges does.
    p.mask = 7;
    if (!EdgeAllowed(p.option1, fs)) p.mask &= ~1;
    if (!EdgeAllowed(p.option2, fs)) p.mask &= ~2;
    if (!EdgeAllowed(p.option3Lower, fs) || !EdgeAllowed(p.option3Upper, fs)) p.mask &= ~4;
    return p;
}

bool ApplyTransitionOption(int bandType, int option, const TransitionProposal& p,
                           KaiserEdges& edges) {
    // Options 1 and 2 equal their mask bits, while option 3 uses bit 4. Option 0 matches no bit
    // and is refused.
    const int bit = option == 3 ? 4 : option;
    const bool allowed = p.needed && (p.mask & bit) != 0;
    const bool pass = bandType == kBandBandpass;
    return ApplyEdgeOption(option, allowed, {p.option1, p.option2, p.option3Lower, p.option3Upper},
                           pass ? edges.fa1 : edges.fp1, pass ? edges.fa2 : edges.fp2);
}

KaiserBandValues ComputeKaiserBandValues(const KaiserBandTable& table, float delta) {
    auto log10f = [](float v) { return std::log(v) / std::log(10.0f); };
    KaiserBandValues v;
    for (int b = 1; b <= table.nb && b <= 3; ++b) {
        const std::size_t i = static_cast<std::size_t>(b);
        const float dev = delta / table.weight[i];
        v.deviation[i] = dev;
        // A desired value of 1 marks a pass band. A deviation of 0.01 gives 40 dB in a stop band
        // and about 0.087 dB in a pass band.
        v.loss[i] = table.d[i] == 1.0f
                        ? (20.0f * log10f(1.0f + dev) - 20.0f * log10f(1.0f - dev)) / 2.0f
                        : -20.0f * log10f(dev);
    }
    return v;
}

KaiserBandTable BuildKaiserBandTable(int bandType, const KaiserEdges& edges, float fs) {
    KaiserBandTable t;
    switch (bandType) {
        case kBandLowpass:
            t.nb = 2;
            // Band b runs from e[2b-1] to e[2b]. Edges 1000 and 1500 at 8000 Hz give bands 0 to
            // 0.125 and 0.1875 to 0.5, with dF = 0.0625.
            t.e = {0, 0.0f, edges.fp / fs, edges.fa / fs, 0.5f, 0, 0};
            t.d = {0, 1, 0, 0};
            t.dF = (edges.fa - edges.fp) / fs;
            break;
        case kBandHighpass:
            t.nb = 2;
            t.e = {0, 0.0f, edges.fa / fs, edges.fp / fs, 0.5f, 0, 0};
            t.d = {0, 0, 1, 0};
            t.dF = (edges.fp - edges.fa) / fs;
            break;
        case kBandBandpass:
            t.nb = 3;
            t.e = {0, 0.0f, edges.fa1 / fs, edges.fp1 / fs, edges.fp2 / fs, edges.fa2 / fs, 0.5f};
            t.d = {0, 0, 1, 0};
            // Only the lower transition is read, which stands for both once the widths have been
            // made equal.
            t.dF = (edges.fp1 - edges.fa1) / fs;
            break;
        case kBandBandstop:
            t.nb = 3;
            t.e = {0, 0.0f, edges.fp1 / fs, edges.fa1 / fs, edges.fa2 / fs, edges.fp2 / fs, 0.5f};
            t.d = {0, 1, 0, 1};
            t.dF = (edges.fa1 - edges.fp1) / fs;
            break;
        default:
            break;
    }
    return t;
}

}  // namespace velkor
