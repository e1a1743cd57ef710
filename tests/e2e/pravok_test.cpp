// The prototype design program walked headless: from the shell through the
// specification program to the prototype and on to the realization, for
// every band type and approximation, with the block and its digital filter
// checked at every band edge; the order field's refusals, the way back to
// the specification, the paged prototype and the starts it refuses.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "e2e_util.h"
#include "freq_response/iir_response.h"
#include "iir_realize/prototype_to_sections.h"
#include "suite/codes.h"
#include "band_edges.h"
#include "realize_test_support.h"

namespace {

// The keys of a fresh start: drive C, an empty directory entry that stands for the root of the
// drive, Enter past the index message, then the first printer offered. The menu then opens on
// Design, where ToPravok starts to count its rows.
const std::string kSetUp = "C{Enter}{Enter}{Enter}{Enter}";

struct Spec {
    const char* name;  // as in tests/iir_realize/data/designs.txt
    int band;
    // The bare Enter after 8000 keeps the offered Amax, which the walks expect to be 0.5. The two
    // backspaces clear the offered Amin before the new one is typed.
    const char* keys;  // the form from the band type to the last edge
    // Lowpass and highpass rows give two edges and leave the last two at zero.
    float edges[4];    // ascending
    float amax, amin;
    // Indexed by approximation minus one. These are orders of the digital filter, so band types 3
    // and 4 have even ones: the Butterworth bandpass needs a prototype order of about 7.75,
    // rounded up to 8, and the band transformation doubles it to 16.
    int orders[4];     // the order offered: the maximum estimate
};

const Spec kSpecs[] = {
    {"lp_speech", 1, "LP{Enter}HZ{Enter}8000{Enter}{Enter}{BS}{BS}40{Enter}1000{Enter}1500{Enter}",
     {1000, 1500}, 0.5f, 40, {12, 7, 7, 5}},
    {"hp_speech", 2, "HP{Enter}HZ{Enter}8000{Enter}{Enter}{BS}{BS}50{Enter}1000{Enter}1500{Enter}",
     {1000, 1500}, 0.5f, 50, {15, 8, 8, 5}},
    {"bp_speech", 3,
     "BP{Enter}HZ{Enter}8000{Enter}{Enter}{BS}{BS}40{Enter}800{Enter}1000{Enter}1500{Enter}1800{Enter}",
     {800, 1000, 1500, 1800}, 0.5f, 40, {16, 10, 10, 8}},
    {"bs_speech", 4,
     "BS{Enter}HZ{Enter}8000{Enter}{Enter}{BS}{BS}40{Enter}800{Enter}1000{Enter}1500{Enter}1800{Enter}",
     {800, 1000, 1500, 1800}, 0.5f, 40, {16, 10, 10, 8}},
};
// Both arrays follow the order of the menu rows and of Spec::orders. A change of order in one of
// them must be made in the others, since one index serves all three.
const char* kCodes[] = {"BUTTR", "CHEBY", "CHEB2", "ELLIP"};
const char* kActions[] = {"B", "C1", "C2", "E"};

// The shell's Design row of an approximation (1..4), then the form.
std::string ToPravok(const Spec& s, int approximation) {
    std::string keys = kSetUp;
    // The highlight starts on the row above Butterworth, so the number of Downs equals the
    // approximation: 1 reaches BUTTR and 4 reaches ELLIP.
    for (int i = 0; i < approximation; ++i) keys += "{Down}";
    return keys + "{Enter}" + s.keys + "{Enter}{Enter}";
}

// Each walk replaces `run` and `screens`, which the checks read, so whatever is to be checked of
// one walk must be checked before the next one starts.
class PravokWalk : public e2e::WalkTest {};

TEST_F(PravokWalk, EveryBandTypeAndApproximationReachesTheRealizationWithItsPrototype) {
    for (const Spec& s : kSpecs) {
        for (int a = 1; a <= 4; ++a) {
            SCOPED_TRACE(std::string(s.name) + " " + kCodes[a - 1]);
            // Stopped where the specification program hands on.
            Walk("velkor25", {.keys = ToPravok(s, a), .env = {e2e::StopAt("PRAVOK")}, .folder = e2e::NewFolder("walk")});
            ASSERT_EQ(run.status, 0) << run.log;
            EXPECT_EQ(Field("SpecBandType"), std::to_string(s.band));
            EXPECT_EQ(Field("LastBandType"), std::to_string(s.band));
            EXPECT_EQ(Field("ActionCode"), kActions[a - 1]);
            EXPECT_EQ(Field("DesignTypeCode"), kCodes[a - 1]);
            EXPECT_EQ(Field("Amax"), "0.5");
            EXPECT_EQ(Field("Amin"), s.band == 2 ? "50" : "40");
            EXPECT_EQ(Field("SamplingFrequency"), "8000");
            // With a single transition band FA and FP repeat the first edge pair. With two
            // transition bands no one edge can stand for both, and they are 0.
            if (s.band <= 2) {
                EXPECT_EQ(Field("FA"), Field("FA1"));
                EXPECT_EQ(Field("FP"), Field("FP1"));
            } else {
                EXPECT_EQ(Field("FA"), "0");
                EXPECT_EQ(Field("FP"), "0");
            }

            // On through the order screen (the offered order) and the prototype.
            Walk("velkor25", {.keys = ToPravok(s, a) + "{Enter}{Enter}", .env = {e2e::StopAt("HOLVANIK")}, .folder = e2e::NewFolder("walk")});
            ASSERT_EQ(run.status, 0) << run.log;
            ASSERT_EQ(e2e::ChainTarget(run.log), "HOLVANIK");
            const auto b = e2e::ChainedBlock(run.log);
            ASSERT_TRUE(b.has_value());
            const int order = s.orders[a - 1];
            EXPECT_EQ(b->FilterOrder, order);
            EXPECT_EQ(b->DesignTypeCode, kCodes[a - 1]);
            EXPECT_EQ(b->proto.ApproximationIndex, a);
            EXPECT_EQ(b->proto.IirBandType, s.band);
            // Bandpass and bandstop designs have a prototype of half the digital order, and a real
            // pole is not counted as a pair. Bandpass order 10 gives 10 / 2 = 5 and so 2 pairs;
            // lowpass order 7 gives 3.
            const int n = (s.band >= 3 ? order / 2 : order) / 2;
            EXPECT_EQ(b->proto.PolePairCount, n);
            EXPECT_GE(b->proto.PoleRe.upper, n);

            velkor::PrototypeExtension proto = b->proto;
            velkor::SectionCascade cascade;
            ASSERT_TRUE(velkor::PrototypeToSections(proto, b->DesignTypeCode, cascade).ok);
            // The sections as the response program evaluates a stored design.
            velkor::LoadedDesign d;
            d.Kind = "IIR";
            d.TypeName = velkor::BandTypeName(s.band);
            d.Fs = 8000;
            // Turns hertz into radians per sample: 1000 Hz becomes 2 pi * 1000 / 8000, or a
            // quarter of pi.
            d.RadianFactor = 2.0 * M_PI / 8000.0;
            d.BiquadCount = static_cast<int16_t>(cascade.BiquadCount);
            d.FirstOrderCount = cascade.HasFirstOrder ? 1 : 0;
            d.SectionCount = static_cast<int16_t>(cascade.TotalSections);
            for (int p = 1; p <= cascade.TotalSections; ++p) {
                // Positions count from 1. The gain belongs to the position p but the coefficients
                // to the section j placed there, so using one index for both would pair a gain
                // with the wrong section.
                const auto j = static_cast<std::size_t>(cascade.SectionAtPosition[static_cast<std::size_t>(p)]);
                d.WorkSections.push_back({cascade.PositionGain[static_cast<std::size_t>(p)], cascade.D[j],
                                          cascade.E[j], cascade.B[j], cascade.C[j], static_cast<int16_t>(p)});
            }
            // Gives the loss in dB as a positive number and compares two independent evaluations
            // of the same cascade on the way. The checks inside are EXPECTs because gtest's ASSERT
            // macros cannot be used in a function that returns a value.
            const auto attenuation = [&](float f) {
                velkor::IirPoint point;
                EXPECT_TRUE(velkor::IirResponseAt(d, 1, d.SectionCount, f, point).ok);
                EXPECT_NEAR(point.db, velkor::test::CascadeDb(cascade, f, 8000), 1e-3);
                return -point.db;
            };
            const velkor::test::BandEdges edges = velkor::test::PassAndStopEdges(s.band, s.edges);
            // The margins absorb rounding: the lowpass may lose up to 0.51 dB at its passband edge
            // and must lose at least 39.95 dB at its stopband edge.
            for (float f : edges.pass) EXPECT_LE(attenuation(f), s.amax + 0.01) << f;
            for (float f : edges.stop) EXPECT_GE(attenuation(f), s.amin - 0.05) << f;
        }
    }
}

TEST_F(PravokWalk, TheOrderScreenShowsTheSpecificationAndTheEstimate) {
    Walk("velkor25", {.keys = ToPravok(kSpecs[0], 1) + "{Enter}{Enter}", .env = {e2e::StopAt("HOLVANIK")}, .folder = e2e::NewFolder("walk")});
    ASSERT_EQ(run.status, 0) << run.log;
    const e2e::LoggedScreen& order = ScreenWith("BUTTERWORTH LOWPASS PROTOTYPE DESIGN");
    EXPECT_EQ(order.program, "PRAVOK");
    // Index 4 is screen row 5, as the logged rows count from 0.
    EXPECT_EQ(order.lines[4], "                             End of passband (Hz) 1.00000E+03");
    EXPECT_EQ(order.lines[5], "                       Beginning of stopband (Hz) 1.50000E+03");
    EXPECT_EQ(order.lines[6], "                   Maximum passband attenuation (dB) .5");
    // The Butterworth formula with the edges prewarped to tan(pi f / 8000), 0.4142 and 0.6682,
    // gives log10((10^4 - 1) / (10^0.05 - 1)) / (2 log10(1.613)) = 11.83. The whole numbers on
    // either side are the minimum and maximum, and the maximum is filled in as the order.
    EXPECT_EQ(order.lines[12], "                   Estimated order: nominal  11.83   minimum 11   maximum 12");
    EXPECT_EQ(order.lines[15], "                   Filter order (1 to 99) ? 12");
    EXPECT_EQ(order.lines[23], " <Enter>=design  <\u2191>=change specification  <Esc>=return to VELKOR");
    const e2e::LoggedScreen& proto = ScreenWith("BUTTERWORTH PROTOTYPE");
    EXPECT_TRUE(e2e::Has(proto.Text(), "Digital filter order 12: 6 second-order section(s)"));
    // The design meets Amax exactly at the passband edge, so what the rounding up from 11.83 to 12
    // gains appears as extra stopband loss, 40.705 dB instead of 40.
    EXPECT_TRUE(e2e::Has(proto.Text(), "  Attenuation at the passband edge    0.500 dB  (Amax .5 dB)"));
    EXPECT_TRUE(e2e::Has(proto.Text(), "  Attenuation at the stopband edge   40.705 dB  (Amin 40 dB)"));
    EXPECT_FALSE(e2e::Has(proto.Text(), "not met"));
}

TEST_F(PravokWalk, TypedOrdersOutsideTheLimitsAreRefusedAndALowerOneIsNotMet) {
    const std::string lp = "The order must be a whole number from 1 to 99";
    // Five refusals: zero, one above the limit, a fraction, letters, and a field emptied by the
    // three backspaces. The x after each one dismisses its message, and 11 is then accepted.
    Walk("velkor25", {.keys = ToPravok(kSpecs[0], 1) + "0{Enter}x100{Enter}x4.5{Enter}xabc{Enter}x" +
                              "{BS}{BS}{BS}{Enter}x11{Enter}{Enter}",
                      .env = {e2e::StopAt("HOLVANIK")}, .folder = e2e::NewFolder("walk")});
    ASSERT_EQ(run.status, 0) << run.log;
    std::size_t at = 0;
    for (int i = 0; i < 5; ++i) {
        at = e2e::Find(screens, lp, at);
        ASSERT_NE(at, e2e::npos) << "refusal " << i + 1;
        EXPECT_EQ(screens[at].tonesBefore, 1) << "refusal " << i + 1;
        // Steps past the screen just found; otherwise one refusal would satisfy all five rounds.
        ++at;
    }
    // With the passband edge held at 0.5 dB, order 11 reaches only about 36.6 dB at 1500 Hz, short
    // of the 40 asked for. The design still goes on with the typed order.
    EXPECT_TRUE(e2e::Has(ScreenWith("BUTTERWORTH PROTOTYPE").Text(), "  The specification is not met at this order."));
    EXPECT_EQ(Field("FilterOrder"), "11");

    // An odd order cannot come from doubling a prototype, so 7 is refused for the bandpass. The 8
    // differs from the offered 16, which shows that the typed value is carried on.
    Walk("velkor25", {.keys = ToPravok(kSpecs[2], 1) + "7{Enter}x8{Enter}{Enter}", .env = {e2e::StopAt("HOLVANIK")}, .folder = e2e::NewFolder("walk")});
    ASSERT_EQ(run.status, 0) << run.log;
    EXPECT_TRUE(e2e::Has(screens, "The order must be an even whole number from 2 to 98"));
    EXPECT_TRUE(e2e::Has(ScreenWith("Filter order (even, 2 to 98) ?").Text(), "BUTTERWORTH BANDPASS PROTOTYPE DESIGN"));
    EXPECT_EQ(Field("FilterOrder"), "8");
}

TEST_F(PravokWalk, FortyNinePolePairsArePagedFifteenRowsAPage) {
    // Order 99 is the upper limit and makes 49 pairs, shown as pages of 15, 15, 15 and 4. Three
    // keys turn the pages and the Enter leaves the last one.
    Walk("velkor25", {.keys = ToPravok(kSpecs[0], 1) + "99{Enter}xxx{Enter}", .env = {e2e::StopAt("HOLVANIK")}, .folder = e2e::NewFolder("walk")});
    ASSERT_EQ(run.status, 0) << run.log;
    const std::size_t first = e2e::Find(screens, "BUTTERWORTH PROTOTYPE");
    ASSERT_NE(first, e2e::npos);
    EXPECT_TRUE(e2e::Has(screens[first].lines[5], "    1   "));
    EXPECT_TRUE(e2e::Has(screens[first].lines[19], "   15   "));
    EXPECT_TRUE(e2e::Has(screens[first].lines[21], "strike a key when ready"));
    // Guards the indexing of the fourth page below.
    ASSERT_LT(first + 3, screens.size());
    EXPECT_TRUE(e2e::Has(screens[first + 1].lines[5], "   16   "));
    EXPECT_TRUE(e2e::Has(screens[first + 3].lines[5], "   46   "));
    EXPECT_TRUE(e2e::Has(screens[first + 3].lines[8], "   49   "));
    EXPECT_TRUE(e2e::Has(screens[first + 3].Text(), "Digital filter order 99: 49 second-order section(s) and 1 first-order section"));
    EXPECT_EQ(Field("FilterOrder"), "99");
    EXPECT_EQ(Field("PolePairCount"), "49");
}

TEST_F(PravokWalk, UpGoesBackToTheSpecificationShownAndEscLeaves) {
    // Up: the specification program with the code of the approximation.
    Walk("velkor25", {.keys = ToPravok(kSpecs[0], 3) + "{Up}", .env = {e2e::StopAt("ARMINTOK")}, .folder = e2e::NewFolder("walk")});
    ASSERT_EQ(run.status, 0) << run.log;
    // The shell's chain to ARMINTOK comes first: start again from that block.
    const std::string atPravok = [&] {
        Walk("velkor25", {.keys = ToPravok(kSpecs[0], 3), .env = {e2e::StopAt("PRAVOK")}, .folder = e2e::NewFolder("walk")});
        return e2e::ChainDump(run.log);
    }();
    WalkWithBlock("pravok", atPravok, {.keys = "{Up}", .env = {e2e::StopAt("ARMINTOK")}});
    ASSERT_EQ(run.status, 0) << run.log;
    EXPECT_EQ(e2e::ChainTarget(run.log), "ARMINTOK");
    EXPECT_EQ(Field("DesignTypeCode"), "CHEB2");
    EXPECT_EQ(Field("SpecBandType"), "1");
    // The specification program shows it locked: two keys confirm it.
    WalkWithBlock("pravok", atPravok, {.keys = "{Up}{Enter}{Enter}{Esc}", .env = {e2e::StopAt("VELKOR25")}});
    ASSERT_EQ(run.status, 0) << run.log;
    std::size_t form = 0;
    while (form < screens.size() && !(screens[form].program == "ARMINTOK" && screens[form].Graphics())) ++form;
    ASSERT_LT(form, screens.size()) << "the specification form";
    // The search starts at the form because the order screen shown before the Up carries the same
    // title and would match too.
    EXPECT_NE(e2e::Find(screens, "CHEBYSHEV 2 LOWPASS PROTOTYPE DESIGN", form), e2e::npos);
    EXPECT_TRUE(e2e::Has(run.log, "--- PRAVOK chain to VELKOR25"));
    // The band type is cleared on leaving while the edges stay: 1500 is the stopband edge typed at
    // the start.
    EXPECT_EQ(Field("SpecBandType"), "0");
    EXPECT_EQ(Field("FA1"), "1500");
    // Esc on the prototype screen goes back to the order screen.
    WalkWithBlock("pravok", atPravok, {.keys = "{Enter}{Esc}{Esc}", .env = {e2e::StopAt("VELKOR25")}});
    ASSERT_EQ(run.status, 0) << run.log;
    const std::size_t proto = e2e::Find(screens, "CHEBYSHEV 2 PROTOTYPE");
    ASSERT_NE(proto, e2e::npos);
    // Searching from behind the prototype proves a return, since the same title was also shown
    // before it.
    EXPECT_NE(e2e::Find(screens, "CHEBYSHEV 2 LOWPASS PROTOTYPE DESIGN", proto + 1), e2e::npos);
}

TEST_F(PravokWalk, StartsWithNothingToDesignGoBackToTheShell) {
    // A cancel in the specification program: straight on to the shell.
    Walk("velkor25", {.keys = kSetUp + "{Down}{Enter}{Esc}x", .env = {e2e::StopAt("VELKOR25")}, .folder = e2e::NewFolder("walk")});
    ASSERT_EQ(run.status, 0) << run.log;
    EXPECT_TRUE(e2e::Has(run.log, "--- PRAVOK chain to VELKOR25"));
    EXPECT_FALSE(e2e::Has(screens, "PROTOTYPE"));
    // A specification without an approximation, and a multiband table.
    WalkWithBlock("pravok", "SpecBandType = 1\nActionCode = \"ORD\"\nDesignTypeCode = \"EQR\"\n",
                  {.keys = "x", .env = {e2e::StopAt("VELKOR25")}});
    ASSERT_EQ(run.status, 0) << run.log;
    EXPECT_TRUE(e2e::Has(ScreenWith("No IIR approximation was chosen for this design").Text(),
                         "...strike a key when ready..."));
    EXPECT_EQ(screens.back().tonesBefore + screens[e2e::Find(screens, "No IIR")].tonesBefore >= 1, true);
    WalkWithBlock("pravok", "SpecBandType = 5\nActionCode = \"B\"\n", {.keys = "x", .env = {e2e::StopAt("VELKOR25")}});
    ASSERT_EQ(run.status, 0) << run.log;
    EXPECT_TRUE(e2e::Has(screens, "No lowpass, highpass, bandpass or bandstop specification to design"));
}

}  // namespace
