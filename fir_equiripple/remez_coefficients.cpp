// The coefficient step of the exchange: samples the best approximation at M
// equally spaced points (of the mapped variable when the bands do not cover
// 0 to 0.5), transforms the samples into the cosine series, converts that
// series back to the original variable, and unfolds it into the first half of
// the impulse response.
#include <cmath>

#include "fir_equiripple/equiripple_sizes.h"
#include "fir_equiripple/exchange_internal.h"
#include "fir_equiripple/remez_exchange.h"

namespace velkor {
namespace {
constexpr double kTwoPi = kEquiripplePi * 2.0;
}  // namespace

float ArcCosine(float v) {
    // A mapped abscissa can fall a rounding step outside [-1, 1].
    if (v > 1.0f) v = 1.0f;
    if (v < -1.0f) v = -1.0f;
    if (v == 0.0f) return static_cast<float>(kEquiripplePi / 2.0);
    const float r = std::atan(std::sqrt(1.0f - v * v) / v);
    // The second quadrant by the sign of v: at v = -1 the arc tangent is -0,
    // which a test of r itself would leave at 0 instead of pi.
    if (v < 0.0f) return static_cast<float>(static_cast<double>(r) + kEquiripplePi);
    return r;
}

namespace {

// The interpolated responses at the abscissae work.sampleAbscissa(0 ..
// count-1), a batch at a time, into A(work.sampleIndex(p)); at an extremal
// abscissa itself the value the response takes there. Only a sample that
// hits an extremal abscissa exactly divides by zero and comes out not finite,
// so only such a sample looks for its extremal.
void InterpolateSamples(ExchangeWork& work, int count) {
    const int nz = work.m + 1;
    const double* x = work.x.data();
    const double* a = work.a.data();
    const double* y = work.y.data();
    double* A = work.A.data();
    const InterpolateBatchFn interpolate = SelectExchangeKernels(work.path).interpolate;
    for (int p = 0; p < count; p += kInterpolationBatch) {
        const int n = count - p < kInterpolationBatch ? count - p : kInterpolationBatch;
        const double* c = work.sampleAbscissa.data() + p;
        double r[kInterpolationBatch];
        interpolate(c, n, x, a, y, nz, r);
        for (int q = 0; q < n; ++q) {
            if (!std::isfinite(r[q]))
                for (int j = 1; j <= nz; ++j)
                    if (c[q] == x[j]) {
                        r[q] = y[j];
                        break;
                    }
            A[work.sampleIndex[p + q]] = r[q];
        }
    }
}

// Samples the best approximation into A(1..M) at the abscissae
// cos(2 pi (j - 1) / (2M - 1)), mapped by (xt - bb) / aa when `mapped`. A
// sample within `coincidence` of an extremal abscissa takes that extremal's
// value. Full-band designs keep their 32-bit abscissae and the 1.0E-6
// coincidence; mapped designs are sampled in 64 bits at the exact abscissa,
// where a tolerance would cost the slope times the distance, which is not
// small for long filters near the ends of the interval.
template <class T>
void SampleApproximation(ExchangeWork& work, bool mapped, double aa, double bb, T coincidence) {
    const int m = work.m;
    double* x = work.x.data();
    const double* y = work.y.data();
    double* A = work.A.data();
    const T delf = static_cast<T>(1) / static_cast<T>(2 * m - 1);
    x[m + 2] = -2.0;  // stops the abscissa walk below
    int l = 1;
    int pending = 0;  // samples off the extremal set, interpolated at the end
    for (int j = 1; j <= m; ++j) {
        const T ft = static_cast<T>(j - 1) * delf;
        const double cft = std::cos(kTwoPi * static_cast<double>(ft));
        T xt = static_cast<T>(cft);
        if (mapped) xt = static_cast<T>((static_cast<double>(xt) - bb) / aa);
        for (;;) {
            const T xe = static_cast<T>(x[l]);
            if (xt <= xe) {
                if (xe - xt < coincidence || xe == xt) {
                    A[j] = y[l];
                    break;
                }
                ++l;
                continue;
            }
            if (xt - xe < coincidence)
                A[j] = y[l];
            else {  // the response off the extremal set
                work.sampleIndex[pending] = j;
                work.sampleAbscissa[pending] = mapped ? static_cast<double>(xt) : cft;
                ++pending;
            }
            break;
        }
        if (l > 1) --l;
    }
    InterpolateSamples(work, pending);
}

}  // namespace

// Outside full-band mode the series of the mapped variable is converted back
// by a recurrence whose intermediate terms grow like the Chebyshev
// polynomials just outside [-1, 1]; in 32 bits that growth swamps long
// designs, so the whole step runs in 64 bits there. Full-band designs keep
// their 32-bit samples and series.
void ComputeCosineSeries(const SpecExtension& spec, const EquirippleExtension& ext,
                         ExchangeWork& work, int g) {
    const int m = work.m;
    double* A = work.A.data();
    double* P = work.P.data();
    double* Q = work.Q.data();
    double* alpha = work.alpha.data();
    const float* f = ext.GridFrequency.data();

    const bool fullBand =
        (spec.BandEdges[1] == 0.0f && spec.BandEdges[2 * spec.BandCount] == 0.5f) || m <= 3;
    double aa = 0.0;
    double bb = 0.0;
    if (fullBand) {
        SampleApproximation<float>(work, false, aa, bb, 1.0e-6f);
    } else {
        const double t1 = std::cos(kTwoPi * static_cast<double>(f[1]));
        const double t2 = std::cos(kTwoPi * static_cast<double>(f[g]));
        aa = 2.0 / (t1 - t2);
        bb = -(t1 + t2) / (t1 - t2);
        SampleApproximation<double>(work, true, aa, bb, 0.0);
    }

    const int cn = 2 * m - 1;
    // cos(2 pi (j - 1) k / c) from one table of cos(2 pi i / c), i = (j - 1) k mod c.
    const double dd = kTwoPi / static_cast<double>(cn);
    double* table = work.cosTable.data();
    for (int i = 0; i < cn; ++i) table[i] = std::cos(dd * static_cast<double>(i));
    // Four sums at once, each in ascending k: four chains of additions in
    // flight instead of one.
    constexpr int kChains = 4;
    for (int j0 = 1; j0 <= m; j0 += kChains) {
        double s[kChains] = {};
        int i[kChains] = {};
        int step[kChains];
        for (int q = 0; q < kChains; ++q) step[q] = j0 + q <= m ? j0 + q - 1 : 0;
        for (int k = 1; k <= m - 1; ++k)
            for (int q = 0; q < kChains; ++q) {
                i[q] += step[q];
                if (i[q] >= cn) i[q] -= cn;
                s[q] += A[k + 1] * table[i[q]];
            }
        for (int q = 0; q < kChains && j0 + q <= m; ++q) alpha[j0 + q] = 2.0 * s[q] + A[1];
    }
    if (fullBand) {
        const float c = static_cast<float>(cn);
        for (int j = 2; j <= m; ++j)
            alpha[j] = static_cast<double>(static_cast<float>(alpha[j]) / c * 2.0f);
        alpha[1] = static_cast<double>(static_cast<float>(alpha[1]) / c);
    } else {
        for (int j = 2; j <= m; ++j) alpha[j] = alpha[j] / static_cast<double>(cn) * 2.0;
        alpha[1] = alpha[1] / static_cast<double>(cn);
        // Back from the series in the mapped variable (m >= 4 here).
        P[1] = 2.0 * alpha[m] * bb + alpha[m - 1];
        P[2] = 2.0 * aa * alpha[m];
        Q[1] = alpha[m - 2] - alpha[m];
        for (int j = 2; j <= m - 1; ++j) {
            if (j == m - 1) {
                aa *= 0.5;
                bb *= 0.5;
            }
            P[j + 1] = 0.0;
            for (int k = 1; k <= j; ++k) {
                A[k] = P[k];
                P[k] = 2.0 * bb * A[k];
            }
            P[2] = P[2] + 2.0 * aa * A[1];
            for (int k = 1; k <= j - 1; ++k) P[k] = P[k] + Q[k] + aa * A[k + 1];
            for (int k = 3; k <= j + 1; ++k) P[k] = P[k] + aa * A[k - 1];
            if (j != m - 1) {
                for (int k = 1; k <= j; ++k) Q[k] = -A[k];
                Q[1] = Q[1] + alpha[m - 1 - j];
            }
        }
        for (int j = 1; j <= m; ++j) alpha[j] = P[j];
    }
    if (m <= 3) {
        alpha[m + 1] = 0.0;
        alpha[m + 2] = 0.0;
    }
}

// Each tap is formed in 64 bits and rounded to 32 bits once (for the 32-bit
// series of full-band designs the same taps as formed in 32 bits).
void FillHalfImpulseResponse(EquirippleExtension& ext, const ExchangeWork& work, int firLength) {
    const int m = work.m;
    const double* alpha = work.alpha.data();
    float* h = ext.HalfImpulseResponse.data();
    if (m < 1 || ext.HalfImpulseResponse.lower != 0 || ext.HalfImpulseResponse.upper < m) return;
    if (firLength % 2 != 0) {
        for (int j = 1; j <= m - 1; ++j) h[j] = static_cast<float>(0.5 * alpha[m + 1 - j]);
        h[m] = static_cast<float>(alpha[1]);
    } else {
        h[1] = static_cast<float>(0.25 * alpha[m]);
        for (int j = 2; j <= m - 1; ++j)
            h[j] = static_cast<float>(0.25 * (alpha[m + 1 - j] + alpha[m + 2 - j]));
        h[m] = static_cast<float>(0.5 * alpha[1] + 0.25 * alpha[2]);
    }
}

void MarkExchangeFailed(EquirippleExtension& ext) {
    ext.Deviation = 0.0;
    for (float& h : ext.HalfImpulseResponse.items) h = 0.0f;
}

}  // namespace velkor
