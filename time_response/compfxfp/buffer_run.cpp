// The public kernel entry points: the input check, the per-sample steps and
// the whole-buffer loop, all over the views of kernel_views.h.
#include <initializer_list>
#include <vector>

#include "time_response/compfxfp/kernel_views.h"
#include "time_response/compfxfp/kernels.h"

namespace velkor {

namespace detail {

// Runs a loaded filter over samples, singly through StepKernel or as a whole buffer through
// RunKernelBuffer. ChooseKernelKind derives the kernel from the state, and CheckKernelState tests
// that the arrays are large enough for it. The views built here hold raw pointers into the state,
// so the kernels work directly on its filter memory and a view must not outlive a resizing of
// those arrays. RunKernelBuffer does the check itself; the single steps rely on the caller having
// done it.
IirView MakeIirView(TimeResponseState& st, bool fixedPoint) {
    IirView v;
    v.ns = st.SecondOrderCount;
    v.sc = st.SectionCount;
    v.firstOrder = st.FirstOrderCount == 1;
    v.fact2bd = st.ScalingOption == "FACT2BD";
    v.f = st.SectionOutputFactor;
    // The factor counts here only with a placement factor above 1: an output factor of 0.5 gives g
    // = 0.5 at placement 2, but g = 1 at placement 1.
    v.g = st.PlacementFactor > 1.0f ? st.SectionOutputFactor : 1.0f;
    v.a1 = st.WorkA1.data();
    v.a2 = st.WorkA2.data();
    v.a2d = st.WorkA2D.data();
    v.a2e = st.WorkA2E.data();
    v.b = st.WorkB.data();
    v.c = st.WorkC.data();
    v.a1w = st.WorkA1Double.data();
    v.a2w = st.WorkA2Double.data();
    v.a2dw = st.WorkA2DDouble.data();
    v.a2ew = st.WorkA2EDouble.data();
    v.bw = st.WorkBDouble.data();
    v.cw = st.WorkCDouble.data();
    v.wn = st.WN.data();
    v.wnm1 = st.WNm1.data();
    v.wnm2 = st.WNm2.data();
    v.x = st.SectionSignal.data();
    v.ynm1 = st.YNm1.data();
    v.ynm2 = st.YNm2.data();
    for (int i = 0; i < 7; ++i) {
        v.term[i] = st.PartialTerm[i].data();
        v.flag[i] = st.OverflowFlag[i].data();
    }
    (void)fixedPoint;
    return v;
}

FirView MakeFirView(TimeResponseState& st, bool fixedPoint) {
    FirView v;
    v.n = st.FirTapCount;
    v.pf = st.PlacementFactor;
    // The fixed-point kernel reads the scaled coefficients, the floating-point one the plain ones;
    // CheckKernelState makes the same choice when it tests the size.
    v.h = fixedPoint ? st.FirCoefficientScaled.data() : st.FirCoefficient.data();
    v.hd = st.FirCoefficientDouble.data();
    v.delay = st.FirDelay.data();
    // The FIR kernels have one flag in each of two arrays, at element 1. That is why the check
    // asks for an upper bound of at least 1 there.
    v.flag1 = &st.OverflowFlag[1](1);
    v.flag2 = &st.OverflowFlag[2](1);
    return v;
}

}  // namespace detail

namespace {

// The lower bound must be exactly 0, because the views index from the first stored element: only
// then is offset i of the pointer the same as element i of the array.
template <class T>
bool Covers(const pc::BoundedArray<T>& a, int upper) {
    return a.lower == 0 && a.upper >= upper;
}

bool IsFixed(KernelKind kind) {
    return kind == KernelKind::kFixedCanonic || kind == KernelKind::kFixedMerged ||
           kind == KernelKind::kFixedFir;
}

bool IsFirKind(KernelKind kind) {
    return kind == KernelKind::kFloatFir || kind == KernelKind::kFixedFir;
}

}  // namespace

// The FIR flag decides before the topology, which is ignored for FIR. Any arithmetic type other
// than "FX" counts as floating point, and any topology other than "C" as merged.
KernelKind ChooseKernelKind(const TimeResponseState& st) {
    bool fixed = st.ArithmeticType == "FX";
    if (st.IsFir != 0) return fixed ? KernelKind::kFixedFir : KernelKind::kFloatFir;
    bool canonic = st.BiquadTopology == "C";
    if (fixed) return canonic ? KernelKind::kFixedCanonic : KernelKind::kFixedMerged;
    return canonic ? KernelKind::kFloatCanonic : KernelKind::kFloatMerged;
}

Status CheckKernelState(const TimeResponseState& st, KernelKind kind) {
    if (IsFixed(kind)) {
        FixedModel m;  // validates the arithmetic fields
        // The model itself is thrown away; only its status matters. Later calls to MakeFixedModel
        // drop the status, so they depend on this test having passed for the same state.
        Status s = MakeFixedModel(st, m);
        if (!s.ok) return s;
    }
    if (IsFirKind(kind)) {
        int n = st.FirTapCount;
        if (st.IsFir == 0 || n < 1) return Status::Fail("no FIR filter is loaded");
        const auto& h = kind == KernelKind::kFixedFir ? st.FirCoefficientScaled : st.FirCoefficient;
        // A filter of n taps uses elements 0 to n - 1, so 64 taps need an upper bound of at least
        // 63. The double coefficients are needed for fixed point only.
        if (!Covers(h, n - 1) || !Covers(st.FirDelay, n - 1) ||
            (kind == KernelKind::kFixedFir && !Covers(st.FirCoefficientDouble, n - 1)))
            return Status::Fail("the FIR arrays are not dimensioned for the filter length");
        if (!Covers(st.OverflowFlag[1], 1) || !Covers(st.OverflowFlag[2], 1))
            return Status::Fail("the overflow flags are not dimensioned");
        return Status::Ok();
    }
    int sc = st.SectionCount;
    // The two section counts must add up, with at most one first-order section: two second-order
    // sections and one of first order make a section count of 3.
    if (st.IsFir != 0 || sc < 1 || st.FirstOrderCount < 0 || st.FirstOrderCount > 1 ||
        st.SecondOrderCount + st.FirstOrderCount != sc)
        return Status::Fail("no IIR filter is loaded");
    // Merged sections hold the whole gain in A2; the first gain form's A1 would be lost.
    if ((kind == KernelKind::kFixedMerged || kind == KernelKind::kFloatMerged) && st.AForm == 1)
        return Status::Fail("merged sections need the second gain form");
    // Unlike the FIR arrays, these must reach element sc itself, as the cascade's output is read
    // from the section signal at that index.
    for (const pc::BoundedArray<float>* a :
         {&st.WorkA1, &st.WorkA2, &st.WorkA2D, &st.WorkA2E, &st.WorkB, &st.WorkC, &st.WN, &st.WNm1,
          &st.WNm2, &st.SectionSignal, &st.YNm1, &st.YNm2})
        if (!Covers(*a, sc))
            return Status::Fail("the IIR arrays are not dimensioned for the sections");
    if (IsFixed(kind))
        for (const pc::BoundedArray<double>* a :
             {&st.WorkA1Double, &st.WorkA2Double, &st.WorkA2DDouble, &st.WorkA2EDouble,
              &st.WorkBDouble, &st.WorkCDouble})
            if (!Covers(*a, sc))
                return Status::Fail("the IIR arrays are not dimensioned for the sections");
    for (int i = 0; i < 7; ++i)
        if (!Covers(st.PartialTerm[i], sc) || !Covers(st.OverflowFlag[i], sc))
            return Status::Fail("the partial terms are not dimensioned for the sections");
    return Status::Ok();
}

// Takes its input from InputSample and leaves the output in the section signal, where KernelOutput
// finds it. True means that the sample overflowed. The model is built anew on each call, so
// changed arithmetic fields take effect at the next sample.
bool FixedCanonicStep(TimeResponseState& st) {
    FixedModel m;
    MakeFixedModel(st, m);
    detail::IirView v = detail::MakeIirView(st, true);
    return detail::FixedCanonicSample(v, m, st.InputSample);
}

bool FixedMergedStep(TimeResponseState& st) {
    FixedModel m;
    MakeFixedModel(st, m);
    detail::IirView v = detail::MakeIirView(st, true);
    return detail::FixedMergedSample(v, m, st.InputSample);
}

// As for the IIR steps, the state must have passed CheckKernelState; unlike them, it puts the
// result into FirOutput.
bool FixedFirStep(TimeResponseState& st) {
    FixedModel m;
    MakeFixedModel(st, m);
    detail::FirView v = detail::MakeFirView(st, true);
    return detail::FixedFirSample(v, m, st.InputSample, st.FirOutput);
}

void FloatCanonicStep(TimeResponseState& st) {
    detail::IirView v = detail::MakeIirView(st, false);
    detail::FloatCanonicSample(v, st.InputSample);
}

void FloatMergedStep(TimeResponseState& st) {
    detail::IirView v = detail::MakeIirView(st, false);
    detail::FloatMergedSample(v, st.InputSample);
}

void FloatFirStep(TimeResponseState& st) {
    detail::FirView v = detail::MakeFirView(st, false);
    st.FirOutput = detail::FloatFirSample(v, st.InputSample);
}

// Floating-point kinds return false in every case, since their kernels report no overflow. The
// kind must be the one that was checked, as nothing here compares it with the state.
bool StepKernel(TimeResponseState& st, KernelKind kind) {
    switch (kind) {
        case KernelKind::kFixedCanonic:
            return FixedCanonicStep(st);
        case KernelKind::kFixedMerged:
            return FixedMergedStep(st);
        case KernelKind::kFixedFir:
            return FixedFirStep(st);
        case KernelKind::kFloatCanonic:
            FloatCanonicStep(st);
            return false;
        case KernelKind::kFloatMerged:
            FloatMergedStep(st);
            return false;
        case KernelKind::kFloatFir:
            FloatFirStep(st);
            return false;
    }
    return false;
}

// IIR output is the signal after the last section, so with three sections it is element 3. It is
// valid only after a step or a buffer run of the same kind.
float KernelOutput(const TimeResponseState& st, KernelKind kind) {
    if (kind == KernelKind::kFixedFir || kind == KernelKind::kFloatFir) return st.FirOutput;
    return st.SectionSignal(st.SectionCount);
}

Status RunKernelBuffer(TimeResponseState& st, KernelKind kind, const float* input, float* output,
                       int32_t count, int32_t& overflowSamples) {
    // Set before the first return, so a caller that gets a failure or an empty buffer still reads
    // 0.
    overflowSamples = 0;
    if (count < 0) return Status::Fail("negative sample count");
    if (count > 0 && (input == nullptr || output == nullptr))
        return Status::Fail("no sample buffer");
    // Runs even for a count of 0, so an empty call still reports an unusable state. Nothing has
    // been written to the output at this point.
    Status s = CheckKernelState(st, kind);
    if (!s.ok) return s;
    FixedModel m;
    if (IsFixed(kind)) MakeFixedModel(st, m);
    int32_t overflows = 0;
    if (kind == KernelKind::kFixedFir) {
        if (count == 0) return Status::Ok();
        // Input and output may be the same buffer, so the last input is read before the block
        // kernel can overwrite it.
        const float last = input[count - 1];  // before an output in its place
        detail::FirView v = detail::MakeFirView(st, true);
        // Room for the n - 1 earlier inputs followed by the new ones: 64 taps and 256 samples need
        // 319 places.
        std::vector<float> history(static_cast<std::size_t>(v.n - 1 + count));
        overflowSamples = detail::FixedFirBlock(v, m, input, output, count, history.data(), true);
        // Brings the state's input and output fields to the last sample, as a run of single steps
        // would, so KernelOutput gives the right value afterwards.
        st.InputSample = last;
        st.FirOutput = output[count - 1];
        return Status::Ok();
    }
    if (kind == KernelKind::kFloatFir) {
        if (count == 0) return Status::Ok();
        detail::FirView v = detail::MakeFirView(st, false);
        std::vector<float> history(static_cast<std::size_t>(v.n - 1 + count));
        detail::FloatFirBlock(v, input, output, count, history.data(), true);
        // The last input comes from the end of the history, because input may already hold outputs
        // when both are one buffer. FloatFirBlock must therefore leave the newest input in the
        // last place.
        st.InputSample = history.back();
        st.FirOutput = output[count - 1];
        return Status::Ok();
    }
    if (IsFirKind(kind)) {
        detail::FirView v = detail::MakeFirView(st, IsFixed(kind));
        for (int32_t n = 0; n < count; ++n) {
            st.InputSample = input[n];
            if (kind == KernelKind::kFixedFir) {
                overflows += detail::FixedFirSample(v, m, input[n], st.FirOutput) ? 1 : 0;
            } else {
                st.FirOutput = detail::FloatFirSample(v, input[n]);
            }
            output[n] = st.FirOutput;
        }
    } else {
        detail::IirView v = detail::MakeIirView(st, IsFixed(kind));
        if ((kind == KernelKind::kFloatMerged || kind == KernelKind::kFloatCanonic) && count > 0) {
            const float last = input[count - 1];  // before an output in its place
            // A true result means the whole buffer is done. On false the loop below starts again
            // at the first sample, so the block routine must then have left input and filter
            // memory as they were.
            if (detail::FloatCascadeBlock(v, kind == KernelKind::kFloatCanonic, input, output,
                                          count, true)) {
                st.InputSample = last;
                return Status::Ok();
            }
        }
        if (IsFixed(kind)) {
            // With a count of 0 there is no last sample to read, and InputSample keeps its value.
            const float last = count > 0 ? input[count - 1] : st.InputSample;
            overflowSamples = detail::FixedIirBlock(v, m, kind == KernelKind::kFixedCanonic,
                                                    input, output, count);
            st.InputSample = last;
            return Status::Ok();
        }
        // Points at the same element that KernelOutput reads. The kernels update the signal in
        // place, so the pointer can be set once before the loop.
        const float* out = v.x + st.SectionCount;
        for (int32_t n = 0; n < count; ++n) {
            st.InputSample = input[n];
            if (kind == KernelKind::kFloatCanonic)
                detail::FloatCanonicSample(v, input[n]);
            else
                detail::FloatMergedSample(v, input[n]);
            // Written after input[n] has been used, so this loop too works with one buffer for
            // both.
            output[n] = *out;
        }
    }
    overflowSamples = overflows;
    return Status::Ok();
}

}  // namespace velkor
