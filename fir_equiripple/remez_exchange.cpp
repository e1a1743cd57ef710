#include "fir_equiripple/remez_exchange.h"

#include <cmath>

#include "fir_equiripple/equiripple_sizes.h"
#include "fir_equiripple/exchange_internal.h"

namespace velkor {
namespace {

constexpr double kTwoPi = kEquiripplePi * 2.0;
constexpr float kSearchFactor = 1.00001f;
// Taps are held in 32 bits: a coefficient beyond this would round to infinity.
constexpr double kLargestTap = 1.0e38;

// The grid and the interpolation state as the extremal search sees them.
// The weighted errors of one pass are kept per grid point; every point is
// evaluated at most once per pass, with the bits of its own evaluation, in
// batches of abscissae. A batch holds the point the search asks for and
// points it is sure or likely to ask for later in the pass: the next points
// of a scan, then the first probe above each extremal still ahead (E(j) + 1,
// always tried), then the next probe of an extremal ahead as its known
// probes decide it, then the next points in the direction the search last
// moved. Which points share a batch changes no value.
struct Search {
    const float* d;
    const float* w;
    const double* gridCos;
    const double* x;
    const double* a;
    const double* y;
    int nz;
    int g;
    InterpolateBatchFn interpolate;
    float* errors;  // grid points 1 .. g
    int* pass;      // the pass each entry of errors belongs to
    const int16_t* E = nullptr;
    int current = 0;
    int last = 0;  // the grid point evaluated last
    long long evaluations = 0;
    long long interpolated = 0;
    float e = 0;        // the weighted error of the last evaluation
    int extremal = 0;   // the extremal the search works on
    int aboveNext = 0;  // the next extremal whose probe above may join a batch
    int foreseen = 0;   // the first extremal ahead whose search is not foreseen to its end
    int sigma = 0;      // the sign of the first extremal's error
    float level = 0;    // the deviation each extremal's first probe must beat
    int scanStep = 0;   // +1 or -1 while the search scans towards scanBound
    int scanBound = 0;  // the first point the scan does not reach

    void NextPass(const int16_t* extremals, int sign, double dev) {
        ++current;
        last = 0;
        E = extremals;
        extremal = 0;
        aboveNext = 1;
        foreseen = 1;
        sigma = sign;
        level = static_cast<float>(dev);
        scanStep = 0;
    }

    // A point joins a batch once: on joining it is marked as pending in this
    // pass (-current), once evaluated as of this pass.
    bool Wanted(int p) const {
        return p >= 1 && p <= g && pass[p] != current && pass[p] != -current;
    }

    // nu e - comp > 0 as the search decides it, at a point evaluated.
    bool Wins(int p, int nu, float comp) const {
        return static_cast<double>(nu) * static_cast<double>(errors[p]) -
                   static_cast<double>(comp) >
               0.0;
    }

    // The search of extremal j, ahead of the current one, as far as the
    // errors evaluated in this pass decide it: the first point it will ask
    // for that is not evaluated yet, or 0 when it asks for none. Below the
    // extremal the search is taken to stop at the extremal below as it
    // stands, and after one losing probe there; where it does otherwise,
    // points are evaluated as it asks for them.
    int NextProbe(int j) const {
        const int kup = E[j + 1];
        const int nu = j % 2 != 0 ? sigma : -sigma;
        float comp = level;
        int l = E[j] + 1;
        if (l < kup) {
            if (pass[l] != current) return pass[l] == -current ? 0 : l;
            if (Wins(l, nu, comp)) {
                for (;;) {
                    comp = static_cast<float>(nu) * errors[l];
                    if (++l >= kup) return 0;
                    if (pass[l] != current) return pass[l] == -current ? 0 : l;
                    if (!Wins(l, nu, comp)) return 0;
                }
            }
        }
        const int klow = j > 1 ? E[j - 1] : 0;
        l = E[j] - 1;
        for (;;) {
            if (l <= klow) return 0;
            if (pass[l] != current) return pass[l] == -current ? 0 : l;
            if (!Wins(l, nu, comp)) return 0;
            comp = static_cast<float>(nu) * errors[l];
            --l;
        }
    }

    __attribute__((noinline)) void Evaluate(int l) {
        int at[kInterpolationBatch];
        double c[kInterpolationBatch];
        int count = 0;
        auto add = [&](int p) {
            at[count] = p;
            c[count] = gridCos[p];
            pass[p] = -current;
            ++count;
        };
        add(l);
        if (scanStep != 0)
            for (int p = l + scanStep; count < kInterpolationBatch && p != scanBound && Wanted(p);
                 p += scanStep)
                add(p);
        // Extremals 1 .. M+1 ahead of the current one; E(M+2) bounds the last.
        const int nzz = nz + 1;
        if (aboveNext <= extremal) aboveNext = extremal + 1;
        while (count < kInterpolationBatch && aboveNext < nzz) {
            const int p = E[aboveNext] + 1;
            if (p < E[aboveNext + 1] && Wanted(p)) add(p);
            ++aboveNext;
        }
        // The next probe of an extremal ahead follows from its probes known so
        // far; the extremals whose searches are foreseen to the end leave.
        if (foreseen <= extremal) foreseen = extremal + 1;
        const int window = foreseen + kInterpolationBatch;  // extremals looked at
        for (int j = foreseen; count < kInterpolationBatch && j < aboveNext && j < window; ++j) {
            const int p = NextProbe(j);
            if (p == 0 && j == foreseen)
                ++foreseen;
            else if (p != 0 && Wanted(p))
                add(p);
        }
        const int step = l >= last ? 1 : -1;
        for (int p = l + step; count < kInterpolationBatch && Wanted(p); p += step) add(p);
        double r[kInterpolationBatch];
        interpolate(c, count, x, a, y, nz, r);
        interpolated += count;
        for (int q = 0; q < count; ++q) {
            const int p = at[q];
            errors[p] =
                static_cast<float>((r[q] - static_cast<double>(d[p])) * static_cast<double>(w[p]));
            pass[p] = current;
        }
    }

    // Weighted error at grid point l; returns nu * e - comp.
    inline double Difference(int l, int nu, float comp) {
        ++evaluations;
        if (pass[l] != current) Evaluate(l);
        last = l;
        e = errors[l];
        return static_cast<double>(nu) * static_cast<double>(e) - static_cast<double>(comp);
    }
};

enum class SearchEnd { NextIteration, Converged };

// One pass of the extremal search. Moves every extremal to the local extreme
// of the weighted error next to it, then looks below the first and above the
// last extremal for a larger error, shifting the set when one is found.
SearchEnd ExtremalSearch(Search& s, int16_t* E, int m, int g, int sigma, double dev) {
    const int nzz = m + 2;
    int change = 0;
    int k1 = E[1];
    int knz = E[m + 1];
    int klow = 0;
    int nu = -sigma;
    int nu1 = 0;
    int j = 1;
    int kup = 0;
    int l = 0;
    int luck = 0;
    float comp = 0;
    float y1 = 0;
    float ynz = 0;
    auto beats = [&](int at) {
        s.scanStep = 0;
        return s.Difference(at, nu, comp) > 0.0;
    };
    // A scan tries every point towards bound (exclusive) until one wins.
    auto scanBeats = [&](int at, int step, int bound) {
        s.scanStep = step;
        s.scanBound = bound;
        return s.Difference(at, nu, comp) > 0.0;
    };
    auto take = [&] { comp = static_cast<float>(nu) * s.e; };

next_extremal:
    if (j == nzz) ynz = comp;
    if (j >= nzz) goto grid_ends;
    s.extremal = j;
    kup = E[j + 1];
    l = E[j] + 1;
    nu = -nu;
    if (j == 2) y1 = comp;
    comp = static_cast<float>(dev);
    if (l >= kup || !beats(l)) goto look_down;
    take();
climb_up:
    ++l;
    if (l >= kup || !beats(l)) goto record_up;
    take();
    goto climb_up;
record_up:
    E[j] = static_cast<int16_t>(l - 1);
    ++j;
    klow = l - 1;
    ++change;
    goto next_extremal;
look_down:
    --l;
    for (;;) {
        --l;
        if (l <= klow) goto look_up_again;
        if (change > 0 ? beats(l) : scanBeats(l, -1, klow)) {
            take();
            goto climb_down;
        }
        if (change > 0) goto keep;
    }
climb_down:
    --l;
    if (l <= klow || !beats(l)) goto record_down;
    take();
    goto climb_down;
record_down:
    klow = E[j];
    E[j] = static_cast<int16_t>(l + 1);
    ++j;
    ++change;
    goto next_extremal;
look_up_again:
    l = E[j] + 1;
    if (change > 0) goto record_up;
    for (;;) {
        ++l;
        if (l >= kup) goto keep;
        if (scanBeats(l, 1, kup)) {
            take();
            goto climb_up;
        }
    }
keep:
    klow = E[j];
    ++j;
    goto next_extremal;

grid_ends:
    s.extremal = nzz;
    if (j > nzz) goto after_lower_end;
    if (E[1] < k1) k1 = E[1];
    if (E[m + 1] > knz) knz = E[m + 1];
    nu1 = nu;
    nu = -sigma;
    l = 0;
    kup = k1;
    comp = ynz * kSearchFactor;
    luck = 1;
    for (;;) {
        ++l;
        if (l >= kup) {
            luck = 6;
            goto upper_end;
        }
        if (scanBeats(l, 1, kup)) {
            take();
            j = nzz;
            goto climb_up;
        }
    }
after_lower_end:
    if (luck > 9) goto shift_down;
    if (comp > y1) y1 = comp;
    k1 = E[nzz];
upper_end:
    l = g + 1;
    klow = knz;
    nu = -nu1;
    comp = y1 * kSearchFactor;
    for (;;) {
        --l;
        if (l <= klow) break;
        if (scanBeats(l, -1, klow)) {
            j = nzz;
            take();
            luck += 10;
            goto climb_down;
        }
    }
    if (luck == 6) return change > 0 ? SearchEnd::NextIteration : SearchEnd::Converged;
    // A larger error below the first extremal: it joins, the last one leaves.
    for (int k = 1; k <= m; ++k) E[nzz - k] = E[m + 1 - k];
    E[1] = static_cast<int16_t>(k1);
    return SearchEnd::NextIteration;
shift_down:
    // A larger error above the last extremal: it joins, the first one leaves.
    {
        const int16_t kn = E[nzz];
        for (int k = 1; k <= m; ++k) E[k] = E[k + 1];
        E[m + 1] = kn;
    }
    return SearchEnd::NextIteration;
}

std::string CheckExchangeInput(const SpecExtension& spec, const EquirippleExtension& ext,
                               const ExchangeWork& work) {
    const int n = spec.FirLength;
    if (n < kMinEquirippleLength || n > kMaxEquirippleLength)
        return "filter length outside 3 to 2000";
    if (spec.BandCount < 1 || spec.BandCount > 7) return "band count outside 1 to 7";
    const int m = CosineTermCount(n);
    const int s = ArraySizeParameter(n);
    if (work.m != m || static_cast<int>(work.x.size()) < s + 1)
        return "working storage not prepared for this length";
    if (ext.ExtremalIndex.lower != 0 || ext.ExtremalIndex.upper < s ||
        ext.HalfImpulseResponse.lower != 0 || ext.HalfImpulseResponse.upper < s)
        return "extremal and coefficient arrays not sized for this length";
    const int g = ext.ExtremalIndex(m + 1);
    const int cap = kGridDensity * s;
    if (ext.GridFrequency.lower != 0 || ext.GridDesired.lower != 0 || ext.GridWeight.lower != 0 ||
        ext.GridFrequency.upper < cap || ext.GridDesired.upper < cap ||
        ext.GridWeight.upper < cap || g > cap || static_cast<int>(work.gridCos.size()) < cap + 1 ||
        static_cast<int>(work.searchError.size()) < cap + 1 ||
        static_cast<int>(work.searchPass.size()) < cap + 1 ||
        static_cast<int>(work.cosTable.size()) < 2 * m - 1 ||
        static_cast<int>(work.sampleIndex.size()) < m ||
        static_cast<int>(work.sampleAbscissa.size()) < m)
        return "grid arrays not sized for this length";
    if (g < m + 1) return "grid has fewer points than the extremal set needs";
    for (int j = 1; j <= m + 1; ++j) {
        const int e = ext.ExtremalIndex(j);
        if (e < 1 || e > g || (j > 1 && e <= ext.ExtremalIndex(j - 1)))
            return "extremal set not ascending on the grid";
    }
    const float* f = ext.GridFrequency.data();
    const float* d = ext.GridDesired.data();
    const float* w = ext.GridWeight.data();
    bool fit = true;
    for (int i = 1; i <= g; ++i)
        fit &= std::isfinite(f[i]) & std::isfinite(d[i]) & std::isfinite(w[i]) & (w[i] != 0.0f);
    if (!fit) return "grid holds a value that is not finite or a zero weight";
    return {};
}

// Works on a copy of the result, so the iteration and evaluation counts gathered so far survive,
// and why may point into the caller's own message.
ExchangeResult Fail(ExchangeResult r, const char* why) {
    r.outcome = ExchangeOutcome::Failed;
    r.message = why;
    return r;
}

}  // namespace

void PrepareExchangeWork(ExchangeWork& work, int firLength) {
    const int s = ArraySizeParameter(firLength);
    const std::size_t n = static_cast<std::size_t>(s) + 1;
    work.m = CosineTermCount(firLength);
    work.x.assign(n, 0.0);
    work.a.assign(n, 0.0);
    work.y.assign(n, 0.0);
    work.A.assign(n, 0.0);
    work.cosTable.assign(2 * n, 0.0);
    work.sampleIndex.assign(n, 0);
    work.sampleAbscissa.assign(n, 0.0);
    work.P.assign(n, 0.0);
    work.Q.assign(n, 0.0);
    work.alpha.assign(n, 0.0);
    work.gridCos.assign(static_cast<std::size_t>(kGridDensity * s) + 1, 0.0);
    work.searchError.assign(work.gridCos.size(), 0.0f);
    work.searchPass.assign(work.gridCos.size(), 0);
}

// Pass l takes the factors l, l + k, l + 2k and so on, so each index is used once: n = 5 and k = 2
// give 1, 3, 5, then 2, 4. Equal abscissas make the product 0 and the result infinite.
double LagrangeCoefficient(const double* x, int j, int n, int k) {
    double d = 1.0;
    for (int l = 1; l <= k; ++l)
        for (int i = l; i <= n; i += k)
            if (i != j) d = (x[j] - x[i]) * d * 2.0;
    return 1.0 / d;
}

ExchangeResult RemezExchange(const SpecExtension& spec, EquirippleExtension& ext,
                             ExchangeWork& work, const ExchangePoll& poll) {
    ExchangeResult r;
    r.message = CheckExchangeInput(spec, ext, work);
    if (!r.message.empty()) return Fail(r, r.message.c_str());

    const int m = work.m;
    const int nz = m + 1;
    int16_t* E = ext.ExtremalIndex.data();
    const int g = E[nz];
    const float* f = ext.GridFrequency.data();
    const float* gd = ext.GridDesired.data();
    const float* gw = ext.GridWeight.data();
    double* x = work.x.data();
    double* a = work.a.data();
    double* y = work.y.data();
    for (int i = 1; i <= g; ++i) work.gridCos[i] = std::cos(kTwoPi * static_cast<double>(f[i]));

    const ExchangeKernels kernels = SelectExchangeKernels(work.path);
    for (int i = 0; i <= g; ++i) work.searchPass[i] = 0;
    Search s{gd,
             gw,
             work.gridCos.data(),
             x,
             a,
             y,
             nz,
             g,
             kernels.interpolate,
             work.searchError.data(),
             work.searchPass.data()};
    const int stride = (m - 1) / 15 + 1;
    double previous = -1.0;
    int iteration = 0;
    bool accepted = false;
    bool evaluated = false;

    for (;;) {
        E[m + 2] = static_cast<int16_t>(g + 1);
        ++iteration;
        const ExchangeAction action =
            poll ? poll(iteration, ext.Deviation) : ExchangeAction::Continue;
        if (action == ExchangeAction::Modify) {
            r.outcome = ExchangeOutcome::Modify;
            r.errorEvaluations = s.evaluations;
            r.pointsInterpolated = s.interpolated;
            return r;
        }
        if (action == ExchangeAction::Accept) {
            // Nothing to build coefficients from before the first set is evaluated.
            if (!evaluated)
                return Fail(r, "design accepted before the first iteration was evaluated");
            accepted = true;
            iteration = kExchangeIterationLimit + 1;
        }
        if (iteration > kExchangeIterationLimit) {
            r.outcome = accepted ? ExchangeOutcome::Accepted : ExchangeOutcome::IterationLimit;
            break;
        }

        for (int j = 1; j <= nz; ++j) x[j] = work.gridCos[E[j]];
        kernels.lagrange(x, a, nz, stride);
        double num = 0.0;
        double den = 0.0;
        double sign = 1.0;
        for (int j = 1; j <= nz; ++j) {
            const int l = E[j];
            num += a[j] * static_cast<double>(gd[l]);
            den += sign * a[j] / static_cast<double>(gw[l]);
            sign = -sign;
        }
        double dev = num / den;
        if (!std::isfinite(dev)) {
            r.errorEvaluations = s.evaluations;
            r.pointsInterpolated = s.interpolated;
            return Fail(r, "deviation is not finite");
        }
        const int sigma = dev > 0.0 ? -1 : (dev < 0.0 ? 1 : 0);
        dev = std::fabs(dev);
        ext.Deviation = dev;
        int alternate = sigma;
        for (int j = 1; j <= nz; ++j) {
            const int l = E[j];
            y[j] = static_cast<double>(gd[l]) +
                   (static_cast<double>(alternate) / static_cast<double>(gw[l])) * dev;
            alternate = -alternate;
        }
        evaluated = true;
        r.iterations = iteration;
        if (dev < previous) {
            r.outcome = ExchangeOutcome::NoConvergence;
            break;
        }
        previous = dev;
        s.NextPass(E, sigma, dev);
        if (ExtremalSearch(s, E, m, g, sigma, dev) == SearchEnd::Converged) {
            r.outcome = ExchangeOutcome::Converged;
            break;
        }
    }
    r.errorEvaluations = s.evaluations;
    r.pointsInterpolated = s.interpolated;

    ComputeCosineSeries(spec, ext, work, g);
    for (int j = 1; j <= m; ++j)
        if (!(std::fabs(work.alpha[j]) <= kLargestTap)) return Fail(r, "coefficient is not finite");
    r.ok = true;
    return r;
}

}  // namespace velkor
