/*
 * Checks an analog prototype, brings its poles and zeros into a fixed order in place, and turns
 * each pole pair into one or two digital sections. PrototypeToSections validates first, sizes the
 * coefficient arrays and hands them to the mapping function that the band type selects, which
 * stores its sections through Put. The bandpass and bandstop mappings share SplitRoots and
 * PairZeros, because a pole pair yields two sections there. Sorting and ResetSequence need the
 * finished coefficients, and the caller's cascade is replaced only at the end.
 */
#include "iir_realize/prototype_to_sections.h"

#include <cmath>
#include <utility>

#include "iir_realize/section_sequence.h"
#include "suite/codes.h"

namespace velkor {

namespace {

// The intermediate values are held in 64 bits: with 32-bit intermediates a
// narrow elliptic bandpass misses its passband ripple by about 0.02 dB. The
// stored coefficients are 32-bit.
using Real = double;

// Coefficients of the section being built.
struct Coeffs {
    Real A = 0, D = 0, E = 0, B = 0, C = 0;
};

// The section number i counts from 1 and is used directly as the index, so the arrays must already
// have their full size. Narrowing to float waits until here, which keeps the formulas before it in
// Real.
void Put(SectionCascade& s, int i, const Coeffs& c) {
    const auto k = static_cast<std::size_t>(i);
    s.A[k] = static_cast<float>(c.A);
    s.D[k] = static_cast<float>(c.D);
    s.E[k] = static_cast<float>(c.E);
    s.B[k] = static_cast<float>(c.B);
    s.C[k] = static_cast<float>(c.C);
}

// One root w = x + j y of the quadratic a bandpass or bandstop pole maps to,
// with its section constants P, G and C.
struct Root {
    Real x = 0, y = 0, P = 0, G = 0, C = 0;
    void Finish() {
        // With s = (z - 1)/(z + 1), the factor pair for w and its conjugate has the leading
        // coefficient 1 - 2x + P. G divides that out, and C becomes the squared radius of the
        // z-plane pole. For w = -0.5 + j: P = 1.25, G = 1/3.25 and C = 1.25/3.25, about 0.385.
        P = x * x + y * y;
        G = 1.0 / (1.0 - 2.0 * x + P);
        C = (1.0 + 2.0 * x + P) * G;
    }
};

// The two roots (bs + m c, by + m s)/2 and (bs - m c, by - m s)/2, where
// m e^(j theta) is the square root of the discriminant dr + j di. The angle
// takes the full quadrant so that the principal root results for every sign
// of dr and di, however small they are.
void SplitRoots(Real bs, Real by, Real dr, Real di, Root& r1, Root& r2) {
    // For dr = -4, di = 0 the angle is pi and m = 2, so the square root is 2j, and bs = -1, by = 0
    // split into -0.5 + j and -0.5 - j. A plain atan(di / dr) would give angle 0 and put both
    // roots on the real axis.
    const Real theta = std::atan2(di, dr);
    const Real r = std::sqrt(dr * dr + di * di);
    const Real m = std::sqrt(r);
    const Real c = std::cos(theta / 2.0), s = std::sin(theta / 2.0);
    r1.x = (bs + m * c) / 2.0;
    r1.y = (by + m * s) / 2.0;
    r2.x = (bs - m * c) / 2.0;
    r2.y = (by - m * s) / 2.0;
    // Finish has to run before the comparison below, which reads C.
    r1.Finish();
    r2.Finish();
    if (r2.C > r1.C) std::swap(r1, r2);  // the first section takes the larger radius
}

// The zero of the imaginary part z1 goes to the root whose y is nearer.
void PairZeros(Real& z1, Real& z2, const Root& r1, const Root& r2) {
    // The signs of z and y matter here. With z1 = 2, z2 = -0.5, r1.y = -0.6 and r2.y = 1.8, z1 is
    // 0.2 from r2 but 2.6 from r1, so the two swap and r1 gets -0.5. Only z1 is tested; z2 takes
    // the root that is left.
    if (std::fabs(z1 - r2.y) < std::fabs(z1 - r1.y)) std::swap(z1, z2);
}

// Scales the prototype by K and then applies the bilinear transformation; Q is the squared
// magnitude of the scaled pole. The gain is set to 1 at z = 1, the image of s = 0.
void Lowpass(const PrototypeExtension& p, bool zeros, bool elliptic, SectionCascade& s) {
    Real K = p.PrewarpK;
    // Makes the prototype frequency sqrt(modulus), not 1, land on PrewarpK. A modulus of 0.25
    // doubles K, so prototype frequency 0.5 maps to PrewarpK.
    if (elliptic) K = K / std::sqrt(Real{p.EllipticModulus});
    const int n = p.PolePairCount;
    for (int i = 1; i <= n; ++i) {
        const Real sg = p.PoleRe(i), om = p.PoleIm(i), P = sg * sg + om * om;
        const Real Q = P * K * K;
        const Real G = 1.0 / (1.0 - 2.0 * K * sg + Q);
        Coeffs c;
        c.B = 2.0 * (Q - 1.0) * G;
        c.C = (1.0 + 2.0 * K * sg + Q) * G;
        if (!zeros) {
            // D = 2, E = 1 is a double zero at z = -1. At z = 1 the numerator is 4A and the
            // denominator 1 + B + C is 4QG, so A = QG gives gain 1.
            c.A = Q * G, c.D = 2, c.E = 1;
        } else {
            // W is the squared scaled zero frequency and H normalises the numerator to a leading
            // 1. Its sum 1 + D + E is 4WH, so unit gain needs A = QG/(WH), where K * K cancels.
            const Real Om = p.ZeroIm(i), W = Om * Om * K * K, H = 1.0 / (W + 1.0);
            c.A = G * P / (Om * Om * H), c.D = 2.0 * (W - 1.0) * H, c.E = 1;
        }
        Put(s, i, c);
    }
    // The gain goes in before the later sort, which moves A along with the section's other
    // coefficients, so the gain of the whole cascade is kept.
    if (n > 0) s.A[1] *= p.GainFactor;
    if (p.OrderParity == "ODD") {
        const Real s0 = K * p.RealPole;
        Coeffs c;
        // For s0 = -1 this gives A = 0.5 and C = 0, that is 0.5 (1 + z^-1), with gain 1 at z = 1.
        c.A = -s0 / (1.0 - s0), c.C = -(1.0 + s0) / (1.0 - s0), c.E = 1, c.B = 1, c.D = 1;
        Put(s, n + 1, c);
    }
}

// Uses s -> K/s, so the prototype's s = 0 appears at z = -1 and the gain is set to 1 there: 1 - B
// + C is 4PG, which A = PG matches against the double zero at z = 1.
void Highpass(const PrototypeExtension& p, bool zeros, bool elliptic, SectionCascade& s) {
    Real K = p.PrewarpK;
    // The mapping inverts frequency, so the modulus multiplies here where the lowpass divides;
    // prototype frequency sqrt(modulus) again lands on PrewarpK.
    if (elliptic) K = std::sqrt(Real{p.EllipticModulus}) * K;
    const int n = p.PolePairCount;
    for (int i = 1; i <= n; ++i) {
        const Real sg = p.PoleRe(i), om = p.PoleIm(i), P = sg * sg + om * om;
        const Real K2 = K * K;
        const Real G = 1.0 / (P - 2.0 * K * sg + K2);
        Coeffs c;
        c.B = 2.0 * (K2 - P) * G;
        c.C = (2.0 * K * sg + P + K2) * G;
        if (!zeros) {
            c.A = P * G, c.D = -2, c.E = 1;
        } else {
            const Real Om = p.ZeroIm(i), W = Om * Om, H = 1.0 / (K2 + W);
            c.A = G * P / (H * W), c.D = 2.0 * (K2 - W) * H, c.E = 1;
        }
        Put(s, i, c);
    }
    if (n > 0) s.A[1] *= p.GainFactor;
    if (p.OrderParity == "ODD") {
        const Real s0 = p.RealPole;
        Coeffs c;
        c.A = -s0 / (K - s0), c.C = (K + s0) / (K - s0), c.E = -1, c.B = 1, c.D = 1;
        Put(s, n + 1, c);
    }
}

// A prototype pole p becomes the two roots of w^2 - BW p w + T = 0. Each root forms a section with
// its own conjugate, so pair i fills sections 2i - 1 and 2i.
void Bandpass(const PrototypeExtension& p, bool zeros, bool elliptic, SectionCascade& s) {
    const Real t1 = p.PrewarpEdge1, t2 = p.PrewarpEdge2, T = t1 * t2;
    Real BW = t2 - t1;
    if (elliptic) BW = BW / std::sqrt(Real{p.EllipticModulus});
    const int n = p.PolePairCount;
    for (int i = 1; i <= n; ++i) {
        const Real sg = p.PoleRe(i), om = p.PoleIm(i), P = sg * sg + om * om;
        // dr + j di is the discriminant (BW p)^2 - 4T, written out in real and imaginary parts.
        const Real dr = (sg * sg - om * om) * BW * BW - 4.0 * T;
        const Real di = 2.0 * sg * om * BW * BW;
        Root r1, r2;
        SplitRoots(BW * sg, BW * om, dr, di, r1, r2);
        Coeffs c1, c2;
        c1.B = 2.0 * (r1.P - 1.0) * r1.G, c1.C = r1.C;
        c2.B = 2.0 * (r2.P - 1.0) * r2.G, c2.C = r2.C;
        if (!zeros) {
            // The gain of the pair, P BW^2 G1 G2, is split evenly by the square root. It is the
            // product of the two sections that has gain 1 at the band centre, not each section
            // alone. D = 0, E = -1 puts the zeros at z = 1 and z = -1.
            c1.A = c2.A = std::sqrt(P * BW * BW * r1.G * r2.G);
            c1.D = c2.D = 0;
            c1.E = c2.E = -1;
        } else {
            const Real Om = p.ZeroIm(i), wz = BW * Om, rr = std::sqrt(wz * wz + 4.0 * T);
            // Zeros stay on the imaginary axis, at the roots of z^2 - wz z - T = 0, one positive
            // and one negative. For wz = 1.5, T = 1: rr = 2.5, z1 = 2, z2 = -0.5. Pairing must
            // come before D is formed, because squaring drops the sign.
            Real z1 = (wz + rr) / 2.0, z2 = (wz - rr) / 2.0;
            PairZeros(z1, z2, r1, r2);
            const Real H1 = 1.0 / (z1 * z1 + 1.0), H2 = 1.0 / (z2 * z2 + 1.0);
            c1.A = c2.A = std::sqrt(P / (Om * Om * H1 * H2) * r1.G * r2.G);
            c1.D = 2.0 * (z1 * z1 - 1.0) * H1;
            c2.D = 2.0 * (z2 * z2 - 1.0) * H2;
            c1.E = c2.E = 1;
        }
        Put(s, 2 * i - 1, c1);
        Put(s, 2 * i, c2);
    }
    if (n > 0) s.A[1] *= p.GainFactor;
    if (p.OrderParity == "ODD") {
        // The real pole maps to one second-order section, not a first-order one, stored after the
        // 2n sections of the pairs.
        const Real s0 = p.RealPole, G = 1.0 / (1.0 - s0 * BW + T);
        Coeffs c;
        c.A = -s0 * BW * G, c.D = 0, c.E = -1, c.B = 2.0 * (T - 1.0) * G,
        c.C = (s0 * BW + 1.0 + T) * G;
        Put(s, 2 * n + 1, c);
    }
}

void Bandstop(const PrototypeExtension& p, bool zeros, bool elliptic, SectionCascade& s) {
    const Real t1 = p.PrewarpEdge1, t2 = p.PrewarpEdge2, T = t1 * t2;
    Real BW = t2 - t1;
    if (elliptic) BW = std::sqrt(Real{p.EllipticModulus}) * BW;
    const int n = p.PolePairCount;
    for (int i = 1; i <= n; ++i) {
        const Real sg = p.PoleRe(i), om = p.PoleIm(i), P = sg * sg + om * om;
        // The bandstop mapping needs BW / p, which equals R times the conjugate of p. That is why
        // the imaginary terms of di and of the SplitRoots call are negative.
        const Real R = BW / P;
        const Real dr = (sg * sg - om * om) * R * R - 4.0 * T;
        const Real di = -2.0 * sg * om * R * R;
        Root r1, r2;
        SplitRoots(R * sg, -R * om, dr, di, r1, r2);
        Coeffs c1, c2;
        c1.B = 2.0 * (r1.P - 1.0) * r1.G, c1.C = r1.C;
        c2.B = 2.0 * (r2.P - 1.0) * r2.G, c2.C = r2.C;
        if (!zeros) {
            c1.A = c2.A = (T + 1.0) * std::sqrt(r1.G * r2.G);
            // Both sections put their zeros at the notch centre, w = j sqrt(T) and its conjugate.
            // T = 1 gives D = 0, a notch at a quarter of the sampling frequency.
            c1.D = c2.D = 2.0 * (T - 1.0) / (T + 1.0);
            c1.E = c2.E = 1;
        } else {
            const Real Om = p.ZeroIm(i), wz = BW / Om, rr = std::sqrt(wz * wz + 4.0 * T);
            // Here wz is BW / Om with its sign reversed, so BW = 3, Om = 2, T = 1 gives z1 = 0.5
            // and z2 = -2.
            Real z1 = (-wz + rr) / 2.0, z2 = (-wz - rr) / 2.0;
            PairZeros(z1, z2, r1, r2);
            const Real H1 = 1.0 / (z1 * z1 + 1.0), H2 = 1.0 / (z2 * z2 + 1.0);
            c1.A = c2.A = std::sqrt(r1.G / (H1 * H2) * r2.G);
            c1.D = 2.0 * (z1 * z1 - 1.0) * H1;
            c2.D = 2.0 * (z2 * z2 - 1.0) * H2;
            c1.E = c2.E = 1;
        }
        Put(s, 2 * i - 1, c1);
        Put(s, 2 * i, c2);
    }
    if (n > 0) s.A[1] *= p.GainFactor;
    if (p.OrderParity == "ODD") {
        const Real s0 = p.RealPole, G = 1.0 / (1.0 - BW / s0 + T), H = 1.0 / (T + 1.0);
        Coeffs c;
        // The numerator is the same notch-centre zero pair, and A = (1 + T) G gives gain 1 at z =
        // 1 and at z = -1.
        c.A = G / H, c.D = 2.0 * (T - 1.0) * H, c.E = 1, c.B = 2.0 * (T - 1.0) * G,
        c.C = (BW / s0 + 1.0 + T) * G;
        Put(s, 2 * n + 1, c);
    }
}

Status Fail(const char* m) { return {false, m}; }

Status CheckPrototype(const PrototypeExtension& p, const std::string& code) {
    const int n = p.PolePairCount;
    if (p.IirBandType < 1 || p.IirBandType > 4)
        return Fail("Band type of the prototype must be 1 to 4.");
    if (p.SectionsPerPair != (p.IirBandType >= 3 ? 2 : 1))
        return Fail("Sections per pole pair do not match the band type.");
    if (p.OrderParity != "EVEN" && p.OrderParity != "ODD")
        return Fail("Order parity must be EVEN or ODD.");
    // A prototype without pole pairs is accepted when the order is odd, since the real pole alone
    // still makes a section.
    if (n < 0 || (n == 0 && p.OrderParity != "ODD")) return Fail("The prototype has no poles.");
    const bool zeros = code == kCodeChebyshev2 || code == kCodeElliptic;
    if (!zeros && code != kCodeButterworth && code != kCodeChebyshev1) return Fail("Unknown approximation code.");
    // The mappings index from 1 to n, so both bounds count. ZeroIm is required only for the
    // categories that read it.
    auto covers = [n](const pc::BoundedArray<float>& a) { return a.lower <= 1 && a.upper >= n; };
    if (!covers(p.PoleRe) || !covers(p.PoleIm) || (zeros && !covers(p.ZeroIm)))
        return Fail("The prototype arrays are shorter than the pole pair count.");
    // Bandpass and bandstop double the order: 24 pairs and a real pole make 49, which becomes 98,
    // while 25 pairs are refused.
    const float maxOrder = p.IirBandType >= 3 ? 49 : 99;  // the digital order stays within 99
    if (2.0f * static_cast<float>(n) + (p.OrderParity == "ODD" ? 1.0f : 0.0f) > maxOrder)
        return Fail("The filter order exceeds 99.");
    // The comparisons are negated so that a NaN constant is refused as well.
    if (p.IirBandType <= 2 ? !(p.PrewarpK > 0)
                           : !(p.PrewarpEdge1 > 0 && p.PrewarpEdge2 > p.PrewarpEdge1))
        return Fail("The mapping constants of the prototype are not usable.");
    if (code == kCodeElliptic && !(p.EllipticModulus > 0 && p.EllipticModulus <= 1))
        return Fail("The elliptic modulus must lie between 0 and 1.");
    return {};
}

}  // namespace

const char* BandTypeNameOf(int bandType) {
    switch (bandType) {
        case 1:
            return "LOWPASS";
        case 2:
            return "HIGHPASS";
        case 3:
            return "BANDPASS";
        case 4:
            return "BANDSTOP";
        default:
            return "";
    }
}

Status PrototypeToSections(PrototypeExtension& p, const std::string& code,
                                  SectionCascade& out) {
    // This must stay ahead of the first write to p, or a refused prototype would be left partly
    // rearranged.
    if (Status st = CheckPrototype(p, code); !st.ok) return st;
    const int n = p.PolePairCount;
    const bool zeros = code == kCodeChebyshev2 || code == kCodeElliptic;
    const bool elliptic = code == kCodeElliptic;

    // Preparation: magnitudes of the imaginary parts, pole pairs by
    // descending real part, zeros ascending, so that zero pair i goes with
    // pole pair i.
    for (int i = 1; i <= n; ++i) {
        p.PoleIm(i) = std::fabs(p.PoleIm(i));
        if (zeros) p.ZeroIm(i) = std::fabs(p.ZeroIm(i));
    }
    // Real and imaginary parts are swapped together so that each pole stays whole. ZeroIm is
    // sorted separately below, which gives the pole pair with the largest real part the lowest
    // zero.
    for (int i = 1; i < n; ++i)
        for (int j = i + 1; j <= n; ++j)
            if (p.PoleRe(j) > p.PoleRe(i)) {
                std::swap(p.PoleRe(i), p.PoleRe(j));
                std::swap(p.PoleIm(i), p.PoleIm(j));
            }
    if (zeros)
        for (int i = 1; i < n; ++i)
            for (int j = i + 1; j <= n; ++j)
                if (p.ZeroIm(j) < p.ZeroIm(i)) std::swap(p.ZeroIm(i), p.ZeroIm(j));

    SectionCascade s;
    const int spp = p.SectionsPerPair;
    const bool odd = p.OrderParity == "ODD";
    s.AllPole = !zeros;
    // With n = 2 and odd order, a bandpass gets 5 second-order sections and no first-order one; a
    // lowpass gets 2 and a first-order section as number 3.
    s.BiquadCount = n * spp + (spp == 2 && odd ? 1 : 0);
    s.HasFirstOrder = spp == 1 && odd;
    s.TotalSections = s.BiquadCount + (s.HasFirstOrder ? 1 : 0);
    // Leaves room for unused index 0 and the odd section: n = 2 gives 4 entries for a lowpass and
    // 7 for a bandpass. Put does not grow the arrays, so they are sized before the mapping.
    const auto size = static_cast<std::size_t>((n + 1) * spp + 1);
    for (auto* v : {&s.A, &s.D, &s.E, &s.B, &s.C}) v->assign(size, 0.0f);

    switch (p.IirBandType) {
        case 1:
            Lowpass(p, zeros, elliptic, s);
            break;
        case 2:
            Highpass(p, zeros, elliptic, s);
            break;
        case 3:
            Bandpass(p, zeros, elliptic, s);
            break;
        default:
            Bandstop(p, zeros, elliptic, s);
            break;
    }

    // Default order: second-order sections by descending C (pole radius).
    if (n > 0)
        for (int i = 1; i < s.BiquadCount; ++i)
            for (int j = i + 1; j <= s.BiquadCount; ++j)
                if (s.C[static_cast<std::size_t>(j)] > s.C[static_cast<std::size_t>(i)])
                    for (auto* v : {&s.A, &s.D, &s.E, &s.B, &s.C})
                        std::swap((*v)[static_cast<std::size_t>(i)],
                                  (*v)[static_cast<std::size_t>(j)]);
    // Has to follow the sort, since the position gains belong to the final numbering. A
    // first-order section lies beyond BiquadCount and was not moved.
    ResetSequence(s);
    out = std::move(s);
    return {};
}

}  // namespace velkor
