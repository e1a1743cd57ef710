/*
 * Turns a stopband attenuation into the quantities of a Kaiser design: deviation, beta, and either
 * a length from a transition width or a width from a length. The A returned by
 * DeviationFromAttenuation feeds the other formulas. The length formula and its inverse switch at
 * the same attenuation and must be changed together.
 */
#include "fir_kaiser/kaiser_formulas.h"

#include <cmath>

#include "platform/numbers.h"

namespace velkor {
namespace {

float Log10f(float v) { return std::log(v) / std::log(10.0f); }

// A number in the print form: sign position, digits, one blank.
std::string PrintForm(int n) { return (n < 0 ? "-" : " ") + std::to_string(n < 0 ? -n : n) + " "; }

}  // namespace

KaiserDeviation DeviationFromAttenuation(float As) {
    KaiserDeviation r;
    // Written as a negated comparison so that NaN is refused along with zero and negative values.
    if (!(As > 0.0f)) {
        r.message = "*** ERROR *** Attenuation must be non-zero";
        return r;
    }
    if (As > kKaiserMaxAttenuation) {
        r.message = "*** ERROR *** Attenuation must not exceed 700 dB";
        return r;
    }
    // 40 dB gives a delta of 0.01 and an Ap of about 0.087 dB; A is worked back from delta and
    // returns to 40 apart from rounding.
    r.delta = std::pow(10.0f, -As / 20.0f);
    r.Ap = -10.0f * Log10f((1.0f - r.delta) / (1.0f + r.delta));
    r.A = -20.0f * Log10f(r.delta);
    r.ok = true;
    return r;
}

float KaiserBeta(float A) {
    if (A > 50.0f) return 0.1102f * (A - 8.7f);
    if (A > 21.0f) return 0.5842f * std::pow(A - 21.0f, 0.4f) + 0.07886f * (A - 21.0f);
    return 0.0f;
}

KaiserLengthResult EstimateKaiserLength(float A, float dF) {
    // A = 60 and dF = 0.0625 give about 58.9, which rounds to length 59.
    return RoundKaiserLength(A > 21.24f ? (A - 8.0f) / (14.36f * dF) + 1.0f : 0.922f / dF + 1.0f);
}

KaiserLengthResult RoundKaiserLength(float L) {
    KaiserLengthResult r;
    r.estimate = L;
    int n = 0;
    if (!std::isfinite(L)) {
        n = 32001;  // a zero transition width: as long as the largest estimate
    } else {
        // Large estimates are capped before the conversion so that n fits the 16-bit length; the
        // step below then makes 32000 into 32001.
        n = L < 32767.0f ? pc::CInt(L) : 32000;
        if (n % 2 == 0) {
            const float fn = static_cast<float>(n);
            // An even result moves towards the side the estimate lies on: 58.3 becomes 59 and 57.8
            // becomes 57.
            if (L > fn)
                ++n;
            else if (L < fn)
                --n;
            else  // an even whole estimate: the longer odd neighbour, within the limit
                n = n + 1 < kKaiserMaxLength ? n + 1 : n - 1;
        }
    }
    r.length = static_cast<int16_t>(n);
    if (!std::isfinite(L) || L > static_cast<float>(kKaiserMaxLength)) {
        r.status = KaiserLengthStatus::TooLarge;
        r.ok = false;
        r.message = "********** Filter length of " + PrintForm(n) + " is too large.";
    } else if (L < 3.0f) {
        r.status = KaiserLengthStatus::LessThan3;
        r.ok = false;
        r.message = "**** Filter length is less than 3; change specifications.";
    }
    return r;
}

float TransitionFromLength(float A, int N, float fs, int bandType, KaiserEdges& edges) {
    const float n1 = static_cast<float>(N - 1);
    // Solves the length estimate for dF, so N must be above 1. A = 60 and N = 59 give about
    // 0.0624, or 499 Hz at a sampling frequency of 8000 Hz.
    const float dF = A > 21.24f ? (A - 8.0f) / (14.36f * n1) : 0.922f / n1;
    const float delta = fs * dF;
    switch (bandType) {
        case kBandLowpass:
            edges.fa = edges.fp + delta;
            break;
        case kBandHighpass:
            edges.fp = edges.fa + delta;
            break;
        case kBandBandpass:
            edges.fa1 = edges.fp1 - delta;
            edges.fa2 = edges.fp2 + delta;
            break;
        case kBandBandstop:
            edges.fp1 = edges.fa1 - delta;
            edges.fp2 = edges.fa2 + delta;
            break;
        default:
            break;
    }
    return dF;
}

double WindowBesselI0(float x) {
    const double eps = static_cast<double>(1.0e-6f);
    const double xd = static_cast<double>(x);
    double sum = 1.0;
    double term = 1.0;
    double k = 0.0;
    do {
        k += 2.0;
        const double q = xd / k;
        // Multiplying by (x/k) squared for k = 2, 4, 6 builds each series term from the one
        // before. For x = 0 the first term is 0 and the sum stays 1. On overflow the comparison
        // becomes false, so the loop ends with infinity, which ComputeKaiserCoefficients tests
        // for.
        term = term * (q * q);
        sum += term;
    } while (term > eps * std::fabs(sum));
    return sum;
}

}  // namespace velkor
