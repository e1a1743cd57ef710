// The prototype design against references from outside the code: the elliptic
// functions against known values and identities, the analog prototypes and
// some digital designs against scipy.signal (fixtures in data/).
#include <gtest/gtest.h>

#include <algorithm>

#include "iir_prototype/analog_prototypes.h"
#include "iir_prototype/elliptic_functions.h"
#include "realize_test_support.h"

namespace velkor::test {
namespace {

using pravok::AnalogPrototype;

// The functions take the point u in units of the quarter period K, so 1.0 means K itself. The
// identities below hold only in that scaling.
TEST(EllipticFunctions, CompleteIntegralNomeAndJacobiValues) {
    // K(k) for k = sin 45 deg, and K(0) = pi/2 (Abramowitz-Stegun table 17.1).
    EXPECT_NEAR(pravok::CompleteEllipticK(std::sqrt(0.5)), 1.8540746773013719, 1e-14);
    // The argument is the complementary modulus sqrt(1 - k^2): 1.0 stands for k = 0 and gives
    // pi/2. At sqrt(0.5) both moduli are equal, so the check above cannot tell them apart and this
    // one does.
    EXPECT_NEAR(pravok::CompleteEllipticK(1.0), M_PI / 2, 1e-15);
    // The nome of k = 1/sqrt(2) is exp(-pi).
    EXPECT_NEAR(pravok::EllipticNome(std::sqrt(0.5), std::sqrt(0.5)), std::exp(-M_PI), 1e-15);
    for (double k : {0.1, 0.6, 0.97, 0.999}) {
        SCOPED_TRACE(k);
        // sn(K) = 1, cd(K) = 0, cd(0) = 1, sn^2 + cn^2 = 1 via cd at a real point:
        EXPECT_NEAR(pravok::JacobiSn({1.0, 0.0}, k).real(), 1.0, 1e-12);
        EXPECT_NEAR(std::abs(pravok::JacobiCd({1.0, 0.0}, k)), 0.0, 1e-12);
        EXPECT_NEAR(pravok::JacobiCd({0.0, 0.0}, k).real(), 1.0, 1e-14);
        // cd(u) = sn(u + K) for complex u.
        const std::complex<double> u(0.37, 0.21);
        // Adding 1.0 shifts the point by one K.
        EXPECT_NEAR(std::abs(pravok::JacobiCd(u, k) - pravok::JacobiSn(u + 1.0, k)), 0.0, 1e-12);
        // The inverse on the imaginary axis: sn(j v K) = j y.
        for (double y : {0.05, 1.0, 30.0}) {
            // A round trip: v is again in units of K, and sn must bring back y with no real part.
            const double v = pravok::InverseSnImaginary(y, k);
            const std::complex<double> w = pravok::JacobiSn({0.0, v}, k);
            EXPECT_NEAR(w.real(), 0.0, 1e-12);
            // The bound scales with y, from 5e-12 at 0.05 to 3e-9 at 30.
            EXPECT_NEAR(w.imag(), y, 1e-10 * y);
        }
    }
}

// One reference prototype, its fields in the order of the line. pairs holds one pole for each
// conjugate pair, and a real pole stands apart in realPole.
struct Ref {
    std::string kind;
    int order = 0;
    double amax = 0, amin = 0, k = 0;
    std::vector<std::complex<double>> pairs;
    std::vector<double> zeros;
    double realPole = 0, gain = 0;
};

// Each list in a line follows its own count, so the reads must keep this order.
std::vector<Ref> PrototypeRefs() {
    std::vector<Ref> refs;
    for (const std::string& line : DataLines("prototypes.txt")) {
        std::istringstream is(line);
        Ref r;
        int pairs = 0, zeros = 0;
        is >> r.kind >> r.order >> r.amax >> r.amin >> r.k >> pairs;
        for (int i = 0; i < pairs; ++i) {
            double re, im;
            is >> re >> im;
            r.pairs.emplace_back(re, im);
        }
        is >> zeros;
        // Sized first, because the loop below reads into existing elements.
        r.zeros.resize(static_cast<std::size_t>(zeros));
        for (double& z : r.zeros) is >> z;
        is >> r.realPole >> r.gain;
        refs.push_back(r);
    }
    return refs;
}

TEST(AnalogPrototype, MatchesScipyPolesZerosAndGain) {
    const std::vector<Ref> refs = PrototypeRefs();
    ASSERT_FALSE(refs.empty());
    for (const Ref& r : refs) {
        SCOPED_TRACE(r.kind + " " + std::to_string(r.order));
        AnalogPrototype p;
        if (r.kind == "butter") p = pravok::ButterworthPrototype(r.order, r.amax);
        if (r.kind == "cheby1") p = pravok::ChebyshevPrototype(r.order, r.amax);
        // Fixed by its stopband loss amin, where the other kinds take the passband ripple amax.
        if (r.kind == "cheby2") p = pravok::InverseChebyshevPrototype(r.order, r.amin);
        if (r.kind == "ellip") {
            // The elliptic design gets the ripple and the modulus k. Its stopband attenuation
            // follows from these and the order, so it is checked as a result.
            p = pravok::EllipticPrototype(r.order, r.amax, r.k);
            EXPECT_NEAR(p.stopbandAttenuation, r.amin, 1e-6 * r.amin);
        }
        ASSERT_EQ(p.order, r.order);
        ASSERT_EQ(p.poles.size(), r.pairs.size());
        std::vector<std::complex<double>> poles = p.poles;
        // Either pole of a conjugate pair may represent it, so the imaginary part is folded to the
        // upper half-plane before comparing.
        for (auto& x : poles) x = {x.real(), std::fabs(x.imag())};
        // The comparison goes index by index, so the fixture must list its pairs in this order
        // too: largest real part first, nearest the imaginary axis.
        std::sort(poles.begin(), poles.end(), [](auto a, auto b) { return a.real() > b.real(); });
        for (std::size_t i = 0; i < poles.size(); ++i)
            EXPECT_NEAR(std::abs(poles[i] - r.pairs[i]), 0.0, 1e-9 * std::abs(r.pairs[i]))
                << "pair " << i;
        std::vector<double> zeros = p.zeros;
        std::sort(zeros.begin(), zeros.end());
        ASSERT_EQ(zeros.size(), r.zeros.size());
        for (std::size_t i = 0; i < zeros.size(); ++i)
            EXPECT_NEAR(zeros[i], r.zeros[i], 1e-9 * r.zeros[i]);
        // The added 1 keeps the tolerance above zero when the reference pole is 0.
        EXPECT_NEAR(p.realPole, r.realPole, 1e-9 * (1 + std::fabs(r.realPole)));
        EXPECT_NEAR(p.gain, r.gain, 1e-12);
    }
}

// Roots of z^2 + b z + c.
std::pair<std::complex<double>, std::complex<double>> Roots(double b, double c) {
    // The complex square root lets a negative discriminant through: b = 0, c = 0.25 gives d = j
    // and the roots +0.5j and -0.5j.
    const std::complex<double> d = std::sqrt(std::complex<double>(b * b - 4 * c));
    return {(-b + d) / 2.0, (-b - d) / 2.0};
}

// Reduces a root list to one of each conjugate pair. Real roots all stay, a double one twice, and
// the small negative margin keeps those with a rounding residue.
std::vector<std::complex<double>> UpperHalf(std::vector<std::complex<double>> v, bool byRadius) {
    std::vector<std::complex<double>> out;
    for (auto x : v)
        if (x.imag() >= -1e-9) out.push_back(x);
    if (byRadius)
        std::sort(out.begin(), out.end(), [](auto a, auto b) { return std::abs(a) > std::abs(b); });
    else
        std::sort(out.begin(), out.end(), [](auto a, auto b) { return a.real() < b.real(); });
    return out;
}

TEST(DigitalDesign, PolesAndZerosMatchScipyWhereTheNormalisationsAgree) {
    const std::vector<std::string> lines = DataLines("digital_zpk.txt");
    ASSERT_FALSE(lines.empty());
    for (const std::string& line : lines) {
        std::istringstream is(line);
        std::string name, bar;
        int approx, bt, order, np, nz;
        DesignRow row;
        is >> name >> approx >> bt >> row.fs >> order >> row.amax >> row.amin >> row.edges[0] >>
            row.edges[1] >> row.edges[2] >> row.edges[3] >> bar >> np;
        row.bandType = bt;
        std::vector<std::complex<double>> refPoles(static_cast<std::size_t>(np)), refZeros;
        for (auto& x : refPoles) {
            double re, im;
            is >> re >> im;
            x = {re, im};
        }
        is >> bar >> nz;
        refZeros.resize(static_cast<std::size_t>(nz));
        for (auto& x : refZeros) {
            double re, im;
            is >> re >> im;
            x = {re, im};
        }
        SCOPED_TRACE(name);
        const Realized r = Realize(SpecOf(row), bt, approx, order);
        // A failure here ends the whole test, not just this fixture line.
        ASSERT_TRUE(r.pravok.ok && r.realize.ok);
        const SectionCascade& s = r.cascade;
        std::vector<std::complex<double>> poles, zeros;
        for (int i = 1; i <= s.BiquadCount; ++i) {
            const auto j = static_cast<std::size_t>(i);
            auto [p1, p2] = Roots(s.B[j], s.C[j]);
            // The numerator 1 + D z^-1 + E z^-2 has the roots of z^2 + D z + E; D = 2, E = 1 gives
            // -1 twice.
            auto [z1, z2] = Roots(s.D[j], s.E[j]);
            poles.insert(poles.end(), {p1, p2});
            zeros.insert(zeros.end(), {z1, z2});
        }
        // The first-order section sits last, at index TotalSections, and 1 + C z^-1 puts its pole
        // at -C.
        if (s.HasFirstOrder) {
            const auto j = static_cast<std::size_t>(s.TotalSections);
            poles.push_back(-double(s.C[j]));
            zeros.push_back(-double(s.E[j]));
        }
        poles = UpperHalf(poles, true);
        zeros = UpperHalf(zeros, false);
        // Each reference root has its own within the 32-bit coefficients'
        // reach; roots of equal modulus may come in either order.
        const auto matches = [](std::vector<std::complex<double>> got,
                                const std::vector<std::complex<double>>& want, const char* what) {
            // Equal counts also guarantee that got still has an element for every x below. On a
            // mismatch only the lambda returns, so the zeros are still compared after the poles.
            ASSERT_EQ(got.size(), want.size()) << what;
            for (const auto& x : want) {
                std::size_t best = 0;
                for (std::size_t i = 1; i < got.size(); ++i)
                    if (std::abs(got[i] - x) < std::abs(got[best] - x)) best = i;
                EXPECT_NEAR(std::abs(got[best] - x), 0.0, 2e-5) << what << " " << x;
                // A matched root is used up, so a double reference root needs two computed ones.
                // got is a copy, and the caller's list stays whole.
                got.erase(got.begin() + static_cast<std::ptrdiff_t>(best));
            }
        };
        matches(poles, refPoles, "pole");
        matches(zeros, refZeros, "zero");
    }
}

}  // namespace
}  // namespace velkor::test
