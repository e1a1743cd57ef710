// Test support for equiripple designs: a band table in, the full impulse
// response out, and an independent evaluation of the weighted error on a
// fine grid that lies between the points of the design grid.
#pragma once

#include <cmath>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "fir_equiripple/dense_grid.h"
#include "fir_equiripple/equiripple_sizes.h"
#include "fir_equiripple/handed_on_design.h"
#include "fir_equiripple/remez_exchange.h"
#include "suite/spec_extension.h"

namespace velkor::test {

struct BandSpec {
    int length = 0;
    std::vector<double> edges;  // 2 per band, fractions of fs
    std::vector<double> desired;
    std::vector<double> weights;
};

// The numbers left on a line.
inline std::vector<double> ReadNumbers(std::istringstream& in) {
    std::vector<double> v;
    for (double x; in >> x;) v.push_back(x);
    return v;
}

// The designs of a reference file: "design <name> <length>
// <bands>" opens one, its "bands", "desired" and "weights" lines fill its
// spec, and any other line goes to more(key, rest of the line, design).
template <class Reference, class More>
std::vector<Reference> LoadReferenceDesigns(const std::string& path, More more) {
    std::ifstream file(path);
    std::vector<Reference> refs;
    for (std::string line; std::getline(file, line);) {
        std::istringstream in(line);
        std::string key;
        in >> key;
        if (key == "design") {
            refs.emplace_back();
            int bands = 0;
            in >> refs.back().name >> refs.back().spec.length >> bands;
        } else if (refs.empty()) {
            continue;
        } else if (key == "bands") {
            refs.back().spec.edges = ReadNumbers(in);
        } else if (key == "desired") {
            refs.back().spec.desired = ReadNumbers(in);
        } else if (key == "weights") {
            refs.back().spec.weights = ReadNumbers(in);
        } else {
            more(key, in, refs.back());
        }
    }
    return refs;
}

inline SpecExtension MakeSpec(const BandSpec& b) {
    SpecExtension s;
    s.FirLength = static_cast<int16_t>(b.length);
    s.BandCount = static_cast<int16_t>(b.desired.size());
    s.SamplingFrequency = 1.0f;
    for (std::size_t i = 0; i < b.edges.size(); ++i)
        s.BandEdges[i + 1] = static_cast<float>(b.edges[i]);
    for (std::size_t i = 0; i < b.desired.size(); ++i) {
        s.BandDesired[i + 1] = static_cast<float>(b.desired[i]);
        s.BandWeights[i + 1] = static_cast<float>(b.weights[i]);
    }
    s.BandTypeName = "MULTIBAND";
    return s;
}

struct Design {
    GridResult grid;
    ExchangeResult exchange;
    HandedOnDesign handedOn;  // the taps' measured error and whether the exchange broke down
    EquirippleExtension ext;
    std::vector<double> taps;  // all N taps
    // All N taps unfolded from the exchange's cosine series before their
    // rounding to 32 bits.
    std::vector<double> seriesTaps;
};

// All N taps from the half h(1) .. h(M), h(1) the outermost tap.
inline std::vector<double> UnfoldTaps(const std::vector<double>& half, int length) {
    const int m = CosineTermCount(length);
    std::vector<double> taps(static_cast<std::size_t>(length), 0.0);
    for (int n = 0; n < length; ++n)
        taps[static_cast<std::size_t>(n)] =
            half[static_cast<std::size_t>(n < m ? n + 1 : length - n)];
    return taps;
}

// Grid, exchange and coefficient unfolding, as the design path runs them.
inline Design RunDesign(const BandSpec& b, const ExchangePoll& poll = {},
                        KernelPath path = KernelPath::Best) {
    Design d;
    const SpecExtension spec = MakeSpec(b);
    SizeEquirippleArrays(d.ext, b.length);
    GridBandRange ranges;
    d.grid = BuildDenseGrid(spec, DesiredPointTable{}, d.ext, ranges);
    ExchangeWork work;
    PrepareExchangeWork(work, b.length);
    work.path = path;
    d.exchange = RemezExchange(spec, d.ext, work, poll);
    if (d.exchange.outcome == ExchangeOutcome::Failed ||
        d.exchange.outcome == ExchangeOutcome::Modify)
        return d;
    d.handedOn = HandOnDesign(d.ext, work, b.length, d.grid.gridPoints);
    const int m = CosineTermCount(b.length);
    std::vector<double> half(static_cast<std::size_t>(m) + 1, 0.0);
    for (int j = 1; j <= m; ++j) half[static_cast<std::size_t>(j)] = d.ext.HalfImpulseResponse(j);
    d.taps = UnfoldTaps(half, b.length);
    // The unfolding of the cosine series alpha(1) .. alpha(M), in 64 bits.
    auto alpha = [&](int j) {
        return static_cast<double>(work.alpha[static_cast<std::size_t>(j)]);
    };
    if (b.length % 2 != 0) {
        for (int j = 1; j <= m - 1; ++j) half[static_cast<std::size_t>(j)] = 0.5 * alpha(m + 1 - j);
        half[static_cast<std::size_t>(m)] = alpha(1);
    } else {
        half[1] = 0.25 * alpha(m);
        for (int j = 2; j <= m - 1; ++j)
            half[static_cast<std::size_t>(j)] = 0.25 * (alpha(m + 1 - j) + alpha(m + 2 - j));
        half[static_cast<std::size_t>(m)] = 0.5 * alpha(1) + 0.25 * alpha(2);
    }
    d.seriesTaps = UnfoldTaps(half, b.length);
    return d;
}

// Zero-phase amplitude of symmetric taps at frequency f (fraction of fs),
// summed with the cosine recurrence.
inline double Amplitude(const std::vector<double>& taps, double f) {
    const int n = static_cast<int>(taps.size());
    const double theta = 2.0 * M_PI * f;
    double sum = 0.0;
    if (n % 2 != 0) {
        const int c = n / 2;
        sum = taps[static_cast<std::size_t>(c)];
        const double k2 = 2.0 * std::cos(theta);
        double cPrev = 1.0, cCur = std::cos(theta);
        for (int k = 1; k <= c; ++k) {
            sum += 2.0 * taps[static_cast<std::size_t>(c - k)] * cCur;
            const double next = k2 * cCur - cPrev;
            cPrev = cCur;
            cCur = next;
        }
    } else {
        // cos((k + 1/2) theta) for k = 0, 1, ...: the same recurrence.
        const int half = n / 2;
        const double k2 = 2.0 * std::cos(theta);
        double cPrev = std::cos(-0.5 * theta), cCur = std::cos(0.5 * theta);
        for (int k = 0; k < half; ++k) {
            sum += 2.0 * taps[static_cast<std::size_t>(half - 1 - k)] * cCur;
            const double next = k2 * cCur - cPrev;
            cPrev = cCur;
            cCur = next;
        }
    }
    return sum;
}

// Largest weighted error over `perStep` points per design-grid step in every
// band, offset from the design grid. Even lengths skip the last step below
// 0.5, which the design grid leaves out.
inline double FineGridMaxError(const BandSpec& b, const std::vector<double>& taps,
                               int perStep = 4) {
    const int m = CosineTermCount(b.length);
    const double step = 0.5 / (kGridDensity * m) / perStep;
    double worst = 0.0;
    for (std::size_t band = 0; band < b.desired.size(); ++band) {
        double lo = b.edges[2 * band], hi = b.edges[2 * band + 1];
        if (b.length % 2 == 0 && hi > 0.5 - 0.5 / (kGridDensity * m))
            hi = 0.5 - 0.5 / (kGridDensity * m);
        for (double f = lo + 0.37 * step; f < hi; f += step)
            worst = std::max(worst,
                             std::fabs(b.weights[band] * (Amplitude(taps, f) - b.desired[band])));
        worst =
            std::max(worst, std::fabs(b.weights[band] * (Amplitude(taps, hi) - b.desired[band])));
    }
    return worst;
}

}  // namespace velkor::test
