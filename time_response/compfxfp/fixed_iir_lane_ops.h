// The operations of the fixed-point IIR lanes: the lane types (eight floats
// or four doubles to an AVX2 register), the model's constants, the quantizer,
// and the two checkers a step is computed with: the speculative one, which
// notes only the extremes of the checked values, and the exact one, which
// handles every check as the scalar checker does (saturation as min/max,
// wrap-around by the scalar WrapInto on the flagged lanes) and keeps each
// lane's masks and partial terms.
//
// Compiled for AVX2 (included, through fixed_iir_lanes.h, by fixed_iir.cpp
// only, after every other header); entered only after the processor check.
#pragma once

#if defined(__x86_64__) && defined(__GNUC__) && !defined(__clang__)
#define VELKOR_FIXED_IIR_LANES 1
#else
#define VELKOR_FIXED_IIR_LANES 0
#endif

#if VELKOR_FIXED_IIR_LANES

#include <immintrin.h>

#include "time_response/compfxfp/kernel_views.h"

namespace velkor::detail {

// The handling of flagged lanes that falls to scalar code (defined outside
// the AVX2 part, in fixed_iir.cpp).
float WrapSingleLane(float x, const FixedModel& m);
double WrapWideLane(double x, const FixedModel& m);

}  // namespace velkor::detail

#pragma GCC push_options
#pragma GCC target("avx2")

namespace velkor::detail::lanes {

// Eight floats to a register.
struct F8 {
    using V = __m256;
    using T = float;
    static constexpr int kWidth = 8;
    static V Set(T x) { return _mm256_set1_ps(x); }
    static V Load(const T* p) { return _mm256_loadu_ps(p); }
    static void Store(T* p, V x) { _mm256_storeu_ps(p, x); }
    static V Add(V a, V b) { return _mm256_add_ps(a, b); }
    static V Sub(V a, V b) { return _mm256_sub_ps(a, b); }
    static V Mul(V a, V b) { return _mm256_mul_ps(a, b); }
    static V Min(V a, V b) { return _mm256_min_ps(a, b); }
    static V Max(V a, V b) { return _mm256_max_ps(a, b); }
    static V And(V a, V b) { return _mm256_and_ps(a, b); }
    static V Or(V a, V b) { return _mm256_or_ps(a, b); }
    static V Blend(V a, V b, V mask) { return _mm256_blendv_ps(a, b, mask); }
    static V Lt(V a, V b) { return _mm256_cmp_ps(a, b, _CMP_LT_OQ); }
    static V Gt(V a, V b) { return _mm256_cmp_ps(a, b, _CMP_GT_OQ); }
    static V Ne(V a, V b) { return _mm256_cmp_ps(a, b, _CMP_NEQ_OQ); }
    static V Floor(V a) { return _mm256_round_ps(a, _MM_FROUND_TO_NEG_INF | _MM_FROUND_NO_EXC); }
    static V SignBit() { return _mm256_set1_ps(-0.0f); }
    static V Magnitude(V a) { return _mm256_andnot_ps(SignBit(), a); }
    static int Bits(V mask) { return _mm256_movemask_ps(mask); }
    // Lane j all ones where bit j of bits is set.
    static V FromBits(int bits) {
        const __m256i select = _mm256_setr_epi32(1, 2, 4, 8, 16, 32, 64, 128);
        const __m256i b = _mm256_and_si256(_mm256_set1_epi32(bits), select);
        return _mm256_castsi256_ps(_mm256_cmpeq_epi32(b, select));
    }
    // to(q) = from(q - 1) across the registers, to(0) = first.
    template <int G>
    static void ShiftIn(const V (&from)[G], V (&to)[G], T first) {
        const __m256i up = _mm256_setr_epi32(7, 0, 1, 2, 3, 4, 5, 6);
        V carry = Set(first);
        for (int g = 0; g < G; ++g) {
            const V rotated = _mm256_permutevar8x32_ps(from[g], up);
            to[g] = _mm256_blend_ps(rotated, carry, 1);
            carry = rotated;
        }
    }
};

// Four doubles to a register; each lane holds a float value exactly, or an
// unquantized double-length accumulator.
struct D4 {
    using V = __m256d;
    using T = double;
    static constexpr int kWidth = 4;
    static V Set(T x) { return _mm256_set1_pd(x); }
    static V Load(const T* p) { return _mm256_loadu_pd(p); }
    static void Store(T* p, V x) { _mm256_storeu_pd(p, x); }
    static V Add(V a, V b) { return _mm256_add_pd(a, b); }
    static V Sub(V a, V b) { return _mm256_sub_pd(a, b); }
    static V Mul(V a, V b) { return _mm256_mul_pd(a, b); }
    static V Min(V a, V b) { return _mm256_min_pd(a, b); }
    static V Max(V a, V b) { return _mm256_max_pd(a, b); }
    static V And(V a, V b) { return _mm256_and_pd(a, b); }
    static V Or(V a, V b) { return _mm256_or_pd(a, b); }
    static V Blend(V a, V b, V mask) { return _mm256_blendv_pd(a, b, mask); }
    static V Lt(V a, V b) { return _mm256_cmp_pd(a, b, _CMP_LT_OQ); }
    static V Gt(V a, V b) { return _mm256_cmp_pd(a, b, _CMP_GT_OQ); }
    static V Ne(V a, V b) { return _mm256_cmp_pd(a, b, _CMP_NEQ_OQ); }
    static V Floor(V a) { return _mm256_round_pd(a, _MM_FROUND_TO_NEG_INF | _MM_FROUND_NO_EXC); }
    static V SignBit() { return _mm256_set1_pd(-0.0); }
    static V Magnitude(V a) { return _mm256_andnot_pd(SignBit(), a); }
    static int Bits(V mask) { return _mm256_movemask_pd(mask); }
    static V FromBits(int bits) {
        const __m256i select = _mm256_setr_epi64x(1, 2, 4, 8);
        const __m256i b = _mm256_and_si256(_mm256_set1_epi64x(bits), select);
        return _mm256_castsi256_pd(_mm256_cmpeq_epi64(b, select));
    }
    template <int G>
    static void ShiftIn(const V (&from)[G], V (&to)[G], T first) {
        V carry = Set(first);
        for (int g = 0; g < G; ++g) {
            const V rotated = _mm256_permute4x64_pd(from[g], _MM_SHUFFLE(2, 1, 0, 3));
            to[g] = _mm256_blend_pd(rotated, carry, 1);
            carry = rotated;
        }
    }
};

// The model's constants in the lanes' precision.
template <class L>
struct Limits {
    using V = typename L::V;
    V zero, half, one, inverse;  // inverse: 1/S
    V high, low;                 // S - 1, -S
    V wideHigh, wideLow;         // the accumulator's limits (saturation or wrap-around)
    V fastHigh, fastLow;         // every check of a step within these: nothing to handle
    V f;                         // SectionOutputFactor

    Limits(const FixedModel& m, float factor, bool wide, bool sat) {
        using T = typename L::T;
        zero = L::Set(T(0));
        half = L::Set(T(0.5));
        one = L::Set(T(1));
        inverse = L::Set(static_cast<T>(m.inverse));
        high = L::Set(static_cast<T>(m.high));
        low = L::Set(static_cast<T>(m.low));
        f = L::Set(static_cast<T>(factor));
        const double wh = sat ? m.satHigh : m.wideHigh;
        const double wl = sat ? m.satLow : m.wideLow;
        wideHigh = L::Set(static_cast<T>(wh));
        wideLow = L::Set(static_cast<T>(wl));
        if (wide) {
            // An accumulator within +-(S^2 - S) quantizes to -(S-1)..S-1 in
            // every mode, so its word needs no handling either.
            const double s = m.scale;
            const double inner = s * s - s;
            fastHigh = L::Set(static_cast<T>(wh < inner ? wh : inner));
            fastLow = L::Set(static_cast<T>(wl > -inner ? wl : -inner));
        } else {
            fastHigh = high;
            fastLow = low;
        }
    }
};

// QuantizeIn<Mode> on every lane: the sign of s * floor(q) is the sign bit of
// a negative x (a zero x gives +0, as s = 0 does).
template <class L, QuantMode Mode>
[[gnu::always_inline]] inline typename L::V Quantize(typename L::V x, const Limits<L>& c) {
    const typename L::V negative = L::Lt(x, c.zero);
    typename L::V q = L::Mul(L::Magnitude(x), c.inverse);
    if constexpr (Mode == QuantMode::kRound) {
        q = L::Add(q, c.half);
    } else if constexpr (Mode == QuantMode::kTruncate) {
        q = L::Add(q, L::And(L::And(negative, L::Ne(q, L::Floor(q))), c.one));
    }
    return L::Or(L::Floor(q), L::And(negative, L::SignBit()));
}

// The speculative step: no handling, only the extremes of the checked values
// (data words single length, accumulators double length).
template <class L, QuantMode Mode>
struct Speculate {
    using V = typename L::V;
    const Limits<L>& c;
    V high, low;
    int g = 0;
    explicit Speculate(const Limits<L>& limits) : c(limits), high(limits.zero), low(limits.zero) {}
    [[gnu::always_inline]] V Q(V p) const { return Quantize<L, Mode>(p, c); }
    // vmaxps/vminps give their second operand when either is not a number:
    // a NaN lane (which never overflows) leaves the extremes as they were.
    [[gnu::always_inline]] V S(int, V t) {
        high = L::Max(t, high);
        low = L::Min(t, low);
        return t;
    }
    [[gnu::always_inline]] V W(int, V& a) {
        high = L::Max(a, high);
        low = L::Min(a, low);
        return Quantize<L, Mode>(a, c);
    }
    [[gnu::always_inline]] bool Passed() const {
        return L::Bits(L::Or(L::Gt(high, c.fastHigh), L::Lt(low, c.fastLow))) == 0;
    }
};

// The exact step: every check handled as the scalar checker handles it.
template <class L, QuantMode Mode, bool Sat, int G>
struct Exact {
    using V = typename L::V;
    using T = typename L::T;
    const Limits<L>& c;
    const FixedModel& m;
    int g = 0;
    V term[7][G];
    V flag[7][G];
    Exact(const Limits<L>& limits, const FixedModel& model) : c(limits), m(model) {}

    [[gnu::always_inline]] V Q(V p) const { return Quantize<L, Mode>(p, c); }
    V FixSingle(V t, V over) const {
        if constexpr (Sat) {
            // NaN second: a lane that is not a number stays so, as the scalar check leaves it.
            return L::Min(c.high, L::Max(c.low, t));
        } else {
            alignas(32) T lane[L::kWidth];
            L::Store(lane, t);
            for (int bits = L::Bits(over); bits != 0; bits &= bits - 1) {
                const int j = __builtin_ctz(static_cast<unsigned>(bits));
                lane[j] = static_cast<T>(WrapSingleLane(static_cast<float>(lane[j]), m));
            }
            return L::Load(lane);
        }
    }
    V FixWide(V a) const {
        if constexpr (Sat) {
            return L::Min(c.wideHigh, L::Max(c.wideLow, a));
        } else {
            alignas(32) T lane[L::kWidth];
            L::Store(lane, a);
            const V over = L::Or(L::Gt(a, c.wideHigh), L::Lt(a, c.wideLow));
            for (int bits = L::Bits(over); bits != 0; bits &= bits - 1) {
                const int j = __builtin_ctz(static_cast<unsigned>(bits));
                lane[j] = static_cast<T>(WrapWideLane(static_cast<double>(lane[j]), m));
            }
            return L::Load(lane);
        }
    }
    [[gnu::always_inline]] V S(int i, V t) {
        const V over = L::Or(L::Gt(t, c.high), L::Lt(t, c.low));
        if (L::Bits(over) != 0) t = FixSingle(t, over);
        flag[i][g] = over;
        term[i][g] = t;
        return t;
    }
    // The accumulator handled in place, then its quantized word (a rounding
    // up to S is handled and flagged as a word).
    [[gnu::always_inline]] V W(int i, V& a) {
        const V over = L::Or(L::Gt(a, c.wideHigh), L::Lt(a, c.wideLow));
        if (L::Bits(over) != 0) a = FixWide(a);
        V t = Quantize<L, Mode>(a, c);
        const V overWord = L::Or(L::Gt(t, c.high), L::Lt(t, c.low));
        if (L::Bits(overWord) != 0) t = FixSingle(t, overWord);
        flag[i][g] = L::Or(over, overWord);
        term[i][g] = t;
        return t;
    }
};

}  // namespace velkor::detail::lanes

#pragma GCC pop_options

#endif  // VELKOR_FIXED_IIR_LANES
