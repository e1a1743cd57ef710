// The fixed-point IIR cascade over a whole buffer with its second-order
// sections in AVX2 lanes: lane q is section q + 1, eight floats to a register
// (single length) or four doubles (double length), sixteen lanes at most.
//
// The sections run as a wavefront: in step t lane q works on sample t - 2q,
// taking the output its predecessor produced two steps before, so all lanes
// of a step are independent and a step waits only on the sections' own
// feedback. Every lane does the operations of the scalar section in their
// order: products rounded in the lane's precision, the quantizer of
// QuantizeIn, every check as a compare mask (fixed_iir_lane_ops.h).
//
// Overflows are rare, so a step is first computed speculatively, noting only
// the extremes of its checked values; when one of them lies outside the range
// the step is computed again exactly from the same state. The steps that fill
// and drain the wavefront (where lanes are outside their samples, and where
// each lane takes its last sample) are always exact. With the section factor
// 1 the speculative steps leave out the products by it, whose checks would
// repeat the check of the same value.
//
// Included by fixed_iir.cpp only, after every other header: everything here is
// compiled for AVX2 and is entered only after the processor check.
#pragma once

#include "time_response/compfxfp/fixed_iir_lane_ops.h"

#if VELKOR_FIXED_IIR_LANES

#include <cstring>
#include <type_traits>

#pragma GCC push_options
#pragma GCC target("avx2")

namespace velkor::detail::lanes {

constexpr int kMaxLanes = 16;

// The lanes' coefficients.
template <class L, int G>
struct Coefficients {
    using V = typename L::V;
    V a1[G], a2[G], a2d[G], a2e[G], b[G], c[G];
};

// The lanes' histories: what every step moves on.
template <class L, int G>
struct Lanes {
    using V = typename L::V;
    V u1[G], u2[G], y1[G], y2[G];  // merged: the last two inputs and outputs
    V wn[G], wnm1[G], wnm2[G];     // canonic: the section's states (y1 its last output)
    V out[G], older[G];            // every lane's output of the last step and the one before
};

// The checks a section makes: 1..5 merged, 1..6 otherwise.
template <bool Fact2bd, bool Canonic>
constexpr int kChecks = (Canonic || Fact2bd) ? 6 : 5;

// The sections of register g of the lanes, one sample: returns their
// outputs; canonic sections also give their new states wn. The operations of the scalar
// sections of fixed_iir.cpp, term by term.
//
// Unit (a speculative step with SectionOutputFactor 1 only): the products by
// the factor are the values themselves, so they and their checks (the value
// checked just before) are left out.
template <class L, bool Wide, bool Fact2bd, bool Canonic, bool Unit, int G, class Ck>
[[gnu::always_inline]] inline typename L::V SectionLanes(const Coefficients<L, G>& k,
                                                         const Lanes<L, G>& r,
                                                         const Limits<L>& c, int g,
                                                         typename L::V in, Ck& ck,
                                                         typename L::V& wnOut) {
    using V = typename L::V;
    ck.g = g;
    if constexpr (Canonic) {
        const V wnm1 = r.wn[g];  // the states moved on by one sample
        const V wnm2 = r.wnm1[g];
        if constexpr (!Wide && !Fact2bd) {
            const V q0 = ck.Q(L::Mul(k.a1[g], in));
            const V q1 = ck.Q(L::Mul(k.b[g], wnm1));
            const V q2 = ck.Q(L::Mul(k.a2e[g], wnm2));
            const V q3 = ck.Q(L::Mul(k.a2d[g], wnm1));
            V t = ck.S(1, L::Sub(q0, q1));
            t = ck.S(2, L::Sub(t, ck.Q(L::Mul(k.c[g], wnm2))));
            const V wn = Unit ? t : ck.S(3, L::Mul(t, c.f));
            wnOut = wn;
            t = ck.S(4, L::Add(q2, q3));
            t = ck.S(5, L::Add(t, ck.Q(L::Mul(k.a2[g], wn))));
            return Unit ? t : ck.S(6, L::Mul(t, c.f));
        } else if constexpr (!Wide) {
            const V bw = ck.Q(L::Mul(k.b[g], wnm1));
            const V dw = ck.Q(L::Mul(k.a2d[g], wnm1));
            V t = ck.S(1, L::Sub(ck.Q(L::Mul(k.a1[g], in)), bw));
            t = ck.S(2, L::Sub(t, bw));
            const V wn = ck.S(3, L::Sub(t, ck.Q(L::Mul(k.c[g], wnm2))));
            wnOut = wn;
            t = ck.S(4, L::Add(ck.Q(L::Mul(k.a2e[g], wnm2)), dw));
            t = ck.S(5, L::Add(t, dw));
            return ck.S(6, L::Add(t, ck.Q(L::Mul(k.a2[g], wn))));
        } else if constexpr (!Fact2bd) {
            V a = L::Sub(L::Mul(in, k.a1[g]), L::Mul(wnm1, k.b[g]));
            ck.W(1, a);
            a = L::Sub(a, L::Mul(wnm2, k.c[g]));
            ck.W(2, a);
            if constexpr (!Unit) a = L::Mul(c.f, a);
            const V wn = Unit ? ck.Q(a) : ck.W(3, a);
            wnOut = wn;
            a = L::Add(L::Mul(wnm2, k.a2e[g]), L::Mul(wnm1, k.a2d[g]));
            ck.W(4, a);
            a = L::Add(L::Mul(wn, k.a2[g]), a);
            ck.W(5, a);
            if constexpr (Unit) return ck.Q(a);
            a = L::Mul(c.f, a);
            return ck.W(6, a);
        } else {
            const V bw = L::Mul(wnm1, k.b[g]);
            const V dw = L::Mul(wnm1, k.a2d[g]);
            V a = L::Sub(L::Mul(in, k.a1[g]), bw);
            ck.W(1, a);
            a = L::Sub(a, bw);
            ck.W(2, a);
            a = L::Sub(a, L::Mul(wnm2, k.c[g]));
            const V wn = ck.W(3, a);
            wnOut = wn;
            a = L::Add(L::Mul(wnm2, k.a2e[g]), dw);
            ck.W(4, a);
            a = L::Add(dw, a);
            ck.W(5, a);
            a = L::Add(L::Mul(wn, k.a2[g]), a);
            return ck.W(6, a);
        }
    } else {
        const V in1 = r.u1[g], in2 = r.u2[g], out1 = r.y1[g], out2 = r.y2[g];
        if constexpr (!Wide && !Fact2bd) {
            const V q0 = ck.Q(L::Mul(k.a2e[g], in2));
            const V q1 = ck.Q(L::Mul(k.a2d[g], in1));
            const V q2 = ck.Q(L::Mul(k.a2[g], in));
            const V q3 = ck.Q(L::Mul(k.c[g], out2));
            V t = ck.S(1, L::Add(q0, q1));
            t = ck.S(2, L::Add(t, q2));
            t = ck.S(3, L::Sub(t, q3));
            t = ck.S(4, L::Sub(t, ck.Q(L::Mul(k.b[g], out1))));
            return Unit ? t : ck.S(5, L::Mul(t, c.f));
        } else if constexpr (!Wide) {
            const V dw = ck.Q(L::Mul(k.a2d[g], in1));
            const V bw = ck.Q(L::Mul(k.b[g], out1));
            V t = ck.S(1, L::Add(ck.Q(L::Mul(k.a2e[g], in2)), dw));
            t = ck.S(2, L::Add(t, dw));
            t = ck.S(3, L::Add(t, ck.Q(L::Mul(k.a2[g], in))));
            t = ck.S(4, L::Sub(t, ck.Q(L::Mul(k.c[g], out2))));
            t = ck.S(5, L::Sub(t, bw));
            return ck.S(6, L::Sub(t, bw));
        } else if constexpr (!Fact2bd) {
            V a = L::Add(L::Mul(in2, k.a2e[g]), L::Mul(in1, k.a2d[g]));
            ck.W(1, a);
            a = L::Add(L::Mul(in, k.a2[g]), a);
            ck.W(2, a);
            a = L::Sub(a, L::Mul(out2, k.c[g]));
            ck.W(3, a);
            a = L::Sub(a, L::Mul(out1, k.b[g]));
            ck.W(4, a);
            if constexpr (Unit) return ck.Q(a);
            a = L::Mul(c.f, a);
            return ck.W(5, a);
        } else {
            const V dw = L::Mul(in1, k.a2d[g]);
            const V bw = L::Mul(out1, k.b[g]);
            V a = L::Add(L::Mul(in2, k.a2e[g]), dw);
            ck.W(1, a);
            a = L::Add(dw, a);
            ck.W(2, a);
            a = L::Add(L::Mul(in, k.a2[g]), a);
            ck.W(3, a);
            a = L::Sub(a, L::Mul(out2, k.c[g]));
            ck.W(4, a);
            a = L::Sub(a, bw);
            ck.W(5, a);
            a = L::Sub(a, bw);
            return ck.W(6, a);
        }
    }
}

// The cascade's second-order sections in G registers of lanes; the
// first-order section (when there is one) follows each output as it leaves
// the last lane, by the scalar step FirstOrder(v, m).
template <class L, int G, QuantMode Mode, bool Sat, bool Wide, bool Fact2bd, bool Canonic,
          class FirstOrder>
class Cascade {
   public:
    using V = typename L::V;
    using T = typename L::T;
    static constexpr int kW = L::kWidth;
    static constexpr int kChecked = kChecks<Fact2bd, Canonic>;

    Cascade(IirView& v, const FixedModel& m)
        : v_(v), m_(m), c_(m, v.f, Wide, Sat), ns_(v.ns) {
        alignas(32) T a1[G * kW], a2[G * kW], a2d[G * kW], a2e[G * kW], b[G * kW], cc[G * kW];
        alignas(32) T u1[G * kW], u2[G * kW], y1[G * kW], y2[G * kW], wn[G * kW],
            wnm1[G * kW], wnm2[G * kW];
        alignas(32) T term[7][G * kW];
        for (int q = 0; q < G * kW; ++q) {
            const bool used = q < ns_;
            const int k = used ? q + 1 : 1;
            // Lanes past the sections compute zeros: their coefficients are 0.
            a1[q] = used ? Coefficient(v.a1, v.a1w, k) : T(0);
            a2[q] = used ? Coefficient(v.a2, v.a2w, k) : T(0);
            a2d[q] = used ? Coefficient(v.a2d, v.a2dw, k) : T(0);
            a2e[q] = used ? Coefficient(v.a2e, v.a2ew, k) : T(0);
            b[q] = used ? Coefficient(v.b, v.bw, k) : T(0);
            cc[q] = used ? Coefficient(v.c, v.cw, k) : T(0);
            u1[q] = used ? v.ynm1[k - 1] : T(0);
            u2[q] = used ? v.ynm2[k - 1] : T(0);
            y1[q] = used ? (Canonic ? v.x[k] : v.ynm1[k]) : T(0);
            y2[q] = used ? v.ynm2[k] : T(0);
            wn[q] = used ? v.wn[k] : T(0);
            wnm1[q] = used ? v.wnm1[k] : T(0);
            wnm2[q] = used ? v.wnm2[k] : T(0);
            for (int i = 1; i <= 6; ++i) term[i][q] = used ? v.term[i][k] : T(0);
        }
        for (int g = 0; g < G; ++g) {
            k_.a1[g] = L::Load(a1 + kW * g);
            k_.a2[g] = L::Load(a2 + kW * g);
            k_.a2d[g] = L::Load(a2d + kW * g);
            k_.a2e[g] = L::Load(a2e + kW * g);
            k_.b[g] = L::Load(b + kW * g);
            k_.c[g] = L::Load(cc + kW * g);
            r_.u1[g] = L::Load(u1 + kW * g);
            r_.u2[g] = L::Load(u2 + kW * g);
            r_.y1[g] = L::Load(y1 + kW * g);
            r_.y2[g] = L::Load(y2 + kW * g);
            r_.wn[g] = L::Load(wn + kW * g);
            r_.wnm1[g] = L::Load(wnm1 + kW * g);
            r_.wnm2[g] = L::Load(wnm2 + kW * g);
            r_.out[g] = c_.zero;
            r_.older[g] = c_.zero;
            for (int i = 0; i < 7; ++i) {
                term_[i][g] = i == 0 ? c_.zero : L::Load(term[i] + kW * g);
                flag_[i][g] = c_.zero;
            }
        }
        usedBits_ = (1 << ns_) - 1;  // ns_ <= 16
    }

    // Runs count > 0 samples; returns the samples that overflowed.
    int Run(const float* input, float* output, int count) {
        const int lag = 2 * (ns_ - 1);
        const int steps = count + lag;
        // From step lag on every lane is inside its samples; step count - 1
        // is the first lane's last sample, whose terms and flags stay.
        const bool full = lag < count - 1;
        const int exactEnd = full ? lag : steps;
        int step = 0;
        for (; step < exactEnd; ++step) {
            ExactStep(step, First(input, step, count), ActiveBits(step, count));
            Emit<true>(r_.out, step, lag, output);
        }
        if (full) {
            // The section factor 1 (upper placement, no FACT2ALL) has steps of
            // its own; FACT2BD sections have no products by the factor.
            bool unit = false;
            if constexpr (!Fact2bd) unit = v_.f == 1.0f;
            step = unit ? Between<true>(input, output, step, count, lag)
                        : Between<false>(input, output, step, count, lag);
        }
        for (; step < steps; ++step) {
            ExactStep(step, First(input, step, count), ActiveBits(step, count));
            Emit<true>(r_.out, step, lag, output);
        }
        WriteBack();
        return overflows_;
    }

   private:
    static T Coefficient(const float* single, const double* wide, int k) {
        if constexpr (Wide)
            return static_cast<T>(wide[k]);
        else
            return static_cast<T>(single[k]);
    }

    // The inputs step.. (up to before `end`) on the grid, as RoundScaled.
    void RoundInputs(const float* input, int step, int end, float* grid) const {
        alignas(32) float x[F8::kWidth] = {};
        for (int j = 0; j < F8::kWidth && step + j < end; ++j) x[j] = input[step + j];
        FixedModel round;
        round.inverse = m_.scale;
        F8::Store(grid, Quantize<F8, QuantMode::kRound>(F8::Load(x), Limits<F8>(round, 1.0f,
                                                                                false, false)));
    }

    T First(const float* input, int step, int count) {
        if (step >= count) return T(0);
        lastInput_ = RoundScaled(input[step], m_.scale);
        return static_cast<T>(lastInput_);
    }

    // Lane q is inside its samples when 0 <= step - 2q < count.
    int ActiveBits(int step, int count) const {
        int bits = 0;
        for (int q = 0; q < ns_; ++q) {
            const int n = step - 2 * q;
            if (n >= 0 && n < count) bits |= 1 << q;
        }
        return bits;
    }

    template <bool Unit = false>
    void Compute(const Lanes<L, G>& r, const V (&in)[G], auto& ck, V (&y)[G], V (&wn)[G]) {
        for (int g = 0; g < G; ++g)
            y[g] = SectionLanes<L, Wide, Fact2bd, Canonic, Unit, G>(k_, r, c_, g, in[g], ck,
                                                                    wn[g]);
    }

    static void Advance(Lanes<L, G>& r, const V (&in)[G], const V (&y)[G], const V (&wn)[G]) {
        for (int g = 0; g < G; ++g) {
            if constexpr (Canonic) {
                r.wnm2[g] = r.wnm1[g];
                r.wnm1[g] = r.wn[g];
                r.wn[g] = wn[g];
            } else {
                r.u2[g] = r.u1[g];
                r.u1[g] = in[g];
                r.y2[g] = r.y1[g];
            }
            r.y1[g] = y[g];
            r.older[g] = r.out[g];
            r.out[g] = y[g];
        }
    }

    // The step on r when no check of it needs handling; else false, r as it was.
    template <bool Unit>
    [[gnu::always_inline]] bool FastStep(Lanes<L, G>& r, T first) {
        V in[G], y[G], wn[G];
        L::template ShiftIn<G>(r.older, in, first);
        Speculate<L, Mode> ck(c_);
        Compute<Unit>(r, in, ck, y, wn);
        if (!ck.Passed()) return false;
        Advance(r, in, y, wn);
        return true;
    }

    // The steps between, from `step` to before the first lane's last sample;
    // returns where they end. They run on a copy of the histories that can
    // stay in registers: nothing in them calls out but a rare exact step (and
    // the first-order section), and the inputs are rounded onto the grid
    // eight at a time ahead of them (RoundScaled is QuantizeIn rounding by
    // S). Outputs are written at or behind the sample being read, so the
    // buffer may be its own output.
    template <bool Unit>
    int Between(const float* input, float* output, int step, int count, int lag) {
        if constexpr (Canonic) return CanonicBetween<Unit>(input, output, step, count, lag);
        Lanes<L, G> r = r_;
        alignas(32) float grid[F8::kWidth];
        int from = step;
        for (; step < count - 1; ++step) {
            if (step == from) {
                RoundInputs(input, step, count - 1, grid);
                from += F8::kWidth;
            }
            const T first = static_cast<T>(grid[step - (from - F8::kWidth)]);
            if (!FastStep<Unit>(r, first)) {
                r_ = r;
                ExactStep(step, first, usedBits_);
                r = r_;
            }
            Emit(r.out, step, lag, output);
        }
        r_ = r;
        return step;
    }

    // The canonic steps between. Only the states the sections read stay in
    // registers (wn and the one before); the outputs of the last two steps
    // are a pair of slots in memory, each read two steps after it is written
    // (slot step & 1 holds the outputs of step - 2 until step's replace
    // them), and the oldest state goes straight to the members.
    template <bool Unit>
    int CanonicBetween(const float* input, float* output, int step, int count, int lag) {
        Lanes<L, G> r;
        for (int g = 0; g < G; ++g) {
            r.wn[g] = r_.wn[g];
            r.wnm1[g] = r_.wnm1[g];
            slots_[step & 1][g] = r_.older[g];
            slots_[(step + 1) & 1][g] = r_.out[g];
        }
        alignas(32) float grid[F8::kWidth];
        int from = step;
        for (; step < count - 1; ++step) {
            if (step == from) {
                RoundInputs(input, step, count - 1, grid);
                from += F8::kWidth;
            }
            const T first = static_cast<T>(grid[step - (from - F8::kWidth)]);
            V(&slot)[G] = slots_[step & 1];
            V in[G], y[G], wn[G];
            L::template ShiftIn<G>(slot, in, first);
            Speculate<L, Mode> ck(c_);
            Compute<Unit>(r, in, ck, y, wn);
            if (ck.Passed()) {
                for (int g = 0; g < G; ++g) {
                    r_.wnm2[g] = r.wnm1[g];
                    r.wnm1[g] = r.wn[g];
                    r.wn[g] = wn[g];
                    slot[g] = y[g];
                }
            } else {
                CanonicSync(r, step);
                ExactStep(step, first, usedBits_);
                for (int g = 0; g < G; ++g) {
                    r.wn[g] = r_.wn[g];
                    r.wnm1[g] = r_.wnm1[g];
                    slot[g] = r_.out[g];
                }
            }
            Emit<true>(slot, step, lag, output);
        }
        CanonicSync(r, step);
        for (int g = 0; g < G; ++g) r_.y1[g] = r_.out[g];  // every lane ran step - 1
        return step;
    }

    // The members' histories before `step` (the last outputs kept apart
    // from the ones moving on, y1, are the caller's).
    void CanonicSync(const Lanes<L, G>& r, int step) {
        for (int g = 0; g < G; ++g) {
            r_.wn[g] = r.wn[g];
            r_.wnm1[g] = r.wnm1[g];
            r_.older[g] = slots_[step & 1][g];
            r_.out[g] = slots_[(step + 1) & 1][g];
        }
    }

    // Lanes outside `active` keep their state; the active ones keep their
    // partial terms and masks, and mark their samples that overflowed.
    [[gnu::noinline]] void ExactStep(int step, T first, int active) {
        V in[G], y[G], wn[G];
        L::template ShiftIn<G>(r_.older, in, first);
        Exact<L, Mode, Sat, G> ck(c_, m_);
        Compute(r_, in, ck, y, wn);
        int overflowed = 0;
        for (int g = 0; g < G; ++g) {
            const V on = L::FromBits(active >> (kW * g));
            if constexpr (Canonic) {
                r_.wnm2[g] = L::Blend(r_.wnm2[g], r_.wnm1[g], on);
                r_.wnm1[g] = L::Blend(r_.wnm1[g], r_.wn[g], on);
                r_.wn[g] = L::Blend(r_.wn[g], wn[g], on);
            } else {
                r_.u2[g] = L::Blend(r_.u2[g], r_.u1[g], on);
                r_.u1[g] = L::Blend(r_.u1[g], in[g], on);
                r_.y2[g] = L::Blend(r_.y2[g], r_.y1[g], on);
            }
            r_.y1[g] = L::Blend(r_.y1[g], y[g], on);
            r_.older[g] = r_.out[g];
            r_.out[g] = y[g];
            V any = c_.zero;
            for (int i = 1; i <= kChecked; ++i) {
                term_[i][g] = L::Blend(term_[i][g], ck.term[i][g], on);
                flag_[i][g] = L::Blend(flag_[i][g], ck.flag[i][g], on);
                any = L::Or(any, ck.flag[i][g]);
            }
            overflowed |= L::Bits(any) << (kW * g);
        }
        for (int bits = overflowed & active; bits != 0; bits &= bits - 1) {
            const int q = __builtin_ctz(static_cast<unsigned>(bits));
            overflowRing_[(step - 2 * q) & (kRing - 1)] = true;
        }
    }

    // The last lane's output of this step is the sample step - lag of the
    // second-order sections.
    // Outputs in registers are copied out first, so that they can stay in
    // them; outputs in memory (InMemory) are read where they are.
    template <bool InMemory = false>
    [[gnu::always_inline]] void Emit(const V (&out)[G], int step, int lag, float* output) {
        if (step < lag) return;
        const int n = step - lag;
        const int q = ns_ - 1;
        T last;
        if constexpr (InMemory) {
            std::memcpy(&last, reinterpret_cast<const char*>(out) + sizeof(T) * q, sizeof last);
        } else {
            V v = out[0];  // picked with fixed indices, which keeps out in registers
            for (int g = 1; g < G; ++g)
                if (g == q / kW) v = out[g];
            alignas(32) T lane[kW];
            L::Store(lane, v);
            last = lane[q % kW];
        }
        float y = static_cast<float>(last);
        bool overflowed = overflowRing_[n & (kRing - 1)];
        overflowRing_[n & (kRing - 1)] = false;
        if (v_.firstOrder) {
            v_.x[ns_] = y;
            overflowed = FirstOrder::Step(v_, m_) || overflowed;
            y = v_.x[ns_ + 1];
        }
        output[n] = y;
        overflows_ += overflowed ? 1 : 0;
    }

    // The state as the last sample leaves it.
    void WriteBack() {
        alignas(32) T u1[G * kW], u2[G * kW], y1[G * kW], y2[G * kW], wn[G * kW], wnm1[G * kW],
            wnm2[G * kW];
        alignas(32) T term[7][G * kW];
        int flags[7] = {};
        for (int g = 0; g < G; ++g) {
            L::Store(u1 + kW * g, r_.u1[g]);
            L::Store(u2 + kW * g, r_.u2[g]);
            L::Store(y1 + kW * g, r_.y1[g]);
            L::Store(y2 + kW * g, r_.y2[g]);
            L::Store(wn + kW * g, r_.wn[g]);
            L::Store(wnm1 + kW * g, r_.wnm1[g]);
            L::Store(wnm2 + kW * g, r_.wnm2[g]);
            for (int i = 1; i <= 6; ++i) {
                L::Store(term[i] + kW * g, term_[i][g]);
                flags[i] |= L::Bits(flag_[i][g]) << (kW * g);
            }
        }
        v_.x[0] = lastInput_;
        if constexpr (!Canonic) {
            v_.ynm1[0] = static_cast<float>(u1[0]);
            v_.ynm2[0] = static_cast<float>(u2[0]);
        }
        for (int q = 0; q < ns_; ++q) {
            const int k = q + 1;
            v_.x[k] = static_cast<float>(y1[q]);
            if constexpr (Canonic) {
                v_.wn[k] = static_cast<float>(wn[q]);
                v_.wnm1[k] = static_cast<float>(wnm1[q]);
                v_.wnm2[k] = static_cast<float>(wnm2[q]);
            } else {
                v_.ynm1[k] = static_cast<float>(y1[q]);
                v_.ynm2[k] = static_cast<float>(y2[q]);
            }
            for (int i = 1; i <= 6; ++i) {
                if (i <= kChecked) v_.term[i][k] = static_cast<float>(term[i][q]);
                v_.flag[i][k] = (flags[i] >> q & 1) != 0 ? -1 : 0;
            }
        }
    }

    static constexpr int kRing = 64;  // samples in flight at most: 2 (lanes - 1) + 1

    IirView& v_;
    const FixedModel& m_;
    Limits<L> c_;
    int ns_;
    int usedBits_ = 0;
    int overflows_ = 0;
    float lastInput_ = 0;
    bool overflowRing_[kRing] = {};
    Coefficients<L, G> k_;
    Lanes<L, G> r_;
    V slots_[2][G];  // canonic steps between: the outputs of the last two steps
    V term_[7][G];  // every lane's partial terms and overflow masks of its last sample
    V flag_[7][G];
};

// The cascade of v (1 to 16 second-order sections) over count > 0 samples;
// returns the samples that overflowed.
template <class L, int G, QuantMode Mode, bool Sat, bool Wide, bool Fact2bd, bool Canonic,
          class FirstOrder>
int RunCascade(IirView& v, const FixedModel& m, const float* input, float* output, int count) {
    Cascade<L, G, Mode, Sat, Wide, Fact2bd, Canonic, FirstOrder> c(v, m);
    return c.Run(input, output, count);
}

// The cascade of v (1 to 16 second-order sections) over count > 0 samples,
// in as few registers as hold its sections (eight lanes at most in half of
// them); returns the samples that overflowed.
template <QuantMode Mode, bool Sat, bool Wide, bool Fact2bd, bool Canonic, class FirstOrder>
int RunLanes(IirView& v, const FixedModel& m, const float* input, float* output, int count) {
    using L = std::conditional_t<Wide, D4, F8>;
    constexpr int kAll = kMaxLanes / L::kWidth;
    if (v.ns <= kMaxLanes / 2)
        return RunCascade<L, kAll / 2, Mode, Sat, Wide, Fact2bd, Canonic, FirstOrder>(
            v, m, input, output, count);
    return RunCascade<L, kAll, Mode, Sat, Wide, Fact2bd, Canonic, FirstOrder>(v, m, input, output,
                                                                              count);
}

// Quantize on n values (float lanes for a product, double lanes for an
// accumulator), each result as a float.
template <class L, QuantMode Mode>
void QuantizeAll(const typename L::T* x, int n, float inverse, float* q) {
    FixedModel m;
    m.inverse = inverse;
    const Limits<L> c(m, 1.0f, false, false);
    for (int i = 0; i < n; i += L::kWidth) {
        alignas(32) typename L::T lane[L::kWidth] = {};
        for (int j = 0; j < L::kWidth && i + j < n; ++j) lane[j] = x[i + j];
        L::Store(lane, Quantize<L, Mode>(L::Load(lane), c));
        for (int j = 0; j < L::kWidth && i + j < n; ++j) q[i + j] = static_cast<float>(lane[j]);
    }
}

}  // namespace velkor::detail::lanes

#pragma GCC pop_options

#endif  // VELKOR_FIXED_IIR_LANES
