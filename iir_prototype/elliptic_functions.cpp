/*
 * Evaluates elliptic integrals and functions by shrinking the modulus until it is negligible,
 * where the functions become plain sines and cosines. Landen supplies the shrinking moduli; the
 * Jacobi functions climb back up through them, while InverseSnImaginary walks down. The degree
 * equation takes a separate path, from the arithmetic-geometric mean through the nome to a series.
 */
#include "iir_prototype/elliptic_functions.h"

#include <cmath>
#include <numbers>

namespace velkor::pravok {

// Each step replaces k by (k / (1 + k'))^2: 0.8 has k' = 0.6 and gives 0.25, then about 0.016.
LandenSequence Landen(double k) {
    LandenSequence s;
    while (k > 1e-16 && s.count < static_cast<int>(s.k.size())) {
        const double kc = std::sqrt((1.0 - k) * (1.0 + k));
        k = k / (1.0 + kc);
        k *= k;
        s.k[static_cast<std::size_t>(s.count++)] = k;
    }
    return s;
}

double Agm(double a, double b) {
    // The tolerance is finer than the spacing of doubles, so the cap of 64 ends a run whose means
    // stay one last bit apart.
    for (int i = 0; i < 64 && std::fabs(a - b) > 1e-16 * a; ++i) {
        const double m = 0.5 * (a + b);
        b = std::sqrt(a * b);
        a = m;
    }
    return 0.5 * (a + b);
}

double CompleteEllipticK(double kc) { return std::numbers::pi / (2.0 * Agm(1.0, kc)); }

double EllipticNome(double k, double kc) {
    // K(k') / K(k) = agm(1, k') / agm(1, k).
    return std::exp(-std::numbers::pi * Agm(1.0, kc) / Agm(1.0, k));
}

double DegreeEquationModulus(int order, double k, double kc) {
    const double q1 = std::pow(EllipticNome(k, kc), order);
    // k1 = 4 sqrt(q1) (sum q1^(m(m+1)) / (1 + 2 sum q1^(m^2)))^2
    double num = 0, den = 1;
    for (int m = 0; m < 12; ++m) {
        num += std::pow(q1, m * (m + 1));
        if (m > 0) den += 2.0 * std::pow(q1, m * m);
    }
    const double r = num / den;
    return 4.0 * std::sqrt(q1) * r * r;
}

namespace {

std::complex<double> AscendLanden(std::complex<double> w, const LandenSequence& s) {
    // Goes from the smallest modulus back to the largest, because w starts as the value for
    // modulus zero.
    for (int n = s.count - 1; n >= 0; --n) {
        const double v = s.k[static_cast<std::size_t>(n)];
        w = (1.0 + v) * w / (1.0 + v * w * w);
    }
    return w;
}

}  // namespace

std::complex<double> JacobiCd(std::complex<double> u, double k) {
    return AscendLanden(std::cos(u * (std::numbers::pi / 2.0)), Landen(k));
}

std::complex<double> JacobiSn(std::complex<double> u, double k) {
    return AscendLanden(std::sin(u * (std::numbers::pi / 2.0)), Landen(k));
}

double InverseSnImaginary(double y, double k) {
    // With w = j y the descending recursion of the inverse cd stays on the
    // imaginary axis; acos(j y) = pi/2 - j asinh(y), and sn^-1 = 1 - cd^-1.
    const LandenSequence s = Landen(k);
    // prev is the modulus before the step and v the one after it, so prev starts at k itself.
    double prev = k;
    for (int n = 0; n < s.count; ++n) {
        const double v = s.k[static_cast<std::size_t>(n)];
        y = y / (1.0 + std::sqrt(1.0 + y * y * prev * prev)) * 2.0 / (1.0 + v);
        prev = v;
    }
    return 2.0 / std::numbers::pi * std::asinh(y);
}

}  // namespace velkor::pravok
