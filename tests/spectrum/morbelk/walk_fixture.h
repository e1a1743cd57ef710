// The expected spectra of the walks (data/morbelk_walks.txt, written by
// morbelk_walks.py) and a reader of the spectrum files the walks store.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace spectrum_walk {

struct Component {
    double f = 0, db = 0, phase = 0;
};

struct WalkFixture {
    std::map<std::string, std::vector<float>> samples;
    std::map<std::string, std::vector<Component>> spectra;
    std::map<std::string, std::vector<std::pair<double, double>>> series;
};

inline const WalkFixture& Fixture() {
    static const WalkFixture f = [] {
        WalkFixture out;
        std::ifstream in(std::string(VELKOR_SPECTRUM_DATA_DIR) + "/morbelk_walks.txt");
        EXPECT_TRUE(in.good()) << "missing walk fixture";
        for (std::string line; std::getline(in, line);) {
            std::istringstream is(line);
            std::string tag, name;
            is >> tag >> name;
            if (tag == "samples") {
                for (float v; is >> v;) out.samples[name].push_back(v);
            } else if (tag == "spectrum") {
                int k;
                Component c;
                is >> k >> c.f >> c.db >> c.phase;
                out.spectra[name].push_back(c);
            } else if (tag == "series") {
                int k;
                double a, b;
                is >> k >> a >> b;
                out.series[name].emplace_back(a, b);
            }
        }
        return out;
    }();
    return f;
}

// The lines of a stored spectrum file: the heading, the count, the components.
struct StoredSpectrum {
    std::string heading;
    int half = -1;
    std::vector<Component> components;
};

inline StoredSpectrum ReadStoredSpectrum(const std::string& text) {
    StoredSpectrum s;
    std::istringstream in(text);
    std::string line;
    std::getline(in, s.heading);
    if (!s.heading.empty() && s.heading.back() == '\r') s.heading.pop_back();
    if (std::getline(in, line)) s.half = std::atoi(line.c_str());
    while (std::getline(in, line)) {
        Component c;
        if (std::sscanf(line.c_str(), "%lf,%lf,%lf", &c.f, &c.db, &c.phase) == 3) s.components.push_back(c);
    }
    return s;
}

// The stored file against the expected spectrum: every frequency, the dB
// values within 1E-3 and the phases within 0.01 degree where the component
// stands within `range` dB of the largest one (below it both are noise).
inline void ExpectSpectrum(const StoredSpectrum& got, const std::vector<Component>& want, double range = 200) {
    ASSERT_EQ(got.half + 1, static_cast<int>(want.size()));
    ASSERT_EQ(got.components.size(), want.size());
    double top = -1000;
    for (const Component& c : want) top = std::max(top, c.db);
    for (std::size_t k = 0; k < want.size(); ++k) {
        EXPECT_NEAR(got.components[k].f, want[k].f, 1e-6 * std::max(1.0, want[k].f)) << k;
        if (want[k].db < top - range) continue;
        EXPECT_NEAR(got.components[k].db, want[k].db, 1e-3) << k;
        double d = std::fabs(got.components[k].phase - want[k].phase);
        d = std::min(d, 360 - d);
        EXPECT_LT(d, 0.01) << k << " " << got.components[k].phase << " " << want[k].phase;
    }
}

}  // namespace spectrum_walk
