// The demo plot program run headless: the screen log names a PNG for the
// graphics page, the PNG beside the log holds the plot, and the text screen
// comes back as it was.
#include <gtest/gtest.h>

#include <filesystem>

#include "e2e_util.h"

namespace {

namespace fs = std::filesystem;

TEST(PlotDemoHeadless, WritesThePngBesideTheScreenLog) {
    const e2e::Run run = e2e::RunProgram("plotdemo", {.keys = "xyz"});
    EXPECT_EQ(run.status, 0) << run.log;

    const std::string& log = run.log;
    EXPECT_NE(log.find("--- PLOTDEMO screen 1\n"), std::string::npos);
    EXPECT_NE(log.find("PLOT DEMO: strike a key for the plot"), std::string::npos);
    EXPECT_NE(
        log.find(
            "--- PLOTDEMO screen 2\ngraphics page 640x350: screens-2.png\n--- PLOTDEMO screen 3\n"),
        std::string::npos)
        << log;
    const std::size_t third = log.find("--- PLOTDEMO screen 3\n");
    ASSERT_NE(third, std::string::npos);
    EXPECT_NE(log.find("PLOT DEMO: strike a key for the plot", third), std::string::npos)
        << "the text screen as it was";
    EXPECT_NE(log.find("BACK FROM THE PLOT", third), std::string::npos);
    EXPECT_FALSE(fs::exists(run.io + "/screens-1.png")) << "text screens get no PNG";

    const auto screens = e2e::Screens(log);
    ASSERT_EQ(screens.size(), 3u) << log;
    ASSERT_EQ(screens[1].png, "screens-2.png");
    const e2e::DecodedPng png = e2e::PagePng(run, screens[1]);
    ASSERT_TRUE(png.error.empty()) << png.error;
    ASSERT_EQ(png.width, 640);
    ASSERT_EQ(png.height, 350);
    auto at = [&](int x, int y) { return png.pixels[static_cast<std::size_t>(y * 640 + x)]; };
    EXPECT_EQ(at(0, 0), 7) << "outer frame";
    EXPECT_EQ(at(400, 250), 8) << "plot-area fill below the curve";
    EXPECT_EQ(png.palette[0], (std::array<uint8_t, 3>{0, 0, 0xAA})) << "blue background";
    // The curve: 0 dB up to about 1 kHz, in colour 14, inside the plot area only.
    int curve = 0;
    for (int y = 0; y < 350; ++y)
        for (int x = 0; x < 640; ++x)
            if (at(x, y) == 14) {
                ++curve;
                ASSERT_TRUE(x >= 64 && x <= 638 && y >= 1 && y <= 315) << x << "," << y;
            }
    EXPECT_GT(curve, 400);
    // 0 dB is one step below the top of -90..10: y = 315 - 90 x 3.14 = 32.4; the
    // curve rounds onto row 32 while it is above -0.03 dB, up to about 200 Hz (x 64..87).
    int zeroDbRow = 0;
    for (int x = 64; x <= 86; ++x) zeroDbRow += at(x, 32) == 14;
    EXPECT_EQ(zeroDbRow, 23);
}

}  // namespace
