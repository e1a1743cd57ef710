/*
 * Prepares a filter held in TimeResponseState: it sizes the arrays, zeroes the running states and
 * turns real coefficients into integers on a fixed-point grid. An IIR filter is dimensioned first,
 * then FormWorkingCoefficients, ApplyCoefficientScaling and ConvertCoefficientsToGrid run in that
 * order, each changing the Work arrays the previous one left. The wordlength must be set before
 * forming, and the placement before scaling, which reads PlacementFactor. A FIR filter skips
 * forming and scaling and goes from dimensioning and placement straight to the grid. Failures come
 * back as a Status.
 */
#include "time_response/compfxfp/coefficients.h"

#include <cmath>

#include "time_response/compfxfp/fixed_arithmetic.h"

namespace velkor {

namespace {

template <class T>
void Zero(pc::BoundedArray<T>& a) {
    for (T& x : a.items) x = T{};
}

// Checks the bounds of a few arrays only; they stand for the rest because DimensionIirArrays sizes
// all of them in one pass.
bool IirReady(const TimeResponseState& st) {
    int sc = st.SectionCount;
    return st.IsFir == 0 && sc >= 1 && st.SectionA.lower == 0 && st.SectionA.upper == sc &&
           st.WorkA1.upper == sc && st.WorkA1Double.upper == sc;
}

bool FirReady(const TimeResponseState& st) {
    return st.IsFir != 0 && st.FirTapCount >= 1 && st.FirCoefficient.upper == st.FirTapCount &&
           st.FirCoefficientScaled.upper == st.FirTapCount;
}

}  // namespace

Status DimensionIirArrays(TimeResponseState& st, int order) {
    // The upper limit keeps the int16_t casts below from losing bits.
    if (order < 1 || order > 32767) return Status::Fail("IIR order must be at least 1");
    st.FilterKind = "IIR";
    st.IsIir = -1;
    st.IsFir = 0;
    // Order 5 gives two second-order sections and one first-order section, three in all. The
    // first-order section comes last, which ApplyCoefficientScaling relies on.
    st.SecondOrderCount = static_cast<int16_t>(order / 2);
    st.FirstOrderCount = static_cast<int16_t>(order % 2);
    st.SectionCount = static_cast<int16_t>(st.SecondOrderCount + st.FirstOrderCount);
    int sc = st.SectionCount;
    // Sections are numbered from 1 in the loops of this code, so element 0 is a spare.
    for (pc::BoundedArray<float>* a :
         {&st.SectionA1, &st.SectionA2, &st.SectionA, &st.SectionB, &st.SectionC, &st.SectionD,
          &st.SectionE, &st.WorkA1, &st.WorkA2, &st.WorkA2D, &st.WorkA2E, &st.WorkB, &st.WorkC,
          &st.WN, &st.WNm1, &st.WNm2, &st.SectionSignal, &st.YNm1, &st.YNm2})
        a->Redim(0, sc);
    for (pc::BoundedArray<double>* a : {&st.WorkA1Double, &st.WorkA2Double, &st.WorkA2DDouble,
                                        &st.WorkA2EDouble, &st.WorkBDouble, &st.WorkCDouble})
        a->Redim(0, sc);
    for (int i = 0; i < 7; ++i) {
        st.PartialTerm[i].Redim(0, sc);
        st.OverflowFlag[i].Redim(0, sc);
    }
    return Status::Ok();
}

Status DimensionFirArrays(TimeResponseState& st, int tapCount) {
    if (tapCount < 1 || tapCount > 32767) return Status::Fail("FIR length must be at least 1");
    st.FilterKind = "FIR";
    st.IsFir = -1;
    st.IsIir = 0;
    st.FirTapCount = static_cast<int16_t>(tapCount);
    // Half the length rounded up: 7 taps give 4, 8 taps also give 4.
    st.FirHalfLength = static_cast<int16_t>(tapCount / 2 + tapCount % 2);
    st.FirDelay.Redim(0, tapCount);
    st.FirCoefficient.Redim(0, tapCount);
    st.FirCoefficientScaled.Redim(0, tapCount);
    st.FirCoefficientDouble.Redim(0, tapCount);
    for (int i = 0; i < 7; ++i) {
        st.PartialTerm[i].Redim(0, -1);
        // The FIR kernel reports through flags (1,1) and (2,1), so rows 1 and 2 must reach index
        // 1; the higher rows are not needed.
        if (i <= 2)
            st.OverflowFlag[i].Redim(0, 1);
        else
            st.OverflowFlag[i].Redim(0, -1);
    }
    return Status::Ok();
}

void ClearFilterStates(TimeResponseState& st) {
    if (st.IsFir != 0) {
        Zero(st.FirDelay);
        st.FirOutput = 0;
    } else {
        for (pc::BoundedArray<float>* a :
             {&st.WN, &st.WNm1, &st.WNm2, &st.SectionSignal, &st.YNm1, &st.YNm2})
            Zero(*a);
    }
    // Runs for both filter kinds, since each reports overflow through these rows.
    for (auto& row : st.OverflowFlag) Zero(row);
}

// Rebuilds the Work arrays from the Section arrays, which later steps leave alone, so calling it
// again undoes any halving or rounding.
Status FormWorkingCoefficients(TimeResponseState& st) {
    if (!IirReady(st)) return Status::Fail("the IIR arrays are not dimensioned");
    if (st.AForm != 1 && st.AForm != 2)
        return Status::Fail("the split of the gain A is not chosen");
    int b = st.ComputationWordlength;
    // 24 is accepted because SetFloatingPointArithmetic stores that wordlength.
    if (b < 2 || b > 24) return Status::Fail("no arithmetic has been chosen");
    for (int k = 1; k <= st.SectionCount; ++k) {
        if (st.AForm == 1) {
            // With b = 16 this is 1 - 2^-15, just below one. The smallest b, 2, gives 0.5, so the
            // division on the next line never meets a zero.
            st.SectionA2(k) = 1.0f - std::ldexp(1.0f, 1 - b);
            st.SectionA1(k) = st.SectionA(k) / st.SectionA2(k);
        } else {
            st.SectionA1(k) = 1.0f;
            st.SectionA2(k) = st.SectionA(k);
        }
        st.WorkA1(k) = st.SectionA1(k);
        st.WorkA2(k) = st.SectionA2(k);
        st.WorkA2D(k) = st.SectionA2(k) * st.SectionD(k);
        st.WorkA2E(k) = st.SectionA2(k) * st.SectionE(k);
        st.WorkB(k) = st.SectionB(k);
        st.WorkC(k) = st.SectionC(k);
    }
    return Status::Ok();
}

Status SetCoefficientPlacement(TimeResponseState& st, bool lower) {
    int b = st.ComputationWordlength;
    int c = st.CoefficientWordlength;
    if (lower) {
        // Tested before any field is written, so a refusal keeps the earlier placement.
        if (!(b > c))
            return Status::Fail(
                "lower placement needs a computation word longer than the coefficients");
        st.CoefficientPlacement = "LOWER";
        // Lower coefficients are integers on the grid 2^c, but the quantizer divides products by
        // 2^b, leaving results too small by 2^(b-c). This factor makes up for it: b = 16 and c =
        // 12 give 16.
        st.PlacementFactor = std::ldexp(1.0f, b - c);
    } else {
        st.CoefficientPlacement = "UPPER";
        st.PlacementFactor = 1.0f;
    }
    return Status::Ok();
}

Status ApplyCoefficientScaling(TimeResponseState& st, const std::string& option) {
    if (!IirReady(st)) return Status::Fail("the IIR arrays are not dimensioned");
    if (option != "(none)" && option != "FACT2BD" && option != "FACT2ALL")
        return Status::Fail("scaling must be (none), FACT2BD or FACT2ALL");
    st.ScalingOption = option;
    // Stops before a first-order section: with order 5, sections 1 and 2 are halved and section 3
    // keeps its values.
    for (int k = 1; k <= st.SecondOrderCount; ++k) {
        if (option == "FACT2BD") {
            st.WorkB(k) = st.WorkB(k) / 2.0f;
            st.WorkA2D(k) = st.WorkA2D(k) / 2.0f;
        } else if (option == "FACT2ALL") {
            for (pc::BoundedArray<float>* a :
                 {&st.WorkA1, &st.WorkA2, &st.WorkB, &st.WorkC, &st.WorkA2D, &st.WorkA2E})
                (*a)(k) = (*a)(k) / 2.0f;
        }
    }
    st.SectionOutputFactor = 1.0f;
    if (option == "(none)" && st.PlacementFactor > 1.0f)
        st.SectionOutputFactor = st.PlacementFactor;
    // Makes up for the halved coefficients in the section output.
    if (option == "FACT2ALL") st.SectionOutputFactor = 2.0f;
    return Status::Ok();
}

Status ConvertCoefficientsToGrid(TimeResponseState& st) {
    float s;
    if (st.CoefficientPlacement == "LOWER") {
        // Both sides are powers of two and exact in float, so the comparison needs no tolerance.
        // It catches a scale that does not belong to the current wordlength.
        if (st.CoefficientScale != std::ldexp(1.0f, st.CoefficientWordlength))
            return Status::Fail("the coefficient wordlength is not set");
        s = st.CoefficientScale;
    } else {
        s = st.FixedPointScale;
    }
    // 4 is 2^2, the scale of the shortest wordlength accepted. The negated form also refuses a NaN
    // scale.
    if (!(s >= 4.0f)) return Status::Fail("no fixed-point arithmetic has been chosen");
    if (st.IsFir != 0) {
        if (!FirReady(st)) return Status::Fail("the FIR arrays are not dimensioned");
        // All taps are tested before the first is converted, so a failure leaves the scaled arrays
        // as they were.
        for (int n = 0; n < st.FirTapCount; ++n)
            if (!std::isfinite(st.FirCoefficient(n)))
                return Status::Fail("a coefficient is not a finite number");
        for (int n = 0; n < st.FirTapCount; ++n) {
            // With s = 65536, 0.5 becomes 32768, 1.0 is clamped to 65535 and -1.0 stays -65536.
            // The source array is kept, so this branch can be repeated.
            st.FirCoefficientScaled(n) = RoundScaledClamped(st.FirCoefficient(n), s);
            st.FirCoefficientDouble(n) = st.FirCoefficientScaled(n);
        }
        return Status::Ok();
    }
    if (!IirReady(st)) return Status::Fail("the IIR arrays are not dimensioned");
    // The whole set is checked first because the next loop overwrites the Work arrays in place,
    // and a failure halfway would leave them in mixed units.
    for (int k = 1; k <= st.SectionCount; ++k)
        for (const pc::BoundedArray<float>* a :
             {&st.WorkA1, &st.WorkA2, &st.WorkB, &st.WorkC, &st.WorkA2D, &st.WorkA2E})
            if (!std::isfinite((*a)(k))) return Status::Fail("a coefficient is not a finite number");
    bool unityA1 = st.AForm == 2 && st.CoefficientPlacement != "LOWER";
    for (int k = 1; k <= st.SectionCount; ++k) {
        // Unity gain is one beyond the largest word, held without the clamp
        // so that the first product passes the input through unchanged. An A1
        // halved by FACT2ALL is not unity and keeps its grid value S/2.
        bool unity = unityA1 && st.WorkA1(k) == 1.0f;
        // The real values are lost here. Converting a second time would scale integers again, so
        // FormWorkingCoefficients has to run first.
        for (pc::BoundedArray<float>* a :
             {&st.WorkA1, &st.WorkA2, &st.WorkB, &st.WorkC, &st.WorkA2D, &st.WorkA2E})
            (*a)(k) = RoundScaledClamped((*a)(k), s);
        if (unity) st.WorkA1(k) = st.FixedPointScale;
        // Copied after the unity replacement so that the double arrays carry the same A1 as the
        // float ones.
        st.WorkA1Double(k) = st.WorkA1(k);
        st.WorkA2Double(k) = st.WorkA2(k);
        st.WorkA2DDouble(k) = st.WorkA2D(k);
        st.WorkA2EDouble(k) = st.WorkA2E(k);
        st.WorkBDouble(k) = st.WorkB(k);
        st.WorkCDouble(k) = st.WorkC(k);
    }
    return Status::Ok();
}

}  // namespace velkor
