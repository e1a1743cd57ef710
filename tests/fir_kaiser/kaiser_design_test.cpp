// Kaiser-window designs: equal-transition proposals, band tables, the
// windowed-sinc coefficients of the worked example, and a table of designs
// checked against reference taps and against their stopband attenuation.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>

#include "fir_kaiser/kaiser_bands.h"
#include "fir_kaiser/kaiser_coefficients.h"
#include "fir_kaiser/kaiser_formulas.h"

namespace velkor {
namespace {

// Checks Kaiser designs stage by stage, then as a chain. Edge lists in the order a user would
// enter them become named edges, which feed the equal-transition proposals, the band table and the
// coefficient routine. Fixed cases cover each stage's values and refusals. The table-driven test
// then runs attenuation, transition check, band table, length, beta and coefficients in that
// order, because each step needs results of the ones before it. Its designs come from a reference
// file, and its taps are judged both against that file and by their measured stopband attenuation.
KaiserEdges FormEdges(int type, const std::vector<float>& v) {
    KaiserEdges e;
    switch (type) {
        case kBandLowpass:
            e.fp = v[0], e.fa = v[1];
            break;
        case kBandHighpass:
            e.fa = v[0], e.fp = v[1];
            break;
        case kBandBandpass:
            e.fa1 = v[0], e.fp1 = v[1], e.fp2 = v[2], e.fa2 = v[3];
            break;
        // Any type that is not one of the first three lands here. In a band-stop the pass edges
        // lie outside, so the list 800, 1000, 2000, 2300 becomes fp1 800, fa1 1000, fa2 2000, fp2
        // 2300.
        default:
            e.fp1 = v[0], e.fa1 = v[1], e.fa2 = v[2], e.fp2 = v[3];
            break;
    }
    return e;
}

TEST(KaiserTransitions, ProposalsAndTheEdgesTheyMayMove) {
    struct Case {
        const char* what;
        int type;
        std::vector<float> edges;
        bool needed;
        // Option 1 gives the lower transition the upper width, option 2 the reverse, and option 3
        // gives both the mean. For 800, 1000, 2000, 2300 the widths are 200 and 300: 1000 - 300 =
        // 700, 2000 + 200 = 2200, and with 250 the pair 750 and 2250.
        float o1, o2, o3lo, o3hi;
        // One bit per permitted option: 1, 2 and 4 for options 1, 2 and 3. Option 3 moves two
        // edges and loses its bit if either leaves the band, as with -375 and 4475.
        int mask;
    };
    const Case cases[] = {
        {"band-pass 200 / 300 Hz",
         kBandBandpass,
         {800, 1000, 2000, 2300},
         true,
         700,
         2200,
         750,
         2250,
         7},
        {"widths within 0.001 Hz",
         kBandBandpass,
         {800, 1000, 2000, 2200.0005f},
         false,
         0,
         0,
         0,
         0,
         0},
        // Option 1 would put fa1 at -800 Hz, and option 3 at -375 Hz.
        {"lower edge below 0",
         kBandBandpass,
         {50, 100, 4000, 4900},
         true,
         -800,
         4050,
         -375,
         4475,
         2},
        // Option 2 lands exactly on FS/2 (refused); option 1 exactly on 0 (allowed).
        {"upper edge exactly at FS/2",
         kBandBandstop,
         {1000, 1200, 4800, 4900},
         true,
         1100,
         5000,
         1050,
         4950,
         1 | 4},
        {"band-stop lower edge at 0",
         kBandBandstop,
         {100, 300, 2000, 2100},
         true,
         200,
         2200,
         150,
         2150,
         7},
        {"lower edge exactly at 0",
         kBandBandstop,
         {100, 200, 2000, 2200},
         true,
         0,
         2100,
         50,
         2150,
         7},
        {"low-pass never", kBandLowpass, {1000, 1500}, false, 0, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        const KaiserEdges e = FormEdges(c.type, c.edges);
        const TransitionProposal p = ProposeEqualTransitions(c.type, e, 10000.0f);
        EXPECT_EQ(p.needed, c.needed) << c.what;
        // Without a need for adjustment the proposed edges are not compared. What counts is that
        // applying option 1 is then refused, since no option is open.
        if (!c.needed) {
            KaiserEdges same = e;
            EXPECT_FALSE(ApplyTransitionOption(c.type, 1, p, same)) << c.what;
            continue;
        }
        EXPECT_FLOAT_EQ(p.option1, c.o1) << c.what;
        EXPECT_FLOAT_EQ(p.option2, c.o2) << c.what;
        EXPECT_FLOAT_EQ(p.option3Lower, c.o3lo) << c.what;
        EXPECT_FLOAT_EQ(p.option3Upper, c.o3hi) << c.what;
        EXPECT_EQ(p.mask, c.mask) << c.what;
        for (int option : {1, 2, 3, 4}) {
            // Each option starts from the entered edges, so an applied option cannot make the
            // widths equal before the next one is tried.
            KaiserEdges a = e;
            // Option 3 owns bit 4, not bit 3. Option 4 also yields bit 4 here, so the option <= 3
            // test below is what keeps it from being expected to pass whenever option 3 does.
            const int bit = option == 3 ? 4 : option;
            const bool allowed = option <= 3 && (c.mask & bit) != 0;
            EXPECT_EQ(ApplyTransitionOption(c.type, option, p, a), allowed)
                << c.what << " option " << option;
            if (!allowed) {
                // A refused option must leave the edges as they were, because the caller goes on
                // using the same structure.
                EXPECT_EQ(a.fa1, e.fa1);
                EXPECT_EQ(a.fp1, e.fp1);
                EXPECT_EQ(a.fa2, e.fa2);
                EXPECT_EQ(a.fp2, e.fp2);
                continue;
            }
            // After any allowed option both transitions have one width.
            const TransitionProposal after = ProposeEqualTransitions(c.type, a, 10000.0f);
            EXPECT_FALSE(after.needed) << c.what << " option " << option;
        }
    }
}

TEST(KaiserBandTable, EveryTypeListsItsBandsFromZeroToHalfTheSamplingRate) {
    struct Case {
        int type;
        std::vector<float> edges;
        int nb;
        // Edges are fractions of the sampling rate, a low and a high one per band; d is 1 for a
        // pass band and 0 for a stop band.
        std::vector<float> e, d;
        // The transition width as a fraction of the sampling rate: (1500 - 1000) / 10000 = 0.05.
        float dF;
    };
    const Case cases[] = {
        {kBandLowpass, {1000, 1500}, 2, {0, 0.1f, 0.15f, 0.5f}, {1, 0}, 0.05f},
        {kBandHighpass, {1000, 1500}, 2, {0, 0.1f, 0.15f, 0.5f}, {0, 1}, 0.05f},  // stop band
                                                                                  // first
        {kBandBandpass,
         {800, 1000, 2000, 2200},
         3,
         {0, 0.08f, 0.1f, 0.2f, 0.22f, 0.5f},
         {0, 1, 0},
         0.02f},
        {kBandBandstop,
         {800, 1000, 2000, 2200},
         3,
         {0, 0.08f, 0.1f, 0.2f, 0.22f, 0.5f},
         {1, 0, 1},
         0.02f},
    };
    for (const Case& c : cases) {
        const KaiserBandTable t =
            BuildKaiserBandTable(c.type, FormEdges(c.type, c.edges), 10000.0f);
        ASSERT_EQ(t.nb, c.nb);
        // The table counts from 1 and the expected lists from 0, hence the shift. Band b takes
        // e(2b - 1) and e(2b), so two bands fill e(1) to e(4).
        for (int i = 0; i < 2 * c.nb; ++i)
            EXPECT_FLOAT_EQ(t.e[i + 1], c.e[i]) << c.type << " e(" << i + 1 << ")";
        for (int b = 0; b < c.nb; ++b) EXPECT_EQ(t.d[b + 1], c.d[b]) << c.type;
        EXPECT_NEAR(t.dF, c.dF, 1e-7f) << c.type;
    }
}

TEST(KaiserCoefficients, WorkedLowpassAndItsHighpassMirror) {
    // The fields are filled by position: fp, fa, fa1, fp1, fp2, fa2. The same structure serves the
    // high-pass call below, where fp and fa are thus swapped against a normal high-pass; the
    // mirror result shows that the order of the two does not matter to the coefficients.
    const KaiserEdges e{1000, 1500, 0, 0, 0, 0};
    const float beta = KaiserBeta(60.0f);
    std::vector<float> lp, hp;
    KaiserBandTable t = BuildKaiserBandTable(kBandLowpass, e, 10000.0f);
    ASSERT_TRUE(ComputeKaiserCoefficients(kBandLowpass, 73, e, 10000.0f, beta, lp, t).ok);
    // Only the first half and the centre are kept, the rest following by symmetry: (73 + 1) / 2 =
    // 37, with the centre tap last.
    ASSERT_EQ(lp.size(), 37u);
    // The cutoff lies midway between the edges, 1250 Hz or 0.125 of the sampling rate, and the
    // centre tap of a windowed sinc is twice that, 0.25.
    EXPECT_EQ(lp[36], 0.25f);
    EXPECT_NEAR(lp[35], 0.224634f, 1e-6f);
    EXPECT_NEAR(lp[34], 0.157900f, 1e-6f);
    // The response at 0 Hz is the sum of all 73 taps, so the centre counts once and the other 36
    // twice. The result stays within the 0.001 deviation around 1.
    double dc = lp[36];
    for (int n = 0; n < 36; ++n) dc += 2.0 * lp[n];
    EXPECT_NEAR(dc, 1.00035, 1e-5);
    EXPECT_EQ(t.weight[1], 1.0f);
    EXPECT_EQ(t.weight[2], 1.0f);

    ASSERT_TRUE(ComputeKaiserCoefficients(kBandHighpass, 73, e, 10000.0f, beta, hp, t).ok);
    EXPECT_EQ(hp[36], 0.75f);
    // The high-pass is a unit impulse minus the low-pass: 1 - 0.25 at the centre and a plain
    // change of sign elsewhere. Neither step rounds, so exact equality is right.
    for (int n = 0; n < 36; ++n) EXPECT_EQ(hp[n], -lp[n]) << n;

    std::vector<float> three;
    ASSERT_TRUE(ComputeKaiserCoefficients(kBandLowpass, 3, e, 10000.0f, beta, three, t).ok);
    EXPECT_EQ(three.size(), 2u);
}

TEST(KaiserCoefficients, RefusesWhatCannotBeAKaiserDesign) {
    const KaiserEdges e{1000, 1500, 0, 0, 0, 0};
    KaiserBandTable t;
    std::vector<float> h;
    struct Case {
        int type, n;
        float fs, beta;
    };
    // Each row spoils one argument of a working call with type 1, length 73, 10000 Hz and beta 5:
    // an even length, lengths outside 3 to 8191, an unknown type, a zero rate, a negative or NaN
    // beta.
    const Case cases[] = {{1, 72, 10000, 5},  {1, 1, 10000, 5},   {1, 8193, 10000, 5},
                          {0, 73, 10000, 5},  {5, 73, 10000, 5},  {1, 73, 0, 5},
                          {1, 73, 10000, -1}, {1, 73, 10000, NAN}};
    for (const Case& c : cases) {
        const Status r = ComputeKaiserCoefficients(c.type, c.n, e, c.fs, c.beta, h, t);
        EXPECT_FALSE(r.ok) << c.type << " " << c.n << " " << c.fs << " " << c.beta;
        EXPECT_FALSE(r.message.empty());
    }
    // Non-finite band edges, and a window parameter whose I0 overflows; a
    // refused call leaves h and the table as they were.
    struct EdgeCase {
        int type;
        KaiserEdges edges;
        float beta;
    };
    // The spoiled edge is one its type uses, such as fa2 in the third row and fa1 in the fourth.
    // In the last row the edges are good, but I0(1000) grows like e^1000, far above the largest
    // double, about e^709.
    const EdgeCase edgeCases[] = {
        {1, {NAN, 1500, 0, 0, 0, 0}, 5},
        {2, {1000, INFINITY, 0, 0, 0, 0}, 5},
        {3, {0, 0, 500, 1000, 2000, NAN}, 5},
        {4, {0, 0, NAN, 1000, 2000, 2500}, 5},
        {1, {1000, 1500, 0, 0, 0, 0}, 1000},
    };
    for (const EdgeCase& c : edgeCases) {
        // The 7 here and the 9 in the table are marks no design would leave, so a partial write
        // before the refusal would show.
        std::vector<float> kept = {7.0f};
        KaiserBandTable table;
        table.weight[1] = 9.0f;
        const Status r = ComputeKaiserCoefficients(c.type, 73, c.edges, 10000, c.beta, kept, table);
        EXPECT_FALSE(r.ok) << c.type << " " << c.beta;
        EXPECT_FALSE(r.message.empty());
        EXPECT_EQ(kept, std::vector<float>{7.0f});
        EXPECT_EQ(table.weight[1], 9.0f);
    }
    // The largest window parameter whose I0 is finite still gives finite taps.
    ASSERT_TRUE(ComputeKaiserCoefficients(1, 73, e, 10000, 700, h, t).ok);
    for (float v : h) EXPECT_TRUE(std::isfinite(v));
}

struct KaiserReference {
    std::string name;
    int type = 0;
    float fs = 0;
    std::vector<float> edges;
    float as = 0;
    int n = 0;
    double beta = 0;
    std::vector<double> taps;  // h(0) .. h(M)
};

// GoogleTest finds this by name and prints the design's name in messages instead of the bytes of
// the structure.
void PrintTo(const KaiserReference& r, std::ostream* os) { *os << r.name; }

// A "design" line opens a record and the "taps" lines after it add to that record, so a taps line
// must come after its design. Lines with other keys, such as the "i0" values another test reads,
// are passed over.
std::vector<KaiserReference> LoadKaiserReferences() {
    std::ifstream file(std::string(VELKOR_TEST_DATA) + "/kaiser_reference.txt");
    std::vector<KaiserReference> refs;
    for (std::string line; std::getline(file, line);) {
        std::istringstream in(line);
        std::string key;
        in >> key;
        if (key == "design") {
            KaiserReference r;
            in >> r.name >> r.type >> r.fs;
            // The number of edges must fit the type exactly; otherwise the attenuation, length and
            // beta that follow on the line would be read from the wrong places.
            const int count = r.type <= 2 ? 2 : 4;
            r.edges.resize(static_cast<std::size_t>(count));
            for (float& v : r.edges) in >> v;
            in >> r.as >> r.n >> r.beta;
            refs.push_back(r);
        } else if (key == "taps") {
            for (double v; in >> v;) refs.back().taps.push_back(v);
        }
    }
    return refs;
}

// Zero-phase amplitude of the symmetric filter at f Hz.
double Amplitude(const std::vector<float>& h, double f, double fs) {
    // The last stored tap is the centre, at index m. A tap at n and its mirror add up to one
    // cosine of distance m - n, which is why it is doubled.
    const int m = static_cast<int>(h.size()) - 1;
    double sum = h[static_cast<std::size_t>(m)];
    for (int n = 0; n < m; ++n)
        sum += 2.0 * h[static_cast<std::size_t>(n)] * std::cos(2.0 * M_PI * f * (m - n) / fs);
    return sum;
}

class KaiserDesignTable : public ::testing::TestWithParam<KaiserReference> {};

TEST_P(KaiserDesignTable, MatchesTheReferenceAndMeetsItsStopband) {
    const KaiserReference& ref = GetParam();
    KaiserEdges e = FormEdges(ref.type, ref.edges);
    const KaiserDeviation dev = DeviationFromAttenuation(ref.as);
    ASSERT_TRUE(dev.ok);
    // The reference designs must already have equal transitions, since no adjustment is applied
    // before the table is built.
    ASSERT_FALSE(ProposeEqualTransitions(ref.type, e, ref.fs).needed);
    KaiserBandTable table = BuildKaiserBandTable(ref.type, e, ref.fs);
    const KaiserLengthResult len = EstimateKaiserLength(dev.A, table.dF);
    ASSERT_EQ(len.status, KaiserLengthStatus::Ok) << len.message;
    ASSERT_EQ(len.length, ref.n);
    const float beta = KaiserBeta(dev.A);
    // The tolerance is relative for a beta above 1 and absolute below it, so a beta of 0 can still
    // be compared.
    EXPECT_NEAR(beta, ref.beta, 1e-5 * std::max(1.0, ref.beta));

    std::vector<float> h;
    ASSERT_TRUE(ComputeKaiserCoefficients(ref.type, len.length, e, ref.fs, beta, h, table).ok);
    ASSERT_EQ(h.size(), ref.taps.size());
    double largest = 0, worst = 0;
    for (std::size_t i = 0; i < h.size(); ++i) {
        largest = std::max(largest, std::fabs(ref.taps[i]));
        worst = std::max(worst, std::fabs(h[i] - ref.taps[i]));
    }
    // Errors are measured against the largest tap, not each tap's own size, because taps near a
    // zero of the sinc have no meaningful relative error.
    EXPECT_LE(worst, 2e-6 * largest) << "taps are 32-bit, window argument 32-bit";

    // Stopband attenuation on a grid of 40 points per 1/N of the sampling rate.
    std::vector<std::pair<float, float>> stops;
    const float half = ref.fs / 2;
    switch (ref.type) {
        case kBandLowpass:
            stops = {{e.fa, half}};
            break;
        case kBandHighpass:
            stops = {{0, e.fa}};
            break;
        case kBandBandpass:
            stops = {{0, e.fa1}, {e.fa2, half}};
            break;
        default:
            stops = {{e.fa1, e.fa2}};
            break;
    }
    double peak = 0;
    // For 73 taps at 10000 Hz the step is about 3.4 Hz, fine enough to follow the ripples between
    // zeros.
    const double step = ref.fs / (40.0 * ref.n);
    for (const auto& [lo, hi] : stops) {
        for (double f = lo; f < hi; f += step)
            peak = std::max(peak, std::fabs(Amplitude(h, f, ref.fs)));
        // The stepping stops short of the upper end, yet that end may be the edge next to the
        // transition, where the stopband is often at its worst, so it is measured separately.
        peak = std::max(peak, std::fabs(Amplitude(h, hi, ref.fs)));
    }
    // Kaiser's length and beta formulas are empirical and promise no bound:
    // designs of the estimated length and beta (scipy's taps of the same
    // length and beta alike) fall short of As by up to about 6 dB, most for
    // the high-pass types, whose stopband carries the ripple of the mirrored
    // low-pass's passband. That is the bound checked here.
    const double attenuation = -20.0 * std::log10(peak);
    EXPECT_GE(attenuation, ref.as - 6.0) << "stopband peak " << peak;
    EXPECT_LE(attenuation, ref.as + 6.0) << "stopband peak " << peak;
}

INSTANTIATE_TEST_SUITE_P(Specifications, KaiserDesignTable,
                         ::testing::ValuesIn(LoadKaiserReferences()), [](const auto& info) {
                             // GoogleTest allows only letters, digits and underscores in these
                             // names, and they must be unique: two designs differing only in "-"
                             // against "_" would clash.
                             std::string n = info.param.name;
                             for (char& c : n)
                                 if (c == '-') c = '_';
                             return n;
                         });

}  // namespace
}  // namespace velkor
