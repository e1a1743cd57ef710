/*
 * Evaluates an analog prototype directly from its stored poles, zeros and gain and leaves the
 * extension unchanged. CheckEdges derives the two edge frequencies from the approximation and k,
 * then has PrototypeAttenuation compute the loss at each one.
 */
#include "companions/pravok/prototype_report.h"

#include <cmath>
#include <complex>

#include "platform/number_format.h"
#include "suite/codes.h"

namespace velkor::pravok {

SectionCounts SectionsOf(const PrototypeExtension& p) {
    const bool odd = p.OrderParity == "ODD";
    const bool band = p.SectionsPerPair == 2;
    SectionCounts c;
    // The real pole of an odd prototype becomes a whole second-order section in a band design and
    // a first-order section otherwise. Two pairs plus a real pole give 5 second-order sections
    // when SectionsPerPair is 2, but 2 second-order and 1 first-order when it is 1.
    c.secondOrder = p.SectionsPerPair * p.PolePairCount + (odd && band ? 1 : 0);
    c.firstOrder = odd && !band ? 1 : 0;
    return c;
}

double PrototypeAttenuation(const PrototypeExtension& p, double w) {
    const std::complex<double> s(0, w);
    std::complex<double> h = p.GainFactor;
    const bool zeros = p.ApproximationIndex == 3 || p.ApproximationIndex == 4;
    for (int i = 1; i <= p.PolePairCount; ++i) {
        const std::complex<double> pole(p.PoleRe(i), std::fabs(p.PoleIm(i)));
        const double pole2 = std::norm(pole);
        // Every factor is normalized to 1 at s = 0, so GainFactor alone fixes the gain there.
        h *= pole2 / ((s - pole) * (s - std::conj(pole)));
        if (zeros) {
            const double z2 = static_cast<double>(p.ZeroIm(i)) * p.ZeroIm(i);
            h *= (s * s + z2) / z2;
        }
    }
    if (p.OrderParity == "ODD") h *= -static_cast<double>(p.RealPole) / (s - static_cast<double>(p.RealPole));
    const double magnitude = std::abs(h);
    // On a transmission zero the magnitude is 0 and has no finite logarithm; 1000 dB stands in for
    // it.
    return magnitude > 0 ? -20.0 * std::log10(magnitude) : 1000.0;
}

EdgeCheck CheckEdges(const PrototypeExtension& p, double k, float amax, float amin) {
    EdgeCheck c;
    switch (p.ApproximationIndex) {
        case 3: c.passEdge = k; break;
        // The elliptic edges lie symmetrically about 1: k = 0.64 gives 0.8 and 1.25.
        case 4: c.passEdge = std::sqrt(k); break;
        default: c.passEdge = 1; break;
    }
    c.stopEdge = c.passEdge / k;
    c.passAttenuation = PrototypeAttenuation(p, c.passEdge);
    c.stopAttenuation = PrototypeAttenuation(p, c.stopEdge);
    constexpr double kTolerance = 0.01;  // dB
    c.met = c.passAttenuation <= amax + kTolerance && c.stopAttenuation >= amin - kTolerance;
    return c;
}

std::vector<std::string> PoleZeroLines(const PrototypeExtension& p) {
    const bool zeros = p.ApproximationIndex == 3 || p.ApproximationIndex == 4;
    std::vector<std::string> lines;
    for (int i = 1; i <= p.PolePairCount; ++i) {
        std::string line = pc::UsingText("  ###   ", {i}) +
                           pc::UsingText("##.######## +- j ##.########", {p.PoleRe(i), std::fabs(p.PoleIm(i))});
        if (zeros) line += pc::UsingText("      +- j ###.########", {std::fabs(p.ZeroIm(i))});
        lines.push_back(line);
    }
    return lines;
}

}  // namespace velkor::pravok
