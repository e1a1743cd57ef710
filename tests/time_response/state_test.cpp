// The time-response state: its defaults, its block order, and its crossing of
// a chain inside the hand-over block.
#include "suite/handover.h"
#include "test_support.h"

namespace velkor::timetest {
namespace {

// A visitor for VisitFields that keeps the name passed with each field and drops the value, so the
// order of the visit can be compared as a plain list.
struct NameRecorder {
    std::vector<std::string> names;
    // A template because the fields differ in type (strings, whole numbers, floats, arrays); the
    // value parameter has no name since nothing reads it.
    template <class T>
    void Field(const char* n, T&) {
        // The name is copied into a std::string, so the record doesn't depend on how long the
        // pointer stays valid and the comparison is by text, not by address.
        names.push_back(n);
    }
};

// Pins both the names and their order: a field added, dropped, renamed or moved in VisitFields
// fails here until the list is changed at the same position.
TEST(TimeResponseStateBlock, FieldsFollowTheBlockOrder) {
    // A name with an index stands for one element visited on its own: PartialTerm and OverflowFlag
    // run from 0 to 6, YesNoList from 0 to 2, but ArithmeticFormText from 1 to 5. Arrays such as
    // SampleBuffer or SectionSignal are visited whole and appear once, without an index.
    const std::vector<std::string> expected = {"A1TooLarge",
                                               "DoubleSaturationHigh",
                                               "DoubleSaturationLow",
                                               "AccumulationMode",
                                               "AForm",
                                               "BiquadTopology",
                                               "WordlengthSuffix",
                                               "CoefficientState",
                                               "CoefficientWordlength",
                                               "CoefficientScale",
                                               "CoefficientPlacement",
                                               "ComputationWordlength",
                                               "FixedPointScale",
                                               "ResponseWordCapital",
                                               "TwiceScale",
                                               "ScaleSquared",
                                               "FilterKind",
                                               "IsFir",
                                               "FirOutput",
                                               "ArithmeticType",
                                               "SineFrequency",
                                               "SamplingFrequency",
                                               "IsIir",
                                               "ResponseType",
                                               "TimeIndex",
                                               "NextBreakpoint",
                                               "PlacementFactor",
                                               "FirstOrderCount",
                                               "SecondOrderCount",
                                               "BreakpointCount",
                                               "SectionCount",
                                               "FirHalfLength",
                                               "FirTapCount",
                                               "ExcitationCount",
                                               "SineOmega",
                                               "OverflowAction",
                                               "SnapshotOn",
                                               "TwiceScaleSquared",
                                               "ResponseWord",
                                               "AdditionMode",
                                               "ScalingOption",
                                               "SectionOutputFactor",
                                               "SingleStep",
                                               "ForcedResponse",
                                               "QuantizationMode",
                                               "StopReason",
                                               "InputSample",
                                               "StopHint",
                                               "InputLevel",
                                               "GraphicalDisplay",
                                               "BlockSize",
                                               "BlockCount",
                                               "LinearScale",
                                               "ScaleBottom",
                                               "ScaleTop",
                                               "CircleInput",
                                               "SectionA1",
                                               "SectionA2",
                                               "SectionA",
                                               "SectionB",
                                               "Breakpoint",
                                               "SectionC",
                                               "SectionD",
                                               "SectionE",
                                               "WorkA1Double",
                                               "WorkA1",
                                               "WorkA2Double",
                                               "WorkA2",
                                               "WorkA2DDouble",
                                               "WorkA2D",
                                               "WorkA2EDouble",
                                               "WorkA2E",
                                               "WorkBDouble",
                                               "WorkB",
                                               "WorkCDouble",
                                               "WorkC",
                                               "PartialTerm(0)",
                                               "PartialTerm(1)",
                                               "PartialTerm(2)",
                                               "PartialTerm(3)",
                                               "PartialTerm(4)",
                                               "PartialTerm(5)",
                                               "PartialTerm(6)",
                                               "OverflowFlag(0)",
                                               "OverflowFlag(1)",
                                               "OverflowFlag(2)",
                                               "OverflowFlag(3)",
                                               "OverflowFlag(4)",
                                               "OverflowFlag(5)",
                                               "OverflowFlag(6)",
                                               "WN",
                                               "WNm1",
                                               "WNm2",
                                               "FirDelay",
                                               "SampleBuffer",
                                               "SectionSignal",
                                               "YNm1",
                                               "YNm2",
                                               "ArithmeticFormText(1)",
                                               "ArithmeticFormText(2)",
                                               "ArithmeticFormText(3)",
                                               "ArithmeticFormText(4)",
                                               "ArithmeticFormText(5)",
                                               "YesNoList(0)",
                                               "YesNoList(1)",
                                               "YesNoList(2)",
                                               "FirCoefficient",
                                               "FirCoefficientScaled",
                                               "FirCoefficientDouble"};
    // A default state is enough, as the recorder never looks at the values.
    TimeResponseState st;
    NameRecorder r;
    VisitFields(r, st);
    // Vector equality covers the length as well as each position, so a surplus name at the end
    // fails too.
    EXPECT_EQ(r.names, expected);
}

// Checks a state that nothing has touched yet. The checks are EXPECT, not ASSERT, so one run
// reports each default that has changed.
TEST(TimeResponseStateBlock, DefaultsAtStart) {
    TimeResponseState st;
    EXPECT_EQ(st.AccumulationMode, "S");
    EXPECT_EQ(st.AForm, 0);
    EXPECT_EQ(st.BiquadTopology, "M");
    EXPECT_EQ(st.WordlengthSuffix, " bits + sign");
    EXPECT_EQ(st.CoefficientState, "N");
    EXPECT_EQ(st.CoefficientWordlength, 15);
    // 32768 is 2 to the power 15, in step with the wordlength of 15 above; a change of one default
    // needs the other. A float holds a power of two exactly, so plain equality is sound.
    EXPECT_EQ(st.CoefficientScale, 32768.0f);
    EXPECT_EQ(st.ComputationWordlength, 15);
    // Unlike CoefficientScale, this scale does not start in step with its wordlength: it is 0, not
    // 32768, although ComputationWordlength is 15.
    EXPECT_EQ(st.FixedPointScale, 0.0f);
    EXPECT_EQ(st.ArithmeticType, "FP");
    EXPECT_EQ(st.TimeIndex, 0);
    EXPECT_EQ(st.PlacementFactor, 1.0f);
    EXPECT_EQ(st.BreakpointCount, 0);
    EXPECT_EQ(st.OverflowAction, "IGNORE");
    EXPECT_EQ(st.AdditionMode, "U");
    EXPECT_EQ(st.ScalingOption, "(none)");
    EXPECT_EQ(st.QuantizationMode, "RD");
    EXPECT_EQ(st.StopReason, "");
    // The three leading spaces and the four dots are part of the compared text.
    EXPECT_EQ(st.StopHint,
              "   Type Esc to stop computation .... Type P to toggle snapshot display on/off");
    // 0 stands for no plot: the plot walks find 0 here after a cancelled dialog and -1 after a
    // plotted run.
    EXPECT_EQ(st.GraphicalDisplay, 0);
    // The plot walks rely on this default: where they answer the block size with a bare Enter,
    // they measure the page against a window of 100 samples.
    EXPECT_EQ(st.BlockSize, 100);
    // The dialog walk that takes this default sends eleven keys to the plot: one after each of the
    // 10 blocks and one more for the last page.
    EXPECT_EQ(st.BlockCount, 10);
    EXPECT_EQ(st.YesNoList[1], "YES");
    EXPECT_EQ(st.YesNoList[2], "NO");
    // The same 16384 is the limit at which the forced-response walk expects a longer excitation to
    // be cut off.
    EXPECT_EQ(st.SampleBuffer.size(), 16384u);
}

// Stops a computation half way, sends its state through encode and decode, then runs the original
// and the copy side by side on the remaining samples.
TEST(TimeResponseStateBlock, CrossesAChainBitExactMidComputation) {
    FixedSetup s;
    s.b = 12;
    s.c = 10;
    s.place = "LOWER";
    // "C" and the aform of 1 below differ from the defaults "M" and 0, so a crossing that fell
    // back to defaults would not pass unnoticed.
    s.topology = "C";
    s.aform = 1;
    // Three groups of five coefficients; the last one, 0.6, 0, 1, 0, -0.8, has zeros where the
    // other two have none, so both shapes of section take part.
    StatePtr st = MakeFixedIir(
        5, {0.3f, 2, 1, -1.3f, 0.75f, 0.45f, 2, 1, -1.5f, 0.9f, 0.6f, 0, 1, 0, -0.8f}, s);
    // The first four inputs are used before the crossing and the last four after it, which puts
    // the extremes 1.0 and -1.0 in the resumed half.
    std::vector<float> x = {0.9f, -0.7f, 0.3f, 0.1f, 1.0f, -1.0f, 0.2f, 0.5f};
    // Running real samples first leaves the state with history that a fresh one lacks; without it,
    // the resumed half would prove little.
    for (size_t n = 0; n < 4; ++n) st->SampleBuffer[n] = Step(*st, x[n]);
    // Matches the four samples just stored at 0 to 3, so the next one belongs at index 4.
    st->TimeIndex = 4;
    // From here on, fields of different kinds get values by hand: a text that is empty by default,
    // then single elements inside arrays, which would show a shift by one position.
    st->StopReason = "XKEY";
    st->ArithmeticFormText[3] = "D";
    st->Breakpoint[1] = 4;
    // About 0.628, a value with no exact binary form: a crossing that rounded it through short
    // decimal text would change its last bits and fail the comparison.
    st->SineOmega = 0.1 * 6.28318530718;

    // The block receives a copy, so st stays behind as the uninterrupted reference for the resumed
    // half.
    HandOver block;
    block.timeResp = *st;
    // Starts from defaults, so whatever differs from them after decoding must have come through
    // the encoded block.
    HandOver back;
    // ASSERT, because after a failed decode the comparisons below would mean nothing.
    ASSERT_TRUE(DecodeHandOver(EncodeHandOver(block), back));
    // Has to come before the loop, which steps both states on. It reports only that the two
    // differ, not in which field.
    EXPECT_TRUE(back.timeResp == *st);
    // Resuming after the chain continues exactly as without it.
    for (size_t n = 4; n < x.size(); ++n)
        EXPECT_EQ(Step(back.timeResp, x[n]), Step(*st, x[n])) << n;
}

}  // namespace
}  // namespace velkor::timetest
