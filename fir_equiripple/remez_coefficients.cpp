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
constexpr float kCoincidence = 1.0e-6f;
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

void ComputeCosineSeries(const SpecExtension& spec, const EquirippleExtension& ext,
                         ExchangeWork& work, int g) {
    const int m = work.m;
    const int nz = m + 1;
    double* x = work.x.data();
    const double* a = work.a.data();
    const double* y = work.y.data();
    double* A = work.A.data();
    double* P = work.P.data();
    double* Q = work.Q.data();
    float* alpha = work.alpha.data();
    const float* f = ext.GridFrequency.data();

    const float cn = static_cast<float>(2 * m - 1);
    const float delf = 1.0f / cn;
    x[m + 2] = -2.0;  // stops the abscissa walk below

    const bool fullBand =
        (spec.BandEdges[1] == 0.0f && spec.BandEdges[2 * spec.BandCount] == 0.5f) || m <= 3;
    float aa = 0.0f;
    float bb = 0.0f;
    if (!fullBand) {
        const double t1 = std::cos(kTwoPi * static_cast<double>(f[1]));
        const double t2 = std::cos(kTwoPi * static_cast<double>(f[g]));
        aa = static_cast<float>(2.0 / (t1 - t2));
        bb = static_cast<float>(-(t1 + t2) / (t1 - t2));
    }

    int l = 1;
    for (int j = 1; j <= m; ++j) {
        float ft = static_cast<float>(j - 1) * delf;
        float xt = static_cast<float>(std::cos(kTwoPi * static_cast<double>(ft)));
        if (!fullBand) {
            xt = (xt - bb) / aa;
            ft = static_cast<float>(static_cast<double>(ArcCosine(xt)) / kTwoPi);
        }
        for (;;) {
            const float xe = static_cast<float>(x[l]);
            if (xt <= xe) {
                if (xe - xt < kCoincidence) {
                    A[j] = y[l];
                    break;
                }
                ++l;
                continue;
            }
            if (xt - xe < kCoincidence)
                A[j] = y[l];
            else  // the response at frequency ft, off the extremal set
                A[j] = InterpolateResponse(std::cos(kTwoPi * static_cast<double>(ft)), x, a, y, nz);
            break;
        }
        if (l > 1) --l;
    }

    const double dd = kTwoPi / static_cast<double>(cn);
    for (int j = 1; j <= m; ++j) {
        double s = 0.0;
        const double w = static_cast<double>(j - 1) * dd;
        for (int k = 1; k <= m - 1; ++k) s += A[k + 1] * std::cos(w * static_cast<double>(k));
        alpha[j] = static_cast<float>(2.0 * s + A[1]);
    }
    for (int j = 2; j <= m; ++j) alpha[j] = alpha[j] / cn * 2.0f;
    alpha[1] = alpha[1] / cn;

    if (!fullBand) {
        // Back from the series in the mapped variable (m >= 4 here).
        P[1] = 2.0 * static_cast<double>(alpha[m]) * static_cast<double>(bb) +
               static_cast<double>(alpha[m - 1]);
        P[2] = 2.0 * static_cast<double>(aa) * static_cast<double>(alpha[m]);
        Q[1] = static_cast<double>(alpha[m - 2]) - static_cast<double>(alpha[m]);
        for (int j = 2; j <= m - 1; ++j) {
            if (j == m - 1) {
                aa *= 0.5f;
                bb *= 0.5f;
            }
            const double a2 = static_cast<double>(aa);
            const double b2 = static_cast<double>(bb);
            P[j + 1] = 0.0;
            for (int k = 1; k <= j; ++k) {
                A[k] = P[k];
                P[k] = 2.0 * b2 * A[k];
            }
            P[2] = P[2] + 2.0 * a2 * A[1];
            for (int k = 1; k <= j - 1; ++k) P[k] = P[k] + Q[k] + a2 * A[k + 1];
            for (int k = 3; k <= j + 1; ++k) P[k] = P[k] + a2 * A[k - 1];
            if (j != m - 1) {
                for (int k = 1; k <= j; ++k) Q[k] = -A[k];
                Q[1] = Q[1] + static_cast<double>(alpha[m - 1 - j]);
            }
        }
        for (int j = 1; j <= m; ++j) alpha[j] = static_cast<float>(P[j]);
    }
    if (m <= 3) {
        alpha[m + 1] = 0.0f;
        alpha[m + 2] = 0.0f;
    }
}

void FillHalfImpulseResponse(EquirippleExtension& ext, const ExchangeWork& work, int firLength) {
    const int m = work.m;
    const float* alpha = work.alpha.data();
    float* h = ext.HalfImpulseResponse.data();
    if (m < 1 || ext.HalfImpulseResponse.lower != 0 || ext.HalfImpulseResponse.upper < m) return;
    if (firLength % 2 != 0) {
        for (int j = 1; j <= m - 1; ++j) h[j] = 0.5f * alpha[m + 1 - j];
        h[m] = alpha[1];
    } else {
        h[1] = 0.25f * alpha[m];
        for (int j = 2; j <= m - 1; ++j) h[j] = 0.25f * (alpha[m + 1 - j] + alpha[m + 2 - j]);
        h[m] = 0.5f * alpha[1] + 0.25f * alpha[2];
    }
}

void MarkExchangeFailed(EquirippleExtension& ext) {
    ext.Deviation = 0.0;
    for (float& h : ext.HalfImpulseResponse.items) h = 0.0f;
}

}  // namespace velkor
