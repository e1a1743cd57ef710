// Helpers of the realization program's walks: the run from a prepared
// prototype, the fields of the block it chained with, and the stored files.
#pragma once

#include <cmath>
#include <complex>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "e2e_util.h"
#include "shell/datafiles.h"

namespace holvanik_walk {

struct Walk {
    e2e::Run run;
    std::vector<e2e::LoggedScreen> screens;
};

using e2e::BlockField;
using e2e::ReadFile;

// The feeder with the design ("approximation band fs e1 e2 e3 e4 Amax Amin
// order"), then the realization program on keys, stopping where it chains to stopAt.
inline Walk Realize(const std::string& design, const std::string& keys,
                    const std::string& stopAt = "VELKOR25",
                    std::vector<std::pair<std::string, std::string>> env = {},
                    std::string folder = "") {
    if (folder.empty()) folder = e2e::NewFolder("holvanik");
    std::filesystem::create_directories(folder + "/DATA");
    env.emplace_back("VELKOR_FEED", design);
    env.emplace_back("VELKOR_STOP_AT", stopAt);
    Walk w;
    w.run = e2e::RunProgram("realize_feed", {.keys = keys, .env = env, .folder = folder});
    w.screens = e2e::Screens(w.run.log);
    return w;
}

// e2e::Find as a screen number, -1 when none.
inline int FindScreen(const std::vector<e2e::LoggedScreen>& screens, const std::string& text,
                      int from = 0) {
    const std::size_t i = e2e::Find(screens, text, static_cast<std::size_t>(from));
    return i == std::string::npos ? -1 : static_cast<int>(i);
}

inline bool ReadFdf(const std::string& hostPath, velkor::FilterDataFile& file) {
    const velkor::Status s = velkor::ReadFilterDataFile(ReadFile(hostPath), file);
    if (!s.ok) ADD_FAILURE() << hostPath << ": " << s.message;
    return s.ok;
}

// Response of the stored cascade's first `positions` positions at f Hz
// (all when negative); an odd order ends with a first-order section.
inline std::complex<double> CascadeResponse(const velkor::FilterDataFile& f, double hz,
                                            int positions = -1) {
    const auto& secs = f.design.sections;
    if (positions < 0) positions = static_cast<int>(secs.size());
    const bool firstOrder = f.iirSpec.order % 2 == 1;
    const std::complex<double> zi = std::polar(1.0, -2.0 * M_PI * hz / f.iirSpec.samplingFrequency);
    std::complex<double> h = 1;
    for (int p = 0; p < positions; ++p) {
        const velkor::Section& s = secs[static_cast<std::size_t>(p)];
        if (firstOrder && p + 1 == static_cast<int>(secs.size()))
            h *= double(s.A) * (1.0 + double(s.E) * zi) / (1.0 + double(s.C) * zi);
        else
            h *= double(s.A) * (1.0 + zi * (double(s.D) + zi * double(s.E))) /
                 (1.0 + zi * (double(s.B) + zi * double(s.C)));
    }
    return h;
}

inline double CascadeDb(const velkor::FilterDataFile& f, double hz, int positions = -1) {
    return 20.0 * std::log10(std::abs(CascadeResponse(f, hz, positions)));
}

// The peak of the first `positions` positions on a dense grid (4001 points), dB.
inline double PeakDb(const velkor::FilterDataFile& f, int positions) {
    double peak = -1e9;
    const double half = f.iirSpec.samplingFrequency / 2;
    for (int i = 0; i <= 4000; ++i) peak = std::max(peak, CascadeDb(f, half * i / 4000, positions));
    return peak;
}

struct ScalingRow {
    double frequency = 0, db = 0;
};
// The rows of the scaling table's pages (rows 7-21 of each page).
inline std::vector<ScalingRow> ScalingTableRows(const std::vector<e2e::LoggedScreen>& screens) {
    std::vector<ScalingRow> peaks;
    for (const e2e::LoggedScreen& s : screens) {
        if (s.lines.size() < 25 || s.lines[5].find("Peak Transmission (dB)") == std::string::npos ||
            s.lines[23].find("strike a key when ready") == std::string::npos)
            continue;
        for (int r = 6; r < 21; ++r) {
            std::istringstream in(s.lines[static_cast<std::size_t>(r)]);
            int k = 0;
            std::string f;
            double db = 0;
            if (in >> k >> f >> db && k == static_cast<int>(peaks.size()) + 1)
                peaks.push_back({std::stod(f), db});
        }
    }
    return peaks;
}

// The peak column of the scaling table.
inline std::vector<double> ScalingTablePeaks(const std::vector<e2e::LoggedScreen>& screens) {
    std::vector<double> db;
    for (const ScalingRow& r : ScalingTableRows(screens)) db.push_back(r.db);
    return db;
}

}  // namespace holvanik_walk
