// Inputs and fixture reading shared by the frequency-response tests. The
// sequence generator repeats the one in data/make_references.py exactly, so
// the stored reference transforms belong to these inputs.
#pragma once

#include <cstdint>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace velkor::testing {

// Dyadic values in [-0.5, 0.5), exact in float: a 32-bit LCG.
inline std::vector<float> TestSequence(int length, uint32_t seed) {
    std::vector<float> out(static_cast<std::size_t>(length));
    uint32_t state = seed;
    for (auto& v : out) {
        state = state * 1664525u + 1013904223u;
        v = static_cast<float>(static_cast<double>((state >> 8) & 0xFFFFu) / 65536.0 - 0.5);
    }
    return out;
}

inline std::string DataPath(const std::string& name) {
    return std::string(VELKOR_FREQ_TEST_DATA) + "/" + name;
}

// The fixture's lines without comments and blank lines.
inline std::vector<std::string> FixtureLines(const std::string& name) {
    std::ifstream in(DataPath(name));
    std::vector<std::string> lines;
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        lines.push_back(line);
    }
    return lines;
}

}  // namespace velkor::testing
