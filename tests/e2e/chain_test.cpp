// Chaining from the shell to another program and back, walked headless as a
// user would: a stand-in for a program of the suite reads the block, shows a
// field of it and chains back.
#include <gtest/gtest.h>

#include <filesystem>

#include "e2e_util.h"

namespace fs = std::filesystem;

namespace {

int SessionFolders(const std::string& folder) {
    int n = 0;
    for (const auto& e : fs::directory_iterator(folder))
        if (e.path().filename().string().rfind("velkor-", 0) == 0) ++n;
    return n;
}

TEST(ChainE2E, ToAProgramAndBackStraightToTheMenu) {
    // Quantize a typed file: the shell chains to the stand-in, which chains back.
    const std::string folder = e2e::NewFolder("roundtrip");
    e2e::Touch(folder + "/TEST.FDF");
    const e2e::Run run = e2e::RunProgram(
        "velkor25", {.keys = e2e::kShellSetUp + "{Right}{Enter}{Down}{Down}{Enter}{Down}{Enter}test{Enter}x" + e2e::kShellLeave,
                     .folder = folder,
                     .programs = {{"kestavin", "chaindemo"}}});
    ASSERT_EQ(run.status, 0) << run.log;
    const auto screens = e2e::Screens(run.log);
    const std::size_t d = e2e::Find(screens, "CHAIN DEMO");
    ASSERT_NE(d, e2e::npos) << run.log;
    ASSERT_GE(d, 1u);
    const e2e::LoggedScreen& demo = screens[d];
    EXPECT_EQ(demo.header.substr(0, 15), "CHAINDEMO scree");
    EXPECT_NE(demo.lines[9].find("LastMenuColumn = 2"), std::string::npos) << demo.Text();
    EXPECT_EQ(demo.lines[3], screens[0].lines[3]);  // the screen crossed the chain
    // Back in the shell: no set-up, the menu open on the column used last.
    ASSERT_LT(d + 1, screens.size());
    const e2e::LoggedScreen& back = screens[d + 1];
    EXPECT_EQ(back.header.substr(0, 8), "VELKOR25");
    EXPECT_NE(back.lines[2].find("Quantize"), std::string::npos) << back.Text();
    EXPECT_EQ(SessionFolders(run.folder), 0);  // the session is gone with the suite
}

TEST(ChainE2E, StopAtWritesTheBlockInsteadOfStartingTheProgram) {
    const e2e::Run run = e2e::RunProgram(
        "velkor25", {.keys = e2e::kShellSetUp + "{Enter}", .env = {e2e::StopAt("ARMINTOK")}});
    ASSERT_EQ(run.status, 0) << run.log;
    EXPECT_NE(run.log.find("--- VELKOR25 chain to ARMINTOK\n"), std::string::npos) << run.log;
    for (const char* line : {"\nActionCode = \"ORD\"\n", "\nDesignTypeCode = \"\"\n", "\nSpecBandType = 0\n",
                             "\nLastMenuColumn = 1\n", "\nPrinterType = \"EPSON\"\n"})
        EXPECT_NE(run.log.find(line), std::string::npos) << line;
    EXPECT_NE(run.log.find("\nDataPath = \"C:\\\"\n"), std::string::npos);
}

TEST(ChainE2E, AnExhaustedScriptEndsWithStatus3WhereverItRunsOut) {
    const e2e::Run inShell = e2e::RunProgram("velkor25", {.keys = ""});
    EXPECT_EQ(inShell.status, 3);
    ASSERT_EQ(e2e::Screens(inShell.log).size(), 1u);
    EXPECT_EQ(SessionFolders(inShell.folder), 0);
    // Design: ParksMcClellanRemez chains to YORVINTA, played by the demo.
    const e2e::Run inDemo = e2e::RunProgram(
        "velkor25", {.keys = e2e::kShellSetUp + "{Down}{Down}{Down}{Down}{Down}{Enter}",
                     .programs = {{"yorvinta", "chaindemo"}}});
    EXPECT_EQ(inDemo.status, 3);
    const auto screens = e2e::Screens(inDemo.log);
    ASSERT_FALSE(screens.empty());
    EXPECT_EQ(screens.back().header.substr(0, 9), "CHAINDEMO");
}

TEST(ChainE2E, AMissingProgramIsReportedAndTheShellComesBack) {
    const e2e::Run run = e2e::RunProgram(
        "velkor25", {.keys = e2e::kShellSetUp + "{Right}{Right}{Right}{Down}{Down}{Enter}{Enter}" + e2e::kShellLeave});
    ASSERT_EQ(run.status, 0) << run.log;
    const auto screens = e2e::Screens(run.log);
    const std::size_t n = e2e::Find(screens, "Program TUSKOLA is not available...returning to VELKOR command level...");
    ASSERT_NE(n, e2e::npos) << run.log;
    ASSERT_GE(n, 1u);
    EXPECT_NE(screens[n].lines[22].find("Program TUSKOLA"), std::string::npos);
    EXPECT_NE(run.log.find("--- VELKOR25 tone\n"), std::string::npos);
    ASSERT_LT(n + 1, screens.size());
    const e2e::LoggedScreen& back = screens[n + 1];
    EXPECT_EQ(back.lines[22], "");  // the notice is gone, the menu is back without a set-up
    EXPECT_NE(back.lines[2].find("Compute Impulse"), std::string::npos) << back.Text();
}

// The shell's session named by the test, so what a walk leaves in it can be looked at.
std::string PrivateSession(const std::string& folder) {
    const std::string session = folder + "/session";
    fs::create_directory(session);
    fs::permissions(session, fs::perms::owner_all, fs::perm_options::replace);
    return session;
}

TEST(ChainE2E, AMissingProgramReturnsToTheMenuWithoutStartingTheShellAgain) {
    const std::string folder = e2e::NewFolder("missing");
    const std::string session = PrivateSession(folder);
    const e2e::Run run = e2e::RunProgram(
        "velkor25", {.keys = e2e::kShellSetUp + "{Right}{Right}{Right}{Down}{Down}{Enter}{Enter}{Right}" + e2e::kShellLeave,
                     .env = {{"VELKOR_SESSION", session}}, .folder = folder});
    ASSERT_EQ(run.status, 0) << run.log;
    const auto screens = e2e::Screens(run.log);
    const std::size_t n = e2e::Find(screens, "Program TUSKOLA is not available...returning to VELKOR command level...");
    ASSERT_NE(n, e2e::npos) << run.log;
    // The shell went on: no block was left for a new start of it, and the
    // menu moves on from where it was.
    EXPECT_FALSE(fs::exists(session + "/handover.blk"));
    EXPECT_NE(e2e::Find(screens, "Fourier Spectrum", n), e2e::npos) << run.log;
}

// A full disk under the session: /dev/full in place of the file a state
// file is first written to, as the disk would refuse it.
TEST(ChainE2E, ASessionThatCannotBeWrittenIsReportedAndTheShellGoesOn) {
    for (const char* file : {"handover.blk.tmp", "machine.st.tmp"}) {
        SCOPED_TRACE(file);
        const std::string folder = e2e::NewFolder("full");
        const std::string session = PrivateSession(folder);
        fs::create_symlink("/dev/full", session + "/" + file);
        const e2e::Run run = e2e::RunProgram(
            "velkor25", {.keys = e2e::kShellSetUp + "{Enter}{Enter}{Right}" + e2e::kShellLeave,
                         .env = {{"VELKOR_SESSION", session}}, .folder = folder, .programs = {{"armintok", "chaindemo"}}});
        EXPECT_EQ(run.status, 0) << run.log;
        const auto screens = e2e::Screens(run.log);
        const std::size_t n = e2e::Find(screens, "Session not written (disk full?)...returning to VELKOR command level...");
        ASSERT_NE(n, e2e::npos) << run.log;
        EXPECT_EQ(e2e::Find(screens, "CHAIN DEMO"), e2e::npos);
        ASSERT_LT(n + 1, screens.size());
        EXPECT_EQ(screens[n + 1].lines[22], "");
        EXPECT_NE(e2e::Find(screens, "Tambic/Shell", n), e2e::npos) << run.log;
        EXPECT_NE(screens.back().Text().find("EXIT VELKOR ?"), std::string::npos);
    }
}

TEST(ChainE2E, ADamagedBlockIsReportedAndTheProgramStartsAfresh) {
    const std::string folder = e2e::NewFolder("damaged");
    const std::string session = folder + "/session";
    fs::create_directory(session);
    fs::permissions(session, fs::perms::owner_all, fs::perm_options::replace);
    e2e::Touch(session + "/handover.blk", "VELKORST but then nothing of any use");
    const e2e::Run run = e2e::RunProgram(
        "chaindemo", {.keys = "{Enter}x", .env = {{"VELKOR_SESSION", session}, e2e::StopAt("velkor25")},
                      .folder = folder});
    ASSERT_EQ(run.status, 0) << run.log;
    const auto screens = e2e::Screens(run.log);
    ASSERT_EQ(screens.size(), 2u) << run.log;
    EXPECT_NE(screens[0].lines[22].find("The hand-over data of the previous program cannot be read...starting afresh."),
              std::string::npos)
        << screens[0].Text();
    EXPECT_NE(screens[1].lines[9].find("LastMenuColumn = 0"), std::string::npos);
}

TEST(ChainE2E, AMalformedKeyScriptIsRefused) {
    const e2e::Run run = e2e::RunProgram("velkor25", {.keys = "{Bogus}"});
    EXPECT_EQ(run.status, 2);
}

}  // namespace
