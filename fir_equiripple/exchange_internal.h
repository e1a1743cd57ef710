// Shared by the two halves of the exchange (iterations and coefficient step);
// not for use outside fir_equiripple.
//
// The interpolated response of the current extremal set at one cosine
// abscissa: the barycentric form sum(t_j y_j) / sum(t_j), t_j = a_j / (c - x_j),
// both sums accumulated in ascending j.
#pragma once

namespace velkor {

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

// The coefficient step of the exchange; fills work.alpha(1..M + 2).
struct ExchangeWork;
struct SpecExtension;
struct EquirippleExtension;
void ComputeCosineSeries(const SpecExtension& spec, const EquirippleExtension& ext,
                         ExchangeWork& work, int g);

}  // namespace velkor
