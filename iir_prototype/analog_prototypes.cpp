#include "iir_prototype/analog_prototypes.h"

#include <cmath>
#include <numbers>

#include "iir_prototype/elliptic_functions.h"

namespace velkor::pravok {

namespace {

double RippleFactor(double db) { return std::sqrt(std::expm1(db * std::log(10.0) / 10.0)); }

// Angle (2i - 1) pi / (2N) of pole pair i of the Butterworth and Chebyshev families.
double PairAngle(int i, int order) { return (2.0 * i - 1.0) * std::numbers::pi / (2.0 * order); }

}  // namespace

AnalogPrototype ButterworthPrototype(int order, double amax) {
    AnalogPrototype p;
    p.order = order;
    const double radius = std::pow(RippleFactor(amax), -1.0 / order);
    for (int i = 1; i <= order / 2; ++i) {
        const double a = PairAngle(i, order);
        p.poles.emplace_back(-radius * std::sin(a), radius * std::cos(a));
    }
    if (order % 2 == 1) p.realPole = -radius;
    return p;
}

AnalogPrototype ChebyshevPrototype(int order, double amax) {
    AnalogPrototype p;
    p.order = order;
    const double eps = RippleFactor(amax);
    const double a = std::asinh(1.0 / eps) / order;
    for (int i = 1; i <= order / 2; ++i) {
        const double t = PairAngle(i, order);
        p.poles.emplace_back(-std::sinh(a) * std::sin(t), std::cosh(a) * std::cos(t));
    }
    if (order % 2 == 1) {
        p.realPole = -std::sinh(a);
    } else {
        p.gain =
            1.0 / std::sqrt(1.0 + eps * eps);  // an even order starts at the bottom of the ripple
    }
    return p;
}

AnalogPrototype InverseChebyshevPrototype(int order, double amin) {
    // The reciprocals of the Chebyshev 1 poles of ripple factor 1/eps_s, and
    // zeros at the reciprocals of the Chebyshev nodes.
    AnalogPrototype p;
    p.order = order;
    const double a = std::asinh(RippleFactor(amin)) / order;
    for (int i = 1; i <= order / 2; ++i) {
        const double t = PairAngle(i, order);
        const std::complex<double> c(-std::sinh(a) * std::sin(t), std::cosh(a) * std::cos(t));
        p.poles.push_back(1.0 / c);
        p.zeros.push_back(1.0 / std::cos(t));
    }
    if (order % 2 == 1) p.realPole = -1.0 / std::sinh(a);
    return p;
}

AnalogPrototype EllipticPrototype(int order, double amax, double k) {
    AnalogPrototype p;
    p.order = order;
    const double kc = std::sqrt((1.0 - k) * (1.0 + k));
    const double eps = RippleFactor(amax);
    // The order fixes k1 = eps_p / eps_s: the stopband attenuation it reaches.
    const double k1 = DegreeEquationModulus(order, k, kc);
    p.stopbandAttenuation = k1 > 0 ? 10.0 * std::log10(1.0 + (eps / k1) * (eps / k1)) : INFINITY;
    const double v0 = InverseSnImaginary(1.0 / eps, k1) / order;
    // Poles j cd((u_i - j v0) K, k), zeros j / (k cd(u_i K, k)), in the
    // normalisation with the passband edge at 1; then scaled by sqrt(k) so
    // that the passband edge lies at sqrt(k) and the stopband edge at 1/sqrt(k).
    const double scale = std::sqrt(k);
    const std::complex<double> j(0.0, 1.0);
    for (int i = 1; i <= order / 2; ++i) {
        const double u = (2.0 * i - 1.0) / order;
        p.poles.push_back(scale * j * JacobiCd(std::complex<double>(u, -v0), k));
        p.zeros.push_back(scale / (k * JacobiCd(std::complex<double>(u, 0.0), k).real()));
    }
    if (order % 2 == 1) {
        p.realPole = scale * (j * JacobiSn(std::complex<double>(0.0, v0), k)).real();
    } else {
        p.gain = 1.0 / std::sqrt(1.0 + eps * eps);
    }
    return p;
}

}  // namespace velkor::pravok
