// The sample plotter's walks: started on the block the shell hands it (or
// from the shell itself), on files written with the suite's writers; their
// screens, graphics pages and printer bytes.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "e2e_util.h"
#include "fixtures.h"
#include "png_read.h"

namespace zamwalk {

inline std::string BlockFor(const std::string& file, const std::string& printer = "EPSON") {
    return "DataFileName = \"C:\\" + file + "\"\nPrinterType = \"" + printer + "\"\n";
}

inline const std::string kDate = "12-21-2026", kClock = "10:00:00";

inline std::vector<e2e::EnvVar> StopAtShell() {
    return {{"VELKOR_DATE", kDate}, {"VELKOR_CLOCK", kClock}, e2e::StopAt("VELKOR25")};
}

// The shell's Plot Time Samples item, "(Specify another file)", the kind of
// file, "Specify file name"; the name is typed next.
inline std::string FromShell(bool excitation) {
    return e2e::kShellSetUp + "{Right}{Right}{Right}{Down}{Down}{Down}{Enter}{Down}{Down}{Enter}" +
           (excitation ? "{Down}{Enter}" : "{Enter}") + "{Down}{Enter}";
}

// The axis dialog taken unchanged (automatic scale at once); a joined plot
// without marks and grid, or stems; a key off the plot; then Esc at the
// dialog and at the amplitude box, and NO to more from the file.
inline const std::string kAutoAxes = "{Enter}{Enter}{Enter}{Enter}";
inline const std::string kJoined = "{Enter}{Down}{Enter}{Down}{Enter}";
inline const std::string kStems = "{Down}{Enter}{Down}{Enter}{Down}{Enter}";
inline const std::string kAfterPlot = "{Esc}{Esc}{Down}{Enter}";
inline const std::string kLeave = "x" + kAfterPlot;

class ZamburelWalk : public e2e::WalkTest {
  protected:
    void Write(const std::string& name, const std::string& text) {
        std::ofstream(folder + "/" + name, std::ios::binary) << text;
    }
    void Plotter(const std::string& file, const std::string& keys, const std::string& printer = "EPSON",
                 std::vector<e2e::EnvVar> extra = {}) {
        std::vector<e2e::EnvVar> env = StopAtShell();
        env.insert(env.end(), extra.begin(), extra.end());
        std::filesystem::remove(folder + "/LPT1.PRN");  // each walk's printer bytes alone
        WalkWithBlock("zamburel", BlockFor(file, printer), {.keys = keys, .env = env});
    }
    const e2e::LoggedScreen& GraphicsScreen(int n = 0) const {
        for (const auto& s : screens)
            if (s.Graphics() && n-- == 0) return s;
        ADD_FAILURE() << "no graphics page " << n;
        return screens.front();
    }
    // The position of the n-th graphics page among the screens.
    std::size_t GraphicsIndex(int n = 0) const {
        for (std::size_t i = 0; i < screens.size(); ++i)
            if (screens[i].Graphics() && n-- == 0) return i;
        return e2e::npos;
    }
    std::vector<std::string> Pngs() const {
        std::vector<std::string> out;
        for (const auto& s : screens)
            if (s.Graphics()) out.push_back(s.png);
        return out;
    }
    // The printer's bytes against those the independent script makes from
    // the last graphics page and the header's facts.
    void ExpectHardCopy(const std::string& printer, const std::vector<std::string>& facts) {
        const auto pngs = Pngs();
        ASSERT_FALSE(pngs.empty());
        const std::string expected = run.io + "/expected.prn";
        std::string command = std::string(VELKOR_PYTHON) + " " + VELKOR_TIME_PLOT_DATA +
                              "/sample_hardcopy.py " + run.io + "/" + pngs.back() + " " + expected + " " +
                              printer + " 'date=" + kDate + "' 'time=" + kClock + "'";
        for (const auto& f : facts) command += " '" + f + "'";
        ASSERT_EQ(std::system(command.c_str()), 0) << command;
        const std::string printed = e2e::ReadFile(folder + "/LPT1.PRN");
        const std::string want = e2e::ReadFile(expected);
        ASSERT_EQ(printed.size(), want.size());
        if (printed == want) return;
        std::size_t at = 0;
        while (printed[at] == want[at]) ++at;
        ADD_FAILURE() << "first difference at byte " << at << ": printed \""
                      << printed.substr(at > 40 ? at - 40 : 0, 80) << "\" want \""
                      << want.substr(at > 40 ? at - 40 : 0, 80) << "\"";
    }
};

// The pixels of a logged graphics page.
struct Pixels {
    e2e::DecodedPng png;
    int At(int x, int y) const { return png.pixels[static_cast<std::size_t>(y * png.width + x)]; }
    int CountInRow(int y, int x0, int x1, int colour) const {
        int n = 0;
        for (int x = x0; x <= x1; ++x) n += At(x, y) == colour;
        return n;
    }
    int CountInColumn(int x, int y0, int y1, int colour) const {
        int n = 0;
        for (int y = y0; y <= y1; ++y) n += At(x, y) == colour;
        return n;
    }
};

inline std::vector<float> Ramp(int n, float scale = 1) {
    std::vector<float> v(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) v[static_cast<std::size_t>(i)] = scale * static_cast<float>(i % 7) / 7.0f;
    return v;
}

// An IIR design with one step response of 20 samples up to 18/7, its
// coefficients of 12 bits and its computation of 16.
inline std::string QuantizedStepFile() {
    velkor::FilterDataFile f = zamfix::IirDesign();
    velkor::TimeResponseBlock step = zamfix::Response(velkor::ResponseKind::Step, Ramp(20, 3));
    step.coefficientWordlength = 12;
    step.computationWordlength = 16;
    zamfix::Append(f, step);
    return zamfix::Text(f);
}

}  // namespace zamwalk
