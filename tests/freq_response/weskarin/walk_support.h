// Walks of the frequency-response program from the shell: the set-up, the
// shell's "Compute, print, plot" item on a fixture file, then the program's
// own keys; the run stops when the program chains back to the shell.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "e2e_util.h"

namespace walk {

namespace fs = std::filesystem;

// The set-up of a fresh start (drive C, the current directory, the file
// index, the printer: EPSON, HPLASER or FILE), then the shell's item and
// the file selection up to the typed name.
inline std::string ToProgram(const std::string& printer = "EPSON") {
    const std::string choice = printer == "HPLASER" ? "{Down}"
                               : printer == "FILE"  ? "{Down}{Down}"
                                                    : "";
    return "C{Enter}{Enter}{Enter}" + choice +
           "{Enter}{Right}{Right}{Enter}{Down}{Down}{Enter}{Down}{Enter}";
}
inline const std::string kToProgram = ToProgram();

using e2e::ReadFile;

inline std::string Fixture(const std::string& name) {
    return std::string(VELKOR_WESKARIN_DATA) + "/" + name;
}

struct Walk {
    e2e::Run run;
    std::string file;  // the host path of the filter data file
    std::vector<e2e::LoggedScreen> screens;

    int Find(const std::string& text, int from = 0) const {
        for (int i = from; i < static_cast<int>(screens.size()); ++i)
            if (screens[static_cast<std::size_t>(i)].Text().find(text) != std::string::npos)
                return i;
        return -1;
    }
    bool Has(const std::string& text) const { return run.log.find(text) != std::string::npos; }
    int Count(const std::string& text) const {
        int n = 0;
        for (std::size_t at = run.log.find(text); at != std::string::npos;
             at = run.log.find(text, at + 1))
            ++n;
        return n;
    }
    // The PNG files of the graphics pages, in order.
    std::vector<std::string> Pngs() const {
        std::vector<std::string> out;
        std::istringstream in(run.log);
        for (std::string line; std::getline(in, line);) {
            const auto at = line.find("graphics page ");
            if (at == std::string::npos) continue;
            out.push_back(run.folder + ".io/" + line.substr(line.rfind(' ') + 1));
        }
        return out;
    }
};

// Copies the fixture (or writes `content` under `name`) and walks;
// shellKeys come before the shell's set-up (its adapter warnings).
inline Walk RunWalk(const std::string& name, const std::string& keys,
                    std::vector<std::pair<std::string, std::string>> env = {},
                    const std::string& content = "", const std::string& shellKeys = "",
                    const std::string& printer = "EPSON") {
    Walk w;
    const std::string folder = e2e::NewFolder("wk");
    w.file = folder + "/" + name;
    if (content.empty())
        fs::copy_file(Fixture(name), w.file);
    else
        std::ofstream(w.file, std::ios::binary) << content;
    std::string lower = name.substr(0, name.find('.'));
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    env.emplace_back("VELKOR_STOP_AT", "VELKOR25");
    env.emplace_back("VELKOR_CLOCK", "13:45:00");
    env.emplace_back("VELKOR_DATE", "07-04-1989");
    w.run = e2e::RunProgram("velkor25",
                            {.keys = shellKeys + ToProgram(printer) + lower + "{Enter}" + keys,
                             .env = env,
                             .folder = folder,
                             .timeoutSeconds = 60});
    w.screens = e2e::Screens(w.run.log);
    return w;
}

// Rows of a reference file: numbers per line, comment lines skipped.
inline std::vector<std::vector<double>> Reference(const std::string& name) {
    std::vector<std::vector<double>> rows;
    std::istringstream in(ReadFile(Fixture(name)));
    for (std::string line; std::getline(in, line);) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream ls(line);
        std::vector<double> row;
        for (double v; ls >> v;) row.push_back(v);
        rows.push_back(row);
    }
    return rows;
}

// The difference of two phases in degrees, taken modulo 360 into -180..180.
inline double PhaseDifference(double a, double b) {
    double d = std::fmod(a - b, 360.0);
    if (d > 180) d -= 360;
    if (d < -180) d += 360;
    return d;
}

}  // namespace walk
