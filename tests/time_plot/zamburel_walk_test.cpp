// The sample plotter walked headless: started on the block the shell hands
// it, on files written with the suite's writers; screens, PNGs, printer
// bytes and the block it chains back with.
#include <gtest/gtest.h>

#include <fstream>

#include "e2e_util.h"
#include "fixtures.h"
#include "png_read.h"

namespace {

using velkor::ResponseKind;

std::string BlockFor(const std::string& file, const std::string& printer = "EPSON") {
    return "DataFileName = \"C:\\" + file + "\"\nPrinterType = \"" + printer + "\"\n";
}

std::vector<e2e::EnvVar> StopAtShell() {
    return {{"VELKOR_DATE", "12-21-2026"}, {"VELKOR_CLOCK", "10:00:00"}, e2e::StopAt("VELKOR25")};
}

class ZamburelWalk : public e2e::WalkTest {
  protected:
    void Write(const std::string& name, const std::string& text) {
        std::ofstream(folder + "/" + name, std::ios::binary) << text;
    }
    void Plotter(const std::string& file, const std::string& keys, const std::string& printer = "EPSON",
                 std::vector<e2e::EnvVar> extra = {}) {
        std::vector<e2e::EnvVar> env = StopAtShell();
        env.insert(env.end(), extra.begin(), extra.end());
        WalkWithBlock("zamburel", BlockFor(file, printer), {.keys = keys, .env = env});
    }
    std::vector<std::string> Pngs() const {
        std::vector<std::string> out;
        for (const auto& s : screens)
            if (s.Graphics()) out.push_back(s.png);
        return out;
    }
};

TEST_F(ZamburelWalk, FirCoefficientsOfLengthSevenPlottedJoined) {
    Write("FIR7.FDF", zamfix::Text(zamfix::FirDesign({0.1f, 0.2f, 0.3f, 0.5f}, 7)));
    // Category 1, actual values, linear, table unchanged twice, continuous,
    // no marks, no grid; a key off the plot; Esc at the axes; Esc at the
    // amplitude box; NO.
    Plotter("FIR7.FDF", "{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}"
                            "{Enter}{Down}{Enter}{Down}{Enter}x{Esc}{Esc}{Down}{Enter}");
    ASSERT_EQ(run.status, 0) << run.log;
    EXPECT_EQ(e2e::ChainTarget(run.log), "VELKOR25");
    EXPECT_TRUE(e2e::Has(screens, "PLOTTING OF TIME SAMPLES IN FILE FIR7.FDF"));
    EXPECT_TRUE(e2e::Has(screens, " SELECT DATA CATEGORY FOR PLOTTING "));
    EXPECT_TRUE(e2e::Has(screens, "* TIME SAMPLE DATA: 7  Points from 0  to 6"));
    EXPECT_EQ(Pngs().size(), 1u);
}

}  // namespace
