// The spectrum program's start, its menu and status report, and Esc back to
// the shell, walked from the shell.
#include <gtest/gtest.h>

#include "walk_support.h"

namespace {

using namespace spectrum_walk;

// The one {Esc} is typed at the menu, so this run reads no data. The action block found in the log
// must still name CON: as its source when the program hands control back.
TEST(MorbelkMenu, KeyboardSourceShowsTheMenuAndEscChainsBack) {
    const e2e::Run run = RunFromShell(FromKeyboard(), "{Esc}");
    ASSERT_EQ(run.status, 0) << run.log;
    const auto screens = ProgramScreens(run);
    // Stops here on an empty list, because the failure text of the next check reads screens[0].
    ASSERT_FALSE(screens.empty()) << run.log;
    EXPECT_TRUE(e2e::Has(screens, " FOURIER TRANSFORM ANALYSIS  (Keyboard Input)")) << screens[0].Text();
    for (const char* item : {"INPUT / SELECT - data samples for processing",
                             "   COMPUTE FFT - of data samples (optional windowing)",
                             "STORE SPECTRUM - magnitude and phase values in disk file",
                             " STATUS REPORT - data sample and spectrum parameters"})
        EXPECT_TRUE(e2e::Has(screens, item)) << item;
    EXPECT_EQ(e2e::ChainTarget(run.log), "VELKOR25");
    EXPECT_EQ(e2e::BlockField(run.log, "DataFileName"), "CON:");
}
}  // namespace

namespace {

using namespace spectrum_walk;

// Item 6 may be opened with nothing read: it shows the source, then the refusal, and x answers
// that before {Esc} leaves the menu.
TEST(MorbelkMenu, StatusReportBeforeInputShowsTheSourceThenRefuses) {
    const e2e::Run run = RunFromShell(FromKeyboard(), "6x{Esc}");
    ASSERT_EQ(run.status, 0) << run.log;
    const auto screens = ProgramScreens(run);
    const std::size_t at = e2e::Find(screens, " No data has been input yet");
    ASSERT_NE(at, e2e::npos) << run.log;
    // The last argument is the length of the text: 24 characters here and 28 for the title below,
    // whose outer blanks count.
    EXPECT_EQ(screens[at].At(4, 30, 24), "Data Input from Keyboard");
    EXPECT_EQ(screens[at].At(2, 26, 28), " FOURIER TRANSFORM ANALYSIS ");
    EXPECT_EQ(e2e::ChainTarget(run.log), "VELKOR25");
}

// Each digit picks an item and the x after it answers the refusal. Item 2 lacks data; items 3 to 5
// lack a spectrum.
TEST(MorbelkMenu, ItemsTwoToFiveRefuseWithoutTheirPreconditions) {
    const e2e::Run run = RunFromShell(FromKeyboard(true), "2x3x4x5x{Esc}");
    ASSERT_EQ(run.status, 0) << run.log;
    const auto screens = ProgramScreens(run);
    EXPECT_TRUE(e2e::Has(screens, " FOURIER SERIES ANALYSIS  (Keyboard Input)"));
    const std::size_t data = e2e::Find(screens, " No data has been input yet");
    ASSERT_NE(data, e2e::npos);
    // The search starts after the data refusal and moves past each hit, so three separate later
    // screens must carry the spectrum refusal, in that order.
    std::size_t from = data;
    for (int i = 0; i < 3; ++i) {
        from = e2e::Find(screens, " No spectrum computed yet", from + 1);
        ASSERT_NE(from, e2e::npos) << i;
    }
}

// Codes 1 and 10 end the program before its menu, 3 runs without a message, and 11 warns and then
// runs. All four must chain back to the shell.
TEST(MorbelkMenu, TheAdapterDecidesWhetherTheProgramRuns) {
    const struct {
        const char* code;
        const char* message;  // "" for none
        bool runs;
    } cases[] = {{"1", " Unsupported display adapter...no plotting.", false},
                 {"10", " Unsupported display adapter...no plotting.", false},
                 {"3", "", true},
                 {"11", " Display adapter not identifiable...trying EGA resolution (program may fail).", true}};
    for (const auto& c : cases) {
        const e2e::Run run = e2e::RunWithBlock(
            "morbelk", "DataFileName = \"CON:\"\nActionCode = \"FSP\"\n",
            {.keys = "x{Esc}", .env = {e2e::StopAt("VELKOR25"), {"VELKOR_ADAPTER", c.code}}});
        ASSERT_EQ(run.status, 0) << run.log;
        const auto screens = ProgramScreens(run);
        // Code 3 has an empty message, so for it only the menu and the chain are checked.
        if (*c.message) {
            EXPECT_TRUE(e2e::Has(screens, c.message)) << c.code;
        }
        EXPECT_EQ(e2e::Has(screens, "INPUT / SELECT - data samples for processing"), c.runs) << c.code;
        EXPECT_EQ(e2e::ChainTarget(run.log), "VELKOR25");
    }
}

}  // namespace
