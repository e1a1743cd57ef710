// The specification program's decisions without a screen: the texts a stored
// specification opens with, the values the texts stand for, the field
// limits, the category lines and picks,.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "iir_spec/armintok/category_table.h"
#include "iir_spec/armintok/spec_field.h"
#include "iir_spec/armintok/spec_form.h"
#include "iir_spec/armintok/spec_texts.h"
#include "lib/plot_display.h"

namespace ak = velkor::armintok;

namespace {

// The unit changes in steps of three decades: 999 stays in HZ, 8000 opens as 8 KHZ and 2500000 as
// 2.5 MHZ. The expected texts keep one blank before the number, so trimming them would break the
// comparison.
TEST(ArmintokTexts, AStoredSamplingFrequencyChoosesTheUnitByItsDecade) {
    struct Case {
        float fs;
        const char* unit;
        const char* text;
    } cases[] = {
        {100, "HZ", " 100"},        {999, "HZ", " 999"},      {8000, "KHZ", " 8"},
        {44100, "KHZ", " 44.1"},    {2500000, "MHZ", " 2.5"}, {3.0e9f, "GHZ", " 3"},
        {0, "HZ", " 0"},  // no decade: Hz
    };
    for (const Case& c : cases) {
        velkor::SpecExtension spec;
        spec.SamplingFrequency = c.fs;
        spec.Amax = 0.5f, spec.Amin = 60;
        const ak::FormTexts t = ak::TextsOfSpecification(spec, 1);
        EXPECT_EQ(t.unit, c.unit) << c.fs;
        EXPECT_EQ(t.samplingFrequency, c.text) << c.fs;
        // Band type 1 reads LP whatever unit the frequency has chosen.
        EXPECT_EQ(t.bandType, "LP");
    }
}

// The edges are scaled by the unit that the sampling frequency chose. Here 8000 selects KHZ, so
// 1500 opens as 1.5, and a value below one loses its leading 0.
TEST(ArmintokTexts, EdgesOpenInTheUnitWithoutLeadingBlanks) {
    velkor::SpecExtension spec;
    spec.SamplingFrequency = 8000, spec.FP1 = 1000, spec.FA1 = 1500, spec.Amax = 0.5f, spec.Amin = 40;
    const ak::FormTexts t = ak::TextsOfSpecification(spec, 1);
    EXPECT_EQ(t.fp1, "1");
    EXPECT_EQ(t.fa1, "1.5");
    EXPECT_EQ(t.amax, ".5");
    EXPECT_EQ(t.amin, "40");
}

// The two attenuations are shortened differently. Amax may gain zeros, as 0.05 becomes 0.050,
// while an Amin of 45.125 has six characters and is cut to 45.1.
TEST(ArmintokTexts, StoredAttenuationsFitTheirFiveCharacterFields) {
    EXPECT_EQ(ak::AmaxText(0.05f), "0.050");  // the mask supplies the leading 0
    EXPECT_EQ(ak::AmaxText(0.0015f), ".0015");  // the mask would round it: kept as it is
    EXPECT_EQ(ak::AmaxText(0.5f), ".5");
    EXPECT_EQ(ak::AmaxText(3), "3");
    EXPECT_EQ(ak::AminText(45.75f), "45.75");  // fits: shown whole
    EXPECT_EQ(ak::AminText(60), "60");
    EXPECT_EQ(ak::AminText(45.125f), "45.1");  // longer than the field: the first 4
}

// This is the way back from texts to numbers: an edge text is multiplied by the unit, so 1.5 with
// KHZ gives 1500. The sign of an attenuation is dropped, so -40 is stored as 40.
TEST(ArmintokTexts, TheTextsGiveHertzAndMagnitudes) {
    ak::FormTexts t;
    t.bandType = "LP", t.unit = "KHZ", t.samplingFrequency = " 8", t.amax = "-0.5", t.amin = "-40";
    t.fp1 = "1", t.fa1 = "1.5";
    // The earlier specification is passed in as well, because some of its fields survive the
    // conversion and others are overwritten.
    velkor::SpecExtension before;
    before.FA2 = 7;  // a bandpass edge the lowpass texts leave empty
    const velkor::SpecExtension s = ak::SpecOfTexts(t, before);
    EXPECT_EQ(s.SamplingFrequency, 8000);
    EXPECT_EQ(s.FP1, 1000);
    EXPECT_EQ(s.FA1, 1500);
    // A lowpass writes its edges twice, to FP1 and FA1 and also to the plain FP and FA.
    EXPECT_EQ(s.FP, 1000);
    EXPECT_EQ(s.FA, 1500);
    // FA2 held 7 before the call, so 0 shows that an empty text clears the field instead of
    // keeping the old value.
    EXPECT_EQ(s.FA2, 0);
    EXPECT_EQ(s.Amax, 0.5f);
    EXPECT_EQ(s.Amin, 40);
    t.bandType = "BP";
    // The values 11 and 12 differ from the 1000 and 1500 that a lowpass would write here, so a
    // wrongly refreshed field shows up.
    before.FA = 11, before.FP = 12;
    const velkor::SpecExtension b = ak::SpecOfTexts(t, before);
    EXPECT_EQ(b.FA, 11);  // a bandpass leaves FA and FP as they were
    EXPECT_EQ(b.FP, 12);
}

// ORD and MOD settle the mode themselves: MOD with BUTTR gives 8, although B with BUTTR gives 1. B
// with an empty design code gives mode 0, which has no program name.
TEST(ArmintokStart, TheActionCodeOrTheDesignCodeChoosesTheProgramRow) {
    struct Case {
        const char* action;
        const char* design;
        int mode;
        const char* program;
    } cases[] = {
        {"ORD", "", 7, "VELKOR25"},     {"MOD", "BUTTR", 8, "VELKOR25"}, {"B", "BUTTR", 1, "PRAVOK"},
        {"C1", "CHEBY", 2, "PRAVOK"},   {"C2", "CHEB2", 3, "PRAVOK"},    {"E", "ELLIP", 4, "PRAVOK"},
        {"EQ", "EQR", 5, "YORVINTA"},   {"K", "KSR", 6, "LUMBRAZE"},     {"B", "", 0, ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ak::DesignModeOf(c.action, c.design), c.mode) << c.action << " " << c.design;
        // The program is looked up with the expected mode and not with the result of DesignModeOf,
        // so a fault in one function does not hide or cause a failure in the other.
        EXPECT_EQ(ak::ProgramOfMode(static_cast<int16_t>(c.mode)), c.program);
    }
}

TEST(ArmintokStart, TheAdapterCodeDecidesTheDisplay) {
    using D = velkor::PlotDisplay;
    // The position in this array is the adapter code: 3 is Cga, 4 to 7 are Ega, and 0 and 11 are
    // both EgaUnidentified.
    const D want[] = {D::EgaUnidentified, D::Refused, D::Refused, D::Cga, D::Ega, D::Ega, D::Ega,
                      D::Ega, D::Refused, D::Refused, D::Refused, D::EgaUnidentified};
    // The upper bound is tied to the twelve entries above. A new code needs a new entry too, or
    // the loop reads past the end of the array.
    for (int code = 0; code <= 11; ++code) EXPECT_EQ(velkor::PlotDisplayFor(code), want[code]) << code;
}

// Both comparisons exclude the limit itself, so a limit that should be accepted is written
// slightly wider than the value shown to the user.
TEST(ArmintokField, NumericLimitsAreStrictAndTheMagnitudeIsTested) {
    // With upper at 50.0001 the text 50 passes and 50.01 does not; with lower at 0.000999 the text
    // .001 passes and .0009 does not. Because the magnitude is tested, -0.5 counts as 0.5.
    const ak::SpecField amax{.width = 5, .numeric = true, .upper = 50.0001f, .lower = 0.000999f,
                             .magnitude = true};
    // The lower limit is exactly 0.5 here, so .5 is refused, while 300 passes because the upper
    // limit lies just above it.
    const ak::SpecField amin{.width = 5, .numeric = true, .upper = 300.001f, .lower = 0.5f,
                             .magnitude = true};
    // Both limits are the plain numbers, so 0 and 1500 are refused and 1499.9 is accepted. Text
    // that is not a number, such as ABC, is refused as well.
    const ak::SpecField edge{.width = 12, .numeric = true, .upper = 1500, .lower = 0};
    struct Case {
        const ak::SpecField* field;
        const char* text;
        bool accepted;
    } cases[] = {
        {&amax, "-0.5", true}, {&amax, ".001", true}, {&amax, "50", true},  {&amax, ".0009", false},
        {&amax, "50.01", false}, {&amin, ".5", false}, {&amin, "300", true}, {&amin, "300.01", false},
        {&edge, "1500", false}, {&edge, "1499.9", true}, {&edge, "0", false}, {&edge, "ABC", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ak::FieldValueAccepted(*c.field, c.text), c.accepted) << c.text;
    EXPECT_TRUE(ak::FieldValueAccepted(ak::SpecField{.width = 3}, "XY"));  // not numeric
    // A numeric field is opened wider than its stated width, 5 for 3, unless the screen edge is
    // nearer: from column 75 there is room for 6, since 75 + 6 - 1 = 80.
    EXPECT_EQ(ak::FieldWidth(ak::SpecField{.col = 9, .width = 3, .numeric = true}), 5);
    EXPECT_EQ(ak::FieldWidth(ak::SpecField{.col = 75, .width = 12, .numeric = true}), 6);
}

TEST(ArmintokCategories, LinesAreSixtyFiveCharactersWithTheirLabels) {
    // The nominal order is rounded to two decimals, 4.567 to 4.57, while minimum and maximum are
    // printed as whole numbers.
    const velkor::OrderEstimate e{4.567f, 4, 5};
    EXPECT_EQ(ak::CategoryLine(1, e, false),
              "BUTTERWORTH              IIR                   4.57     4     5  ");
    EXPECT_EQ(ak::CategoryLine(5, {35.36f, 35, 36}, false),
              "PARKS-McCLELLAN-REMEZ    FIR (approximate)    35.36    35    36  ");
    EXPECT_EQ(ak::CategoryLine(4, {99, 99, 99}, true),
              "ELLIPTIC                 IIR (over limit)     99.00    99    99  ");
    velkor::OrderEstimates rows{};
    velkor::RowFlags limited{};
    // The list has a heading at index 0 and then two items for each of the five rows: a short
    // spacer at the odd index and the row's line at the even one.
    const auto items = ak::CategoryItems(rows, limited);
    ASSERT_EQ(items.size(), 11u);
    EXPECT_EQ(items[0], " ----- FILTER CATEGORY -----Order/Length: Nominal   Min    Max ");
    for (std::size_t i = 1; i <= 10; ++i) EXPECT_EQ(items[i].size(), i % 2 ? 3u : 65u) << i;
}

// A row's line sits at twice its row number, so item 6 is row 3 with action C2. The heading asks
// for another pick, and a spacer counts as blank.
TEST(ArmintokCategories, EachPickSetsItsRowAndActionCode) {
    struct Case {
        int item;
        ak::CategoryChoice choice;
        int mode;
        const char* action;
    } cases[] = {
        {2, ak::CategoryChoice::Chosen, 1, "B"},  {4, ak::CategoryChoice::Chosen, 2, "C1"},
        {6, ak::CategoryChoice::Chosen, 3, "C2"}, {8, ak::CategoryChoice::Chosen, 4, "E"},
        {10, ak::CategoryChoice::Chosen, 5, "EQ"}, {0, ak::CategoryChoice::Redo, 0, ""},
        {1, ak::CategoryChoice::Blank, 0, ""},    {9, ak::CategoryChoice::Blank, 0, ""},
    };
    for (const Case& c : cases) {
        const ak::CategoryResult r = ak::CategoryOfItem(c.item);
        EXPECT_EQ(r.choice, c.choice) << c.item;
        EXPECT_EQ(r.designMode, c.mode) << c.item;
        // EXPECT_STREQ compares characters and treats null and an empty string as different, so an
        // item without a design must still return a real empty string.
        EXPECT_STREQ(r.actionCode, c.action) << c.item;
    }
}

// The notice depends on the band type first and then on the two transitions, which may differ in
// their ratios or in their widths.
TEST(ArmintokCategories, TheNoticeNeedsABandAndUnequalTransitions) {
    velkor::OrderEvaluation e;
    e.LowerTransitionRatio = 0.5f, e.UpperTransitionRatio = 0.6f;
    EXPECT_FALSE(ak::UnequalTransitions(1, e));  // lowpass: never
    EXPECT_TRUE(ak::UnequalTransitions(3, e));
    e.UpperTransitionRatio = 0.5f;
    // The ratios are equal from here on, so the widths decide. A difference of 0.0005 counts as
    // equal, a difference of 1 does not.
    e.LowerTransitionWidth = 100, e.UpperTransitionWidth = 100.0005f;
    EXPECT_FALSE(ak::UnequalTransitions(4, e));
    e.UpperTransitionWidth = 101;
    EXPECT_TRUE(ak::UnequalTransitions(4, e));
}

// Codes and values are right-aligned so the rows line up. The PMR row shows a whole number, 26 for
// a nominal 26.23, and a limited value gets a plus sign after it.
TEST(ArmintokPreview, RowsShowTheirCodeAndAValueCutToItsLimitIsMarked) {
    EXPECT_EQ(ak::PreviewLine(1, {11.83f, 11, 12}, false), "BUTTR =  11.83");
    EXPECT_EQ(ak::PreviewLine(3, {6.01f, 6, 7}, false), "CHEB2 =   6.01");
    EXPECT_EQ(ak::PreviewLine(5, {26.23f, 26, 27}, false), "  PMR =     26");
    EXPECT_EQ(ak::PreviewLine(4, {99, 99, 99}, true), "ELLIP =  99.00+");
}

}  // namespace
