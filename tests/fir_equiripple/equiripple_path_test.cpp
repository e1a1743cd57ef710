// The equiripple path walked from the shell as a user would: "ParksMcClellan
// Remez FIR", a tolerance specification typed into the specification program
// or a multiband table, the length, the grid, the exchange and the results,
// stored and left. Each stored design is read back and its taps compared with
// scipy's design of the same band table; the blocks handed on at every chain
// are checked on the way.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>

#include "e2e_util.h"
#include "shell/datafiles.h"

namespace {

using e2e::Has;

struct PathDesign {
    std::string name, type;
    int length = 0;
    std::vector<double> hz;  // fs, then 2 edges per band
    std::vector<double> edges, desired, weights;
    double amax = 0, amin = 0;  // tolerance types
    int estimate = 0;           // tolerance types
    double deviation = 0;
    std::vector<double> figures;
    std::vector<double> taps;  // all N, as stored (scaled)
    bool Multiband() const { return type == "MULTIBAND"; }
};

std::vector<double> Numbers(std::istringstream& in) {
    std::vector<double> v;
    for (double x; in >> x;) v.push_back(x);
    return v;
}

std::vector<PathDesign> LoadDesigns() {
    std::ifstream file(std::string(VELKOR_TEST_DATA) + "/equiripple_path_reference.txt");
    std::vector<PathDesign> out;
    for (std::string line; std::getline(file, line);) {
        std::istringstream in(line);
        std::string key;
        in >> key;
        if (key == "design") {
            out.emplace_back();
            in >> out.back().name >> out.back().type >> out.back().length;
            continue;
        }
        if (out.empty()) continue;
        PathDesign& d = out.back();
        if (key == "hz") d.hz = Numbers(in);
        if (key == "edges") d.edges = Numbers(in);
        if (key == "desired") d.desired = Numbers(in);
        if (key == "weights") d.weights = Numbers(in);
        if (key == "tolerance") in >> d.amax >> d.amin >> d.estimate;
        if (key == "deviation") in >> d.deviation;
        if (key == "figures") d.figures = Numbers(in);
        if (key == "taps") d.taps = Numbers(in);
    }
    return out;
}

const PathDesign& Named(const std::string& name) {
    static const std::vector<PathDesign> all = LoadDesigns();
    for (const PathDesign& d : all)
        if (d.name == name) return d;
    ADD_FAILURE() << "no design " << name;
    return all.front();
}

std::string Hz(double v) { return std::to_string(static_cast<long>(std::lround(v))); }

int Bands(const PathDesign& d) { return static_cast<int>(d.desired.size()); }

// The keys of a walk from the shell's menu to the chain into the exchange
// program, by the program that reads them.
struct PathKeys {
    std::string shell, armintok, yorvinta, nibarlow;
    std::string All() const { return shell + armintok + yorvinta + nibarlow; }
};

PathKeys ToExchange(const PathDesign& d) {
    PathKeys k;
    k.shell = e2e::kShellSetUp + "P{Enter}";
    if (d.Multiband()) {
        k.yorvinta = "{Down}{Enter}" + Hz(d.hz[0]) + "{Enter}" + std::to_string(d.length) + "{Enter}" +
                     std::to_string(Bands(d)) + "{Enter}";
        // Per band: the PASS/STOP field (a blank toggles it from the default
        // of its band number), the edges (the outer ones are forced), the weight.
        for (int b = 1; b <= Bands(d); ++b) {
            const double want = b % 2 == 1 ? 1 : 0;
            k.yorvinta += (d.desired[static_cast<std::size_t>(b - 1)] == want ? "" : " ") + std::string("{Enter}");
            k.yorvinta += (b == 1 ? "" : Hz(d.hz[static_cast<std::size_t>(2 * b - 1)])) + "{Enter}";
            k.yorvinta += (b == Bands(d) ? "" : Hz(d.hz[static_cast<std::size_t>(2 * b)])) + "{Enter}";
            const double w = d.weights[static_cast<std::size_t>(b - 1)];
            k.yorvinta += (w == 1 ? "" : Hz(w)) + "{Enter}";
        }
    } else {
        // The first category: the specification program's form and its
        // confirmation; back in YORVINTA the length.
        const std::string code = d.type == "LOWPASS"    ? "LP"
                                 : d.type == "HIGHPASS" ? "HP"
                                 : d.type == "BANDPASS" ? "BP"
                                                        : "BS";
        k.shell += "{Enter}";
        k.armintok = code + "{Enter}HZ{Enter}" + Hz(d.hz[0]) + "{Enter}{Enter}";
        k.armintok += (d.amin == 60 ? "" : "{BS}{BS}" + Hz(d.amin)) + "{Enter}";
        for (std::size_t e = 2; e + 1 < d.hz.size(); ++e) k.armintok += Hz(d.hz[e]) + "{Enter}";
        k.armintok += "{Enter}{Enter}";
        k.yorvinta = (d.length == d.estimate ? "" : std::to_string(d.length)) + "{Enter}";
    }
    // Proceed; then in NIBARLOW PROCEED and NO to compensation.
    k.yorvinta += "{Enter}";
    k.nibarlow = "{Enter}{Enter}";
    return k;
}

// The exchange's intro, then ACCEPT, the proposed name, the stored message
// and the report again.
const std::string kToMenu = "{Enter}" + std::string("{Enter}{Enter}xx");

std::string FileName(int n) {
    std::string digits = std::to_string(n);
    digits.insert(0, 4 - digits.size(), '0');
    return "EQR" + digits + "A.FDF";
}

class EquiripplePath : public e2e::WalkTest {
  protected:
    const e2e::Run& Shell(const std::string& keys, const std::string& stopAt) {
        return Walk("velkor25", {.keys = keys,
                                 .env = {e2e::StopAt(stopAt),
                                         {"VELKOR_DATE", "06-15-1992"},
                                         {"VELKOR_CLOCK", "10:30:00"}},
                                 .folder = e2e::NewFolder("path")});
    }
    velkor::HandOver Block() {
        auto b = e2e::ChainedBlock(run.log);
        EXPECT_TRUE(b.has_value()) << run.log;
        return b.value_or(velkor::HandOver{});
    }
};

class StoredDesign : public EquiripplePath, public ::testing::WithParamInterface<std::string> {};

TEST_P(StoredDesign, IsScipysDesignScaledWithItsFigures) {
    const PathDesign& d = Named(GetParam());
    Shell(ToExchange(d).All() + kToMenu + "{Esc}", "VELKOR25");
    ASSERT_EQ(run.status, 0) << run.log;
    ASSERT_EQ(e2e::ChainTarget(run.log), "VELKOR25") << run.log;
    const std::string name = FileName(d.length);
    EXPECT_EQ(Field("LatestDesignFile"), "C:\\" + name);
    EXPECT_EQ(Field("FilterOrder"), std::to_string(d.length));
    if (!d.Multiband())
        ScreenWith("(Estimated).... Filter length  " + std::to_string(d.estimate));
    const auto& result = ScreenWith("EQUIRIPPLE FIR " + d.type + " FILTER OF LENGTH " + std::to_string(d.length));
    // A multiband pass band's figure is a plus-minus deviation; a tolerance
    // type's is a peak-to-peak ripple.
    EXPECT_EQ(Has(result.Text(), "PASS   1.00000E+03  \u00b1") || Has(result.Text(), "PASS   2.00000E+03  \u00b1"),
              d.Multiband())
        << result.Text();
    ScreenWith("Have been Written to the Filter Data File " + name);

    velkor::FilterDataFile f;
    const velkor::Status st = velkor::ReadFilterDataFile(e2e::ReadFile(run.folder + "/" + name), f);
    ASSERT_TRUE(st.ok) << st.message;
    EXPECT_EQ(f.kind, velkor::FilterKind::Fir);
    EXPECT_EQ(f.firSpec.method, "Equiripple Linear Phase");
    EXPECT_EQ(f.firSpec.typeName, d.type);
    EXPECT_EQ(f.firSpec.length, d.length);
    EXPECT_EQ(f.firSpec.samplingFrequency, d.hz[0]);
    EXPECT_FALSE(f.dmr.has_value());
    EXPECT_FALSE(f.zohCompensated);
    ASSERT_EQ(f.firSpec.bands.size(), d.desired.size());
    for (std::size_t b = 0; b < d.desired.size(); ++b) {
        SCOPED_TRACE("band " + std::to_string(b + 1));
        const auto& band = f.firSpec.bands[b];
        EXPECT_EQ(band.kind, d.desired[b] == 1 ? "PASS" : "STOP");
        EXPECT_FLOAT_EQ(band.low, static_cast<float>(d.edges[2 * b]));
        EXPECT_FLOAT_EQ(band.high, static_cast<float>(d.edges[2 * b + 1]));
        // The weights of a tolerance specification come from its deviations.
        EXPECT_NEAR(band.weight, d.weights[b], 1e-6 * d.weights[b]);
        // The exchange ends on scipy's extremal set: the same deviation to
        // its convergence and the file's 7 digits; the figures follow it.
        const double dev = d.deviation / d.weights[b];
        EXPECT_NEAR(band.deviation, dev, 1e-5 * dev);
        EXPECT_NEAR(band.loss, d.figures[b], 1e-3);
    }
    // The taps against scipy's: the two exchanges share the grid and end on
    // the same extremal set in 64 bits; what is left is the 32-bit taps, the
    // 32-bit scale and the file's digits, each below 1E-7 of the largest tap.
    const std::size_t m = static_cast<std::size_t>(d.length / 2 + d.length % 2);
    ASSERT_EQ(f.design.taps.size(), m);
    double largest = 0;
    for (double t : d.taps) largest = std::max(largest, std::fabs(t));
    for (std::size_t j = 0; j < m; ++j)
        EXPECT_NEAR(f.design.taps[j], d.taps[j], 1e-6 * largest) << "h(" << j + 1 << ")";

    // The file index's EQR record (5) holds the name.
    const std::string index = e2e::ReadFile(run.folder + "/FILES.INX");
    ASSERT_EQ(index.size(), 6u * 1024);
    const std::string record = index.substr(4 * 1024, 1024);
    EXPECT_EQ(record.substr(0, record.find('\r')), "1,\" " + name.substr(3, 5) + "\"");
}

INSTANTIATE_TEST_SUITE_P(Designs, StoredDesign,
                         ::testing::Values("lowpass-35", "highpass-31", "bandpass-even-36",
                                           "bandstop-odd-27", "multiband-31", "multiband-even-30"),
                         [](const auto& info) {
                             std::string n = info.param;
                             for (char& c : n)
                                 if (c == '-') c = '_';
                             return n;
                         });

// The block handed on at every chain of one lowpass, from the shell to the
// frequency-response program.
TEST_F(EquiripplePath, TheBlockAtEveryChain) {
    const PathDesign& d = Named("lowpass-35");
    const PathKeys path = ToExchange(d);
    const std::string keys = path.All() + kToMenu + "{Down}{Down}{Enter}";

    Shell(keys, "ARMINTOK");
    ASSERT_EQ(e2e::ChainTarget(run.log), "ARMINTOK") << run.log;
    EXPECT_EQ(Field("DesignTypeCode"), "EQR");
    EXPECT_EQ(Field("SpecBandType"), "0");
    ScreenWith("CHOOSE FILTER RESPONSE CATEGORY");
    // The specification program hands the tolerance specification back.
    WalkWithBlock("armintok", e2e::ChainDump(run.log),
                  {.keys = path.armintok, .env = {e2e::StopAt("YORVINTA")}});
    ASSERT_EQ(e2e::ChainTarget(run.log), "YORVINTA") << run.log;
    velkor::HandOver b = Block();
    EXPECT_EQ(b.SpecBandType, 1);
    EXPECT_EQ(b.DesignTypeCode, "EQR");
    EXPECT_EQ(b.spec.FP, 1000);
    EXPECT_EQ(b.spec.FA, 1500);
    EXPECT_EQ(b.spec.Amax, 0.5f);
    EXPECT_EQ(b.spec.Amin, 60);
    EXPECT_EQ(b.spec.SamplingFrequency, 8000);

    Shell(keys, "NIBARLOW");
    ASSERT_EQ(e2e::ChainTarget(run.log), "NIBARLOW") << run.log;
    b = Block();
    EXPECT_EQ(b.SpecBandType, 1);
    EXPECT_EQ(b.spec.FP, 1000);
    EXPECT_EQ(b.spec.FA, 1500);
    EXPECT_EQ(b.spec.FirLength, 35);
    EXPECT_EQ(b.spec.BandCount, 2);
    EXPECT_EQ(b.spec.BandTypeName, "LOWPASS");
    EXPECT_EQ(b.spec.BandEdges[2], 0.125f);
    EXPECT_EQ(b.spec.BandEdges[3], 0.1875f);
    EXPECT_NEAR(b.spec.BandWeights[2], d.weights[1], 1e-6 * d.weights[1]);

    Shell(keys, "OBLANTIR");
    ASSERT_EQ(e2e::ChainTarget(run.log), "OBLANTIR") << run.log;
    b = Block();
    EXPECT_EQ(b.ExcitationFileName, "");
    EXPECT_EQ(b.ZohCompensated, 0);
    EXPECT_EQ(b.equi.ExchangeOutcomeCode, velkor::kExchangeEndNone);
    EXPECT_GT(b.equi.GridFrequency.upper, 0);
    EXPECT_EQ(b.equi.GridFrequency(1), 0.0f);

    Shell(keys, "JUSKELAN");
    ASSERT_EQ(e2e::ChainTarget(run.log), "JUSKELAN") << run.log;
    b = Block();
    EXPECT_EQ(b.equi.ExchangeOutcomeCode, velkor::kExchangeEndConverged);
    EXPECT_NEAR(b.equi.Deviation, d.deviation, 1e-6 * d.deviation);
    EXPECT_NEAR(b.equi.MeasuredError, b.equi.Deviation, 0.01 * b.equi.Deviation);
    const velkor::HandOver exchanged = b;

    Shell(keys, "WESKARIN");
    ASSERT_EQ(e2e::ChainTarget(run.log), "WESKARIN") << run.log;
    b = Block();
    EXPECT_EQ(b.LatestDesignFile, "C:\\EQR0035A.FDF");
    EXPECT_EQ(b.DataFileName, "C:\\EQR0035A.FDF");
    EXPECT_EQ(b.FilterOrder, 35);
    // The block holds the stored, scaled taps from then on.
    const float c = 1.0f / (1.0f + static_cast<float>(exchanged.equi.Deviation));
    for (int j = 1; j <= 18; ++j)
        EXPECT_FLOAT_EQ(b.equi.HalfImpulseResponse(j), exchanged.equi.HalfImpulseResponse(j) * c) << j;
}

// A second design of the same length takes the next letter.
TEST_F(EquiripplePath, ASecondDesignTakesTheNextName) {
    const PathDesign& d = Named("multiband-31");
    // MODIFY: the form and the table as they were, Proceed, then NIBARLOW
    // as before.
    std::string again;
    for (int i = 0; i < 12 + 2; ++i) again += "{Enter}";
    Shell(ToExchange(d).All() + kToMenu + "{Down}{Enter}" + again + kToMenu + "{Esc}",
          "VELKOR25");
    ASSERT_EQ(run.status, 0) << run.log;
    ASSERT_EQ(e2e::ChainTarget(run.log), "VELKOR25") << run.log;
    EXPECT_EQ(Field("LatestDesignFile"), "C:\\EQR0031B.FDF");
    const std::string index = e2e::ReadFile(run.folder + "/FILES.INX");
    ASSERT_EQ(index.size(), 6u * 1024);
    const std::string record = index.substr(4 * 1024, 1024);
    EXPECT_EQ(record.substr(0, record.find('\r')), "2,\" 0031A 0031B\"");
    EXPECT_EQ(e2e::ReadFile(run.folder + "/EQR0031A.FDF"), e2e::ReadFile(run.folder + "/EQR0031B.FDF"));
}

}  // namespace

namespace {

// Typed points saved to a DMR file, and compensation: the stored design
// carries the file's copy and the compensation line.
TEST_F(EquiripplePath, TypedPointsSavedToADmrFileAndCompensationGoWithTheDesign) {
    PathKeys path = ToExchange(Named("lowpass-35"));
    // SPECIFY, band 1 linear with edges 1 and 0.5, band 2 left, SAVE TO A
    // FILE, then PROCEED and YES to compensation.
    path.nibarlow = "{Down}{Enter}{Enter}{Down}{Enter}1{Enter}0.5{Enter}{Esc}{Esc}" +
                    std::string("{Down}{Enter}") + "eqr0035a.dmr{Enter}" + "first try{Enter}" + "{Esc}" +
                    "{Enter}{Down}{Enter}";
    Shell(path.All() + kToMenu + "{Esc}", "VELKOR25");
    ASSERT_EQ(run.status, 0) << run.log;
    ASSERT_EQ(e2e::ChainTarget(run.log), "VELKOR25") << run.log;
    const std::string dmr = e2e::ReadFile(run.folder + "/EQR0035A.DMR");
    ASSERT_FALSE(dmr.empty()) << run.log;
    const std::string text = e2e::ReadFile(run.folder + "/EQR0035A.FDF");
    // The copy: the first line as it is, the rate as a number-run item, then
    // the counts and points.
    EXPECT_TRUE(Has(text, "\"<DMR>\",\"first try\"\r\n 8000 \r\n2\r\n0,0\r\n.125,-6.0205994\r\n2\r\n"
                          ".1875,-600\r\n.5,-600\r\n\"<ZOH> Zero-order-hold distortion compensated\"\r\n"))
        << text;
    velkor::FilterDataFile f;
    ASSERT_TRUE(velkor::ReadFilterDataFile(text, f).ok);
    ASSERT_TRUE(f.dmr.has_value());
    EXPECT_EQ(f.dmr->bands.size(), 2u);
    EXPECT_TRUE(f.zohCompensated);
    ScreenWith("Zero-order-hold distortion compensated");
}

}  // namespace
