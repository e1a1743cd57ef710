// The end-to-end helper set checked on its own: the log split into screens
// and graphics pages, the chain dump read back, the text of a graphics page
// read from its cells, and walks started on a prepared block.
#include "e2e_util.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <filesystem>

#include "platform/font.h"
#include "platform/graphics.h"
#include "platform/png.h"

namespace fs = std::filesystem;

namespace {

std::string TextScreen(const std::string& firstRow) {
    std::string s = firstRow + "\n";
    for (int i = 2; i <= 25; ++i) s += "row " + std::to_string(i) + "\n";
    return s;
}

TEST(E2eScreens, TextScreensGraphicsPagesTonesAndOtherLines) {
    const std::string log =
        "--- DEMO screen 1\n" + TextScreen("first") +
        "--- DEMO tone\n--- DEMO tone\n"
        "--- DEMO screen 2\ngraphics page 640x350: screens-2.png\n"
        "--- DEMO screen 3\ngraphics page 640x200: screens-3.png could not be written\n"
        "--- DEMO tone\n"
        // A text screen whose first row reads like a page line stays a text screen.
        "--- DEMO screen 4\n" +
        TextScreen("graphics page 640x350: x.png") +
        "--- DEMO screen 5\ngraphics page 640x480: screens-5.png\n"
        "--- DEMO chain to PRAVOK\nSpecBandType = 1\n";
    const auto screens = e2e::Screens(log);
    ASSERT_EQ(screens.size(), 5u);
    const struct {
        std::string header, program;
        int number;
        std::size_t lines;
        std::string png, firstRow;
        int tones;
    } want[] = {
        {"DEMO screen 1", "DEMO", 1, 25, "", "first", 0},
        {"DEMO screen 2", "DEMO", 2, 0, "screens-2.png", "", 2},
        {"DEMO screen 3", "DEMO", 3, 0, "screens-3.png", "", 0},
        {"DEMO screen 4", "DEMO", 4, 25, "", "graphics page 640x350: x.png", 1},
        {"DEMO screen 5", "DEMO", 5, 0, "screens-5.png", "", 0},
    };
    for (std::size_t i = 0; i < 5; ++i) {
        SCOPED_TRACE(want[i].header);
        const e2e::LoggedScreen& s = screens[i];
        EXPECT_EQ(s.header, want[i].header);
        EXPECT_EQ(s.program, want[i].program);
        EXPECT_EQ(s.number, want[i].number);
        EXPECT_EQ(s.lines.size(), want[i].lines);
        EXPECT_EQ(s.png, want[i].png);
        EXPECT_EQ(s.Graphics(), !want[i].png.empty());
        if (!s.lines.empty()) {
            EXPECT_EQ(s.lines[0], want[i].firstRow);
            EXPECT_EQ(s.lines[24], "row 25");
        }
        EXPECT_EQ(s.tonesBefore, want[i].tones);
    }
    EXPECT_EQ(e2e::Tones(log), 3);
    EXPECT_EQ(screens[0].At(1, 2, 3), "irs");
    EXPECT_EQ(screens[0].At(25, 4, 5), " 25  ");  // blanks past the row's end
    EXPECT_EQ(screens[0].At(26, 1, 2), "  ");
    EXPECT_EQ(screens[1].At(1, 1, 1), " ");  // a page has no text rows
    EXPECT_EQ(e2e::Find(screens, "row 7"), 0u);
    EXPECT_EQ(e2e::Find(screens, "x.png", 1), 3u);
    EXPECT_EQ(e2e::Find(screens, "nowhere"), e2e::npos);
    EXPECT_EQ(e2e::FindLine(screens, 1, "graphics page 640x350: x.png"), 3u);
    EXPECT_EQ(e2e::FindLine(screens, 1, "graphics page 640x350"), e2e::npos);  // a whole row only
    EXPECT_EQ(e2e::FindLine(screens, 26, "row 26"), e2e::npos);
    EXPECT_EQ(e2e::Find(log, "DEMO tone"), log.find("--- DEMO tone") + 4);
    EXPECT_FALSE(e2e::Has(log, "--- OTHER"));
}

TEST(E2eBlock, TheLastChainDumpReadsAsFieldsAndAsABlock) {
    const std::string log =
        "--- VELKOR25 screen 1\n" + TextScreen("menu") +
        "--- VELKOR25 chain to ARMINTOK\nDesignTypeCode = \"\"\nFilterOrder = 7\nDataPath = "
        "\"C:\\\"\"\n"
        "FA = 1500.5\nSamplingFrequency = 8000\nBandEdges = [0 1 2 3 4 5 6 7 8 9 10 11 12 13 14]\n"
        "PoleRe = (1 To 2) [-0.5 -1]\n";
    EXPECT_EQ(e2e::ChainTarget(log), "ARMINTOK");
    EXPECT_EQ(e2e::BlockField(log, "FilterOrder"), "7");
    EXPECT_EQ(e2e::BlockField(log, "DesignTypeCode"), "");
    EXPECT_EQ(e2e::BlockField(log, "DataPath"),
              "C:\\\"");  // the quotes round the text go, those inside stay
    EXPECT_EQ(e2e::BlockField(log, "PoleRe"), "(1 To 2) [-0.5 -1]");
    EXPECT_EQ(e2e::BlockField(log, "Filter"), "<no Filter in the block>");
    EXPECT_EQ(e2e::BlockField("no dump here", "FA"), "<no FA in the block>");
    EXPECT_EQ(e2e::ChainDump(log).substr(0, 21), "DesignTypeCode = \"\"\nF");
    const auto b = e2e::ChainedBlock(log);
    ASSERT_TRUE(b.has_value());
    EXPECT_EQ(b->FilterOrder, 7);
    EXPECT_EQ(b->spec.FA, 1500.5f);
    EXPECT_EQ(b->spec.BandEdges[14], 14.0f);
    EXPECT_EQ(b->proto.PoleRe(2), -1.0f);
    EXPECT_EQ(b->spec.SamplingFrequency, 8000.0f);
    EXPECT_FALSE(e2e::ChainedBlock("--- A screen 1\n").has_value());
    EXPECT_FALSE(e2e::ChainedBlock("--- A chain to B\nFA = x\n").has_value());
}

// A page drawn here, written as the headless log writes it, read back.
TEST(E2ePageCells, TextOfAGraphicsPageReadsBackFromItsCells) {
    if (!pc::CellFont(14).present['A']) GTEST_SKIP() << "no console font on this machine";
    struct Case {
        pc::GraphicsMode mode;
        int rows;
    } modes[] = {{pc::GraphicsMode::Ega640x350, 25},
                 {pc::GraphicsMode::Cga640x200, 25},
                 {pc::GraphicsMode::Vga640x480, 30}};
    for (const Case& m : modes) {
        SCOPED_TRACE(static_cast<int>(m.mode));
        pc::GraphicsPage page = pc::MakeGraphicsPage(m.mode);
        const int bright = page.colours - 1;
        const pc::BitmapFont& font = pc::CellFont(pc::CellHeight(m.mode));
        pc::Line(page, 0, 0, 639, 0, bright);  // a line on row 1 alone
        pc::DrawText(page, font, 3, 5, "Fs = 8 kHz", bright);
        pc::DrawText(page, font, 4, 1, "\xB0\xB0_ \xC4", 1);  // fill, cursor, a box line
        pc::DrawText(page, font, 5, 10, "AB", bright);
        pc::Line(page, 9 * 8 + 3, 4 * page.height / m.rows, 9 * 8 + 3, 5 * page.height / m.rows - 1,
                 1);
        pc::DrawText(page, font, m.rows, 75, "end", 1);
        const e2e::PageCells cells = e2e::ReadPageCells(e2e::DecodePng(pc::EncodePng(page)));
        ASSERT_EQ(cells.error, "");
        ASSERT_EQ(cells.rows, m.rows);
        ASSERT_EQ(cells.cols, 80);
        ASSERT_EQ(static_cast<int>(cells.lines.size()), m.rows);
        EXPECT_EQ(cells.lines[1], "");
        EXPECT_EQ(cells.lines[2], "    Fs = 8 kHz");
        EXPECT_EQ(cells.lines[3], "░░_ ─");
        EXPECT_EQ(cells.At(4, 2, 5), "░_ ─ ");  // counted in cells, not in bytes
        EXPECT_EQ(cells.At(3, 10, 6), "8 kHz ");
        EXPECT_EQ(cells.lines[4], "         ?B");  // a line across the A
        EXPECT_EQ(cells.lines[static_cast<std::size_t>(m.rows - 1)], std::string(74, ' ') + "end");
        EXPECT_EQ(cells.Colour(3, 5), bright);
        EXPECT_EQ(cells.Colour(3, 7), 0);  // a blank
        EXPECT_EQ(cells.Colour(4, 1), 1);
        EXPECT_EQ(cells.Colour(5, 10), -1);
        EXPECT_EQ(cells.Colour(0, 1), -1);
        EXPECT_EQ(cells.Colour(m.rows + 1, 1), -1);
        EXPECT_NE(cells.Text().find("Fs = 8 kHz\n"), std::string::npos);
    }
    e2e::DecodedPng odd;
    odd.width = 320;
    odd.height = 200;
    EXPECT_NE(e2e::ReadPageCells(odd).error, "");
    EXPECT_EQ(e2e::ReadPageCells(e2e::DecodePng("not a png")).error, "no PNG signature");
}

TEST(E2ePageCells, APlotsLabelsReadFromTheLoggedPage) {
    if (!pc::CellFont(14).present['A']) GTEST_SKIP() << "no console font on this machine";
    const e2e::Run run = e2e::RunProgram("plotdemo", {.keys = "xyz"});
    ASSERT_EQ(run.status, 0) << run.log;
    const auto screens = e2e::Screens(run.log);
    ASSERT_EQ(screens.size(), 3u) << run.log;
    ASSERT_TRUE(screens[1].Graphics());
    const e2e::PageCells page = e2e::PageText(run, screens[1]);
    ASSERT_EQ(page.error, "");
    // The axis title runs down column 2 from row 3, in white; the outer frame
    // crosses every cell of the edges.
    std::string title;
    for (int row = 3; row <= 23; ++row)
        title += page.lines[static_cast<std::size_t>(row - 1)].substr(1, 1);
    EXPECT_EQ(title, "MAGNITUDE RESPONSE-DB") << page.Text();
    EXPECT_EQ(page.Colour(3, 2), 15);
    EXPECT_EQ(page.lines[0], std::string(80, '?'));
    EXPECT_NE(e2e::PagePng(run, screens[0]).error, "");  // a text screen has no page
}

// The block of one walk starts the next, through the real chain: blockfeed
// hands it to a stand-in, which hands it on unchanged to where the walk stops.
class E2eBlockFeed : public e2e::WalkTest {};

TEST_F(E2eBlockFeed, ADumpStartsTheNextProgramOnTheSameBlock) {
    Walk("velkor25", {.keys = e2e::kShellSetUp + "{Enter}", .env = {e2e::StopAt("ARMINTOK")}});
    ASSERT_EQ(run.status, 0) << run.log;
    ASSERT_EQ(e2e::ChainTarget(run.log), "ARMINTOK") << run.log;
    const auto first = e2e::ChainedBlock(run.log);
    ASSERT_TRUE(first.has_value());
    EXPECT_EQ(Field("LastMenuColumn"), "1");
    EXPECT_EQ(Field("ActionCode"), "ORD");

    WalkWithBlock("armintok", e2e::ChainDump(run.log),
                  {.keys = "x",
                   .env = {e2e::StopAt("velkor25")},
                   .folder = e2e::NewFolder("next"),
                   .programs = {{"armintok", "chaindemo"}}});
    ASSERT_EQ(run.status, 0) << run.log;
    EXPECT_NE(ScreenWith("CHAIN DEMO").lines[9].find("LastMenuColumn = 1"), std::string::npos);
    EXPECT_EQ(ScreenWith("CHAIN DEMO").program, "CHAINDEMO");
    ASSERT_EQ(e2e::ChainTarget(run.log), "velkor25");
    const auto second = e2e::ChainedBlock(run.log);
    ASSERT_TRUE(second.has_value());
    EXPECT_EQ(velkor::EncodeHandOver(*second), velkor::EncodeHandOver(*first));
}

TEST_F(E2eBlockFeed, AFewLinesMakeTheBlockAndAFaultyOneIsRefused) {
    WalkWithBlock("PRAVOK", "SpecBandType = 3\nFP1 = 1000\nFP2 = 1500\nPoleRe = (1 To 1) [-0.25]\n",
                  {.env = {e2e::StopAt("PRAVOK")}});
    ASSERT_EQ(run.status, 0) << run.log;
    EXPECT_EQ(e2e::ChainTarget(run.log), "PRAVOK");
    const auto b = e2e::ChainedBlock(run.log);
    ASSERT_TRUE(b.has_value());
    velkor::HandOver want;
    want.SpecBandType = 3;
    want.spec.FP1 = 1000;
    want.spec.FP2 = 1500;
    want.proto.PoleRe.Redim(1, 1);
    want.proto.PoleRe(1) = -0.25f;
    EXPECT_EQ(*b, want);

    WalkWithBlock("PRAVOK", "SpecBandType = 3\nSpecBand = 1\n", {.env = {e2e::StopAt("PRAVOK")}});
    EXPECT_EQ(run.status, 4);
    EXPECT_TRUE(e2e::Has(run.log, "--- BLOCKFEED refused: line 2: no such field: SpecBand = 1\n"))
        << run.log;
    EXPECT_EQ(e2e::ChainTarget(run.log), "");
}

TEST_F(E2eBlockFeed, ADumpWithItsHeaderNamesItsOwnTarget) {
    // Without a program named, the "chain to" line of a dump cut from a log says where to go.
    const e2e::Run r = e2e::RunProgram(
        "blockfeed", {.env = {{"VELKOR_BLOCKFEED", folder + "/dump.txt"}, e2e::StopAt("HOLVANIK")},
                      .folder = folder});
    EXPECT_EQ(r.status, 4);  // no such file yet
    e2e::Touch(folder + "/dump.txt", "--- PRAVOK chain to HOLVANIK\nFilterOrder = 5\n");
    const e2e::Run fed = e2e::RunProgram(
        "blockfeed", {.env = {{"VELKOR_BLOCKFEED", folder + "/dump.txt"}, e2e::StopAt("HOLVANIK")},
                      .folder = folder});
    ASSERT_EQ(fed.status, 0) << fed.log;
    EXPECT_EQ(e2e::ChainTarget(fed.log), "HOLVANIK");
    EXPECT_EQ(e2e::BlockField(fed.log, "FilterOrder"), "5");
    EXPECT_TRUE(fs::exists(fed.io + "/keys.txt"));
}

}  // namespace

// The test process's folders go when it ends: a child run of this test
// binary makes a folder with a file in it and ends; the folder is gone after,
// unless VELKOR_E2E_KEEP is set.
TEST(E2eFolders, DISABLED_MakesAFolder) {
    const std::string folder = e2e::NewFolder("made");
    e2e::Touch(folder + "/file.txt");
    std::printf("FOLDER=%s\n", folder.c_str());
}

namespace {

std::string FolderMadeByAChild(bool keep) {
    const std::string cmd = std::string(keep ? "VELKOR_E2E_KEEP=1 " : "env -u VELKOR_E2E_KEEP ") +
                            "/proc/" + std::to_string(::getpid()) +
                            "/exe --gtest_also_run_disabled_tests "
                            "--gtest_filter=E2eFolders.DISABLED_MakesAFolder";
    FILE* p = ::popen(cmd.c_str(), "r");
    if (p == nullptr) return "";
    std::string out;
    char buf[512];
    while (std::fgets(buf, sizeof buf, p) != nullptr) out += buf;
    ::pclose(p);
    const std::size_t at = out.find("FOLDER=");
    if (at == std::string::npos) return "";
    return out.substr(at + 7, out.find('\n', at) - at - 7);
}

}  // namespace

TEST(E2eFolders, RemovedWhenTheProcessEnds) {
    const std::string gone = FolderMadeByAChild(false);
    ASSERT_FALSE(gone.empty());
    EXPECT_FALSE(fs::exists(gone));
    EXPECT_FALSE(fs::exists(fs::path(gone).parent_path()));

    const std::string kept = FolderMadeByAChild(true);
    ASSERT_FALSE(kept.empty());
    EXPECT_TRUE(fs::exists(kept + "/file.txt"));
    fs::remove_all(fs::path(kept).parent_path());
}
