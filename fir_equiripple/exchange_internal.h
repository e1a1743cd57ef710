// Shared by the two halves of the exchange (iterations and coefficient step);
// not for use outside fir_equiripple.
//
#pragma once

namespace velkor {

// The interpolated response of the current extremal set at one cosine
// abscissa: the barycentric form sum(t_j y_j) / sum(t_j), t_j = a_j / (c - x_j),
// both sums accumulated in ascending j.
inline double InterpolateResponse(double c, const double* x, const double* a, const double* y,
                                  int nz) {
    double num = 0.0;
    double den = 0.0;
    for (int j = 1; j <= nz; ++j) {
        const double t = a[j] / (c - x[j]);
        num += t * y[j];
        den += t;
    }
    return num / den;
}

// InterpolateResponse at up to kInterpolationBatch abscissae c[0 .. count-1]
// at once, into out[0 .. count-1]: the same bits, one abscissa per lane.
inline constexpr int kInterpolationBatch = 8;
using InterpolateBatchFn = void (*)(const double* c, int count, const double* x, const double* a,
                                    const double* y, int nz, double* out);
// All barycentric weights a(1 .. n), each the value LagrangeCoefficient gives.
using LagrangeFn = void (*)(const double* x, double* a, int n, int k);

struct ExchangeKernels {
    InterpolateBatchFn interpolate;
    LagrangeFn lagrange;
    bool vector;  // the AVX2 build was chosen
};

enum class KernelPath;
ExchangeKernels SelectExchangeKernels(KernelPath path);

// The coefficient step of the exchange; fills work.alpha(1..M + 2).
struct ExchangeWork;
struct SpecExtension;
struct EquirippleExtension;
void ComputeCosineSeries(const SpecExtension& spec, const EquirippleExtension& ext,
                         ExchangeWork& work, int g);

}  // namespace velkor
