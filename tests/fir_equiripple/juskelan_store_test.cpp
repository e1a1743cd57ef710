// Walks of the results program on a fixed block: the 31-tap listing on the
// printer and the screen against the bytes and rows of an independent script,
// the desired-magnitude copy (whole, or its failures), the naming refusals of
// the file index, the menu's ways out, and its screens in a real terminal.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <sstream>

#include "e2e_util.h"
#include "shell/datafiles.h"

namespace {

using e2e::Has;
using e2e::npos;

std::string Fixture(const std::string& name) {
    return e2e::ReadFile(std::string(VELKOR_TEST_DATA) + "/" + name);
}

// The lowpass of length 31 the script lists, as the exchange hands it on.
const std::string& Block31() {
    static const std::string block = Fixture("juskelan_listing_31.block");
    return block;
}

// ACCEPT, the proposed name, the stored message, the report again.
const std::string kAccept = "{Enter}{Enter}xx";
// The menu's PRINT / DISPLAY on the printer (the device box opens on the
// screen the first time), the pause after the report and the one at the end.
const std::string kOnPrinter = "{Enter}{Down}{Enter}xx";
// The same on the screen: the report's pause, the page's and the sums'.
const std::string kOnScreen = "{Enter}{Enter}xxx";

class JuskelanStore : public e2e::WalkTest {
  protected:
    const e2e::Run& Results(const std::string& keys, const std::string& stopAt = "VELKOR25",
                            const std::string& block = Block31(),
                            std::vector<e2e::EnvVar> env = {}) {
        env.push_back(e2e::StopAt(stopAt));
        env.push_back({"VELKOR_DATE", "06-15-1992"});
        env.push_back({"VELKOR_CLOCK", "10:30:00"});
        return WalkWithBlock("juskelan", block, {.keys = keys, .env = env, .folder = folder});
    }
    velkor::FilterDataFile Stored(const std::string& name = "EQR0031A.FDF") {
        velkor::FilterDataFile f;
        const velkor::Status s = velkor::ReadFilterDataFile(e2e::ReadFile(folder + "/" + name), f);
        EXPECT_TRUE(s.ok) << name << ": " << s.message;
        return f;
    }
    // The golden screens by name: 25 rows each.
    static std::map<std::string, std::vector<std::string>> GoldenScreens() {
        std::istringstream in(Fixture("juskelan_listing_31_screens.golden"));
        std::map<std::string, std::vector<std::string>> out;
        std::string line, name;
        std::getline(in, line);  // the provenance line
        while (std::getline(in, line)) {
            if (line.rfind("--- ", 0) == 0)
                name = line.substr(4);
            else
                out[name].push_back(line);
        }
        return out;
    }
};

TEST_F(JuskelanStore, ThePrinterListingOf31TapsMatchesItsGoldenBytes) {
    Results(kAccept + kOnPrinter + "{Esc}");
    ASSERT_EQ(run.status, 0) << run.log;
    ASSERT_EQ(e2e::ChainTarget(run.log), "VELKOR25");
    std::string golden = Fixture("juskelan_listing_31.golden");
    ASSERT_FALSE(golden.empty());
    golden.erase(0, golden.find('\n') + 1);  // the provenance line
    EXPECT_EQ(e2e::ReadFile(folder + "/LPT1.PRN"), golden);
}

TEST_F(JuskelanStore, TheScreenListingOf31TapsMatchesItsGoldenRows) {
    Results(kAccept + kOnScreen + "{Esc}");
    ASSERT_EQ(run.status, 0) << run.log;
    const auto golden = GoldenScreens();
    ASSERT_EQ(golden.size(), 3u);
    // The report after the menu, then the page of 8 rows, then the sums.
    const std::size_t menu = e2e::Find(screens, "OUTPUT DEVICE");
    ASSERT_NE(menu, npos) << run.log;
    const std::size_t report = e2e::FindLine(screens, 24, " strike a key when ready", menu);
    ASSERT_NE(report, npos) << run.log;
    EXPECT_EQ(screens[report].lines, golden.at("report"));
    const std::size_t page = e2e::Find(screens, "FILTER COEFFICIENTS", report);
    ASSERT_NE(page, npos);
    EXPECT_EQ(screens[page].lines, golden.at("coefficients"));
    const std::size_t sums = e2e::Find(screens, "Filter response to d-c =", page);
    ASSERT_NE(sums, npos);
    EXPECT_EQ(screens[sums].lines, golden.at("sums"));
    // The result screen before the file: no name yet.
    const auto& result = ScreenWith("ACCEPT design results...create filter data file with coefficients");
    EXPECT_EQ(result.lines[1], "                                      FILE                          10:30:00");
    EXPECT_EQ(result.lines[13], golden.at("report")[13]);
}

TEST_F(JuskelanStore, TheStoredFileHoldsTheScaledTapsAndTheZohLine) {
    Results(kAccept + "{Esc}");
    ASSERT_EQ(run.status, 0) << run.log;
    EXPECT_EQ(Field("LatestDesignFile"), "C:\\EQR0031A.FDF");
    const velkor::FilterDataFile f = Stored();
    EXPECT_EQ(f.firSpec.typeName, "LOWPASS");
    EXPECT_EQ(f.firSpec.length, 31);
    EXPECT_TRUE(f.design.equirippleHeader);
    EXPECT_TRUE(f.zohCompensated);
    EXPECT_FALSE(f.dmr.has_value());
    // The stored taps are the listing's.
    ASSERT_EQ(f.design.taps.size(), 16u);
    const std::string golden = Fixture("juskelan_listing_31.golden");
    EXPECT_TRUE(Has(golden, "H(   1) = -414.700E-06 = H(  31)"));
    EXPECT_NEAR(f.design.taps[0], -414.700e-6, 5e-10);
    const std::string text = e2e::ReadFile(folder + "/EQR0031A.FDF");
    EXPECT_TRUE(text.ends_with("\r\n\"<ZOH> Zero-order-hold distortion compensated\"\r\n")) << text;
}

// The block of the 31-tap design with some fields given other values.
std::string Changed(const std::vector<std::pair<std::string, std::string>>& fields) {
    std::istringstream in(Block31());
    std::string out;
    for (std::string line; std::getline(in, line);) {
        bool replaced = false;
        for (const auto& [name, value] : fields) replaced = replaced || line.rfind(name + " = ", 0) == 0;
        if (!replaced) out += line + "\n";
    }
    for (const auto& [name, value] : fields) out += name + " = " + value + "\n";
    return out;
}

// Length 71, h(j) = j/1000, as a multiband design (stored unscaled).
std::string Block71() {
    std::string taps = "(1 To 36) [";
    for (int j = 1; j <= 36; ++j) taps += (j > 1 ? " " : "") + std::to_string(j / 1000.0);
    return Changed({{"BandTypeName", "\"MULTIBAND\""}, {"FirLength", "71"}, {"HalfImpulseResponse", taps + "]"}});
}

TEST_F(JuskelanStore, ALongScreenListingPausesAfter15RowsAndEscEndsIt) {
    // 36 first-half taps: 18 rows, 15 on the first page, 3 on the second.
    Results(kAccept + "{Enter}{Enter}x" + "x" + "xx{Enter}{Enter}x{Esc}{Esc}", "VELKOR25", Block71());
    ASSERT_EQ(run.status, 0) << run.log;
    const std::size_t first = e2e::Find(screens, "FILTER COEFFICIENTS");
    ASSERT_NE(first, npos) << run.log;
    const auto& page1 = screens[first].lines;
    EXPECT_EQ(page1[6].substr(0, 36), "    H(   1) =  0.00100000  = H(  71)");
    EXPECT_TRUE(Has(page1[6], "H(  19) =  0.0190000   = H(  53)")) << page1[6];
    EXPECT_EQ(page1[20].substr(0, 12), "    H(  15) ");
    EXPECT_EQ(page1[21], " strike a key when ready");
    EXPECT_FALSE(Has(screens[first].Text(), "H(  16)"));
    // The next page: the text area cleared, the last three rows, the sums.
    const std::size_t second = e2e::Find(screens, "H(  16) =", first + 1);
    ASSERT_NE(second, npos);
    EXPECT_EQ(screens[second].lines[0], page1[0]);
    EXPECT_EQ(screens[second].lines[6].substr(0, 12), "    H(  16) ");
    EXPECT_TRUE(Has(screens[second].lines[8], "H(  36) =  0.0360000   = H(  36)")) << screens[second].lines[8];
    EXPECT_NE(e2e::Find(screens, "Filter response to d-c =", second), npos);
    // A second listing, ended by Esc at the pause: no sums, the menu again.
    const std::size_t again = e2e::Find(screens, "OUTPUT DEVICE", second);
    ASSERT_NE(again, npos);
    const std::size_t paused = e2e::Find(screens, "FILTER COEFFICIENTS", again);
    ASSERT_NE(paused, npos);
    EXPECT_EQ(e2e::Find(screens, "Filter response to d-c =", paused), npos);
    EXPECT_NE(e2e::Find(screens, "PRINT / DISPLAY - specifications & coefficients", paused + 1), npos);
    EXPECT_EQ(e2e::ChainTarget(run.log), "VELKOR25");
}

// A block of the listing's design whose points came from a DMR file.
std::string WithDmr(const std::string& name) {
    return Block31() + "ExcitationFileName = \"" + name + "\"\n";
}

const std::string kDmr =
    "\"<DMR>\",\"two bands\"\r\n8000\r\n2\r\n0,0\r\n.125,-1\r\n2\r\n.1875,-600\r\n.5,-600\r\n";

TEST_F(JuskelanStore, TheDmrFileInUseIsCopiedWhole) {
    e2e::Touch(folder + "/POINTS.DMR", kDmr);
    Results(kAccept + "{Esc}", "VELKOR25", WithDmr("POINTS.DMR"));
    ASSERT_EQ(run.status, 0) << run.log;
    const velkor::FilterDataFile f = Stored();
    ASSERT_TRUE(f.dmr.has_value());
    ASSERT_EQ(f.dmr->bands.size(), 2u);
    EXPECT_EQ(f.dmr->bands[0].size(), 2u);
    EXPECT_FLOAT_EQ(f.dmr->bands[0][1].frequency, 0.125f);
    EXPECT_FLOAT_EQ(f.dmr->bands[0][1].db, -1.0f);
    EXPECT_TRUE(f.zohCompensated);
    const std::string text = e2e::ReadFile(folder + "/EQR0031A.FDF");
    EXPECT_TRUE(Has(text, "\"<DMR>\",\"two bands\"\r\n 8000 \r\n2\r\n0,0\r\n.125,-1\r\n2\r\n")) << text;
    EXPECT_FALSE(Has(screens, "points not copied"));
}

TEST_F(JuskelanStore, AFailedDmrCopyIsToldAndLeavesNoPartOfIt) {
    struct Case {
        const char* what;
        const char* file;  // nullptr: no file of that name
        const char* message;
        int row;
    } cases[] = {
        {"missing", nullptr, "... DMR file not found... points not copied", 21},
        {"no DMR tag", "\"<E>\",\"samples\"\r\n3\r\n 1  2  3  0\r\n", "...not a DMR file... points not copied",
         21},
        {"ends in band 2", "\"<DMR>\",\"short\"\r\n8000\r\n2\r\n0,0\r\n.125,-1\r\n2\r\n.1875,-600\r\n",
         "...end of file encountered... points not copied", 19},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        if (c.file) e2e::Touch(folder + "/POINTS.DMR", c.file);
        Results(kAccept + "x{Esc}", "VELKOR25", WithDmr("POINTS.DMR"));
        ASSERT_EQ(run.status, 0) << run.log;
        const std::size_t box = e2e::Find(screens, c.message);
        ASSERT_NE(box, npos) << run.log;
        EXPECT_TRUE(Has(screens[box].lines[static_cast<std::size_t>(c.row - 1)], c.message))
            << screens[box].Text();
        // The design is stored all the same, without any desired-magnitude
        // line, with its compensation line.
        EXPECT_NE(e2e::Find(screens, "Have been Written to the Filter Data File EQR0031A.FDF", box), npos);
        const std::string text = e2e::ReadFile(folder + "/EQR0031A.FDF");
        EXPECT_FALSE(Has(text, "<DMR>")) << text;
        EXPECT_TRUE(Has(text, "<ZOH>"));
        EXPECT_FALSE(Stored().dmr.has_value());
        EXPECT_EQ(Field("LatestDesignFile"), "C:\\EQR0031A.FDF");
    }
}

// A file index whose EQR record (5) holds the given list.
std::string FileIndexWith(int count, const std::string& list) {
    std::string index;
    for (int r = 1; r <= 6; ++r) {
        std::string record = r == 5 ? std::to_string(count) + ",\"" + list + "\"\r\n" : "0,\"\"\r\n";
        record.resize(1024, '\0');
        index += record;
    }
    return index;
}

// The EQR record's list line.
std::string EqrRecord(const std::string& folder) {
    const std::string index = e2e::ReadFile(folder + "/FILES.INX");
    if (index.size() < 5 * 1024) return "";
    const std::string record = index.substr(4 * 1024, 1024);
    return record.substr(0, record.find('\r'));
}

TEST_F(JuskelanStore, NamingRefusalsGoBackToTheResultScreen) {
    // Esc on the name, then an invalid name: nothing written, the result
    // screen again each time; the third ACCEPT takes the proposal.
    Results("{Enter}{Esc}{Enter}A*B{Enter}x{Enter}{Enter}xx{Esc}");
    ASSERT_EQ(run.status, 0) << run.log;
    const std::size_t esc = e2e::Find(screens, "Use editing keys to change name, if desired.");
    ASSERT_NE(esc, npos);
    const std::size_t again = e2e::Find(screens, "SELECT NEXT ACTION", esc + 1);
    ASSERT_NE(again, npos) << run.log;
    const std::size_t invalid = e2e::Find(screens, "...invalid file name...", again);
    ASSERT_NE(invalid, npos) << run.log;
    EXPECT_NE(e2e::Find(screens, "REJECT design results", invalid + 1), npos);
    EXPECT_EQ(Field("LatestDesignFile"), "C:\\EQR0031A.FDF");
    EXPECT_EQ(EqrRecord(folder), "1,\" 0031A\"");
    std::vector<std::string> files;
    for (const auto& e : std::filesystem::directory_iterator(folder))
        if (e.path().extension() == ".FDF") files.push_back(e.path().filename());
    EXPECT_EQ(files, std::vector<std::string>{"EQR0031A.FDF"});
}

TEST_F(JuskelanStore, AnExistingFileIsReplacedOnlyAfterYes) {
    e2e::Touch(folder + "/MINE.FDF", "kept\r\n");
    // NO keeps the file and goes back to the result screen; YES replaces it;
    // a typed name is not recorded in the index.
    Results("{Enter}MINE{Enter}{Enter}{Enter}MINE{Enter}{Down}{Enter}xx{Esc}");
    ASSERT_EQ(run.status, 0) << run.log;
    const std::size_t q = e2e::Find(screens, "File MINE.FDF exists...replace it ?");
    ASSERT_NE(q, npos) << run.log;
    EXPECT_NE(e2e::Find(screens, "ACCEPT design results", q + 1), npos);
    EXPECT_EQ(Field("LatestDesignFile"), "C:\\MINE.FDF");
    EXPECT_EQ(Stored("MINE.FDF").firSpec.length, 31);
    EXPECT_EQ(EqrRecord(folder), "0,\"\"");
}

TEST_F(JuskelanStore, ARefusingIndexOpensTheTypedNameForm) {
    std::string zUsed;
    for (char c = 'A'; c <= 'Z'; ++c) zUsed += std::string(" 0031") + c;
    const std::string index = FileIndexWith(26, zUsed);
    e2e::Touch(folder + "/FILES.INX", index);
    // Esc on the typed-name form: the result screen; then a typed name.
    Results("{Enter}{Esc}{Enter}MYEQR{Enter}xx{Esc}");
    ASSERT_EQ(run.status, 0) << run.log;
    const std::size_t form = e2e::Find(screens, "Category filled...have 26 filters of this order");
    ASSERT_NE(form, npos) << run.log;
    EXPECT_TRUE(Has(screens[form].Text(), "Type a name for the file, if desired."));
    EXPECT_NE(e2e::Find(screens, "ACCEPT design results", form + 1), npos);
    EXPECT_EQ(Field("LatestDesignFile"), "C:\\MYEQR.FDF");
    EXPECT_EQ(Stored("MYEQR.FDF").firSpec.length, 31);
    EXPECT_EQ(e2e::ReadFile(folder + "/FILES.INX"), index);
}

TEST_F(JuskelanStore, AFileThatCannotBeWrittenKeepsTheDesign) {
    // A typed name in a folder that is not there: its DOS error, the result
    // screen again, nothing stored; then the proposal.
    Results("{Enter}NODIR\\K{Enter}x{Enter}{Enter}xx{Esc}");
    ASSERT_EQ(run.status, 0) << run.log;
    const std::size_t box = e2e::Find(screens, "NODIR\\K.FDF: ");
    ASSERT_NE(box, npos) << run.log;
    EXPECT_TRUE(Has(screens[box].Text(), "Path not found")) << screens[box].Text();
    EXPECT_NE(e2e::Find(screens, "ACCEPT design results", box + 1), npos);
    EXPECT_EQ(Field("LatestDesignFile"), "C:\\EQR0031A.FDF");
}

TEST_F(JuskelanStore, TheMenuHandsTheFileOnOrGoesBack) {
    Results(kAccept + "{Down}{Down}{Enter}", "WESKARIN");
    ASSERT_EQ(e2e::ChainTarget(run.log), "WESKARIN") << run.log;
    EXPECT_EQ(Field("DataFileName"), "C:\\EQR0031A.FDF");
    const auto block = e2e::ChainedBlock(run.log);
    ASSERT_TRUE(block.has_value());
    // The block holds the scaled taps of the file.
    const velkor::FilterDataFile f = Stored();
    for (int j = 1; j <= 16; ++j) EXPECT_EQ(block->equi.HalfImpulseResponse(j), f.design.taps[j - 1]) << j;
    SetUp();
    Results(kAccept + "{Down}{Enter}", "YORVINTA");
    EXPECT_EQ(e2e::ChainTarget(run.log), "YORVINTA");
    EXPECT_EQ(Field("LatestDesignFile"), "C:\\EQR0031A.FDF");
    // Esc in the device box goes back to the menu.
    SetUp();
    Results(kAccept + "{Enter}{Esc}{Esc}");
    EXPECT_EQ(e2e::ChainTarget(run.log), "VELKOR25");
    EXPECT_FALSE(std::filesystem::exists(folder + "/LPT1.PRN"));
}

TEST_F(JuskelanStore, APrinterThatIsNotReady) {
    // Cancel in the dialog: the menu again; Continue: the printer takes
    // nothing, which is told, and the menu comes back.
    Results(kAccept + "{Enter}{Down}{Enter}{Enter}" + "{Enter}{Enter}{Down}{Enter}x{Esc}", "VELKOR25",
            Block31(), {{"VELKOR_LPT1", "/nonexistent-velkor/LPT1.PRN"}});
    ASSERT_EQ(run.status, 0) << run.log;
    const std::size_t dialog = e2e::Find(screens, "LINE PRINTER MAY NOT BE ONLINE");
    ASSERT_NE(dialog, npos) << run.log;
    const std::size_t menu = e2e::Find(screens, "PRINT / DISPLAY - specifications & coefficients", dialog + 1);
    ASSERT_NE(menu, npos);
    EXPECT_FALSE(Has(screens[menu].Text(), "LINE PRINTER MAY NOT BE ONLINE"));
    const std::size_t again = e2e::Find(screens, "LINE PRINTER MAY NOT BE ONLINE", menu + 1);
    ASSERT_NE(again, npos);
    const std::size_t told = e2e::Find(screens, "Device fault", again + 1);
    ASSERT_NE(told, npos) << run.log;
    EXPECT_FALSE(e2e::Has(std::vector(screens.begin() + static_cast<long>(again), screens.end()),
                          "FILTER COEFFICIENTS"));
    EXPECT_EQ(e2e::ChainTarget(run.log), "VELKOR25");
}

// The main screens in a real terminal read as the headless ones. (The wait
// lines drop keys typed ahead of them, as a PC's did, so no look types one.)
TEST_F(JuskelanStore, TheScreensInARealTerminal) {
    struct Case {
        const char* what;
        std::string block, keys;
        const char* text;
    } cases[] = {
        {"result screen", Block31(), "", "REJECT design results...change specifications and do new design"},
        {"name dialog", Block31(), "{Enter}", "Filter parameters & coefficients will be written to"},
        {"stored message", Block31(), "{Enter}{Enter}", "Have been Written to the Filter Data File EQR0031A.FDF"},
        {"zero deviation", Changed({{"Deviation", "0"}}), "",
         "Proceed with this design (attenuation values will be meaningless.)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        const e2e::TtyLook look = e2e::LookInTerminal(
            "blockfeed",
            e2e::WithBlock("juskelan", c.block,
                           {.keys = c.keys,
                            .env = {{"VELKOR_DATE", "06-15-1992"}, {"VELKOR_CLOCK", "10:30:00"}},
                            .folder = folder}),
            c.text);
        if (!look.skipped.empty()) GTEST_SKIP() << look.skipped;
        EXPECT_EQ(look.error, "");
        EXPECT_TRUE(Has(look.want, c.text)) << look.want;
        EXPECT_EQ(look.got, look.want);
    }
}

}  // namespace
