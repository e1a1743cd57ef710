// The time-response kernels: push one input sample (InputSample) through the
// filter, leave the output in SectionSignal(SC) (IIR) or FirOutput (FIR), and
// update the states, partial terms and overflow flags, so that a driver can
// stop after any sample (breakpoint, overflow, key) and resume later.
//
// Fixed point: every value the kernels store is an integer in units of 1/S;
// the input sample is rounded onto that grid, products are quantized by
// QuantizationMode, and the result of every step is checked for overflow and
// saturated or wrapped by AdditionMode. Floating point: 32-bit values in real
// units, the same structure and order of terms, products formed in double and
// each stored result rounded to float.
//
// Pre for the step functions: CheckKernelState(st, kind) returned ok and
// nothing resized the arrays since. The buffer runs check first themselves.
#pragma once

#include <cstdint>

#include "suite/status.h"
#include "suite/private_state.h"

namespace velkor {

// The computation kinds, numbered as the driver numbers them.
enum class KernelKind : int16_t {
    kFloatCanonic = 1,  // "FPC"
    kFloatMerged = 2,   // "FPM"
    kFixedCanonic = 3,  // "FXC"
    kFixedMerged = 4,   // "FXM"
    kFloatFir = 5,
    kFixedFir = 6,
};

// The kind that ArithmeticType, BiquadTopology and the filter kind select.
KernelKind ChooseKernelKind(const TimeResponseState& st);

// Checks that the arrays the kernel uses are dimensioned for the filter and,
// for fixed point, that a valid arithmetic has been chosen.
Status CheckKernelState(const TimeResponseState& st, KernelKind kind);

// One sample each. The fixed-point steps return true when any step of this
// sample overflowed (the same as a non-zero sum of the overflow flags).
bool FixedCanonicStep(TimeResponseState& st);
bool FixedMergedStep(TimeResponseState& st);
bool FixedFirStep(TimeResponseState& st);
void FloatCanonicStep(TimeResponseState& st);
void FloatMergedStep(TimeResponseState& st);
void FloatFirStep(TimeResponseState& st);

// One sample (InputSample) through the kernel of that kind: the per-sample
// dispatch of a driver that stops between samples. True when a fixed-point
// step of this sample overflowed; false for floating point.
bool StepKernel(TimeResponseState& st, KernelKind kind);
// The output of the last sample: SectionSignal(SC) for IIR, FirOutput for FIR.
float KernelOutput(const TimeResponseState& st, KernelKind kind);

// Runs count samples: input[n] becomes InputSample, the output goes to
// output[n] (which may be the same array as input). overflowSamples counts the
// samples at which some step overflowed (0 for floating point). The states
// carry over from and to the state, as for count single steps.
Status RunKernelBuffer(TimeResponseState& st, KernelKind kind, const float* input,
                           float* output, int32_t count, int32_t& overflowSamples);

}  // namespace velkor
