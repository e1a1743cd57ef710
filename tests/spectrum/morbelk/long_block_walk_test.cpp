// A stored response longer than the program holds: only its first 16384
// samples are offered, an end index beyond them is refused, and a block at
// the very end of what is held is read.
#include <gtest/gtest.h>

#include <fstream>
#include <vector>

#include "fixtures.h"
#include "walk_support.h"

namespace {

using velkor::ResponseKind;

class LongBlockWalk : public e2e::WalkTest {
  protected:
    void Spectrum(const std::string& keys) {
        std::vector<float> v(20000);
        for (std::size_t i = 0; i < v.size(); ++i) v[i] = static_cast<float>(i % 7) / 8;
        velkor::FilterDataFile f = zamfix::IirDesign();
        zamfix::Append(f, zamfix::Response(ResponseKind::Impulse, v));
        std::ofstream(folder + "/LONG.FDF", std::ios::binary) << zamfix::Text(f);
        WalkWithBlock("morbelk",
                      "DataFileName = \"C:\\LONG.FDF\"\nActionCode = \"FSP\"\nDataPath = \"C:\\\"\n"
                      "PrinterType = \"EPSON\"\n",
                      {.keys = keys, .env = {e2e::StopAt("VELKOR25")}});
        ASSERT_EQ(run.status, 0) << run.log;
        screens = spectrum_walk::ProgramScreens(run);
    }
};

TEST_F(LongBlockWalk, OnlyTheSamplesHeldAreOffered) {
    // Item 1, impulse/step, YES to the block; the table: 16380..16384
    // refused, 16380..16383 taken; the status report; Esc.
    Spectrum("1{Down}{Enter}{Down}{Enter}" "16380{Enter}16384{Enter}x" "16380{Enter}16383{Enter}" "6x{Esc}");
    EXPECT_TRUE(e2e::Has(screens, "** Any block of data between indexes 0 and 16383 may be input to the FFT."))
        << run.log;
    EXPECT_TRUE(e2e::Has(screens, "INCONSISTENT VALUES"));
    EXPECT_TRUE(e2e::Has(screens, "* Selected for processing: 4  samples beginning at index 16380"));
    EXPECT_EQ(e2e::ChainTarget(run.log), "VELKOR25");
}

}  // namespace
