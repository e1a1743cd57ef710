// The four analog lowpass prototypes in 64-bit arithmetic, each with its own
// normalisation:
//   Butterworth:  attenuation Amax at Omega = 1;
//   Chebyshev 1:  passband ripple Amax up to Omega = 1;
//   Chebyshev 2:  attenuation Amin from Omega = 1 on (passband edge below 1);
//   elliptic:     ripple Amax up to sqrt(k), attenuation from 1/sqrt(k) on.
// Every prototype has its peak passband gain 1.
#pragma once

#include <complex>
#include <vector>

namespace velkor::pravok {

struct AnalogPrototype {
    int order = 0;
    std::vector<std::complex<double>> poles;  // one pole of each complex pair, i = 1..n at [i-1]
    std::vector<double> zeros;       // Omega of the zero pair +- j Omega, empty if all-pole
    double realPole = 0;             // the real pole of an odd order, else 0
    double gain = 1;                 // |H(0)|
    double stopbandAttenuation = 0;  // elliptic: the attenuation (dB) the order reaches
};

AnalogPrototype ButterworthPrototype(int order, double amax);
AnalogPrototype ChebyshevPrototype(int order, double amax);
AnalogPrototype InverseChebyshevPrototype(int order, double amin);
// k: the selectivity passband edge / stopband edge, 0 < k < 1.
AnalogPrototype EllipticPrototype(int order, double amax, double k);

}  // namespace velkor::pravok
