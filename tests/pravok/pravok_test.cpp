// The prototype design program's decisions without a screen: the
// approximation a start asks for, the typed order, the section counts, and
// the attenuation its prototype reaches at the band edges, against scipy's
// prototypes and against the realized digital filter.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>

#include "companions/pravok/design_into_handover.h"
#include "companions/pravok/order_choice.h"
#include "companions/pravok/prototype_report.h"
#include "band_edges.h"
#include "realize_test_support.h"

namespace pv = velkor::pravok;
namespace vt = velkor::test;

namespace {

// The accepted range depends on the band type: 1 to 99 for types 1 and 2, even numbers from 2 to
// 98 for types 3 and 4. Surrounding blanks are dropped, so " 7 " reads as 7, but the rest must be
// plain digits: "1e1" is refused although it would be 10 as a number.
TEST(PravokOrder, TypedOrdersInsideTheLimitsOnly) {
    struct Case {
        const char* text;
        int band;
        int order;  // 0: refused
    } cases[] = {
        {"12", 1, 12}, {" 7 ", 2, 7}, {"1", 1, 1},   {"99", 1, 99},  {"0", 1, 0},    {"100", 1, 0},
        {"4.5", 1, 0}, {"abc", 1, 0}, {"", 1, 0},    {"  ", 2, 0},   {"-3", 1, 0},   {"8", 3, 8},
        {"7", 3, 0},   {"98", 4, 98}, {"99", 4, 0},  {"2", 4, 2},    {"1", 3, 0},    {"1e1", 1, 0},
    };
    for (const Case& c : cases) {
        const pv::TypedOrder t = pv::ParseOrder(c.text, static_cast<int16_t>(c.band));
        EXPECT_EQ(t.ok, c.order != 0) << "'" << c.text << "' band " << c.band;
        EXPECT_EQ(t.order, c.order) << c.text;
        // The refusal message follows the band type alone, not what is wrong with the text. So "1"
        // for type 3 and "99" for type 4 both get the even-number wording, while blanks for type 2
        // get the 1 to 99 wording.
        if (!t.ok) {
            EXPECT_EQ(t.message, c.band >= 3 ? "The order must be an even whole number from 2 to 98"
                                             : "The order must be a whole number from 1 to 99");
        }
    }
}

// The action code wins when it names an approximation: "B" with "ELLIP" gives 1, not 4. Codes such
// as "ORD" and "MOD" name none, so the design code decides, and 0 means that neither did, as with
// "ORD" and "EQR".
TEST(PravokOrder, TheCategoryCodeOrElseTheDesignCodeNamesTheApproximation) {
    struct Case {
        const char* action;
        const char* design;
        int approximation;
    } cases[] = {
        {"B", "", 1},        {"C1", "EQR", 2},   {"C2", "", 3},      {"E", "BUTTR", 4},
        {"B", "ELLIP", 1},   {"ORD", "CHEB2", 3}, {"MOD", "CHEBY", 2}, {"ORD", "EQR", 0},
        {"EQ", "", 0},       {"", "KSR", 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(pv::ApproximationOf(c.action, c.design), c.approximation) << c.action << "/" << c.design;
}

// With one section per pair, an odd order adds a single first-order section: 3 pairs give 3
// second-order and 1 first-order. With two sections per pair, the odd one counts as second-order
// instead, so 3 pairs give 3 * 2 + 1 = 7 and no first-order section.
TEST(PravokReport, SectionCountsFollowTheOrder) {
    struct Case {
        int pairs, perPair;
        const char* parity;
        int second, first;
    } cases[] = {
        {6, 1, "EVEN", 6, 0}, {3, 1, "ODD", 3, 1}, {0, 1, "ODD", 0, 1},
        {3, 2, "EVEN", 6, 0}, {3, 2, "ODD", 7, 0}, {49, 1, "ODD", 49, 1},
    };
    for (const Case& c : cases) {
        velkor::PrototypeExtension p;
        p.PolePairCount = static_cast<int16_t>(c.pairs);
        p.SectionsPerPair = static_cast<int16_t>(c.perPair);
        p.OrderParity = c.parity;
        const pv::SectionCounts s = pv::SectionsOf(p);
        EXPECT_EQ(s.secondOrder, c.second);
        EXPECT_EQ(s.firstOrder, c.first);
    }
}

// Holds what one design call leaves behind. The prototype in the block and k belong together,
// since CheckEdges takes both, and they are meaningful once status.ok has been checked.
struct Designed {
    velkor::HandOver block;
    double k = 0;
    velkor::Status status;
};

Designed Design(const vt::DesignRow& r, int approximation, int order) {
    Designed d;
    // The specification and band type must be in the block before the design call, which takes its
    // input from there and leaves the prototype in the same block.
    d.block.spec = vt::SpecOf(r);
    d.block.SpecBandType = static_cast<int16_t>(r.bandType);
    d.status = pv::DesignIntoHandOver(d.block, approximation, order, &d.k);
    return d;
}

// The pointer refers into the caller's vector, so that vector must outlive it; callers therefore
// keep the table in a named local rather than passing a temporary. A name that is absent gives
// nullptr.
const vt::DesignRow* Row(const std::vector<vt::DesignRow>& rows, const std::string& name) {
    for (const vt::DesignRow& r : rows)
        if (r.name == name) return &r;
    return nullptr;
}

TEST(PravokReport, EdgeAttenuationsAgreeWithScipyPrototypes) {
    const std::vector<vt::DesignRow> rows = vt::DesignTable();
    std::ifstream in(std::string(VELKOR_PRAVOK_DATA_DIR) + "/edge_attenuation.txt");
    // Counts the lines compared. A missing or truncated data file would simply end the loop early,
    // and the minimum after the loop is what turns that into a failure.
    int checked = 0;
    for (std::string line; std::getline(in, line);) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream is(line);
        std::string name;
        int approximation = 0, order = 0;
        double pass = 0, stop = 0, passDb = 0, stopDb = 0;
        is >> name >> approximation >> order >> pass >> stop >> passDb >> stopDb;
        SCOPED_TRACE(line);
        const vt::DesignRow* r = Row(rows, name);
        ASSERT_NE(r, nullptr);
        const Designed d = Design(*r, approximation, order);
        ASSERT_TRUE(d.status.ok) << d.status.message;
        const pv::EdgeCheck c = pv::CheckEdges(d.block.proto, d.k, r->amax, r->amin);
        // The edge tolerance is relative, one part in a million, because edges differ in size
        // between designs; the attenuations below use an absolute tolerance in dB.
        EXPECT_NEAR(c.passEdge, pass, 1e-6 * pass);
        EXPECT_NEAR(c.stopEdge, stop, 1e-6 * stop);
        // The prototype travels in 32-bit values: within 0.005 dB of scipy's.
        EXPECT_NEAR(c.passAttenuation, passDb, 0.005);
        EXPECT_NEAR(c.stopAttenuation, stopDb, 0.005);
        EXPECT_TRUE(c.met);
        ++checked;
    }
    EXPECT_GE(checked, 40);
}

// Two routes start from the same specification, approximation and order: one evaluates the
// prototype at its edges, the other realizes the digital filter and measures it at the specified
// frequencies. They must agree for each approximation that a row gives an order for.
TEST(PravokReport, EdgeAttenuationsAreWhatTheRealizedFilterGivesAtTheBandEdges) {
    for (const vt::DesignRow& r : vt::DesignTable()) {
        for (int approximation = 1; approximation <= 4; ++approximation) {
            // Approximations count from 1 and the array from 0. An order of 0 marks an
            // approximation this row has no design for.
            const int order = r.orders[approximation - 1];
            if (order == 0) continue;
            SCOPED_TRACE(r.name + " approximation " + std::to_string(approximation));
            const Designed d = Design(r, approximation, order);
            ASSERT_TRUE(d.status.ok) << d.status.message;
            const vt::Realized z = vt::Realize(vt::SpecOf(r), r.bandType, approximation, order);
            ASSERT_TRUE(z.realize.ok) << z.realize.message;
            const vt::BandEdges edges = vt::PassAndStopEdges(r.bandType, r.edges);
            // The prototype has one figure for each kind of edge, but a bandpass or bandstop
            // filter has two edges of each kind. The comparable figure is the worst: the greatest
            // attenuation in the passband and the least in the stopband. The start value of 1e9
            // lets the first stop edge take over.
            double worstPass = 0, worstStop = 1e9;
            // CascadeDb gives a gain in dB, so the sign is turned to get an attenuation.
            for (float f : edges.pass) worstPass = std::max(worstPass, -vt::CascadeDb(z.cascade, f, r.fs));
            for (float f : edges.stop) worstStop = std::min(worstStop, -vt::CascadeDb(z.cascade, f, r.fs));
            const pv::EdgeCheck c = pv::CheckEdges(d.block.proto, d.k, r.amax, r.amin);
            EXPECT_NEAR(c.passAttenuation, worstPass, 0.01);
            // The tolerance widens with depth, since small coefficient errors weigh more where
            // little signal is left: 0.014 dB at 40 dB, 0.02 dB at 100 dB.
            EXPECT_NEAR(c.stopAttenuation, worstStop, 0.01 + 1e-4 * worstStop);
            EXPECT_TRUE(c.met);
        }
    }
}

TEST(PravokReport, AnOrderBelowTheEstimateMissesTheSpecification) {
    const std::vector<vt::DesignRow> rows = vt::DesignTable();
    const vt::DesignRow* r = Row(rows, "lp_speech");
    ASSERT_NE(r, nullptr);
    // Rounding 11.83 up would give 12, so 11 is the nearest order that falls short. The design
    // itself must still succeed; it is the edge check that reports the miss.
    const Designed d = Design(*r, 1, 11);  // the estimate is 11.83
    ASSERT_TRUE(d.status.ok);
    const pv::EdgeCheck c = pv::CheckEdges(d.block.proto, d.k, r->amax, r->amin);
    EXPECT_FALSE(c.met);
    EXPECT_LT(c.stopAttenuation, 40 - 0.01);
    // Lines are counted by pole pair: order 11 has (11 - 1) / 2 = 5 pairs, and its single real
    // pole adds no line.
    EXPECT_EQ(pv::PoleZeroLines(d.block.proto).size(), 5u);
}

TEST(PravokReport, PoleLinesShowEachPairAndTheZerosWhereThereAreAny) {
    const std::vector<vt::DesignRow> rows = vt::DesignTable();
    const vt::DesignRow* r = Row(rows, "lp_speech");
    // The highest order allowed gives (99 - 1) / 2 = 49 pairs, which also tests the alignment of
    // two-digit pair numbers.
    const Designed butter = Design(*r, 1, 99);
    ASSERT_TRUE(butter.status.ok);
    const auto lines = pv::PoleZeroLines(butter.block.proto);
    ASSERT_EQ(lines.size(), 49u);
    EXPECT_EQ(lines[0].substr(0, 8), "    1   ");
    EXPECT_EQ(lines[48].substr(0, 8), "   49   ");
    // The search starts at character 30, so a "+- j" in the earlier part of the line, where the
    // poles stand, does not count as a zero.
    EXPECT_EQ(lines[0].find("+- j", 30), std::string::npos);  // no zeros
    const Designed cheb2 = Design(*r, 3, 7);
    const auto z = pv::PoleZeroLines(cheb2.block.proto);
    ASSERT_EQ(z.size(), 3u);
    EXPECT_NE(z[0].find("+- j", 30), std::string::npos);
}

}  // namespace
