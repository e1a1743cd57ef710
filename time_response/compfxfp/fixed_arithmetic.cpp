/*
 * Records the chosen arithmetic in TimeResponseState and decodes it again into a FixedModel that
 * the quantizers and overflow tests work from. SetFixedPointArithmetic validates the text options
 * and derives the scales and limits; MakeFixedModel later checks those fields and turns them into
 * numbers and flags. The overflow handlers depend on that second step, so they act only after
 * fixed-point arithmetic has been chosen.
 */
#include "time_response/compfxfp/fixed_arithmetic.h"

#include <cmath>

namespace velkor {

// The match is exact and case-sensitive; mode is left untouched when the text is unknown.
bool ParseQuantMode(const std::string& text, QuantMode& mode) {
    if (text == "RD")
        mode = QuantMode::kRound;
    else if (text == "TR")
        mode = QuantMode::kTruncate;
    else if (text == "SM")
        mode = QuantMode::kSignMagnitude;
    else
        return false;
    return true;
}

float RoundScaled(float x, float scale) {
    float s = x > 0.0f ? 1.0f : (x < 0.0f ? -1.0f : 0.0f);
    // Rounding the magnitude and restoring the sign afterwards makes halves go away from zero on
    // both sides: with scale 16, -0.28125 gives 4.5, then 5, then -5.
    float t = std::fabs(x) * scale + 0.5f;
    return s * std::floor(t);
}

float RoundScaledClamped(float x, float scale) {
    float q = RoundScaled(x, scale);
    // Only a result of exactly scale is pulled back: with scale 16, 0.97 rounds to 16 and becomes
    // 15, while 1.5 stays 24.
    return q == scale ? scale - 1.0f : q;
}

namespace {

// Leaves saturate and doubleLength at their defaults, which is enough for quantizing;
// MakeFixedModel fills them in for overflow handling.
FixedModel ModelFor(float scale, QuantMode mode) {
    FixedModel m;
    m.scale = scale;
    m.inverse = 1.0f / scale;
    m.high = scale - 1.0f;
    m.low = -scale;
    m.wrapStep = 2.0f * scale;
    // Widened before multiplying, because S^2 - 1 would not fit a float's precision at the longer
    // wordlengths.
    double s2 = static_cast<double>(scale) * static_cast<double>(scale);
    m.wideHigh = s2 - 1.0;
    m.wideLow = -s2;
    m.wideStep = 2.0 * s2;
    m.quant = mode;
    DoubleSaturationLimits(scale, mode, m.satHigh, m.satLow);
    return m;
}

}  // namespace

float QuantizeSample(float x, float scale, QuantMode mode) {
    return Quantize(x, ModelFor(scale, mode));
}

float QuantizeSampleDouble(double x, float scale, QuantMode mode) {
    return QuantizeWide(x, ModelFor(scale, mode));
}

// With S = 16, rounding gives the limits 247 and -248. 247 / 16 + 0.5 floors to 15, whereas 248
// would give 16, one beyond the largest data value.
void DoubleSaturationLimits(float scale, QuantMode mode, double& high, double& low) {
    double s = scale;
    double s2 = s * s;
    switch (mode) {
        case QuantMode::kRound:
            // The rounded result of S^2 - 1 - S/2 is S - 1, of -(S^2 - S/2) it is -S.
            high = s2 - 1.0 - s / 2.0;
            low = -(s2 - s / 2.0);
            break;
        case QuantMode::kTruncate:
        case QuantMode::kSignMagnitude:
            // Truncation toward minus infinity or toward zero keeps the whole
            // accumulator range -S^2..S^2-1 within -S..S-1 after quantizing.
            high = s2 - 1.0;
            low = -s2;
            break;
    }
}

Status SetFixedPointArithmetic(TimeResponseState& st, int16_t b, const std::string& addition,
                                   const std::string& accumulation, const std::string& quantization,
                                   const std::string& topology) {
    // Up to 23 bits, every integer in -S..S-1 and the sum of any two of them is exact in a float.
    if (b < 2 || b > 23) return Status::Fail("computation wordlength must be 2 to 23 bits");
    if (addition != "U" && addition != "S") return Status::Fail("addition must be U or S");
    if (accumulation != "S" && accumulation != "D")
        return Status::Fail("accumulation must be S or D");
    QuantMode mode;
    // The last argument checks come before the first write to the state, so a refused call changes
    // nothing.
    if (!ParseQuantMode(quantization, mode))
        return Status::Fail("quantization must be RD, TR or SM");
    bool iir = st.IsFir == 0;
    if (iir && topology != "M" && topology != "C")
        return Status::Fail("topology must be M or C");

    st.ArithmeticType = "FX";
    st.StopReason = "";
    st.TimeIndex = 0;
    st.ComputationWordlength = b;
    float s = std::ldexp(1.0f, b);
    st.FixedPointScale = s;
    st.TwiceScale = 2.0f * s;
    st.ScaleSquared = static_cast<double>(s) * static_cast<double>(s);
    st.TwiceScaleSquared = 2.0 * st.ScaleSquared;
    st.AdditionMode = addition;
    st.AccumulationMode = accumulation;
    st.QuantizationMode = quantization;
    if (iir) st.BiquadTopology = topology;
    // The limits depend on the quantization mode as well as on S, so they must be renewed whenever
    // either changes.
    DoubleSaturationLimits(s, mode, st.DoubleSaturationHigh, st.DoubleSaturationLow);
    return Status::Ok();
}

Status SetFloatingPointArithmetic(TimeResponseState& st, const std::string& topology) {
    bool iir = st.IsFir == 0;
    if (iir && topology != "M" && topology != "C")
        return Status::Fail("topology must be M or C");
    st.ArithmeticType = "FP";
    // This wordlength lies outside the range MakeFixedModel accepts, so the fixed-point handlers
    // do nothing while floating point is chosen.
    st.ComputationWordlength = 24;
    st.FixedPointScale = std::ldexp(1.0f, 24);
    st.StopReason = "";
    st.TimeIndex = 0;
    if (iir) st.BiquadTopology = topology;
    return Status::Ok();
}

Status MakeFixedModel(const TimeResponseState& st, FixedModel& m) {
    int b = st.ComputationWordlength;
    // Also catches a scale that no longer matches the wordlength; the power of two is exact, so
    // equality is enough.
    if (b < 2 || b > 23 || st.FixedPointScale != std::ldexp(1.0f, b))
        return Status::Fail("no fixed-point arithmetic has been chosen");
    QuantMode mode;
    if (!ParseQuantMode(st.QuantizationMode, mode))
        return Status::Fail("unknown quantization mode");
    if (st.AdditionMode != "U" && st.AdditionMode != "S")
        return Status::Fail("unknown addition mode");
    if (st.AccumulationMode != "S" && st.AccumulationMode != "D")
        return Status::Fail("unknown accumulation mode");
    // m is assigned only after every check has passed, so a failure leaves the caller's model
    // unchanged.
    m = ModelFor(st.FixedPointScale, mode);
    // The limits stored in the state take precedence over those ModelFor computed.
    m.satHigh = st.DoubleSaturationHigh;
    m.satLow = st.DoubleSaturationLow;
    m.saturate = st.AdditionMode == "S";
    m.doubleLength = st.AccumulationMode == "D";
    return Status::Ok();
}

// Decodes the state on every call. False means either no overflow or no valid arithmetic, and x
// and the flag are then unchanged. With S = 16, 17 saturates to 15 or wraps to 17 - 32 = -15.
bool HandleOverflowSingle(TimeResponseState& st, int i, int k, float& x) {
    FixedModel m;
    if (!MakeFixedModel(st, m).ok) return false;
    if (!OverflowSingle(x, m)) return false;
    // The flag is only ever set here; it stays until something else, such as ClearFilterStates,
    // resets it.
    st.OverflowFlag[i](k) = -1;
    return true;
}

// Works in product units: with S = 16, 300 wraps to 300 - 512 = -212, or saturates to 247 when
// rounding and 255 when truncating.
bool HandleOverflowDouble(TimeResponseState& st, int i, int k, double& x) {
    FixedModel m;
    if (!MakeFixedModel(st, m).ok) return false;
    if (!OverflowDouble(x, m)) return false;
    st.OverflowFlag[i](k) = -1;
    return true;
}

}  // namespace velkor
