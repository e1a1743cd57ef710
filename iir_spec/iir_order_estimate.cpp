// The IIR order estimate of a tolerance specification: prewarped edges, the
// lowpass selectivity of the band type, the order formula of the
// approximation, and the integer bounds of the order.
#include <string_view>

#include "iir_spec/order_estimate.h"
#include "iir_spec/spec_check.h"

namespace velkor {

namespace {

using OrderFormula = void (*)(float, float, float, float&, int16_t&);

// One Chebyshev entry is enough, since EstimateCode gives the same code for both types. A null
// result means the code is unknown.
OrderFormula FormulaOf(std::string_view code) {
    if (code == kCodeButterworth) return ButterworthOrder;
    if (code == kCodeChebyshev1) return ChebyshevOrder;
    if (code == kCodeElliptic) return EllipticOrder;
    return nullptr;
}

constexpr const char* kNoOrder =
    "a selectivity rounds to 1 or 0, or the order is not finite, in 32-bit arithmetic";

}  // namespace

int16_t BandTypeCode(std::string_view text) {
    if (text == "LP") return kBandLowpass;
    if (text == "HP") return kBandHighpass;
    if (text == "BP") return kBandBandpass;
    if (text == "BS") return kBandBandstop;
    return 0;
}

EstimateResult EstimateIirOrder(const SpecExtension& spec, int16_t bandType, std::string_view code,
                                OrderEstimate& out, OrderEvaluation& eval) {
    // Looked up before anything else, so an unknown code leaves the evaluation and its flag
    // untouched.
    const OrderFormula formula = FormulaOf(code);
    if (formula == nullptr) return EstimateOutcome(EstimateStatus::NotComputed, "unknown approximation code");
    // A failed estimate ends the evaluation: the rows after it keep their values.
    if (eval.OrderErrorFlag != 0) {
        return EstimateOutcome(EstimateStatus::NotComputed, "an earlier estimate of this evaluation failed");
    }
    if (const char* problem = CheckToleranceSpec(spec, bandType)) {
        eval.OrderErrorFlag = -1;
        return EstimateOutcome(EstimateStatus::Failed, problem);
    }
    const float fs = spec.SamplingFrequency;
    const float amax = spec.Amax;
    const float amin = spec.Amin;
    float order = 0.0f;

    if (bandType == kBandLowpass || bandType == kBandHighpass) {
        const float tp = PrewarpEdge(spec.FP, fs);
        const float ta = PrewarpEdge(spec.FA, fs);
        // The quotient is inverted for highpass to keep k below 1. With fs 8000, a lowpass with FP
        // 1000 and FA 2000 has the tangents 0.414 and 1, so k is 0.414; a highpass with the edges
        // exchanged gives the same.
        const float k = bandType == kBandLowpass ? tp / ta : ta / tp;
        formula(k, amax, amin, order, eval.OrderErrorFlag);
        if (eval.OrderErrorFlag != 0) return EstimateOutcome(EstimateStatus::Failed, kNoOrder);
    } else {
        const float tp1 = PrewarpEdge(spec.FP1, fs);
        const float tp2 = PrewarpEdge(spec.FP2, fs);
        const float ta1 = PrewarpEdge(spec.FA1, fs);
        const float ta2 = PrewarpEdge(spec.FA2, fs);
        float k1 = 0.0f;
        float k2 = 0.0f;
        if (bandType == kBandBandpass) {
            // Centred on the passband edges: the lowpass image of a stopband edge.
            eval.LowerTransitionRatio = ta1 / tp1;
            eval.UpperTransitionRatio = tp2 / ta2;
            const float b = tp2 - tp1;
            // Each stopband edge gets its own selectivity. With the tangents ta1 0.25, tp1 0.5,
            // tp2 1 and ta2 2, b is 0.5 and both are 0.5 / 1.75, about 0.286; edges that are not
            // symmetric give two different values.
            k1 = b / (tp1 * tp2 / ta1 - ta1);
            k2 = b / (ta2 - tp1 * tp2 / ta2);
        } else {
            // Centred on the stopband edges: the lowpass image of a passband edge.
            eval.LowerTransitionRatio = tp1 / ta1;
            eval.UpperTransitionRatio = ta2 / tp2;
            const float b = ta2 - ta1;
            // The same mapping with the roles of the passband and stopband edges exchanged, which
            // again keeps both values positive for edges in order.
            k1 = b / (ta1 * ta2 / tp1 - tp1);
            k2 = b / (tp2 - ta1 * ta2 / tp2);
        }
        float n1 = 0.0f;
        float n2 = 0.0f;
        formula(k1, amax, amin, n1, eval.OrderErrorFlag);
        // Tested between the two calls, because a failed formula leaves its order at the initial
        // 0, which would otherwise look like a result.
        if (eval.OrderErrorFlag != 0) return EstimateOutcome(EstimateStatus::Failed, kNoOrder);
        formula(k2, amax, amin, n2, eval.OrderErrorFlag);
        if (eval.OrderErrorFlag != 0) return EstimateOutcome(EstimateStatus::Failed, kNoOrder);
        // The larger order satisfies both transition bands. It is doubled because the
        // transformation from lowpass to bandpass or bandstop doubles the order.
        order = (n2 > n1 ? n2 : n1) * 2.0f;
    }
    // Written as a negation so that a NaN, for which the comparison is false, is refused together
    // with a negative order.
    if (!(order >= 0.0f)) {
        eval.OrderErrorFlag = -1;
        return EstimateOutcome(EstimateStatus::Failed, "negative order");
    }
    const bool bandpassOrBandstop = bandType == kBandBandpass || bandType == kBandBandstop;
    OrderEstimate result;
    result.Nominal = order;
    // Nominal is passed by reference and may be lowered here. A bandpass order of 6.4 gets the
    // minimum 6, and its maximum goes from 7 to 8 to stay even.
    const bool cut = LimitOrder(bandpassOrBandstop, result.Nominal, result.Minimum, result.Maximum);
    // Written only after every failure exit, so a failed estimate leaves the caller's row as it
    // was; a cut order still counts as valid.
    out = result;
    if (cut) {
        return EstimateOutcome(EstimateStatus::Limited,
                bandpassOrBandstop ? "order limited to 98" : "order limited to 99");
    }
    return {};
}

}  // namespace velkor
