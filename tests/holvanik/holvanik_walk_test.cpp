// The realization program walked headless from a prepared prototype (the
// feeder plays the prototype design program): the menu, the sequence and
// scaling screens, the listings, the pole/zero table, the naming of the files
// and the stored files read back.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cmath>
#include <complex>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "e2e_util.h"
#include "holvanik_walk.h"
#include "shell/datafiles.h"
#include "iir_realize/solve_quadratic.h"
#include "shell/file_index.h"
#include "shell/text_util.h"

namespace fs = std::filesystem;

namespace {

using namespace holvanik_walk;
using velkor::NamePart;

// One design per band type, at the orders the order estimate gives.
struct BandCase {
    int band;
    float fs;
    float e[4];
    float amax, amin;
    int orders[4];  // Butterworth, Chebyshev 1, Chebyshev 2, elliptic
};
const BandCase kBands[] = {
    {1, 8000, {1000, 1500, 0, 0}, 0.5f, 40, {12, 7, 7, 5}},
    {2, 8000, {1000, 1500, 0, 0}, 0.5f, 50, {15, 8, 8, 5}},
    {3, 8000, {800, 1000, 1500, 1800}, 0.5f, 40, {16, 10, 10, 8}},
    {4, 8000, {800, 1000, 1500, 1800}, 0.5f, 40, {16, 10, 10, 8}},
};
const char* const kCodes[] = {"BUTTR", "CHEBY", "CHEB2", "ELLIP"};
const char* const kNames[] = {"BUTTERWORTH", "CHEBYSHEV 1", "CHEBYSHEV 2", " ELLIPTIC"};
const char* const kTypes[] = {"LOWPASS", "HIGHPASS", "BANDPASS", "BANDSTOP"};

std::string Feed(int approx, const BandCase& c, int order) {
    std::ostringstream s;
    s << approx << ' ' << c.band << ' ' << c.fs;
    for (float e : c.e) s << ' ' << e;
    s << ' ' << c.amax << ' ' << c.amin << ' ' << order;
    return s.str();
}

double ProductOfGains(const velkor::CoefficientBlock& b) {
    double g = 1;
    for (const velkor::Section& s : b.sections) g *= s.A;
    return g;
}

// The file's lines as the realization writes them: the specification with a
// lowpass's edges in the first positions, then one line per position.
TEST(HolvanikStore, TheLinesOfAStoredFile) {
    const Walk w = Realize("1 1 10000 1000 2000 0 0 1 40 7", "1{Enter}{Enter}{Enter}{Esc}");
    ASSERT_EQ(w.run.status, 0) << w.run.log;
    const std::string text = ReadFile(w.run.folder + "/DATA/BUTTR07A.FDF");
    const std::string head =
        "\"<S>IIR Filter Specifications -- BUTTERWORTH\"\r\n"
        "\"   Type=\",\"LOWPASS\"\r\n"
        "\"   Order= \",7\r\n"
        "\"   Sampling frequency=\",10000\r\n"
        "\"   Passband:\",1000,0\r\n"
        "\"   Stopband:\",2000,0\r\n"
        "\"   Passband ripple:\",1\r\n"
        "\"   Stopband loss:\",40\r\n"
        "\"<C>Coefficients (A,D,E,B,C) for wordlength \",24\r\n";
    EXPECT_EQ(text.substr(0, head.size()), head);
    std::istringstream rest(text.substr(head.size()));
    std::vector<std::string> lines;
    for (std::string l; std::getline(rest, l);) lines.push_back(l);
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0].rfind("1,", 0), 0u);
    EXPECT_EQ(lines[3].rfind("4,", 0), 0u);  // the first-order section: D = 1, E = 1, B = 1
    EXPECT_NE(lines[3].find(",1,1,1,"), std::string::npos) << lines[3];
}

// AUTOMATIC, then SPECIFY with the largest poles first and no scaling: the
// scaled file A and the unscaled file B of every approximation and band type.
TEST(HolvanikStore, AutomaticFilesOfEveryApproximationAndBandType) {
    for (const BandCase& c : kBands)
        for (int approx = 1; approx <= 4; ++approx) {
            const int order = c.orders[approx - 1];
            SCOPED_TRACE(std::string(kCodes[approx - 1]) + " " + kTypes[c.band - 1] + " order " +
                         std::to_string(order));
            const int positions = order / 2 + order % 2;
            const std::string pages((positions + 14) / 15 * 7, ' ');
            std::string keys = "1";
            for (int p = 0; p < (positions + 14) / 15; ++p) keys += "{Enter}";
            keys += "{Enter}{Enter}";             // the proposed name, the stored message
            keys += "2{Enter}{Enter}{Enter}{Enter}";  // largest first, NO scaling, name, message
            keys += "{Esc}";
            const Walk w = Realize(Feed(approx, c, order), keys);
            ASSERT_EQ(w.run.status, 0) << w.run.log;
            const std::string base = std::string(kCodes[approx - 1]) + (order < 10 ? "0" : "") +
                                     std::to_string(order);
            EXPECT_EQ(BlockField(w.run.log, "LatestDesignFile"), "C:\\DATA\\" + base + "B.FDF");
            velkor::FilterDataFile scaled, unscaled;
            ASSERT_TRUE(ReadFdf(w.run.folder + "/DATA/" + base + "A.FDF", scaled));
            ASSERT_TRUE(ReadFdf(w.run.folder + "/DATA/" + base + "B.FDF", unscaled));
            const velkor::IirSpecBlock& s = scaled.iirSpec;
            EXPECT_EQ(s.approximation, kNames[approx - 1]);
            EXPECT_EQ(s.typeName, kTypes[c.band - 1]);
            EXPECT_EQ(s.order, order);
            EXPECT_EQ(s.samplingFrequency, c.fs);
            EXPECT_EQ(s.passRipple, c.amax);
            EXPECT_EQ(s.stopLoss, c.amin);
            switch (c.band) {
                case 1:  // FP1 = FP, FA1 = FA
                    EXPECT_EQ(s.passLow, c.e[0]);
                    EXPECT_EQ(s.stopLow, c.e[1]);
                    break;
                case 2:
                    EXPECT_EQ(s.stopLow, c.e[0]);
                    EXPECT_EQ(s.passLow, c.e[1]);
                    break;
                case 3:
                    EXPECT_EQ(s.stopLow, c.e[0]);
                    EXPECT_EQ(s.passLow, c.e[1]);
                    EXPECT_EQ(s.passHigh, c.e[2]);
                    EXPECT_EQ(s.stopHigh, c.e[3]);
                    break;
                default:
                    EXPECT_EQ(s.passLow, c.e[0]);
                    EXPECT_EQ(s.stopLow, c.e[1]);
                    EXPECT_EQ(s.stopHigh, c.e[2]);
                    EXPECT_EQ(s.passHigh, c.e[3]);
                    break;
            }
            ASSERT_EQ(static_cast<int>(scaled.design.sections.size()), positions);
            // The stored cascade meets the tolerance scheme at every band edge.
            const auto db = [&](float f) { return CascadeDb(scaled, f); };
            std::vector<float> pass, stop;
            if (c.band == 1) pass = {c.e[0]}, stop = {c.e[1]};
            if (c.band == 2) stop = {c.e[0]}, pass = {c.e[1]};
            if (c.band == 3) stop = {c.e[0], c.e[3]}, pass = {c.e[1], c.e[2]};
            if (c.band == 4) pass = {c.e[0], c.e[3]}, stop = {c.e[1], c.e[2]};
            for (float f : pass) {
                EXPECT_GE(db(f), -(c.amax + 0.01)) << f << " Hz";
                EXPECT_LE(db(f), 0.01) << f << " Hz";
            }
            for (float f : stop) EXPECT_LE(db(f), -(c.amin - 0.05)) << f << " Hz";
            // Scaling keeps the overall gain, within 0.1 % where the ceiling of
            // the gains binds.
            bool ceiling = false;
            for (const velkor::Section& sec : scaled.design.sections)
                ceiling = ceiling || sec.A >= 0.999999f;
            const double gs = ProductOfGains(scaled.design), gu = ProductOfGains(unscaled.design);
            EXPECT_NEAR(gs / gu, 1.0, ceiling ? 1e-3 : 1e-6) << gs << " " << gu;
            // The scaling table lists the peaks of the stored partial cascades.
            const std::vector<double> listed = ScalingTablePeaks(w.screens);
            ASSERT_EQ(static_cast<int>(listed.size()), positions);
            for (int p = 1; p <= positions; ++p)
                EXPECT_NEAR(listed[static_cast<std::size_t>(p - 1)], PeakDb(scaled, p), 0.01)
                    << "position " << p;
        }
}

}  // namespace

namespace {

// Poles and zeros of the stored sections, by the shared root solver, against
// scipy.signal's designs of the same order and normalisation.
TEST(HolvanikStore, PolesAndZerosAgainstScipyDesigns) {
    std::ifstream in(std::string(VELKOR_IIR_DATA_DIR) + "/digital_zpk.txt");
    int cases = 0;
    for (std::string line; std::getline(in, line);) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream is(line);
        std::string name, bar;
        int approx = 0, band = 0, order = 0, np = 0, nz = 0;
        float fs = 0, amax = 0, amin = 0, e[4] = {};
        is >> name >> approx >> band >> fs >> order >> amax >> amin >> e[0] >> e[1] >> e[2] >> e[3];
        std::vector<std::complex<double>> poles, zeros;
        is >> bar >> np;
        for (int i = 0; i < np; ++i) {
            double re = 0, im = 0;
            is >> re >> im;
            poles.emplace_back(re, im);
        }
        is >> bar >> nz;
        for (int i = 0; i < nz; ++i) {
            double re = 0, im = 0;
            is >> re >> im;
            zeros.emplace_back(re, im);
        }
        SCOPED_TRACE(name);
        ++cases;
        std::ostringstream feed;
        feed << approx << ' ' << band << ' ' << fs << ' ' << e[0] << ' ' << e[1] << ' ' << e[2]
             << ' ' << e[3] << ' ' << amax << ' ' << amin << ' ' << order;
        const int positions = order / 2 + order % 2;
        std::string keys = "1";
        for (int p = 0; p < (positions + 14) / 15; ++p) keys += "{Enter}";
        const Walk w = Realize(feed.str(), keys + "{Enter}{Enter}{Esc}");
        ASSERT_EQ(w.run.status, 0) << w.run.log;
        velkor::FilterDataFile f;
        ASSERT_TRUE(ReadFdf(w.run.folder + "/DATA/" + NamePart(BlockField(w.run.log, "LatestDesignFile")), f));
        std::vector<std::complex<double>> gotPoles, gotZeros;
        const auto add = [&](std::vector<std::complex<double>>& to, float b, float c) {
            const velkor::QuadraticRoots r = velkor::SolveQuadratic(1, b, c, fs);
            if (r.kind == 'C') {
                to.emplace_back(r.first, r.second);
            } else {
                to.emplace_back(r.first, 0);
                to.emplace_back(r.second, 0);
            }
        };
        const bool odd = order % 2 == 1;
        for (std::size_t i = 0; i < f.design.sections.size(); ++i) {
            const velkor::Section& s = f.design.sections[i];
            if (odd && i + 1 == f.design.sections.size()) {
                gotPoles.emplace_back(-s.C, 0);
                gotZeros.emplace_back(-s.E, 0);
            } else {
                add(gotPoles, s.B, s.C);
                add(gotZeros, s.D, s.E);
            }
        }
        // Each expected root (upper half-plane) has a stored one within 1e-4.
        const auto matches = [](const std::vector<std::complex<double>>& want,
                                const std::vector<std::complex<double>>& got, const char* what) {
            for (const auto& x : want) {
                double best = 1e9;
                for (const auto& y : got) best = std::min(best, std::abs(x - y));
                EXPECT_LT(best, 1e-4) << what << " " << x;
            }
        };
        matches(poles, gotPoles, "pole");
        matches(zeros, gotZeros, "zero");
        EXPECT_EQ(gotPoles.size(), poles.size()) << "upper-half poles and real poles";
    }
    EXPECT_EQ(cases, 16);
}

}  // namespace

namespace {

// The whole IIR path from the shell: the specification program, the
// prototype design program at its offered order, then AUTOMATIC here and the
// stored file handed to the frequency-response program.
TEST(HolvanikFromTheShell, SpecificationPrototypeRealizationAndOn) {
    const std::string keys = "C{Enter}{Enter}{Enter}{Enter}{Down}{Enter}"
                             "LP{Enter}HZ{Enter}8000{Enter}{Enter}{BS}{BS}40{Enter}1000{Enter}1500{Enter}"
                             "{Enter}{Enter}{Enter}{Enter}"
                             "1{Enter}{Enter}{Enter}5";
    const e2e::Run run = e2e::RunProgram("velkor25", {.keys = keys, .env = {e2e::StopAt("WESKARIN")}});
    ASSERT_EQ(run.status, 0) << run.log;
    ASSERT_EQ(e2e::ChainTarget(run.log), "WESKARIN") << run.log;
    EXPECT_EQ(BlockField(run.log, "DataFileName"), "C:\\BUTTR12A.FDF");
    velkor::FilterDataFile f;
    ASSERT_TRUE(ReadFdf(run.folder + "/BUTTR12A.FDF", f));
    EXPECT_EQ(f.iirSpec.order, 12);
    EXPECT_EQ(f.design.sections.size(), 6u);
    EXPECT_GE(CascadeDb(f, 1000), -0.51);
    EXPECT_LE(CascadeDb(f, 1500), -39.95);
}

}  // namespace
