/*
 * Computes the centre tap and one half of a symmetric Kaiser-window filter. All arguments are
 * checked before h or the table is written, so a failure leaves both unchanged. The ideal low-pass
 * or band-pass response is built first, high-pass and band-stop are derived from it as
 * complements, and the window is applied last.
 */
#include "fir_kaiser/kaiser_coefficients.h"

#include <cmath>

#include "fir_kaiser/kaiser_formulas.h"

namespace velkor {

Status ComputeKaiserCoefficients(int bandType, int N, const KaiserEdges& edges,
                                                   float fs, float beta, std::vector<float>& h,
                                                   KaiserBandTable& table) {
    Status r{false, ""};
    if (N < 3 || N >= kKaiserMaxLength || N % 2 == 0) {
        r.message = "length must be odd, 3 to 8191";
        return r;
    }
    if (bandType < kBandLowpass || bandType > kBandBandstop) {
        r.message = "band type must be 1 to 4";
        return r;
    }
    if (!(fs > 0.0f) || !std::isfinite(fs)) {
        r.message = "sampling frequency must be positive";
        return r;
    }
    if (!(beta >= 0.0f) || !std::isfinite(beta)) {
        r.message = "window parameter must be finite and not negative";
        return r;
    }
    const bool twoEdges = bandType == kBandLowpass || bandType == kBandHighpass;
    if (twoEdges ? !(std::isfinite(edges.fp) && std::isfinite(edges.fa))
                 : !(std::isfinite(edges.fp1) && std::isfinite(edges.fa1) &&
                     std::isfinite(edges.fp2) && std::isfinite(edges.fa2))) {
        r.message = "band edges must be finite";
        return r;
    }
    // I0(beta) overflows a double above beta of about 713: every window value
    // would then be inf / inf.
    const double i0beta = WindowBesselI0(beta);
    if (!std::isfinite(i0beta)) {
        r.message = "window parameter is too large";
        return r;
    }

    static const double pi = 4.0 * std::atan(1.0);
    const int m = (N - 1) / 2;
    h.assign(static_cast<std::size_t>(m) + 1, 0.0f);
    const double f = static_cast<double>(fs);
    if (twoEdges) {
        // Cut-off in the middle of the transition, as a fraction of fs/2.
        const double c = (static_cast<double>(edges.fp) + static_cast<double>(edges.fa)) / f;
        // The centre tap is the limit of the sine quotient at k = 0, set apart because the formula
        // would divide zero by zero. Edges 1000 and 1500 at 8000 Hz give 0.3125.
        h[m] = static_cast<float>(c);
        for (int n = 0; n < m; ++n) {
            const double k = static_cast<double>(m - n);
            h[n] = static_cast<float>(std::sin(k * pi * c) / (k * pi));
        }
    } else {
        // f1 and f2 are the middles of the two transitions. The response is a low-pass of width bw
        // moved to the centre f0 by the cosine, whose factor 2 also appears in the centre tap.
        const double f1 = (static_cast<double>(edges.fa1) + static_cast<double>(edges.fp1)) / 2.0;
        const double f2 = (static_cast<double>(edges.fa2) + static_cast<double>(edges.fp2)) / 2.0;
        const double f0 = (f1 + f2) / (2.0 * f);
        const double bw = (f2 - f1) / f;
        h[m] = static_cast<float>(2.0 * bw);
        for (int n = 0; n < m; ++n) {
            const double k = static_cast<double>(m - n);
            h[n] = static_cast<float>(2.0 * std::sin(k * pi * bw) / (k * pi) *
                                      std::cos(2.0 * k * pi * f0));
        }
    }
    if (bandType == kBandHighpass || bandType == kBandBandstop) {
        // Subtracts the response from a unit impulse at the centre tap. This needs a tap exactly
        // in the middle, hence the odd length.
        h[m] = 1.0f - h[m];
        for (int n = 0; n < m; ++n) h[n] = -h[n];
    }

    const float fm = static_cast<float>(m);
    for (int n = 0; n < m; ++n) {
        // q runs from -1 at the outermost tap towards 0, so x grows from 0 towards beta. The
        // centre tap would be multiplied by 1 and is left out; N of at least 3 keeps fm above
        // zero.
        const float q = static_cast<float>(n - m) / fm;
        const float x = beta * std::sqrt(1.0f - q * q);
        const float ratio = static_cast<float>(WindowBesselI0(x) / i0beta);
        h[n] = h[n] * ratio;
    }
    for (int b = 1; b <= 3; ++b) table.weight[b] = 1.0f;
    r.ok = true;
    return r;
}

}  // namespace velkor
