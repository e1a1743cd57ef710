// Shared helpers of the IIR realization tests: the fixture table of designs,
// the design of one row from specification to sections, and an independent
// evaluation of a cascade's response.
#pragma once

#include <cmath>
#include <complex>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "companions/pravok/design_into_handover.h"
#include "iir_prototype/prototype_design.h"
#include "iir_realize/prototype_to_sections.h"
#include "iir_realize/section_cascade.h"

namespace velkor::test {

// Reads filter designs from a text table and carries one design through to second-order and
// first-order sections whose response can be checked. DataLines feeds DesignTable, SpecOf turns a
// row into a specification, and Realize runs the prototype design and then the section mapping.
// CascadeResponse and CascadeDb work in double from the float coefficients, apart from the code
// under test.
struct DesignRow {
    std::string name;
    int bandType = 0;
    float fs = 0;
    float edges[4] = {};  // ascending
    float amax = 0, amin = 0;
    int orders[4] = {};  // Butterworth, Chebyshev 1, Chebyshev 2, elliptic; 0 = not designed
};

inline std::vector<std::string> DataLines(const std::string& file) {
    std::ifstream in(std::string(VELKOR_IIR_DATA_DIR) + "/" + file);
    std::vector<std::string> lines;
    // A file that cannot be opened gives an empty list, because the first getline fails.
    for (std::string line; std::getline(in, line);)
        if (!line.empty() && line[0] != '#') lines.push_back(line);
    return lines;
}

inline std::vector<DesignRow> DesignTable() {
    std::vector<DesignRow> rows;
    for (const std::string& line : DataLines("designs.txt")) {
        std::istringstream is(line);
        // Fields are read by position, so a lowpass row must still hold four edge values, though
        // SpecOf uses just the first two.
        DesignRow r;
        is >> r.name >> r.bandType >> r.fs >> r.edges[0] >> r.edges[1] >> r.edges[2] >>
            r.edges[3] >> r.amax >> r.amin >> r.orders[0] >> r.orders[1] >> r.orders[2] >>
            r.orders[3];
        rows.push_back(r);
    }
    return rows;
}

// The specification extension as the specification program hands it on.
inline SpecExtension SpecOf(const DesignRow& r) {
    SpecExtension s;
    s.SamplingFrequency = r.fs;
    s.Amax = r.amax;
    s.Amin = r.amin;
    // The edges ascend, so the band type decides which are passband edges: a lowpass passes below
    // edges[0], a highpass above edges[1]. The one-sided types fill both the plain and the
    // numbered field.
    switch (r.bandType) {
        case 1:
            s.FP = s.FP1 = r.edges[0];
            s.FA = s.FA1 = r.edges[1];
            break;
        case 2:
            s.FA = s.FA1 = r.edges[0];
            s.FP = s.FP1 = r.edges[1];
            break;
        case 3:
            s.FA1 = r.edges[0];
            s.FP1 = r.edges[1];
            s.FP2 = r.edges[2];
            s.FA2 = r.edges[3];
            break;
        default:
            s.FP1 = r.edges[0];
            s.FA1 = r.edges[1];
            s.FA2 = r.edges[2];
            s.FP2 = r.edges[3];
            break;
    }
    return s;
}

// Response of the cascade at normalized angle w (0..pi), with the position
// gains, evaluated directly from the transfer functions.
inline std::complex<double> CascadeResponse(const SectionCascade& s, double w, int positions = -1) {
    if (positions < 0) positions = s.TotalSections;
    const std::complex<double> zi = std::polar(1.0, -w);
    std::complex<double> h = 1;
    for (int p = 1; p <= positions; ++p) {
        const auto j = static_cast<std::size_t>(s.SectionAtPosition[static_cast<std::size_t>(p)]);
        const double g = s.PositionGain[static_cast<std::size_t>(p)];
        // The first-order section sits behind the biquads and keeps its z^-1 coefficients in E and
        // C, not in D and B.
        if (p > s.BiquadCount)
            h *= g * (1.0 + double(s.E[j]) * zi) / (1.0 + double(s.C[j]) * zi);
        else
            h *= g * (1.0 + zi * (double(s.D[j]) + zi * double(s.E[j]))) /
                 (1.0 + zi * (double(s.B[j]) + zi * double(s.C[j])));
    }
    return h;
}

// With fs = 8000, 2000 Hz becomes the angle pi/2.
inline double CascadeDb(const SectionCascade& s, double hz, double fs, int positions = -1) {
    return 20.0 * std::log10(std::abs(CascadeResponse(s, 2.0 * M_PI * hz / fs, positions)));
}

struct Realized {
    Status pravok;
    Status realize;
    PrototypeDesign design;
    SectionCascade cascade;
};

inline Realized Realize(const SpecExtension& spec, int bandType, int approximation, int order) {
    Realized r;
    r.pravok = DesignPrototype(spec, bandType, approximation, order, r.design);
    // When the design fails, realize keeps its initial value, so test pravok first.
    if (r.pravok.ok)
        r.realize = PrototypeToSections(r.design.proto, r.design.designTypeCode, r.cascade);
    return r;
}

}  // namespace velkor::test
