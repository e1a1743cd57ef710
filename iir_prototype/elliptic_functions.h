// Complete elliptic integral, nome and Jacobi elliptic functions for the
// elliptic prototype, all in 64-bit arithmetic. The moduli k are the moduli
// themselves (not their squares). Arguments of the Jacobi functions are
// normalised by the quarter period K(k): cd(u K, k) and sn(u K, k).
#pragma once

#include <array>
#include <complex>

namespace velkor::pravok {

// The descending Landen moduli k1, k2, ... of k, down to below 1e-16.
struct LandenSequence {
    std::array<double, 24> k{};
    int count = 0;
};
LandenSequence Landen(double k);

// Arithmetic-geometric mean of a and b (both > 0).
double Agm(double a, double b);

// K(k) = pi / (2 agm(1, k')) for the modulus k with complement kc = sqrt(1 - k^2).
// The complement is passed so that moduli close to 1 keep their precision.
double CompleteEllipticK(double kc);

// Nome q = exp(-pi K(k') / K(k)).
double EllipticNome(double k, double kc);

// The modulus k1 of the degree equation N K(k1') / K(k1) = K(k') / K(k),
// from the nome q1 = q^N by its theta-function series.
double DegreeEquationModulus(int order, double k, double kc);

// cd(u K, k) and sn(u K, k) for complex u, by the ascending Landen recursion.
std::complex<double> JacobiCd(std::complex<double> u, double k);
std::complex<double> JacobiSn(std::complex<double> u, double k);

// The real v with sn(j v K, k) = j y (y real): the inverse of sn on the
// imaginary axis, normalised by K, by the descending Landen recursion.
double InverseSnImaginary(double y, double k);

}  // namespace velkor::pravok
