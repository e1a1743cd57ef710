// The realization program's screen-free pieces as tables: the root solver,
// the pole/zero table's lines and pauses, the menu's default item, the
// sequencing rows and pages, the scaling and coefficient lines.
#include <gtest/gtest.h>

#include <cmath>

#include "iir_realize/holvanik/listing.h"
#include "iir_realize/holvanik/menu.h"
#include "iir_realize/holvanik/scaling_screen.h"
#include "iir_realize/holvanik/sequencing.h"
#include "iir_realize/holvanik/storage.h"
#include "iir_realize/section_sequence.h"
#include "iir_realize/solve_quadratic.h"
#include "plot/pole_zero_display.h"

namespace {

using namespace velkor;

// The angle in hertz is degrees / 360 * sampling frequency, so 45 degrees at 8000 gives 1000. For
// complex roots `first` and `second` hold the real and imaginary part; for real ones they hold the
// two roots.
TEST(SolveQuadratic, ComplexAndRealRootsByHand) {
    // z^2 - z + 0.5: roots 0.5 +- 0.5j, radius sqrt(0.5), 45 degrees.
    QuadraticRoots r = SolveQuadratic(1, -1, 0.5f, 8000);
    EXPECT_EQ(r.kind, 'C');
    EXPECT_FLOAT_EQ(r.first, 0.5f);
    EXPECT_FLOAT_EQ(r.second, 0.5f);
    EXPECT_NEAR(r.magnitude, std::sqrt(0.5f), 1e-7);
    EXPECT_NEAR(r.degrees, 45.0f, 1e-4);
    EXPECT_NEAR(r.hertz, 1000.0f, 1e-2);
    // z^2 + z + 0.5: the left half-plane adds 180 degrees: 135.
    r = SolveQuadratic(1, 1, 0.5f, 8000);
    EXPECT_NEAR(r.degrees, 135.0f, 1e-4);
    // z^2 + 0.81: on the imaginary axis, exactly 90 degrees and fs / 4.
    r = SolveQuadratic(1, 0, 0.81f, 8000);
    // With a real part of 0 the ratio of imaginary to real part has no value, so this angle cannot
    // come from a plain arctangent of it. The comparison is exact, without a tolerance.
    EXPECT_EQ(r.degrees, 90.0f);
    EXPECT_EQ(r.hertz, 2000.0f);
    EXPECT_FLOAT_EQ(r.magnitude, 0.9f);
    // (z + 1)^2, (z - 1)(z + 1), (z - 0.5)(z - 0.25): real roots, larger first.
    const struct {
        float b, c, first, second;
    } real[] = {{2, 1, -1, -1}, {0, -1, 1, -1}, {-0.75f, 0.125f, 0.5f, 0.25f}};
    // A discriminant of exactly 0, as in (z + 1)^2, counts as real. For -0.75 and 0.125 it is
    // 0.5625 - 0.5 = 0.0625, whose root 0.25 gives (0.75 + 0.25) / 2 = 0.5 and 0.25. The magnitude
    // stays 0 for real roots.
    for (const auto& x : real) {
        r = SolveQuadratic(1, x.b, x.c, 8000);
        EXPECT_EQ(r.kind, 'R');
        EXPECT_FLOAT_EQ(r.first, x.first);
        EXPECT_FLOAT_EQ(r.second, x.second);
        EXPECT_EQ(r.magnitude, 0.0f);
    }
}

TEST(PoleZeroLines, TableLinesOfEachKind) {
    // Poles come from B and C, zeros from D and E. Here z^2 + 0.81 has roots +-0.9j, hence 0.9, 90
    // degrees and 8000 / 4 = 2000 Hz, while z^2 + 2z + 1 gives -1 twice.
    const Section biquad{.A = 1, .D = 2, .E = 1, .B = 0, .C = 0.81f, .number = 1};
    EXPECT_EQ(PoleLine(biquad, 8000),
              "Complex Poles: Mag= 0.900000   , Ang(Deg)= 90.0000    , Ang(Hz)= 2.00000E+03");
    EXPECT_EQ(ZeroLine(biquad, 8000), "   Real Zeros: -1 -1 ");
    const Section real{.A = 1, .D = 0, .E = -1, .B = -0.75f, .C = 0.125f, .number = 2};
    // The second pole in the next print zone (column 29).
    EXPECT_EQ(PoleLine(real, 8000), "   Real Poles:  .5           .25 ");
    // Unlike the poles, the real zeros follow each other directly with no jump to a print zone.
    // The blank before 1 is the place of its sign.
    EXPECT_EQ(ZeroLine(real, 8000), "   Real Zeros:  1 -1 ");
    const Section first{.A = 0.2f, .D = 1, .E = 1, .B = 1, .C = -0.6f, .number = 4};
    // The pole is -C = 0.6 and the zero -E = -1. The two forms differ only in their left margin.
    EXPECT_EQ(FirstOrderLine(first, PoleZeroForm::Realization), "  Real pole:  .6  ,  Real zero: -1 ");
    EXPECT_EQ(FirstOrderLine(first, PoleZeroForm::Quantizer),
              "         Real pole:  .6  ,  Real zero: -1 ");
    // A wordlength of 24 is shown as floating point; 12 is shown as a number of bits.
    EXPECT_EQ(WordlengthLine(24), "                     Coefficient wordlength = floating point");
    EXPECT_EQ(WordlengthLine(12), "                     Coefficient wordlength = 12 bits plus sign");
}

TEST(PoleZeroLines, PausesOfBothForms) {
    // Realization: after every fifth section when more follow. Quantizer:
    // after every fourth, never just before the last.
    const struct {
        PoleZeroForm form;
        int count;
        std::vector<int> after;
    } cases[] = {{PoleZeroForm::Realization, 5, {}},
                 {PoleZeroForm::Realization, 6, {5}},
                 {PoleZeroForm::Realization, 16, {5, 10, 15}},
                 {PoleZeroForm::Quantizer, 9, {4}},
                 {PoleZeroForm::Quantizer, 10, {4, 8}},
                 {PoleZeroForm::Quantizer, 5, {}}};
    for (const auto& c : cases) {
        std::vector<int> after;
        for (int k = 1; k <= c.count; ++k)
            if (PoleZeroPauseAfter(c.form, k, c.count)) after.push_back(k);
        EXPECT_EQ(after, c.after) << c.count;
    }
}

TEST(HolvanikPieces, DefaultMenuItem) {
    const struct {
        bool stored;
        // Without a stored file the default is item 1 whatever was chosen last. With one, items 1
        // and 2 both lead on to 3, items 3 and 4 advance by one, 7 stays on itself and 0 stays 0.
        int last, item;
    } cases[] = {{false, 0, 1}, {false, 3, 1}, {false, 7, 1}, {true, 1, 3}, {true, 2, 3},
                 {true, 3, 4},  {true, 4, 5},  {true, 7, 7},  {true, 0, 0}};
    for (const auto& c : cases) EXPECT_EQ(holvanik::DefaultMenuItem(c.stored, c.last), c.item);
    const auto items = holvanik::MenuItems(4);
    EXPECT_EQ(items[0], " ELLIPTIC DIGITAL FILTER DESIGN ");
    EXPECT_EQ(items[8], "        MODIFY - Change specifications");
}

TEST(HolvanikPieces, SequencingRowsAndPages) {
    EXPECT_EQ(holvanik::SequenceRowText(-1.354687f, 0.7525764f, 12),
              "         -1.3546870   0.7525764        12    ..... ");
    using Pages = std::vector<std::pair<int, int>>;
    // Pages hold 15 rows and their bounds are inclusive, counted from 1. Exactly 15 rows give one
    // page with no empty one behind it; 49 give three full pages and a last one of four rows.
    EXPECT_EQ(holvanik::SequencePages(3), (Pages{{1, 3}}));
    EXPECT_EQ(holvanik::SequencePages(15), (Pages{{1, 15}}));
    EXPECT_EQ(holvanik::SequencePages(20), (Pages{{1, 15}, {16, 20}}));
    EXPECT_EQ(holvanik::SequencePages(49), (Pages{{1, 15}, {16, 30}, {31, 45}, {46, 49}}));
}

TEST(HolvanikPieces, ScalingAndCoefficientLines) {
    EXPECT_EQ(holvanik::PeakRowText({.position = 2, .frequency = 992.85f, .peakDb = -0.25f}),
              "                2            992.850                   -0.2500");
    SectionCascade c;
    c.BiquadCount = 2;
    c.TotalSections = 2;
    // The cascade's arrays count from 1, so element 0 is only a filler. Counts and coefficients
    // are filled in before the sequence is chosen, because the choice ranks the sections by their
    // poles.
    c.A = {0, 0.5f, 0.25f};
    c.D = {0, 2, 2};
    c.E = {0, 1, 1};
    c.B = {0, -1.5f, -1};
    c.C = {0, 0.75f, 0.5f};
    ResetSequence(c);
    // A complex pair has radius sqrt(C): 0.866 for section 1 and 0.707 for section 2, so section 2
    // moves to position 1.
    ChooseSequence(c, SequenceChoice::SmallestPolesFirst);
    // Position 1 holds section 2: its own gain and coefficients.
    EXPECT_EQ(holvanik::CoefficientLine(c, 1),
              "   1   0.250000      2.00000       1.00000      -1.00000       0.500000     ");
}

TEST(HolvanikPieces, StoredFileOfAPositionOrder) {
    holvanik::HolvanikState s;
    // fp1 = 7 and fa1 = 9 are values a highpass must not pick up: its file has to take its edges
    // from fp = 1500 and fa = 1000. Order 5 matches two biquads plus the first-order section.
    s.facts = {.designTypeCode = "BUTTR", .filterOrder = 5, .approximationIndex = 1, .bandType = 2,
               .samplingFrequency = 8000, .fp = 1500, .fa = 1000, .fp1 = 7, .fp2 = 0, .fa1 = 9,
               .fa2 = 0, .amax = 0.5f, .amin = 40, .dataPath = "C:\\", .printerType = "EPSON"};
    SectionCascade& c = s.cascade;
    c.BiquadCount = 2;
    c.HasFirstOrder = true;
    c.TotalSections = 3;
    c.A = {0, 0.5f, 0.25f, 0.125f};
    c.D = {0, -2, -2, 1};
    c.E = {0, 1, 1, -1};
    c.B = {0, -1.5f, -1, 1};
    c.C = {0, 0.75f, 0.5f, 0.3f};
    ResetSequence(c);
    ChooseSequence(c, SequenceChoice::SmallestPolesFirst);
    const FilterDataFile f = holvanik::IirFilterFileOf(s);
    EXPECT_EQ(f.iirSpec.approximation, "BUTTERWORTH");
    EXPECT_EQ(f.iirSpec.typeName, "HIGHPASS");
    EXPECT_EQ(f.iirSpec.passLow, 1500);  // a highpass file carries FP and FA first
    EXPECT_EQ(f.iirSpec.stopLow, 1000);
    ASSERT_EQ(f.design.sections.size(), 3u);
    // The file lists sections by position, counted from 0, while `number` keeps the section's
    // original place: the first entry is section 2.
    EXPECT_EQ(f.design.sections[0], (Section{.A = 0.25f, .D = -2, .E = 1, .B = -1, .C = 0.5f, .number = 2}));
    // The first-order section stays last although its pole radius, 0.3, is the smallest of all.
    // Only the biquads are reordered, and readers of the file rely on an odd order ending with
    // this section.
    EXPECT_EQ(f.design.sections[2], (Section{.A = 0.125f, .D = 1, .E = -1, .B = 1, .C = 0.3f, .number = 3}));
}

}  // namespace
