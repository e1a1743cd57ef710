// Owned by the time-response subsystem (time_response).
//
// The private state of the time-response program, kept in the hand-over block across its own
// chains.
//
// Every field of the program's working state, in block order. Truth values are
// int16_t -1 (true) and 0 (false). b is ComputationWordlength, S = 2^b is
// FixedPointScale, SC is SectionCount. The per-section arrays run 0..SC; index
// k is section k (numbered from 1 in file order, the first-order section last)
// and index 0 belongs to no section unless said otherwise.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "platform/bounded_array.h"

namespace velkor {

inline constexpr int kTimeBufferLength = 16384;  // samples of one response, indices 0..16383
inline constexpr int kMaxBreakpoints = 10;

struct TimeResponseState {
    // Scalars.
    int16_t A1TooLarge = 0;  // an A1 coefficient of the first form exceeds 1 after placement
    double DoubleSaturationHigh = 0;     // upper clamp of a saturating double-length accumulator
    double DoubleSaturationLow = 0;      // lower clamp of a saturating double-length accumulator
    std::string AccumulationMode = "S";  // "S" single-length, "D" double-length
    int16_t AForm = 0;  // 0 none chosen, 1 A = A1*A2 with A2 = 1-2^(1-b), 2 A1 = 1, A2 = A
    std::string BiquadTopology = "M";  // "M" merged, "C" canonic
    std::string WordlengthSuffix = " bits + sign";
    std::string CoefficientState = "N";  // "N" none read, "F" floating point, "R" rounded
    int16_t CoefficientWordlength = 15;  // c: 2..23, 24 = floating point
    float CoefficientScale = 32768;      // 2^c
    std::string CoefficientPlacement;    // "UPPER" or "LOWER"
    int16_t ComputationWordlength = 15;  // b: 2..23, 24 = floating point
    float FixedPointScale = 0;           // S = 2^b; 0 until the arithmetic is chosen
    std::string ResponseWordCapital;     // "Time" or "Imp/Step/Sin"
    float TwiceScale = 0;                // 2S: wrap step of single-length addition
    double ScaleSquared = 0;             // S^2: range of the double-length accumulator
    std::string FilterKind;              // "IIR" or "FIR"
    int16_t IsFir = 0;
    float FirOutput = 0;                // output sample of the FIR kernels
    std::string ArithmeticType = "FP";  // "FP" floating point, "FX" fixed point
    float SineFrequency = 0;            // Hz
    float SamplingFrequency = 0;        // Hz
    int16_t IsIir = 0;
    int16_t ResponseType = 0;      // 1 impulse, 2 step, 3 sinusoidal
    int32_t TimeIndex = 0;         // next sample to compute; 0 = no computation in progress
    int16_t NextBreakpoint = 0;    // 1..10
    float PlacementFactor = 1;     // 1, or 2^(b-c) with lower placement
    int16_t FirstOrderCount = 0;   // 0 or 1
    int16_t SecondOrderCount = 0;  // order div 2
    int16_t BreakpointCount = 0;   // 0..10
    int16_t SectionCount = 0;      // SecondOrderCount + FirstOrderCount
    int16_t FirHalfLength = 0;     // N div 2 + N mod 2
    int16_t FirTapCount = 0;       // N
    int16_t ExcitationCount = 0;   // 1..16384 samples read from the excitation file
    double SineOmega = 0;          // radians per sample of the sinusoidal input
    std::string OverflowAction = "IGNORE";  // "IGNORE", "DETECT", "STOP"
    int16_t SnapshotOn = 0;
    double TwiceScaleSquared = 0;          // 2 S^2: wrap step of double-length addition
    std::string ResponseWord;              // "time" or "imp/step/sin"
    std::string AdditionMode = "U";        // "U" wrap-around, "S" saturated
    std::string ScalingOption = "(none)";  // "(none)", "FACT2BD", "FACT2ALL"
    float SectionOutputFactor = 1;         // F: 1, 2 or PlacementFactor
    int16_t SingleStep = 0;
    int16_t ForcedResponse = 0;  // -1 when the action code is "TR"
    std::string QuantizationMode =
        "RD";                // "RD" rounding, "TR" truncation, "SM" sign-magnitude truncation
    std::string StopReason;  // "", "LAST BRK", "OVFLW", "BUFFIL", "XKEY"
    float InputSample = 0;   // excitation value of the current time index
    std::string StopHint =
        "   Type Esc to stop computation .... Type P to toggle snapshot display on/off";
    float InputLevel = 0;          // amplitude, or the excitation scale factor of a forced response
    int16_t GraphicalDisplay = 0;  // -1 plot, 0 text
    int16_t BlockSize = 100;       // samples per plot block
    int16_t BlockCount = 10;       // plot blocks
    int16_t LinearScale = 0;       // -1 linear, 0 dB
    float ScaleBottom = 0;
    float ScaleTop = 0;
    int16_t CircleInput = 0;

    // Arrays.
    pc::BoundedArray<float> SectionA1;  // 0..SC, input gain A1 (real units)
    pc::BoundedArray<float> SectionA2;  // 0..SC, output gain A2 (real units)
    pc::BoundedArray<float> SectionA;   // 0..SC, gain A as read
    pc::BoundedArray<float> SectionB;
    std::array<int16_t, kMaxBreakpoints + 1> Breakpoint{};  // 1..BreakpointCount ascending
    pc::BoundedArray<float> SectionC;
    pc::BoundedArray<float> SectionD;
    pc::BoundedArray<float> SectionE;
    // Working coefficients: real units for floating point, integers on the
    // coefficient grid for fixed point; the double copies feed double-length
    // accumulation.
    pc::BoundedArray<double> WorkA1Double;
    pc::BoundedArray<float> WorkA1;
    pc::BoundedArray<double> WorkA2Double;
    pc::BoundedArray<float> WorkA2;
    pc::BoundedArray<double> WorkA2DDouble;
    pc::BoundedArray<float> WorkA2D;
    pc::BoundedArray<double> WorkA2EDouble;
    pc::BoundedArray<float> WorkA2E;
    pc::BoundedArray<double> WorkBDouble;
    pc::BoundedArray<float> WorkB;
    pc::BoundedArray<double> WorkCDouble;
    pc::BoundedArray<float> WorkC;
    // PartialTerm[i](k), i = 0..6, k = 0..SC: the intermediate results of
    // section k at the current time index. OverflowFlag likewise; a FIR filter
    // sizes rows 0..2 as 0..1 and leaves rows 3..6 empty.
    std::array<pc::BoundedArray<float>, 7> PartialTerm;
    std::array<pc::BoundedArray<int16_t>, 7> OverflowFlag;
    pc::BoundedArray<float> WN;                           // canonic state w(n)
    pc::BoundedArray<float> WNm1;                         // w(n-1)
    pc::BoundedArray<float> WNm2;                         // w(n-2)
    pc::BoundedArray<float> FirDelay;                     // 0..N: x(n), x(n-1), ...
    std::array<float, kTimeBufferLength> SampleBuffer{};  // excitation, overwritten by the outputs
    pc::BoundedArray<float> SectionSignal;                // 0 the input, k the output of section k
    pc::BoundedArray<float> YNm1;  // merged: previous value at node k (0 = the input)
    pc::BoundedArray<float> YNm2;  // merged: the value before that
    std::array<std::string, 6> ArithmeticFormText;  // 1..5; element 0 unused
    std::array<std::string, 3> YesNoList{"", "YES", "NO"};
    pc::BoundedArray<float> FirCoefficient;         // 0..N, h(n) in real units
    pc::BoundedArray<float> FirCoefficientScaled;   // 0..N, h(n) on the coefficient grid
    pc::BoundedArray<double> FirCoefficientDouble;  // copy of the grid values

    bool operator==(const TimeResponseState&) const = default;
};

// Visits every field in block order; see suite/handover.h for the visitor.
template <class V>
void VisitFields(V& v, TimeResponseState& e) {
    v.Field("A1TooLarge", e.A1TooLarge);
    v.Field("DoubleSaturationHigh", e.DoubleSaturationHigh);
    v.Field("DoubleSaturationLow", e.DoubleSaturationLow);
    v.Field("AccumulationMode", e.AccumulationMode);
    v.Field("AForm", e.AForm);
    v.Field("BiquadTopology", e.BiquadTopology);
    v.Field("WordlengthSuffix", e.WordlengthSuffix);
    v.Field("CoefficientState", e.CoefficientState);
    v.Field("CoefficientWordlength", e.CoefficientWordlength);
    v.Field("CoefficientScale", e.CoefficientScale);
    v.Field("CoefficientPlacement", e.CoefficientPlacement);
    v.Field("ComputationWordlength", e.ComputationWordlength);
    v.Field("FixedPointScale", e.FixedPointScale);
    v.Field("ResponseWordCapital", e.ResponseWordCapital);
    v.Field("TwiceScale", e.TwiceScale);
    v.Field("ScaleSquared", e.ScaleSquared);
    v.Field("FilterKind", e.FilterKind);
    v.Field("IsFir", e.IsFir);
    v.Field("FirOutput", e.FirOutput);
    v.Field("ArithmeticType", e.ArithmeticType);
    v.Field("SineFrequency", e.SineFrequency);
    v.Field("SamplingFrequency", e.SamplingFrequency);
    v.Field("IsIir", e.IsIir);
    v.Field("ResponseType", e.ResponseType);
    v.Field("TimeIndex", e.TimeIndex);
    v.Field("NextBreakpoint", e.NextBreakpoint);
    v.Field("PlacementFactor", e.PlacementFactor);
    v.Field("FirstOrderCount", e.FirstOrderCount);
    v.Field("SecondOrderCount", e.SecondOrderCount);
    v.Field("BreakpointCount", e.BreakpointCount);
    v.Field("SectionCount", e.SectionCount);
    v.Field("FirHalfLength", e.FirHalfLength);
    v.Field("FirTapCount", e.FirTapCount);
    v.Field("ExcitationCount", e.ExcitationCount);
    v.Field("SineOmega", e.SineOmega);
    v.Field("OverflowAction", e.OverflowAction);
    v.Field("SnapshotOn", e.SnapshotOn);
    v.Field("TwiceScaleSquared", e.TwiceScaleSquared);
    v.Field("ResponseWord", e.ResponseWord);
    v.Field("AdditionMode", e.AdditionMode);
    v.Field("ScalingOption", e.ScalingOption);
    v.Field("SectionOutputFactor", e.SectionOutputFactor);
    v.Field("SingleStep", e.SingleStep);
    v.Field("ForcedResponse", e.ForcedResponse);
    v.Field("QuantizationMode", e.QuantizationMode);
    v.Field("StopReason", e.StopReason);
    v.Field("InputSample", e.InputSample);
    v.Field("StopHint", e.StopHint);
    v.Field("InputLevel", e.InputLevel);
    v.Field("GraphicalDisplay", e.GraphicalDisplay);
    v.Field("BlockSize", e.BlockSize);
    v.Field("BlockCount", e.BlockCount);
    v.Field("LinearScale", e.LinearScale);
    v.Field("ScaleBottom", e.ScaleBottom);
    v.Field("ScaleTop", e.ScaleTop);
    v.Field("CircleInput", e.CircleInput);

    v.Field("SectionA1", e.SectionA1);
    v.Field("SectionA2", e.SectionA2);
    v.Field("SectionA", e.SectionA);
    v.Field("SectionB", e.SectionB);
    v.Field("Breakpoint", e.Breakpoint);
    v.Field("SectionC", e.SectionC);
    v.Field("SectionD", e.SectionD);
    v.Field("SectionE", e.SectionE);
    v.Field("WorkA1Double", e.WorkA1Double);
    v.Field("WorkA1", e.WorkA1);
    v.Field("WorkA2Double", e.WorkA2Double);
    v.Field("WorkA2", e.WorkA2);
    v.Field("WorkA2DDouble", e.WorkA2DDouble);
    v.Field("WorkA2D", e.WorkA2D);
    v.Field("WorkA2EDouble", e.WorkA2EDouble);
    v.Field("WorkA2E", e.WorkA2E);
    v.Field("WorkBDouble", e.WorkBDouble);
    v.Field("WorkB", e.WorkB);
    v.Field("WorkCDouble", e.WorkCDouble);
    v.Field("WorkC", e.WorkC);
    static constexpr const char* kTermRows[7] = {
        "PartialTerm(0)", "PartialTerm(1)", "PartialTerm(2)", "PartialTerm(3)",
        "PartialTerm(4)", "PartialTerm(5)", "PartialTerm(6)"};
    for (int i = 0; i < 7; ++i) v.Field(kTermRows[i], e.PartialTerm[i]);
    static constexpr const char* kFlagRows[7] = {
        "OverflowFlag(0)", "OverflowFlag(1)", "OverflowFlag(2)", "OverflowFlag(3)",
        "OverflowFlag(4)", "OverflowFlag(5)", "OverflowFlag(6)"};
    for (int i = 0; i < 7; ++i) v.Field(kFlagRows[i], e.OverflowFlag[i]);
    v.Field("WN", e.WN);
    v.Field("WNm1", e.WNm1);
    v.Field("WNm2", e.WNm2);
    v.Field("FirDelay", e.FirDelay);
    v.Field("SampleBuffer", e.SampleBuffer);
    v.Field("SectionSignal", e.SectionSignal);
    v.Field("YNm1", e.YNm1);
    v.Field("YNm2", e.YNm2);
    static constexpr const char* kFormRows[6] = {"ArithmeticFormText(0)", "ArithmeticFormText(1)",
                                                 "ArithmeticFormText(2)", "ArithmeticFormText(3)",
                                                 "ArithmeticFormText(4)", "ArithmeticFormText(5)"};
    for (int i = 1; i <= 5; ++i) v.Field(kFormRows[i], e.ArithmeticFormText[i]);
    v.Field("YesNoList(0)", e.YesNoList[0]);
    v.Field("YesNoList(1)", e.YesNoList[1]);
    v.Field("YesNoList(2)", e.YesNoList[2]);
    v.Field("FirCoefficient", e.FirCoefficient);
    v.Field("FirCoefficientScaled", e.FirCoefficientScaled);
    v.Field("FirCoefficientDouble", e.FirCoefficientDouble);
}

}  // namespace velkor
