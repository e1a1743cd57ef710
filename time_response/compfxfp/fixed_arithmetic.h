// The fixed-point number model of the time-response simulation.
//
// A data value v (|v| < 1) is held as the integer round(v * S) in a float,
// S = 2^b; the representable integers are -S..S-1. Products of a coefficient
// (an integer on its grid) and a data integer are in product units and are
// brought back to data units by the quantizer, which divides by S. A
// double-length accumulator holds unquantized sums of products, range
// -S^2..S^2-1.
#pragma once

#include <cmath>
#include <cstdint>
#include <string>

#include "suite/status.h"
#include "suite/private_state.h"

namespace velkor {

enum class QuantMode { kRound, kTruncate, kSignMagnitude };  // "RD", "TR", "SM"

// "RD", "TR", "SM" to the mode; false for any other text.
bool ParseQuantMode(const std::string& text, QuantMode& mode);

// sign(x) * floor(|x| * scale + 0.5), the sum rounded to a float before the
// floor; no clamp. Turns an input sample into data units (scale = S).
float RoundScaled(float x, float scale);
// As RoundScaled, but a result equal to +scale becomes scale - 1 (the negative
// end -scale stays). Puts a coefficient on its grid.
float RoundScaledClamped(float x, float scale);

// A product or sum x in product units to an integer in data units.
// "RD" rounds halves away from zero, "TR" rounds toward minus infinity, "SM"
// toward zero. The float version divides and rounds in float, the double
// version in double; both return a float.
float QuantizeSample(float x, float scale, QuantMode mode);
float QuantizeSampleDouble(double x, float scale, QuantMode mode);

// The limits of a saturating double-length accumulator for a quantizer mode,
// chosen so that the quantized result stays within -S..S-1.
void DoubleSaturationLimits(float scale, QuantMode mode, double& high, double& low);

// Chooses fixed-point arithmetic: b = 2..23 bits plus sign, addition "U"/"S",
// accumulation "S"/"D", quantization "RD"/"TR"/"SM", topology "M"/"C" (ignored
// for FIR filters: pass ""). Sets the scales, the double-length saturation
// limits and the mode fields, and ends any computation in progress. Nothing
// changes when an argument is refused.
Status SetFixedPointArithmetic(TimeResponseState& st, int16_t b, const std::string& addition,
                                   const std::string& accumulation, const std::string& quantization,
                                   const std::string& topology);
// Chooses 32-bit floating point (b = 24) with topology "M" or "C" ("" for FIR).
Status SetFloatingPointArithmetic(TimeResponseState& st, const std::string& topology);

// The overflow handlers on the state: test x against the range, set
// OverflowFlag[i](k) to -1 on overflow, and saturate or wrap x by AdditionMode.
// Single: x in data units. Double: x in product units. Pre: the arithmetic was
// chosen and OverflowFlag[i] covers k. Return true on overflow.
bool HandleOverflowSingle(TimeResponseState& st, int i, int k, float& x);
bool HandleOverflowDouble(TimeResponseState& st, int i, int k, double& x);

// The arithmetic decoded once from the state's text fields, for the kernels.
struct FixedModel {
    float scale = 0;      // S
    float inverse = 0;    // 1/S, exact since S is a power of two
    float high = 0;       // S - 1
    float low = 0;        // -S
    float wrapStep = 0;   // 2S
    double wideHigh = 0;  // S^2 - 1
    double wideLow = 0;   // -S^2
    double wideStep = 0;  // 2 S^2
    double satHigh = 0;   // DoubleSaturationHigh
    double satLow = 0;    // DoubleSaturationLow
    QuantMode quant = QuantMode::kRound;
    bool saturate = false;
    bool doubleLength = false;
};

// Fails when the state holds no valid fixed-point arithmetic.
Status MakeFixedModel(const TimeResponseState& st, FixedModel& m);

// floor of a non-negative value without a library call: below 2^23 (2^52 for
// double) through an integer conversion, above it every value is whole.
inline float FloorNonNegative(float m) {
    return m < 8388608.0f ? static_cast<float>(static_cast<int32_t>(m)) : m;
}
inline double FloorNonNegative(double m) {
    return m < 4503599627370496.0 ? static_cast<double>(static_cast<int64_t>(m)) : m;
}

// Quantize and QuantizeWide for one mode known at compile time, for loops
// that choose the mode once. inverse is 1/S (exact: S is a power of two, so
// multiplying by it gives the same bits as dividing by S).
// The rounding in the precision of the accumulator it takes, float or double.
template <QuantMode Q, class Real>
inline Real QuantizeIn(Real x, Real inverse) {
    const Real s = x > Real(0) ? Real(1) : (x < Real(0) ? Real(-1) : Real(0));
    Real q = std::fabs(x) * inverse;
    if constexpr (Q == QuantMode::kRound) {
        q = q + Real(0.5);
    } else if constexpr (Q == QuantMode::kTruncate) {
        if (s < Real(0) && q != FloorNonNegative(q)) q = q + Real(1);
    }
    return s * FloorNonNegative(q);
}

template <QuantMode Q>
inline float QuantizeAs(float x, float inverse) {
    return QuantizeIn<Q, float>(x, inverse);
}

template <QuantMode Q>
inline float QuantizeWideAs(double x, double inverse) {
    return static_cast<float>(QuantizeIn<Q, double>(x, inverse));
}

inline float Quantize(float x, const FixedModel& m) {
    switch (m.quant) {
        case QuantMode::kRound:
            return QuantizeAs<QuantMode::kRound>(x, m.inverse);
        case QuantMode::kTruncate:
            return QuantizeAs<QuantMode::kTruncate>(x, m.inverse);
        case QuantMode::kSignMagnitude:
            break;
    }
    return QuantizeAs<QuantMode::kSignMagnitude>(x, m.inverse);
}

inline float QuantizeWide(double x, const FixedModel& m) {
    const double inverse = static_cast<double>(m.inverse);
    switch (m.quant) {
        case QuantMode::kRound:
            return QuantizeWideAs<QuantMode::kRound>(x, inverse);
        case QuantMode::kTruncate:
            return QuantizeWideAs<QuantMode::kTruncate>(x, inverse);
        case QuantMode::kSignMagnitude:
            break;
    }
    return QuantizeWideAs<QuantMode::kSignMagnitude>(x, inverse);
}

// Wraps x into low..high by whole steps (two's-complement wrap-around). fmod
// is exact, so this equals adding or subtracting the step one at a time, and
// it also ends for magnitudes where one step no longer changes the value.
template <class T>
inline T WrapInto(T x, T step, T high, T low) {
    T r = std::fmod(x, step);
    if (r > high)
        r -= step;
    else if (r < low)
        r += step;
    return r;
}

// True on overflow; x is then saturated (Sat) or wrapped.
template <bool Sat>
inline bool OverflowSingleAs(float& x, const FixedModel& m) {
    if (!(x > m.high || x < m.low)) return false;
    if constexpr (Sat)
        x = x > m.high ? m.high : m.low;
    else
        x = WrapInto(x, m.wrapStep, m.high, m.low);
    return true;
}

template <bool Sat>
inline bool OverflowDoubleAs(double& x, const FixedModel& m) {
    if constexpr (Sat) {
        if (!(x > m.satHigh || x < m.satLow)) return false;
        x = x > m.satHigh ? m.satHigh : m.satLow;
    } else {
        if (!(x > m.wideHigh || x < m.wideLow)) return false;
        x = WrapInto(x, m.wideStep, m.wideHigh, m.wideLow);
    }
    return true;
}

inline bool OverflowSingle(float& x, const FixedModel& m) {
    return m.saturate ? OverflowSingleAs<true>(x, m) : OverflowSingleAs<false>(x, m);
}

inline bool OverflowDouble(double& x, const FixedModel& m) {
    return m.saturate ? OverflowDoubleAs<true>(x, m) : OverflowDoubleAs<false>(x, m);
}

}  // namespace velkor
