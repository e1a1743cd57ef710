// The closed-form order formulas of the three IIR approximations on one
// lowpass selectivity k, and the bounds of a nominal order.
#include <cmath>

#include "iir_spec/float32_math.h"
#include "iir_spec/order_estimate.h"
#include "platform/numbers.h"

namespace velkor {

namespace {

constexpr double kPi = 3.14159265358979;

bool ValidSelectivity(float k) { return k > 0.0f && k < 1.0f; }  // false for NaN

// Passband or stopband ripple factor sqrt(10^(A/10) - 1) of an attenuation A in dB.
float RippleFactor(float a) { return f32::Sqrt(f32::Pow10(a / 10.0f) - 1.0f); }

}  // namespace

float PrewarpEdge(float f, float fs) {
    return static_cast<float>(std::tan(kPi * static_cast<double>(f) / static_cast<double>(fs)));
}

float ArcCosh(float x) { return f32::Log(x + f32::Sqrt(x * x - 1.0f)); }

float EllipticNome(float q0, float q0pow4) {
    return q0 * (1.0f + q0pow4 * (2.0f + q0pow4 * (15.0f + 150.0f * q0pow4)));
}

void ButterworthOrder(float k, float amax, float amin, float& n, int16_t& orderErrorFlag) {
    if (!ValidSelectivity(k)) {
        orderErrorFlag = -1;
        return;
    }
    const float ratio = RippleFactor(amin) / RippleFactor(amax);
    const float denominator = f32::Log(1.0f / k);
    const float order = f32::Log(ratio) / denominator;
    // 1/k rounding to 1 (or overflowing) leaves no usable denominator.
    if (!(pc::Finite(denominator) && denominator > 0.0f && pc::Finite(order))) {
        orderErrorFlag = -1;
        return;
    }
    n = order;
}

void ChebyshevOrder(float k, float amax, float amin, float& n, int16_t& orderErrorFlag) {
    if (!ValidSelectivity(k)) {
        orderErrorFlag = -1;
        return;
    }
    const float ratio = RippleFactor(amin) / RippleFactor(amax);
    if (!pc::Finite(ratio)) {
        orderErrorFlag = -1;
        return;
    }
    if (ratio < 1.0f) {
        n = 0.0f;
        return;
    }
    const float denominator = ArcCosh(1.0f / k);
    const float order = ArcCosh(ratio) / denominator;
    if (!(pc::Finite(denominator) && denominator > 0.0f && pc::Finite(order))) {
        orderErrorFlag = -1;
        return;
    }
    n = order;
}

void EllipticOrder(float k, float amax, float amin, float& n, int16_t& orderErrorFlag) {
    if (!ValidSelectivity(k)) {
        orderErrorFlag = -1;
        return;
    }
    // Complementary modulus and first nome approximation in double: for a
    // small k, k' lies so close to 1 that float would lose q0 entirely.
    const double kd = k;
    const double kComplement = std::sqrt(1.0 - kd * kd);
    if (kComplement == 1.0) {
        orderErrorFlag = -1;
        return;
    }
    const double root = std::sqrt(kComplement);
    const double q0d = 0.5 * (1.0 - root) / (1.0 + root);
    const double q0pow4d = (q0d * q0d) * (q0d * q0d);
    const float q = EllipticNome(static_cast<float>(q0d), static_cast<float>(q0pow4d));
    const float d = (f32::Pow10(amin / 10.0f) - 1.0f) / (f32::Pow10(amax / 10.0f) - 1.0f);
    const float denominator = f32::Log(1.0f / q);
    const float order = f32::Log(16.0f * d) / denominator;
    if (!(pc::Finite(denominator) && denominator > 0.0f && pc::Finite(order))) {
        orderErrorFlag = -1;
        return;
    }
    n = order;
}

bool LimitOrder(bool bandpassOrBandstop, float& order, int16_t& minimum, int16_t& maximum) {
    const float limit = bandpassOrBandstop ? kMaxEvenIirOrder : kMaxIirOrder;
    bool cut = false;
    if (order > limit) {
        order = limit;
        cut = true;
    }
    minimum = pc::CInt(pc::Int(order));
    maximum = pc::CInt(std::ceil(order));
    if (bandpassOrBandstop) {
        if (minimum % 2 != 0) minimum -= 1;
        if (maximum % 2 != 0) maximum += 1;
    }
    return cut;
}

}  // namespace velkor
