// The shell's title screen and the chain to another program and back,
// walked headless as a user would.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "e2e_util.h"

namespace fs = std::filesystem;

namespace {

int SessionFolders(const std::string& folder) {
    int n = 0;
    for (const auto& e : fs::directory_iterator(folder))
        if (e.path().filename().string().rfind("velkor-", 0) == 0) ++n;
    return n;
}

TEST(ChainE2E, TitleScreenThenTheDemoProgramAndBack) {
    const e2e::Run run = e2e::RunProgram("velkor25", {.keys = "3{Enter}{Esc}"});
    ASSERT_EQ(run.status, 0) << run.log;
    const auto screens = e2e::Screens(run.log);
    ASSERT_EQ(screens.size(), 3u) << run.log;
    EXPECT_EQ(screens[0].header, "VELKOR25 screen 1");
    EXPECT_EQ(screens[0].lines[3], "        ╔════════════════════════════════════════════════════════════╗");
    EXPECT_EQ(screens[0].lines[16], "        ╚════════════════════════════════════════════════════════════╝");
    EXPECT_NE(screens[0].lines[13].find("Version 2.5"), std::string::npos);
    EXPECT_EQ(screens[1].header, "CHAINDEMO screen 2");
    EXPECT_NE(screens[1].lines[9].find("LastMenuColumn = 3"), std::string::npos);
    EXPECT_EQ(screens[1].lines[3], screens[0].lines[3]);  // the screen crossed the chain
    EXPECT_EQ(screens[2].header, "VELKOR25 screen 3");
    EXPECT_NE(screens[2].lines[18].find("Back from the demo program; menu column 3"), std::string::npos);
    EXPECT_EQ(SessionFolders(run.folder), 0);  // the session is gone with the suite
}

TEST(ChainE2E, StopAtWritesTheBlockInsteadOfStartingTheProgram) {
    const e2e::Run run =
        e2e::RunProgram("velkor25", {.keys = "4", .env = {{"VELKOR_STOP_AT", "ChainDemo"}}});
    ASSERT_EQ(run.status, 0) << run.log;
    EXPECT_NE(run.log.find("--- VELKOR25 chain to chaindemo\n"), std::string::npos) << run.log;
    EXPECT_NE(run.log.find("\nLastMenuColumn = 4\n"), std::string::npos);
    EXPECT_NE(run.log.find("\nActionCode = \"DEMO\"\n"), std::string::npos);
    EXPECT_NE(run.log.find("\nDataPath = \"\"\n"), std::string::npos);
    EXPECT_EQ(run.log.find("CHAINDEMO screen"), std::string::npos);
}

TEST(ChainE2E, AnExhaustedScriptEndsWithStatus3WhereverItRunsOut) {
    const e2e::Run inShell = e2e::RunProgram("velkor25", {.keys = ""});
    EXPECT_EQ(inShell.status, 3);
    ASSERT_EQ(e2e::Screens(inShell.log).size(), 1u);
    EXPECT_EQ(SessionFolders(inShell.folder), 0);
    const e2e::Run inDemo = e2e::RunProgram("velkor25", {.keys = "5"});
    EXPECT_EQ(inDemo.status, 3);
    const auto screens = e2e::Screens(inDemo.log);
    ASSERT_EQ(screens.size(), 2u);
    EXPECT_EQ(screens[1].header, "CHAINDEMO screen 2");
}

TEST(ChainE2E, AMissingProgramIsReportedAndTheShellComesBack) {
    const e2e::Run run = e2e::RunProgram("velkor25", {.keys = "M{Enter}{Esc}"});
    ASSERT_EQ(run.status, 0) << run.log;
    const auto screens = e2e::Screens(run.log);
    ASSERT_EQ(screens.size(), 3u) << run.log;
    EXPECT_EQ(screens[1].header, "VELKOR25 screen 2");
    EXPECT_NE(screens[1].lines[22].find("Program TAMBIC is not available...returning to VELKOR command level..."),
              std::string::npos)
        << screens[1].Text();
    EXPECT_NE(run.log.find("--- VELKOR25 tone\n"), std::string::npos);
    EXPECT_EQ(screens[2].header, "VELKOR25 screen 3");
    EXPECT_EQ(screens[2].lines[22], "");  // the notice is gone again
}

TEST(ChainE2E, ADamagedBlockIsReportedAndTheProgramStartsAfresh) {
    const std::string folder = e2e::NewFolder("damaged");
    const std::string session = folder + "/session";
    fs::create_directory(session);
    fs::permissions(session, fs::perms::owner_all, fs::perm_options::replace);
    std::ofstream(session + "/handover.blk") << "VELKORST but then nothing of any use";
    const e2e::Run run = e2e::RunProgram(
        "chaindemo", {.keys = "{Enter}x", .env = {{"VELKOR_SESSION", session}, {"VELKOR_STOP_AT", "velkor25"}},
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
