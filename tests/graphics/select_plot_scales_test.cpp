// The scale dialog of the plot item, driven by key scripts in-process.
#include "plot/select_plot_scales.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/screen.h"
#include "platform/screen_text.h"
#include "platform/test_keys.h"

namespace {

// Holds the arguments of one dialog call and records what the dialog showed, so a test can change
// a field, run a key script and then check key, options and state.
struct Dialog {
    velkor::LoadedDesign design;
    velkor::ResponseSet response;
    velkor::PlotOptions options;
    velkor::PlotScaleState state;
    std::vector<float> db;
    velkor::ScreenSaveBuffer save{};
    std::vector<std::string> screens;  // the screen text at every key wait
    std::string key;

    // A lowpass in dB over 0..5000 Hz in 500 steps: 0 dB to 1000 Hz, then falling to -80 dB.
    Dialog() {
        design.Fs = 10000;
        design.Amin = 60;
        response.LowFreq = 0;
        response.HighFreq = 5000;
        response.LastIndex = 500;
        // One index is 10 Hz, so i = 300 is 3000 Hz and -80 x 200 / 400 = -40 dB. The ripple below
        // 1000 Hz stays within 0.25 dB of zero and sets the maximum of the response.
        for (int i = 0; i <= 500; ++i) db.push_back(i <= 100 ? 0.25f * std::sin(i * 0.3f) : -80.0f * (i - 100) / 400);
        options.PlotLow = 0;
        options.PlotHigh = 5000;
    }
    void Run(const std::string& script) {
        pc::Screen() = pc::TextScreen{};
        // The script has to be in place before the call, since the dialog takes its keys from it.
        // The callback holds this, so the Dialog must live as long as the script is in use.
        pc::UseKeyScript(script, [this] { screens.push_back(pc::ScreenUtf8()); });
        velkor::SelectPlotScales(db, design, response, options, state, key, save);
    }
    // Searches the screens of all key waits so far, so text erased again before the dialog ended
    // still counts.
    bool Shown(const std::string& text) const {
        for (const auto& s : screens)
            if (s.find(text) != std::string::npos) return true;
        return false;
    }
};

TEST(SelectPlotScales, UnchangedTablesTakeTheAutomaticScaleWithoutAsking) {
    Dialog d;
    d.Run("{Enter}{Enter}{Enter}{Enter}");
    EXPECT_EQ(d.key, "A");
    EXPECT_EQ(d.options.ScaleMode, "A");
    EXPECT_EQ(d.options.AxisError, velkor::kFalse);
    EXPECT_FALSE(d.Shown("SCALE SELECTION FOR PLOTTING"));
    EXPECT_TRUE(d.Shown("* RESPONSE DATA: 501  Points from"));
    EXPECT_TRUE(d.Shown(">> FREQUENCY AXIS SPECIFICATION"));
    EXPECT_EQ(d.state.FrequencyAxis.Bottom, 0);
    EXPECT_EQ(d.state.FrequencyAxis.Top, 5000);
    EXPECT_EQ(d.state.FrequencyAxis.StepDigits, "5");
    // -80 dB is beyond Amin: the floor shows down to 10 dB below it, -70; -70..0.25
    // takes step 8 (7.025 is above 6 x 37/36) and the axis -72..8.
    EXPECT_EQ(d.state.AmplitudeAxis.Top, 8);
    EXPECT_EQ(d.state.AmplitudeAxis.Bottom, -72);
    // The state keeps the measured minimum; only the axis works with the floor of -70.
    EXPECT_FLOAT_EQ(d.state.ResponseMinimum, -80.0f);
}

TEST(SelectPlotScales, AChangedFrequencyRangeOffersTheUserScale) {
    Dialog d;
    // The low and high frequency are typed, two Enters keep the amplitude table, and u answers the
    // question that a changed table brings up. 2000 Hz in ten steps is 200 each, and 3000 / 200
    // gives the top index 15.
    d.Run("1000{Enter}3000{Enter}{Enter}{Enter}u");
    EXPECT_EQ(d.key, "U");
    EXPECT_EQ(d.options.ScaleMode, "U");
    EXPECT_EQ(d.options.PlotLow, 1000);
    EXPECT_EQ(d.options.PlotHigh, 3000);
    EXPECT_TRUE(d.Shown("[Automatic Scale (A)]"));
    EXPECT_TRUE(d.Shown("Choice for scale (A,U) ... ?"));
    EXPECT_EQ(d.state.FrequencyAxis.Top, 3000);
    EXPECT_EQ(d.state.FrequencyAxis.Bottom, 1000);
    EXPECT_EQ(d.state.FrequencyAxis.Step, 200);
    EXPECT_EQ(d.state.FrequencyAxis.TopIndex, 15);
}

TEST(SelectPlotScales, InconsistentEntriesAreRefusedOnTheBottomRow) {
    Dialog d;
    // A low end of 3000 above a high end of 1000 is refused; x dismisses the message and Esc then
    // leaves the dialog.
    d.Run("3000{Enter}1000{Enter}x{Esc}");
    EXPECT_TRUE(d.Shown("Frequencies are inconsistent, or no points in range. [strike a key when ready]"));
    EXPECT_EQ(d.key, "\x1b");
    EXPECT_EQ(d.options.PlotLow, 0);  // nothing changed
    Dialog a;
    // The amplitude maximum is entered first, so -50 followed by 10 puts the maximum below the
    // minimum.
    a.Run("{Enter}{Enter}-50{Enter}10{Enter}x{Enter}{Enter}a");
    EXPECT_TRUE(a.Shown("Amplitude values are inconsistent  [strike a key when ready]"));
    EXPECT_EQ(a.key, "A");
}

TEST(SelectPlotScales, EscAtTheChoiceGoesBackToTheSummary) {
    Dialog d;
    // The typed 0 and -100 change the amplitude table and so bring up the choice. After Esc there,
    // four Enters pass both tables again, and key ends as A instead of the Esc character.
    d.Run("{Enter}{Enter}0{Enter}-100{Enter}{Esc}{Enter}{Enter}{Enter}{Enter}");
    EXPECT_EQ(d.key, "A");  // the second pass leaves both tables unchanged
    EXPECT_TRUE(d.Shown("SCALE SELECTION FOR PLOTTING"));
}

TEST(SelectPlotScales, AFlatResponseIsReportedAsAnAxisError) {
    Dialog d;
    // With all values at -3 the maximum equals the minimum, and the amplitude span is zero.
    std::fill(d.db.begin(), d.db.end(), -3.0f);
    d.Run("{Enter}");
    EXPECT_EQ(d.options.AxisError, velkor::kTrue);
    EXPECT_TRUE(d.Shown("X-axis or Y-axis range is zero or too small"));
}

}  // namespace

// The summary screens of the response and spectrum plots open with one heading band.
TEST(PlotSummaryHeading, TheHardCopyHintOnRowsOneAndTwo) {
    for (const std::string plotted : {"response", "spectrum"}) {
        pc::Screen() = pc::TextScreen{};
        pc::Locate(10, 1);
        // Text on row 10 lets the check below show that the heading clears the rest of the screen.
        pc::PrintItem("left from before");
        velkor::ShowPlotSummaryHeading(plotted);
        // 54 is the length of the fixed text, 6 characters before the name and 48 after, so an
        // eight-letter name leaves 9 blanks on either side.
        EXPECT_EQ(pc::RowText(1), std::string(9, ' ') + "After " + plotted +
                                      " is plotted:  strike P key for hard copy output," +
                                      std::string(80 - 9 - 54 - plotted.size(), ' '));
        EXPECT_EQ(pc::RowText(2), std::string(37, ' ') + "strike any other key to clear screen." + std::string(6, ' '));
        EXPECT_EQ(pc::RowText(10), std::string(80, ' '));
        for (int col : {1, 40, 80}) {
            // 95 is 15 + 16 x 5: the two heading rows have background 5, and row 3 is back on
            // background 1.
            EXPECT_EQ(pc::ScreenAttr(1, col), 95);
            EXPECT_EQ(pc::ScreenAttr(2, col), 95);
            EXPECT_EQ(pc::ScreenAttr(3, col), 15 + 16 * 1);
        }
    }
}
