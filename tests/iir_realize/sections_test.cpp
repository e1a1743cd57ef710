// Prototype to sections: the properties each transformation guarantees, the
// root split of the bandpass and bandstop mappings, and refused input, both
// of the prototype design and of the transformation.
#include <gtest/gtest.h>

#include <algorithm>

#include "realize_test_support.h"

namespace velkor::test {
namespace {

// Checks the mapping from an analog prototype to digital sections, and the prototype design that
// feeds it. Some tests build a prototype by hand with Proto, others take designs from the fixture
// table through Realize or fill a HandOver block; the results are then compared as coefficients,
// as root positions or as gain at chosen angles. Section arrays count from 1, so At converts the
// int indices used here. PrototypeToSections may reorder the prototype it is given, which is why
// tests that still need the input copy it first.
std::size_t At(int i) { return static_cast<std::size_t>(i); }

// A hand-made prototype extension.
PrototypeExtension Proto(int band, const char* parity, std::vector<std::pair<float, float>> poles,
                         std::vector<float> zeros = {}, float realPole = -0.7f, float gain = 1.0f) {
    PrototypeExtension p;
    const int n = static_cast<int>(poles.size());
    p.PolePairCount = static_cast<int16_t>(n);
    // The arrays run from 0 to n with the pairs in 1 to n, while the argument vectors count from
    // 0, hence the i - 1 below. With no pairs, the bounds are 0 to 0.
    p.PoleRe.Redim(0, n);
    p.PoleIm.Redim(0, n);
    p.ZeroIm.Redim(0, n);
    for (int i = 1; i <= n; ++i) {
        p.PoleRe(i) = poles[At(i - 1)].first;
        p.PoleIm(i) = poles[At(i - 1)].second;
        if (!zeros.empty()) p.ZeroIm(i) = zeros[At(i - 1)];
    }
    p.OrderParity = parity;
    p.RealPole = realPole;
    p.GainFactor = gain;
    p.IirBandType = static_cast<int16_t>(band);
    // This must agree with the band type: a lowpass or highpass pair gives one section, a bandpass
    // or bandstop pair two. The refusal test breaks this rule on purpose.
    p.SectionsPerPair = static_cast<int16_t>(band >= 3 ? 2 : 1);
    p.PrewarpK = 0.4f;
    p.PrewarpEdge1 = 0.3f;
    p.PrewarpEdge2 = 0.5f;
    // A modulus of 1 has square root 1, so the elliptic scaling changes nothing unless a test sets
    // another value.
    p.EllipticModulus = 1.0f;
    return p;
}

double Gain(const SectionCascade& s, double w) { return std::abs(CascadeResponse(s, w)); }

TEST(PrototypeToSections, LowpassAndHighpassSectionsHaveUnitGainAtTheImageOfZero) {
    // Butterworth lowpass of order 4: D = 2, E = 1, A = (1 + B + C) / 4, larger C first.
    SectionCascade s;
    // The poles lie on the unit circle, at 157.5 and 112.5 degrees. The pair nearer the imaginary
    // axis is entered second but must come out as section 1, because its C is larger.
    PrototypeExtension p = Proto(1, "EVEN", {{-0.9239f, 0.3827f}, {-0.3827f, 0.9239f}});
    ASSERT_TRUE(PrototypeToSections(p, "BUTTR", s).ok);
    ASSERT_EQ(s.BiquadCount, 2);
    EXPECT_FALSE(s.HasFirstOrder);
    for (int i = 1; i <= 2; ++i) {
        EXPECT_EQ(s.D[At(i)], 2.0f);
        EXPECT_EQ(s.E[At(i)], 1.0f);
        // At z = 1 the section's gain is A(1 + 2 + 1) / (1 + B + C), so this value of A makes it
        // 1.
        EXPECT_NEAR(s.A[At(i)], (1 + s.B[At(i)] + s.C[At(i)]) / 4, 1e-6);
    }
    EXPECT_GT(s.C[1], s.C[2]);

    // Odd lowpass: the first-order section is last, E = 1, B = D = 1, gain 1 at z = 1;
    // the cascade's gain at z = 1 is the prototype's gain factor.
    p = Proto(1, "ODD", {{-0.2f, 0.9f}}, {}, -0.7f, 0.8f);
    ASSERT_TRUE(PrototypeToSections(p, "CHEBY", s).ok);
    ASSERT_TRUE(s.HasFirstOrder);
    ASSERT_EQ(s.TotalSections, 2);
    EXPECT_EQ(s.E[2], 1.0f);
    EXPECT_EQ(s.B[2], 1.0f);
    EXPECT_EQ(s.D[2], 1.0f);
    // At z = 1 a first-order section has the gain A(1 + E) / (1 + C), and E = 1 gives the factor
    // 2.
    EXPECT_NEAR(s.A[2] * 2 / (1 + s.C[2]), 1.0, 1e-6);
    EXPECT_NEAR(Gain(s, 0), 0.8, 1e-6);

    // Odd highpass: E = -1 and gain 1 at z = -1 (times the gain factor).
    p = Proto(2, "ODD", {{-0.2f, 0.9f}}, {}, -0.7f, 1.0f);
    ASSERT_TRUE(PrototypeToSections(p, "BUTTR", s).ok);
    EXPECT_EQ(s.E[2], -1.0f);
    // The highpass mapping sends the prototype's zero frequency to z = -1, which is the angle pi;
    // E = -1 puts the section's zero at z = 1.
    EXPECT_NEAR(Gain(s, M_PI), 1.0, 1e-6);

    // n = 0: one first-order section.
    p = Proto(1, "ODD", {});
    // An odd prototype without pairs is valid because the real pole remains. The even one without
    // pairs has order 0 and is refused further down.
    ASSERT_TRUE(PrototypeToSections(p, "BUTTR", s).ok);
    EXPECT_EQ(s.BiquadCount, 0);
    EXPECT_EQ(s.TotalSections, 1);
    EXPECT_NEAR(Gain(s, 0), 1.0, 1e-6);
}

TEST(PrototypeToSections, BandSectionsAndTheEllipticConstants) {
    // Bandpass of prototype order 3: three sections, all D = 0, E = -1.
    SectionCascade s;
    PrototypeExtension p = Proto(3, "ODD", {{-0.3f, 0.9f}});
    ASSERT_TRUE(PrototypeToSections(p, "BUTTR", s).ok);
    // The pole pair gives two sections. The real pole becomes a quadratic under the band mapping
    // and gives the third, so no first-order section remains.
    ASSERT_EQ(s.BiquadCount, 3);
    EXPECT_FALSE(s.HasFirstOrder);
    for (int i = 1; i <= 3; ++i) {
        EXPECT_EQ(s.D[At(i)], 0.0f);
        EXPECT_EQ(s.E[At(i)], -1.0f);
    }
    // Gain 1 at the centre, where w^2 = -T: tan(w/2) = sqrt(t1 t2).
    const double centre = 2 * std::atan(std::sqrt(0.3 * 0.5));
    EXPECT_NEAR(Gain(s, centre), 1.0, 1e-5);

    // Bandstop all-pole: every section has D = 2(T - 1)/(T + 1); gain 1 at z = 1 and z = -1.
    p = Proto(4, "EVEN", {{-0.3f, 0.9f}, {-0.8f, 0.4f}});
    ASSERT_TRUE(PrototypeToSections(p, "CHEBY", s).ok);
    const float T = 0.3f * 0.5f;
    // For T = 0.15, D is about -1.478. With E = 1 the zeros lie on the unit circle where cos w =
    // -D/2 = 0.739, which is the band centre.
    for (int i = 1; i <= 4; ++i) EXPECT_NEAR(s.D[At(i)], 2 * (T - 1) / (T + 1), 1e-6);
    EXPECT_NEAR(Gain(s, 0), 1.0, 1e-5);
    EXPECT_NEAR(Gain(s, M_PI), 1.0, 1e-5);

    // Elliptic constants: with k = 1 every mapping is the plain one; with
    // k = 0.25 the lowpass constant is divided by 0.5, the highpass one multiplied.
    for (int band = 1; band <= 4; ++band) {
        SCOPED_TRACE(band);
        PrototypeExtension e = Proto(band, "ODD", {{-0.3f, 0.9f}}, {2.0f});
        // The copy is taken before the first call, since that call may sort the pairs in place.
        PrototypeExtension c = e;
        SectionCascade se, sc;
        ASSERT_TRUE(PrototypeToSections(e, "ELLIP", se).ok);
        ASSERT_TRUE(PrototypeToSections(c, "CHEB2", sc).ok);
        // Exact equality is justified here: multiplying or dividing by 1 does not round.
        EXPECT_EQ(se.B, sc.B);
        EXPECT_EQ(se.C, sc.C);
        EXPECT_EQ(se.A, sc.A);
    }
    PrototypeExtension e = Proto(1, "EVEN", {{-0.3f, 0.9f}}, {2.0f}), c = e;
    e.EllipticModulus = 0.25f;
    // The square root of 0.25 is 0.5, so the lowpass constant 0.4 becomes 0.8. Scaling by a power
    // of two is exact in float, and the C values can be compared without a tolerance.
    c.PrewarpK = e.PrewarpK / 0.5f;
    SectionCascade se, sc;
    ASSERT_TRUE(PrototypeToSections(e, "ELLIP", se).ok && PrototypeToSections(c, "CHEB2", sc).ok);
    EXPECT_EQ(se.C, sc.C);
    // The comma runs left to right, so c is copied while the modulus is still 1. For the highpass
    // the constant goes from 0.4 to 0.2.
    e = Proto(2, "EVEN", {{-0.3f, 0.9f}}, {2.0f}), c = e;
    e.EllipticModulus = 0.25f;
    c.PrewarpK = e.PrewarpK * 0.5f;
    ASSERT_TRUE(PrototypeToSections(e, "ELLIP", se).ok && PrototypeToSections(c, "CHEB2", sc).ok);
    EXPECT_EQ(se.C, sc.C);
}

TEST(PrototypeToSections, NegativeImaginaryPartsAndUnsortedPairsGiveTheSameSections) {
    PrototypeExtension a = Proto(3, "EVEN", {{-0.8f, 0.4f}, {-0.2f, 0.95f}}, {1.5f, 3.0f});
    // These are the pairs of a in reverse order, with both pole imaginary parts and one zero
    // negated. A conjugate pair is the same whichever member is given, so the sections must not
    // differ.
    PrototypeExtension b = Proto(3, "EVEN", {{-0.2f, -0.95f}, {-0.8f, -0.4f}}, {-3.0f, 1.5f});
    SectionCascade sa, sb;
    ASSERT_TRUE(PrototypeToSections(a, "ELLIP", sa).ok);
    ASSERT_TRUE(PrototypeToSections(b, "ELLIP", sb).ok);
    EXPECT_EQ(sa.A, sb.A);
    EXPECT_EQ(sa.B, sb.B);
    EXPECT_EQ(sa.C, sb.C);
    EXPECT_EQ(sa.D, sb.D);
    // The block is left sorted and with magnitudes, as a later modification expects.
    EXPECT_EQ(b.PoleRe(1), -0.2f);
    EXPECT_EQ(b.PoleIm(1), 0.95f);
    // The pole at -0.2 came in beside the zero -3.0 and ends beside 1.5: zeros are ordered by
    // magnitude on their own and do not travel with their pole.
    EXPECT_EQ(b.ZeroIm(1), 1.5f);
    EXPECT_EQ(b.ZeroIm(2), 3.0f);
}

// The bandpass and bandstop mappings split each pole into two roots of a
// quadratic in w. Expected B and C from the roots solved in complex double.
TEST(PrototypeToSections, RootSplitIsRightForTinyAndRealDiscriminants) {
    struct Case {
        int band;
        // t1 and t2 are the band edges after prewarping, tan(w/2); sigma and omega are the real
        // and imaginary parts of the prototype pole.
        float t1, t2, sigma, omega;
    };
    const Case cases[] = {
        {3, 0.3f, 0.5f, -0.3f, 0.9f},         // ordinary
        {3, 0.0004f, 0.00041f, -0.5f, 0.8f},  // low, narrow band: |discriminant| < 1e-6, real part
                                              // < 0
        {3, 0.0004f, 0.00041f, -0.5f, 0.0f},  // a double real pole: imaginary part of the
                                              // discriminant 0
        {3, 0.2f, 0.9f, -0.9f, 0.05f},        // wide band: real part > 0
        {4, 0.0004f, 0.00041f, -0.5f, 0.8f},
        {4, 0.0004f, 0.00041f, -0.5f, 0.0f},
        {4, 0.3f, 0.5f, -0.3f, 0.9f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.band) + " " + std::to_string(c.t1) + " " +
                     std::to_string(c.omega));
        PrototypeExtension p = Proto(c.band, "EVEN", {{c.sigma, c.omega}});
        p.PrewarpEdge1 = c.t1;
        p.PrewarpEdge2 = c.t2;
        SectionCascade s;
        ASSERT_TRUE(PrototypeToSections(p, "BUTTR", s).ok);
        const double T = double(c.t1) * c.t2, bw = double(c.t2) - c.t1;
        const std::complex<double> pole(c.sigma, c.omega);
        // The bandpass mapping is s = (w^2 + T) / (bw w) and the bandstop mapping its reciprocal.
        // Setting s to the pole gives the same quadratic, with pole * bw or bw / pole as its
        // linear term.
        const std::complex<double> lin =
            c.band == 3 ? pole * bw : bw / pole;  // w^2 - lin w + T = 0
        const std::complex<double> d = std::sqrt(lin * lin - 4.0 * T);
        std::vector<std::pair<double, double>> expected;  // (C, B)
        for (const std::complex<double> w : {(lin + d) / 2.0, (lin - d) / 2.0}) {
            // The bilinear step z = (1 + w) / (1 - w) turns w and its conjugate into z^2 + Bz + C.
            // For example, w = -1 gives P = 1 and G = 1/4, so B = C = 0 and the pole is at z = 0.
            // Stable roots have a negative real part, which keeps the denominator above 1.
            const double P = std::norm(w), G = 1 / (1 - 2 * w.real() + P);
            expected.emplace_back((1 + 2 * w.real() + P) * G, 2 * (P - 1) * G);
        }
        // Reverse iterators sort in descending order, by C first, to match the order of the
        // sections. For a real pole in the narrow band the two roots are conjugates and both
        // entries agree.
        std::sort(expected.rbegin(), expected.rend());
        for (int i = 1; i <= 2; ++i) {
            EXPECT_NEAR(s.C[At(i)], expected[At(i - 1)].first, 1e-6) << "section " << i;
            EXPECT_NEAR(s.B[At(i)], expected[At(i - 1)].second, 1e-6) << "section " << i;
            EXPECT_LT(s.C[At(i)], 1.0f);  // stable
        }
    }
}

// A bandpass or bandstop pole pair gives one section below and one above the
// band centre; each must take the zero on its own side, so that no section
// alone has a pole and a zero far apart (large gain swings inside the cascade).
TEST(PrototypeToSections, ZerosGoToTheSectionOnTheirSideOfTheBand) {
    for (const DesignRow& row : DesignTable()) {
        if (row.bandType < 3) continue;
        // Approximations 3 and 4, Chebyshev 2 and elliptic, are the ones with finite zeros to
        // assign. An order of 0 is not skipped here, so a bandpass or bandstop row needs both
        // orders set.
        for (int approx : {3, 4}) {
            SCOPED_TRACE(row.name + " approximation " + std::to_string(approx));
            const Realized r = Realize(SpecOf(row), row.bandType, approx, row.orders[approx - 1]);
            ASSERT_TRUE(r.pravok.ok && r.realize.ok);
            const double T = double(r.design.proto.PrewarpEdge1) * r.design.proto.PrewarpEdge2;
            const double centre = 2 * std::atan(std::sqrt(T));
            int checked = 0;
            for (int i = 1; i <= r.cascade.BiquadCount; ++i) {
                const double b = r.cascade.B[At(i)], c = r.cascade.C[At(i)], d = r.cascade.D[At(i)];
                // The angle formula below needs zeros on the unit circle, z^2 + Dz + 1. A section
                // with E = -1 has real zeros instead and takes no part.
                if (r.cascade.E[At(i)] != 1.0f) continue;
                // The clamp keeps a -d/2 that rounding has pushed just past 1 from giving NaN.
                const double zeroAngle = std::acos(std::clamp(-d / 2, -1.0, 1.0));
                // A zero at the centre lies on neither side, and the product below would be about
                // 0 whatever the pole does.
                if (std::fabs(zeroAngle - centre) < 1e-4)
                    continue;  // the odd section's zero at the centre
                // The root with the positive square root is the upper one of a conjugate pair. For
                // b = -1 and c = 0.5 it is (1 + i)/2, at the angle pi/4.
                const double poleAngle =
                    std::arg((-b + std::sqrt(std::complex<double>(b * b - 4 * c))) / 2.0);
                EXPECT_GT((poleAngle - centre) * (zeroAngle - centre), 0.0) << "section " << i;
                ++checked;
            }
            // One pole pair gives two comparable sections; this bound stops the skips above from
            // passing a design with nothing checked.
            EXPECT_GE(checked, 2);
        }
    }
}

TEST(PrototypeToSections, RefusesABrokenPrototypeAndLeavesEverythingAlone) {
    struct Case {
        const char* what;
        const char* code;
        // A plain function pointer is enough because the lambdas capture nothing.
        void (*spoil)(PrototypeExtension&);
    };
    const Case cases[] = {
        {"band type", "BUTTR", [](PrototypeExtension& p) { p.IirBandType = 5; }},
        {"sections per pair", "BUTTR", [](PrototypeExtension& p) { p.SectionsPerPair = 2; }},
        {"parity", "BUTTR", [](PrototypeExtension& p) { p.OrderParity = "odd"; }},
        {"no poles", "BUTTR",
         [](PrototypeExtension& p) {
             p.PolePairCount = 0;
             p.OrderParity = "EVEN";
         }},
        {"short pole array", "BUTTR", [](PrototypeExtension& p) { p.PoleIm.Redim(0, 1); }},
        {"short zero array", "ELLIP", [](PrototypeExtension& p) { p.ZeroIm.Redim(0, 1); }},
        {"code", "KSR", [](PrototypeExtension&) {}},
        {"order above 99", "BUTTR", [](PrototypeExtension& p) { p.PolePairCount = 50; }},
        {"constant", "BUTTR", [](PrototypeExtension& p) { p.PrewarpK = 0; }},
        {"modulus", "ELLIP", [](PrototypeExtension& p) { p.EllipticModulus = 0; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The first pair has a negative imaginary part. A call that took magnitudes before it had
        // finished checking would therefore change p and fail the comparison with before.
        PrototypeExtension p = Proto(1, "EVEN", {{-0.3f, -0.9f}, {-0.5f, 0.5f}}, {2.0f, 3.0f});
        c.spoil(p);
        const PrototypeExtension before = p;
        SectionCascade s;
        // 77 is a marker that a mapping would overwrite; finding it afterwards shows that the
        // output was left alone.
        s.BiquadCount = 77;
        const Status st = PrototypeToSections(p, c.code, s);
        EXPECT_FALSE(st.ok);
        EXPECT_FALSE(st.message.empty());
        EXPECT_EQ(p, before);
        EXPECT_EQ(s.BiquadCount, 77);
    }
}

SpecExtension LowpassSpec() {
    SpecExtension s;
    s.SamplingFrequency = 8000;
    s.FP = s.FP1 = 1000;
    s.FA = s.FA1 = 1500;
    s.Amax = 0.5f;
    s.Amin = 40;
    return s;
}

TEST(PrototypeDesign, FillsTheExtensionAsTheRealizationExpects) {
    for (int band = 1; band <= 4; ++band)
        for (int approx = 1; approx <= 4; ++approx)
            for (int order : {1, 2, 6, 7}) {
                // A band mapping doubles the prototype order, so an odd total order cannot occur
                // for bandpass and bandstop.
                if (band >= 3 && order % 2 == 1) continue;
                SCOPED_TRACE(std::to_string(band) + "/" + std::to_string(approx) + "/" +
                             std::to_string(order));
                HandOver b;
                b.spec = LowpassSpec();
                // The swap turns the lowpass edges into a stopband edge of 1000 and a passband
                // edge of 1500. It must come first, as the numbered fields are copied from its
                // result.
                if (band == 2)
                    std::swap(b.spec.FA, b.spec.FP), b.spec.FA1 = b.spec.FA, b.spec.FP1 = b.spec.FP;
                if (band == 3)
                    b.spec.FA1 = 700, b.spec.FP1 = 1000, b.spec.FP2 = 1500, b.spec.FA2 = 1900;
                if (band == 4)
                    b.spec.FP1 = 700, b.spec.FA1 = 1000, b.spec.FA2 = 1500, b.spec.FP2 = 1900;
                b.SpecBandType = static_cast<int16_t>(band);
                // This code names none of the four approximations, so the comparison after the
                // call proves that the design replaced it.
                b.DesignTypeCode = "EQR";
                const SpecExtension received = b.spec;
                const Status st = pravok::DesignIntoHandOver(b, approx, order);
                ASSERT_TRUE(st.ok) << st.message;
                const PrototypeExtension& p = b.proto;
                // Bandpass order 6 has prototype order 3, which is one pair and a real pole;
                // lowpass order 7 has three pairs and a real pole. Bandpass order 2 leaves no pair
                // at all.
                const int proto = band >= 3 ? order / 2 : order, n = proto / 2;
                EXPECT_EQ(b.DesignTypeCode, ApproximationCode(approx));
                EXPECT_EQ(b.FilterOrder, order);
                EXPECT_EQ(b.spec, received);
                EXPECT_EQ(p.ApproximationIndex, approx);
                EXPECT_EQ(p.IirBandType, band);
                EXPECT_EQ(p.SectionsPerPair, band >= 3 ? 2 : 1);
                EXPECT_EQ(p.PolePairCount, n);
                EXPECT_EQ(p.OrderParity, proto % 2 ? "ODD" : "EVEN");
                for (const auto* a :
                     {&p.PoleRe, &p.PoleIm, &p.ZeroIm}) {  // ZeroIm too, for every design
                    EXPECT_EQ(a->lower, 0);
                    EXPECT_EQ(a->upper, n);
                }
                for (int i = 1; i <= n; ++i) {
                    EXPECT_LT(p.PoleRe(i), 0.0f);
                    if (approx >= 3) {
                        EXPECT_GT(p.ZeroIm(i), 1.0f);  // zeros lie in the stopband
                    }
                    if (approx <= 2) {
                        EXPECT_EQ(p.ZeroIm(i), 0.0f);
                    }
                }
                if (proto % 2) {
                    EXPECT_LT(p.RealPole, 0.0f);
                }
                EXPECT_GT(p.GainFactor, 0.0f);
                // Even-order Chebyshev 1 and elliptic lowpass responses start at the bottom of the
                // passband ripple. With Amax = 0.5 dB that is 10^(-0.025), about 0.944, so values
                // below 1 are expected.
                EXPECT_LE(p.GainFactor, 1.0f);
                if (band <= 2) {
                    EXPECT_GT(p.PrewarpK, 0.0f);
                }
                if (band >= 3) {
                    EXPECT_GT(p.PrewarpEdge2, p.PrewarpEdge1);
                }
                if (approx == 4) {
                    EXPECT_GT(p.EllipticModulus, 0.0f);
                }
                if (approx == 4) {
                    EXPECT_LT(p.EllipticModulus, 1.0f);
                }
                SectionCascade s;
                // p is a const reference into the block, while the mapping needs a prototype it
                // may sort.
                PrototypeExtension copy = p;
                ASSERT_TRUE(PrototypeToSections(copy, b.DesignTypeCode, s).ok);
                EXPECT_EQ(2 * s.BiquadCount + (s.HasFirstOrder ? 1 : 0), b.FilterOrder);
            }
}

TEST(PrototypeDesign, RefusesWhatItCannotDesignAndLeavesTheBlockAlone) {
    struct Case {
        const char* what;
        int band, approx, order;
        void (*spoil)(SpecExtension&);
    };
    // Used where the band type, approximation or order is itself the bad value and the
    // specification stays valid.
    auto none = [](SpecExtension&) {};
    // The bandpass order cases set valid bandpass edges, so the order is the sole reason to
    // refuse. In the NaN cases an ordered comparison with the bad value is false, so a check
    // phrased as "refuse if a > b" would not catch them.
    const Case cases[] = {
        {"order 0", 1, 1, 0, none},
        {"order 100", 1, 2, 100, none},
        {"odd bandpass order", 3, 2, 7,
         [](SpecExtension& s) { s.FA1 = 700, s.FP1 = 1000, s.FP2 = 1500, s.FA2 = 1900; }},
        {"bandpass order 100", 3, 2, 100,
         [](SpecExtension& s) { s.FA1 = 700, s.FP1 = 1000, s.FP2 = 1500, s.FA2 = 1900; }},
        {"approximation", 1, 5, 4, none},
        {"band type", 5, 1, 4, none},
        {"Amin equal to Amax", 1, 4, 4, [](SpecExtension& s) { s.Amin = s.Amax; }},
        {"Amax too small", 1, 1, 4, [](SpecExtension& s) { s.Amax = 0.0f; }},
        {"edges out of order", 1, 1, 4, [](SpecExtension& s) { s.FA = 900; }},
        {"edge at half the sampling frequency", 1, 1, 4, [](SpecExtension& s) { s.FA = 4000; }},
        {"bandstop edges out of order", 4, 1, 4,
         [](SpecExtension& s) { s.FP1 = 1000, s.FA1 = 900, s.FA2 = 1500, s.FP2 = 1900; }},
        {"sampling frequency NaN", 1, 1, 4, [](SpecExtension& s) { s.SamplingFrequency = NAN; }},
        {"edge NaN", 1, 1, 4, [](SpecExtension& s) { s.FP = NAN; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        HandOver b;
        b.spec = LowpassSpec();
        c.spoil(b.spec);
        b.SpecBandType = static_cast<int16_t>(c.band);
        // Code and order get definite values beforehand, so that a refused call which wrote either
        // one would show in the encoded comparison.
        b.DesignTypeCode = "BUTTR";
        b.FilterOrder = 3;
        const HandOver before = b;
        const Status st = pravok::DesignIntoHandOver(b, c.approx, c.order);
        EXPECT_FALSE(st.ok);
        EXPECT_FALSE(st.message.empty());
        EXPECT_EQ(EncodeHandOver(b),
                  EncodeHandOver(before));  // bitwise: NaN fields compare unequal
    }
}

}  // namespace
}  // namespace velkor::test
