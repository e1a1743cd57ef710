// Builds time-response states ready for a kernel, the way the set-up of a
// computation prepares them, and reads the reference fixtures.
#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "time_response/compfxfp/coefficients.h"
#include "time_response/compfxfp/fixed_arithmetic.h"
#include "time_response/compfxfp/kernels.h"
#include "suite/private_state.h"

namespace velkor::timetest {

using StatePtr = std::unique_ptr<TimeResponseState>;

// MakeFixedFir reads only b, c, quant, add, acc and place; aform, scaling and topology have no
// effect there. place is compared with "LOWER" alone, so any other text counts as upper.
struct FixedSetup {
    int b = 15;
    int c = 15;
    std::string quant = "RD";
    std::string add = "U";
    std::string acc = "S";
    std::string place = "UPPER";
    std::string scaling = "(none)";
    int aform = 2;
    std::string topology = "M";  // "M" or "C"; ignored for FIR
};

// coefs: A, D, E, B, C of every section in file order (the first-order section last).
inline StatePtr MakeFixedIir(int order, const std::vector<float>& coefs, const FixedSetup& s) {
    // The dimensioning has to come first: SectionCount and the section arrays are used right after
    // it. The arithmetic and AForm are set before the working coefficients are formed, and the
    // grid conversion follows placement and scaling.
    auto st = std::make_unique<TimeResponseState>();
    EXPECT_TRUE(DimensionIirArrays(*st, order).ok);
    EXPECT_EQ(coefs.size(), static_cast<size_t>(5 * st->SectionCount));
    for (int k = 1; k <= st->SectionCount; ++k) {
        // Sections count from 1 and coefs from 0, so section 2 takes coefs[5] to coefs[9].
        st->SectionA(k) = coefs[5 * (k - 1)];
        st->SectionD(k) = coefs[5 * (k - 1) + 1];
        st->SectionE(k) = coefs[5 * (k - 1) + 2];
        st->SectionB(k) = coefs[5 * (k - 1) + 3];
        st->SectionC(k) = coefs[5 * (k - 1) + 4];
    }
    st->CoefficientWordlength = static_cast<int16_t>(s.c);
    // The scale is 2^c and must go with the wordlength set above it: c = 15 gives 32768.
    st->CoefficientScale = std::ldexp(1.0f, s.c);
    Status r =
        SetFixedPointArithmetic(*st, static_cast<int16_t>(s.b), s.add, s.acc, s.quant, s.topology);
    EXPECT_TRUE(r.ok) << r.message;
    st->AForm = static_cast<int16_t>(s.aform);
    EXPECT_TRUE(FormWorkingCoefficients(*st).ok);
    EXPECT_TRUE(SetCoefficientPlacement(*st, s.place == "LOWER").ok);
    EXPECT_TRUE(ApplyCoefficientScaling(*st, s.scaling).ok);
    EXPECT_TRUE(ConvertCoefficientsToGrid(*st).ok);
    ClearFilterStates(*st);
    return st;
}

// The taps go in from index 0, unlike the sections of an IIR filter. There is no AForm, working
// coefficient or scaling step, and the topology is passed as an empty text.
inline StatePtr MakeFixedFir(const std::vector<float>& taps, const FixedSetup& s) {
    auto st = std::make_unique<TimeResponseState>();
    EXPECT_TRUE(DimensionFirArrays(*st, static_cast<int>(taps.size())).ok);
    for (size_t n = 0; n < taps.size(); ++n) st->FirCoefficient(static_cast<int>(n)) = taps[n];
    st->CoefficientWordlength = static_cast<int16_t>(s.c);
    st->CoefficientScale = std::ldexp(1.0f, s.c);
    Status r =
        SetFixedPointArithmetic(*st, static_cast<int16_t>(s.b), s.add, s.acc, s.quant, "");
    EXPECT_TRUE(r.ok) << r.message;
    EXPECT_TRUE(SetCoefficientPlacement(*st, s.place == "LOWER").ok);
    EXPECT_TRUE(ConvertCoefficientsToGrid(*st).ok);
    ClearFilterStates(*st);
    return st;
}

// coefs must hold five values a section, in the order MakeFixedIir takes them. Placement, scaling
// and grid conversion are left out, so the coefficients keep their float values.
inline StatePtr MakeFloatIir(int order, const std::vector<float>& coefs,
                             const std::string& topology, int aform) {
    auto st = std::make_unique<TimeResponseState>();
    EXPECT_TRUE(DimensionIirArrays(*st, order).ok);
    for (int k = 1; k <= st->SectionCount; ++k) {
        st->SectionA(k) = coefs[5 * (k - 1)];
        st->SectionD(k) = coefs[5 * (k - 1) + 1];
        st->SectionE(k) = coefs[5 * (k - 1) + 2];
        st->SectionB(k) = coefs[5 * (k - 1) + 3];
        st->SectionC(k) = coefs[5 * (k - 1) + 4];
    }
    EXPECT_TRUE(SetFloatingPointArithmetic(*st, topology).ok);
    st->AForm = static_cast<int16_t>(aform);
    EXPECT_TRUE(FormWorkingCoefficients(*st).ok);
    ClearFilterStates(*st);
    return st;
}

// taps[n] becomes coefficient n unchanged. The filter states are cleared last, so the first sample
// meets no earlier input.
inline StatePtr MakeFloatFir(const std::vector<float>& taps) {
    auto st = std::make_unique<TimeResponseState>();
    EXPECT_TRUE(DimensionFirArrays(*st, static_cast<int>(taps.size())).ok);
    for (size_t n = 0; n < taps.size(); ++n) st->FirCoefficient(static_cast<int>(n)) = taps[n];
    EXPECT_TRUE(SetFloatingPointArithmetic(*st, "").ok);
    ClearFilterStates(*st);
    return st;
}

// One sample through the kernel the state selects; returns the output.
inline float Step(TimeResponseState& st, float input) {
    // The input has to be in the state before the kernel steps, and the output is read after it.
    // The kernel is chosen anew at each call, so a test may change the state between samples; the
    // overflow result of the step is dropped.
    st.InputSample = input;
    const KernelKind kind = ChooseKernelKind(st);
    StepKernel(st, kind);
    return KernelOutput(st, kind);
}

// The outputs of the sample steps of st's kernel over x; overflows counts
// the samples at which some step overflowed.
inline std::vector<float> StepOutputs(TimeResponseState& st, const std::vector<float>& x,
                                      int& overflows) {
    // The kernel is chosen once, so it stays the same for the whole run. The filter states are not
    // cleared here: a second call goes on from where the first one ended. overflows does start
    // again at 0, and a sample adds at most 1 to it.
    const KernelKind kind = ChooseKernelKind(st);
    std::vector<float> y(x.size());
    overflows = 0;
    for (std::size_t n = 0; n < x.size(); ++n) {
        st.InputSample = x[n];
        overflows += StepKernel(st, kind) ? 1 : 0;
        y[n] = KernelOutput(st, kind);
    }
    return y;
}

inline int FlagCount(const TimeResponseState& st) {
    int n = 0;
    // A FIR state has two flags to look at, both at index 1. An IIR state has six for each
    // section, so three sections can give up to 18.
    if (st.IsFir != 0) return (st.OverflowFlag[1](1) != 0) + (st.OverflowFlag[2](1) != 0);
    for (int i = 1; i <= 6; ++i)
        for (int k = 1; k <= st.SectionCount; ++k) n += st.OverflowFlag[i](k) != 0;
    return n;
}

// A missing file fails the test and gives no lines. Only a '#' in the first column marks a
// comment; a line with a blank before it is kept.
inline std::vector<std::string> ReadLines(const std::string& name) {
    std::ifstream in(std::string(VELKOR_TIME_DATA_DIR) + "/" + name);
    EXPECT_TRUE(in.good()) << "missing fixture " << name;
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);)
        if (!line.empty() && line[0] != '#') lines.push_back(line);
    return lines;
}

// The numbers of a line after its first `skip` words.
inline std::vector<double> Numbers(const std::string& line, int skip) {
    // With skip 1, "gain 1 2.5" gives 1 and 2.5. A line with no more than skip words gives an
    // empty result, since the stream has then run out. A word that is no number counts as 0,
    // because strtod's end pointer is not asked for.
    std::istringstream is(line);
    std::string w;
    for (int i = 0; i < skip; ++i) is >> w;
    std::vector<double> v;
    while (is >> w) v.push_back(std::strtod(w.c_str(), nullptr));
    return v;
}

// The range constructor narrows each double to a float, so expected values end up in the precision
// the kernels return.
inline std::vector<float> Floats(const std::vector<double>& v) {
    return std::vector<float>(v.begin(), v.end());
}

}  // namespace velkor::timetest
