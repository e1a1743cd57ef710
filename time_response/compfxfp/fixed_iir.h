// Internal to the kernels: the fixed-point IIR buffer run with its path
// chosen, and the pieces of the vector path that tests check on their own.
#pragma once

#include "time_response/compfxfp/kernel_views.h"

namespace velkor::detail {

// The second-order sections fit the vector lanes (1 to 16 of them) and the
// processor has the instructions (AVX2).
bool FixedIirLanesApply(const IirView& v);

// FixedIirBlock with the path chosen: the second-order sections in vector
// lanes where `vector` and they apply (a first-order section follows them
// sample by sample), else the scalar wavefront. Both give the same outputs,
// states, partial terms, flags and overflow count to the bit.
int FixedIirBlockPath(IirView& v, const FixedModel& m, bool canonic, const float* input,
                      float* output, int count, bool vector);

// The lanes' quantizer of a product (float, single length) or an accumulator
// (double, double length) over n values, inverse = 1/S (taken to double for
// an accumulator, as the kernels take it). False, writing nothing, where the
// processor lacks the instructions.
bool QuantizeLanesSingle(QuantMode mode, const float* x, int n, float inverse, float* q);
bool QuantizeLanesWide(QuantMode mode, const double* x, int n, float inverse, float* q);

}  // namespace velkor::detail
