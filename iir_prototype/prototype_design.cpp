/*
 * Turns a tolerance specification into an analog lowpass prototype plus the 32-bit constants that
 * map it to the wanted band. DesignPrototype checks the input, prewarps the band edges, reduces
 * them to one selectivity k, has the matching prototype function compute the poles in 64 bits, and
 * then derives the mapping constants from k and that prototype's normalisation. The result is
 * built in a local design, checked again after narrowing to 32 bits, and handed out only when
 * every check has passed.
 */
#include "iir_prototype/prototype_design.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/numbers.h"

namespace velkor {

namespace {

Status Fail(const char* message) { return {false, message}; }

// Prewarped edge tan(pi f / fs).
double Prewarp(float f, float fs) {
    // Maps 0 to fs/2 onto 0 to infinity: a quarter of fs gives 1, and edges close to fs/2 grow
    // very large.
    return std::tan(std::numbers::pi * static_cast<double>(f) / static_cast<double>(fs));
}

// t1 and t2 with t1 t2 = T and t2 - t1 = B.
void SplitBand(double T, double B, double& t1, double& t2) {
    // This form of the root adds two positive terms, so a narrow or wide band loses no digits to
    // cancellation. T = 0.12 and B = 0.4 give 0.24 / (0.4 + 0.8) = 0.2, and t2 = 0.6.
    t1 = 2.0 * T / (B + std::sqrt(B * B + 4.0 * T));
    t2 = t1 + B;
}

Status CheckSpecification(const SpecExtension& s, int bandType) {
    const float fs = s.SamplingFrequency;
    if (!pc::Finite(fs) || fs <= 0) return Fail("Sampling frequency must be positive.");
    if (!pc::Finite(s.Amax) || !pc::Finite(s.Amin) || s.Amax < 0.001f || s.Amax > 50.0f)
        return Fail("Passband attenuation must lie between 0.001 and 50 dB.");
    if (!(s.Amin > s.Amax) || s.Amin > 300.0f)
        return Fail(
            "Stopband attenuation must exceed the passband attenuation and be at most 300 dB.");
    // The edges go in by rising frequency for the band type, so one loop can check both range and
    // order; edges the type does not use are not looked at.
    float e[4];
    int count = 0;
    switch (bandType) {
        case 1:
            e[0] = s.FP;
            e[1] = s.FA;
            count = 2;
            break;
        case 2:
            e[0] = s.FA;
            e[1] = s.FP;
            count = 2;
            break;
        case 3:
            e[0] = s.FA1;
            e[1] = s.FP1;
            e[2] = s.FP2;
            e[3] = s.FA2;
            count = 4;
            break;
        case 4:
            e[0] = s.FP1;
            e[1] = s.FA1;
            e[2] = s.FA2;
            e[3] = s.FP2;
            count = 4;
            break;
        default:
            return Fail("Band type must be 1 to 4.");
    }
    for (int i = 0; i < count; ++i) {
        if (!pc::Finite(e[i]) || e[i] <= 0 || e[i] >= fs / 2)
            return Fail("Band edges must lie between 0 and half the sampling frequency.");
        // Equal edges are refused too, since a transition band of zero width would make k equal to
        // 1.
        if (i > 0 && !(e[i] > e[i - 1])) return Fail("Band edges are out of order.");
    }
    return {};
}

}  // namespace

const char* ApproximationCode(int approximation) {
    return approximation <= kIirApproximationCount ? DesignCode(approximation) : "";
}

Status DesignPrototype(const SpecExtension& spec, int bandType, int approximation,
                             int filterOrder, PrototypeDesign& out) {
    if (Status st = CheckSpecification(spec, bandType); !st.ok) return st;
    if (approximation < 1 || approximation > 4) return Fail("Approximation must be 1 to 4.");
    const bool band = bandType >= 3;
    if (filterOrder < (band ? 2 : 1) || filterOrder > kMaxIirOrder)
        return Fail("Filter order must lie between 1 and 99.");
    if (band && filterOrder % 2 != 0) return Fail("A bandpass or bandstop order must be even.");
    // A band mapping doubles the order, so a bandpass of order 6 uses a prototype of order 3: one
    // pole pair and a real pole.
    const int order = band ? filterOrder / 2 : filterOrder;  // prototype order
    const bool elliptic = approximation == 4;

    // Prewarped edges and the lowpass selectivity k.
    const float fs = spec.SamplingFrequency;
    double k = 0, T = 0, B = 0, tp = 0, e1 = 0, e2 = 0;
    switch (bandType) {
        case 1:
            tp = Prewarp(spec.FP, fs);
            k = tp / Prewarp(spec.FA, fs);
            break;
        case 2:
            tp = Prewarp(spec.FP, fs);
            k = Prewarp(spec.FA, fs) / tp;
            break;
        case 3: {  // centred on the passband edges
            e1 = Prewarp(spec.FP1, fs), e2 = Prewarp(spec.FP2, fs);
            const double a1 = Prewarp(spec.FA1, fs), a2 = Prewarp(spec.FA2, fs);
            T = e1 * e2;
            B = e2 - e1;
            // T / a1 - a1 and a2 - T / a2, over B, are the lowpass frequencies of the two stopband
            // edges. The larger k belongs to the nearer, harder edge and governs. Prewarped
            // passband edges 0.5 and 2 give T = 1 and B = 1.5; stopband edges 0.25 and 5 give 0.4
            // and 0.3125, so k = 0.4.
            k = std::max(B / (T / a1 - a1), B / (a2 - T / a2));
            break;
        }
        default: {  // bandstop: centred on the stopband edges
            e1 = Prewarp(spec.FA1, fs), e2 = Prewarp(spec.FA2, fs);
            const double p1 = Prewarp(spec.FP1, fs), p2 = Prewarp(spec.FP2, fs);
            T = e1 * e2;
            B = e2 - e1;
            // The same formula with the roles exchanged: the stopband edges define T and B, and
            // the passband edge nearer to them sets k.
            k = std::max(B / (T / p1 - p1), B / (p2 - T / p2));
            break;
        }
    }
    // Written as a negated range so that a NaN is refused as well.
    if (!(k > 0 && k < 1) || !std::isfinite(T))
        return Fail("The band edges give no usable selectivity.");
    // The elliptic mappings use the 32-bit k, so the prototype does too.
    if (elliptic) {
        k = static_cast<float>(k);
        // Rounding can lift a k just below 1 to exactly 1, so the range is tested again.
        if (!(k > 0 && k < 1)) return Fail("The band edges give no usable selectivity.");
    }

    PrototypeDesign d;
    d.designTypeCode = ApproximationCode(approximation);
    d.filterOrder = static_cast<int16_t>(filterOrder);
    d.selectivity = k;
    const double amax = spec.Amax, amin = spec.Amin;
    double passEdge = 1;  // where the prototype's passband ends
    switch (approximation) {
        case 1:
            d.analog = pravok::ButterworthPrototype(order, amax);
            break;
        case 2:
            d.analog = pravok::ChebyshevPrototype(order, amax);
            break;
        case 3:
            d.analog = pravok::InverseChebyshevPrototype(order, amin);
            passEdge = k;
            break;
        default:
            d.analog = pravok::EllipticPrototype(order, amax, k);
            passEdge = std::sqrt(k);
            break;
    }

    // Mapping constants. In the frame of the specification the passband edge
    // is at 1 and the governing stopband edge at 1/k; the prototype frequency
    // is passEdge times the frame frequency. The elliptic mappings carry a
    // further sqrt(k) themselves (K/sqrt(k), K sqrt(k), B/sqrt(k), B sqrt(k)).
    PrototypeExtension& p = d.proto;
    switch (bandType) {
        case 1:
            // The prototype frequency is w / PrewarpK, which must equal passEdge at w = tp. For
            // Chebyshev 2 with tp = 0.2 and k = 0.5 this gives 0.4, the prewarped stopband edge.
            p.PrewarpK = static_cast<float>(elliptic ? tp : tp / passEdge);
            break;
        case 2:
            // The highpass frequency is PrewarpK / w, so passEdge multiplies here instead of
            // dividing.
            p.PrewarpK = static_cast<float>(elliptic ? tp : tp * passEdge);
            break;
        case 3: {
            // s = (w^2 + T) / (B' w): B' = B / passEdge.
            if (passEdge == 1 || elliptic) {
                p.PrewarpEdge1 = static_cast<float>(e1);
                p.PrewarpEdge2 = static_cast<float>(e2);
            } else {
                double t1, t2;
                // Of the bandpass designs only Chebyshev 2 gets here. The band widens by 1/k while
                // the product T stays, so the centre does not move.
                SplitBand(T, B / passEdge, t1, t2);
                p.PrewarpEdge1 = static_cast<float>(t1);
                p.PrewarpEdge2 = static_cast<float>(t2);
            }
            break;
        }
        default: {
            // s = B' w / (w^2 + T): the frame puts the stopband edges at 1/k,
            // so B' = passEdge B / k (the elliptic mapping's sqrt(k) included).
            const double width = elliptic ? B / k : passEdge * B / k;
            if (approximation == 3) {  // Chebyshev 2: B' = B, the stopband edges themselves
                p.PrewarpEdge1 = static_cast<float>(e1);
                p.PrewarpEdge2 = static_cast<float>(e2);
            } else {
                double t1, t2;
                // The width is B / k for the three approximations that get here. With T = 1, B =
                // 1.5 and k = 0.4 it is 3.75 and the edges become 0.25 and 4: the governing
                // passband edge and its mirror image about the centre.
                SplitBand(T, width, t1, t2);
                p.PrewarpEdge1 = static_cast<float>(t1);
                p.PrewarpEdge2 = static_cast<float>(t2);
            }
            break;
        }
    }
    if (elliptic) p.EllipticModulus = static_cast<float>(k);

    const int n = order / 2;
    p.PolePairCount = static_cast<int16_t>(n);
    p.PoleRe.Redim(0, n);
    p.PoleIm.Redim(0, n);
    p.ZeroIm.Redim(0, n);  // sized for every design; filled only where there are zeros
    for (int i = 1; i <= n; ++i) {
        // The extension's arrays are filled from index 1, the prototype's vectors from 0.
        p.PoleRe(i) = static_cast<float>(d.analog.poles[static_cast<std::size_t>(i - 1)].real());
        p.PoleIm(i) = static_cast<float>(d.analog.poles[static_cast<std::size_t>(i - 1)].imag());
        if (!d.analog.zeros.empty())
            p.ZeroIm(i) = static_cast<float>(d.analog.zeros[static_cast<std::size_t>(i - 1)]);
    }
    p.OrderParity = order % 2 == 1 ? "ODD" : "EVEN";
    p.RealPole = static_cast<float>(d.analog.realPole);
    p.GainFactor = static_cast<float>(d.analog.gain);
    p.SectionsPerPair = static_cast<int16_t>(band ? 2 : 1);
    p.IirBandType = static_cast<int16_t>(bandType);
    p.ApproximationIndex = static_cast<int16_t>(approximation);

    // These tests look at the 32-bit values, because a pole that is fine in 64 bits can become
    // zero or infinite when narrowed. The negated comparison also catches NaN.
    for (int i = 1; i <= n; ++i)
        if (!(p.PoleRe(i) < 0) || !std::isfinite(p.PoleIm(i)) || !std::isfinite(p.ZeroIm(i)))
            return Fail("The prototype cannot be computed for this specification.");
    if ((order % 2 == 1 && !(p.RealPole < 0)) || !(p.GainFactor > 0))
        return Fail("The prototype cannot be computed for this specification.");
    // Two edges that differ in 64 bits may round to the same float, which would leave a band of no
    // width.
    const bool constantsOk = band ? (p.PrewarpEdge1 > 0 && p.PrewarpEdge2 > p.PrewarpEdge1 &&
                                     std::isfinite(p.PrewarpEdge2))
                                  : (p.PrewarpK > 0 && std::isfinite(p.PrewarpK));
    if (!constantsOk) return Fail("The band edges cannot be held in 32-bit floating point.");
    out = std::move(d);
    return {};
}

}  // namespace velkor
