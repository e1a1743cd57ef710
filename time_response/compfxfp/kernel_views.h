// Internal to the kernels: raw views of the state's arrays, taken once per
// step or once per buffer, so that the inner loops index plain pointers.
// Every array starts at index 0 (checked by CheckKernelState).
#pragma once

#include <cstdint>

#include "suite/private_state.h"
#include "time_response/compfxfp/fixed_arithmetic.h"

namespace velkor::detail {

struct IirView {
    int ns = 0;               // second-order sections
    int sc = 0;               // all sections
    bool firstOrder = false;  // section ns + 1 is first-order
    bool fact2bd = false;
    float f = 1;  // SectionOutputFactor
    float g = 1;  // first-order factor: F with lower placement, else 1
    const float *a1, *a2, *a2d, *a2e, *b, *c;
    const double *a1w, *a2w, *a2dw, *a2ew, *bw, *cw;  // the double copies
    float *wn, *wnm1, *wnm2, *x, *ynm1, *ynm2;
    float* term[7];
    int16_t* flag[7];
};

struct FirView {
    int n = 0;
    float pf = 1;
    const float* h;    // FirCoefficientScaled (fixed) or FirCoefficient (float)
    const double* hd;  // FirCoefficientDouble
    float* delay;
    int16_t* flag1;  // OverflowFlag(1, 1)
    int16_t* flag2;  // OverflowFlag(2, 1)
};

IirView MakeIirView(TimeResponseState& st, bool fixedPoint);
FirView MakeFirView(TimeResponseState& st, bool fixedPoint);

// One sample through the filter; the fixed versions return true on any overflow.
bool FixedCanonicSample(IirView& v, const FixedModel& m, float input);
bool FixedMergedSample(IirView& v, const FixedModel& m, float input);
bool FixedFirSample(FirView& v, const FixedModel& m, float input, float& output);
void FloatCanonicSample(IirView& v, float input);
void FloatMergedSample(IirView& v, float input);
float FloatFirSample(FirView& v, float input);
// FloatFirSample over a whole buffer, with its outputs and delay line to the
// bit, 32 outputs at a time (AVX2 where `vector` and the processor has it).
// history holds v.n - 1 + count floats.
void FloatFirBlock(FirView& v, const float* input, float* output, int count, float* history,
                   bool vector);
// FloatCanonicSample (canonic) or FloatMergedSample over a whole buffer, to
// the bit with their states and partial terms, the sections computed as a
// wavefront, sixteen at a time (AVX2 where `vector` and the processor has
// it), with or without a first-order section. Returns false, doing nothing,
// when there are no sections.
bool FloatCascadeBlock(IirView& v, bool canonic, const float* input, float* output, int count,
                       bool vector);
// FloatCascadeBlock of the merged form.
bool FloatMergedBlock(IirView& v, const float* input, float* output, int count, bool vector);
// FixedCanonicSample (canonic) or FixedMergedSample over a whole buffer, the
// arithmetic modes chosen once; returns the samples that overflowed.
int FixedIirBlock(IirView& v, const FixedModel& m, bool canonic, const float* input, float* output,
                  int count);
// FixedFirSample over a whole buffer, likewise to the bit with its flags (as
// the last sample leaves them); returns the samples that overflowed.
int FixedFirBlock(FirView& v, const FixedModel& m, const float* input, float* output, int count,
                  float* history, bool vector);

}  // namespace velkor::detail
