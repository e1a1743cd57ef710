// Reads data/spectrum_reference.txt (see spectrum_reference.py).
#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace velkor::spectest {

// One fixture line split at white space. Numbers converts the words from index skip on; a word
// that is no number becomes 0 without an error.
struct RefLine {
    std::string tag;
    std::vector<std::string> words;  // after the tag
    std::vector<double> Numbers(size_t skip = 0) const {
        std::vector<double> v;
        for (size_t i = skip; i < words.size(); ++i)
            v.push_back(std::strtod(words[i].c_str(), nullptr));
        return v;
    }
};

// Lines keep their file order, which callers rely on when they read a case by position. EXPECT is
// used because ASSERT cannot return from a non-void function; a missing file yields an empty list.
inline std::vector<RefLine> ReadReference() {
    std::ifstream in(std::string(VELKOR_SPECTRUM_DATA_DIR) + "/spectrum_reference.txt");
    EXPECT_TRUE(in.good()) << "missing spectrum fixture";
    std::vector<RefLine> out;
    for (std::string line; std::getline(in, line);) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream is(line);
        RefLine r;
        is >> r.tag;
        for (std::string w; is >> w;) r.words.push_back(w);
        out.push_back(r);
    }
    return out;
}

}  // namespace velkor::spectest
