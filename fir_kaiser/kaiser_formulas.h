// The Kaiser window formulas: deviation and attenuations from the stopband
// attenuation, the shape parameter beta, the length estimate with its odd
// rounding and limits, the transition width a given length allows, and the
// Bessel series I0. Everything is 32-bit except the Bessel series.
#pragma once

#include <cstdint>
#include <string>

#include "fir_kaiser/kaiser_types.h"

namespace velkor {

struct KaiserDeviation {
    bool ok = false;
    std::string message;  // why not, when !ok
    float delta = 0;      // ripple amplitude
    float Ap = 0;         // passband attenuation, dB
    float A = 0;          // attenuation of the formulas, dB
};

// Largest stopband attenuation accepted: beyond it the deviation leaves the
// range of 32-bit values and the window's Bessel values overflow.
inline constexpr float kKaiserMaxAttenuation = 700.0f;

// From the stopband attenuation As (dB, > 0) sets delta, Ap and A.
KaiserDeviation DeviationFromAttenuation(float As);

// Beta from A: 0.1102 (A - 8.7) above 50 dB, the middle formula above 21 dB,
// else 0 (the rectangular window).
float KaiserBeta(float A);

enum class KaiserLengthStatus { Ok, TooLarge, LessThan3 };

struct KaiserLengthResult {
    KaiserLengthStatus status = KaiserLengthStatus::Ok;
    bool ok = true;       // status Ok
    float estimate = 0;   // L before rounding
    int16_t length = 0;   // N: odd, 3 to 8191 when Ok; the length named in the message otherwise
    std::string message;  // the failure text, empty when Ok
};

// Estimates N from A and the transition width dF (fraction of the sampling
// frequency).
KaiserLengthResult EstimateKaiserLength(float A, float dF);
// The rounding and limits of an estimate L: the nearest odd length, or a
// failure when L is above 8192 or below 3.
KaiserLengthResult RoundKaiserLength(float L);

// For a length N given by the user: returns the transition width dF it
// allows and sets the edges that the form did not ask for.
float TransitionFromLength(float A, int N, float fs, int bandType, KaiserEdges& edges);

// Power series of the modified Bessel function I0, in 64-bit arithmetic.
double WindowBesselI0(float x);

}  // namespace velkor
