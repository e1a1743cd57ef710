// The screen dump alone: synthetic pages handed through a session, the
// companion run from the install folder as the plot runs it, its printer
// stream against the digests of an independent script; every refusal with
// its status and nothing printed.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "companions/voskitra/screen_dump.h"
#include "platform/byte_codec.h"
#include "platform/companion.h"
#include "platform/graphics.h"
#include "platform/page_handoff.h"
#include "platform/session.h"

namespace fs = std::filesystem;

namespace {

// A pattern that differs from row to row, so swapped or shifted rows change the printed stream.
// The mask keeps each pixel in 0..15, the colours a page may hold: x = 70, y = 10 gives (88 + 10)
// & 15 = 2. Rows are 640 pixels apart in both modes.
pc::GraphicsPage Synthetic(pc::GraphicsMode mode) {
    pc::GraphicsPage p = pc::MakeGraphicsPage(mode);
    for (int y = 0; y < p.height; ++y)
        for (int x = 0; x < p.width; ++x)
            p.pixels[static_cast<std::size_t>(y) * 640 + x] = static_cast<uint8_t>(((x ^ (3 * y)) + ((x * y) >> 6)) & 15);
    return p;
}

// A file that is absent reads as an empty string, so a printer file never written shows up as a
// digest of length 0.
std::string ReadAll(const std::string& path) {
    std::ifstream f(path, std::ios::binary);
    std::ostringstream ss;
    ss << f.rdbuf();
    return ss.str();
}

// "<EGA|VGA> <printer> <length> <fnv hex>" of screen_dump_digests.txt.
std::string Digest(const std::string& mode, const std::string& printer) {
    // Records are four words parted by white space. The text returned must have the same form as
    // DigestOf's, length, blank and hash, because the two are compared as strings. A missing
    // record fails the test, and its empty result matches no digest.
    std::istringstream in(ReadAll(VELKOR_VOSKITRA_DATA "/screen_dump_digests.txt"));
    std::string m, p, length, hash;
    while (in >> m >> p >> length >> hash)
        if (m == mode && p == printer) return length + " " + hash;
    ADD_FAILURE() << "no digest " << mode << " " << printer;
    return "";
}

std::string DigestOf(const std::string& bytes) {
    // Sixteen hex digits and the closing NUL. The zero padding keeps the width fixed, so a hash
    // with leading zeros still compares equal.
    char hex[17];
    std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(pc::Fnv1a(bytes.data(), bytes.size())));
    return std::to_string(bytes.size()) + " " + hex;
}

// A session of this test, the printer file beside it; the companion is run
// from the folder of this test program, where the suite's programs are built.
class ScreenDump : public ::testing::Test {
  protected:
    void SetUp() override {
        // The process id keeps test programs running at the same time apart; anything left under
        // the same name is deleted first.
        root = fs::temp_directory_path() / ("voskitra-test-" + std::to_string(::getpid()));
        fs::remove_all(root);
        fs::create_directories(root);
        session = (root / "session").string();
        ::mkdir(session.c_str(), 0700);
        printer = (root / "LPT1.PRN").string();
        ::setenv("VELKOR_SESSION", session.c_str(), 1);
        ::setenv("VELKOR_LPT1", printer.c_str(), 1);
        // Both variables are set before this call. The check after it stops the test if the
        // session in use is not the folder made here.
        pc::StartCompanion("TEST");
        ASSERT_EQ(pc::SessionDir(), session);
    }
    // The variables are cleared so that a later test in this process does not inherit a session
    // folder that is gone.
    void TearDown() override {
        ::unsetenv("VELKOR_SESSION");
        ::unsetenv("VELKOR_LPT1");
        fs::remove_all(root);
    }
    fs::path root;
    std::string session, printer;
};

TEST_F(ScreenDump, EverySwitchAndPrinterGivesTheIndependentStream) {
    for (const auto& [mode, name] : {std::pair{pc::GraphicsMode::Ega640x350, "EGA"}, {pc::GraphicsMode::Vga640x480, "VGA"}}) {
        for (const std::string p : {"EPSON", "HPLASER"}) {
            SCOPED_TRACE(std::string(name) + " " + p);
            // The old printer file goes first, so the bytes read below come from this run alone.
            fs::remove(printer);
            ASSERT_TRUE(pc::HandPageToSession(Synthetic(mode)));
            // The name is in capitals here and in small letters in the refusals; both spellings
            // must start the program.
            EXPECT_EQ(pc::RunCompanion("VOSKITRA", "/" + std::string(name) + "/" + p), 0);
            EXPECT_EQ(DigestOf(ReadAll(printer)), Digest(name, p));
            pc::RemoveHandedPage();
        }
    }
}

// Refusals: the status says why, and the printer gets nothing.
TEST_F(ScreenDump, RefusalsPrintNothing) {
    // The damaged page is written straight to the page file's path, since HandPageToSession would
    // write a well-formed one.
    const std::string damaged = session + "/" + pc::kPageFile;
    struct Case {
        std::string what, argument;
        int page;  // 0 none, 1 EGA, 2 VGA, 3 damaged
        std::string lpt;
        int status;
    } cases[] = {
        {"no argument", "", 1, "", 1},
        {"no graphics printer", "/EGA/FILE", 1, "", 1},
        {"lower case", "/ega/epson", 1, "", 1},
        {"another adapter", "/CGA/EPSON", 1, "", 1},
        {"more after the printer", "/EGA/EPSON ", 1, "", 1},
        {"two blanks of a command line", "  /EGA/EPSON", 1, "", 1},
        {"no page", "/EGA/EPSON", 0, "", 2},
        {"a damaged page", "/EGA/EPSON", 3, "", 2},
        {"a VGA page for the EGA switch", "/EGA/HPLASER", 2, "", 2},
        {"an EGA page for the VGA switch", "/VGA/EPSON", 1, "", 2},
        {"printer not ready", "/VGA/EPSON", 2, "/no/such/folder/LPT1.PRN", 3},
        {"printer stops taking data", "/VGA/HPLASER", 2, "/dev/full", 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Both leftovers are removed before each case. Otherwise "no page" would find the page of
        // the case before it.
        fs::remove(printer);
        pc::RemoveHandedPage();
        if (c.page == 1) pc::HandPageToSession(Synthetic(pc::GraphicsMode::Ega640x350));
        if (c.page == 2) pc::HandPageToSession(Synthetic(pc::GraphicsMode::Vga640x480));
        // The stream is a temporary, closed at the end of the statement, so the bytes are in the
        // file before the companion starts.
        if (c.page == 3) std::ofstream(damaged, std::ios::binary) << "VELKORST garbage";
        // The companion sees the changed path through its environment. /dev/full opens but refuses
        // every write, which tells status 4 from the 3 of a path that cannot be opened.
        if (!c.lpt.empty()) ::setenv("VELKOR_LPT1", c.lpt.c_str(), 1);
        EXPECT_EQ(pc::RunCompanion("voskitra", c.argument), c.status);
        ::setenv("VELKOR_LPT1", printer.c_str(), 1);
        // This is the fixture's own printer file, put back as the target just above. It must be
        // absent in the redirected cases too.
        EXPECT_FALSE(fs::exists(printer));
    }
    // Without a session there is no page to read.
    pc::HandPageToSession(Synthetic(pc::GraphicsMode::Ega640x350));
    ::unsetenv("VELKOR_SESSION");
    // The page still lies in the session folder, but without the variable the companion has no way
    // to it and answers as for a missing page.
    EXPECT_EQ(pc::RunCompanion("voskitra", "/EGA/EPSON"), 2);
    EXPECT_FALSE(fs::exists(printer));
}

TEST(RunCompanion, AbsentProgramsAndNamesWithAPathGiveMinusOne) {
    // -1 lies outside the statuses 0 to 4 the companion itself gives, so a caller can tell "not
    // run" from "run and refused".
    EXPECT_EQ(pc::RunCompanion("nosuchcompanion", "x"), -1);
    EXPECT_EQ(pc::RunCompanion("../bin/voskitra", "/EGA/EPSON"), -1);
    EXPECT_EQ(pc::RunCompanion("", ""), -1);
}

TEST(DumpArgument, FourFormsOnly) {
    using velkor::voskitra::ParseDumpArgument;
    // ASSERT rather than EXPECT: the lines below dereference the result, which must not be empty.
    ASSERT_TRUE(ParseDumpArgument("/EGA/EPSON"));
    EXPECT_FALSE(ParseDumpArgument("/EGA/EPSON")->vga);
    EXPECT_EQ(ParseDumpArgument("/EGA/EPSON")->printer, velkor::GraphicsPrinter::Epson);
    ASSERT_TRUE(ParseDumpArgument("/VGA/HPLASER"));
    EXPECT_TRUE(ParseDumpArgument("/VGA/HPLASER")->vga);
    EXPECT_EQ(ParseDumpArgument("/VGA/HPLASER")->printer, velkor::GraphicsPrinter::LaserJet);
    // Each text misses an accepted form by one thing: nothing at all, no printer, a printer the
    // dump does not know, no leading slash, a letter too many, a missing slash.
    for (const char* bad : {"", "/EGA/", "/VGA/FILE", "VGA/EPSON", "/VGA/EPSONS", "/EGAEPSON"}) EXPECT_FALSE(ParseDumpArgument(bad)) << bad;
}

// The page file: what is handed is what is read; anything else is refused.
TEST(PageHandOff, RoundTripAndRefusals) {
    pc::GraphicsPage p = Synthetic(pc::GraphicsMode::Vga640x480);
    // One palette entry is changed so that the comparison below also covers a colour set after the
    // page was made.
    pc::Palette(p, 0, 0x280000);
    pc::GraphicsPage q;
    ASSERT_TRUE(pc::DecodePage(pc::EncodePage(p), q));
    EXPECT_EQ(q.mode, p.mode);
    EXPECT_EQ(q.pixels, p.pixels);
    EXPECT_EQ(q.palette, p.palette);
    const std::string bytes = pc::EncodePage(p);
    std::string wrongSize = bytes;
    wrongSize[4] = 0;  // width
    std::string badPixel = bytes;
    // The last byte belongs to a pixel, and 16 is the first value beyond the sixteen colours.
    badPixel.back() = 16;
    for (const std::string& b : {bytes.substr(0, bytes.size() - 1), bytes + "x", wrongSize, badPixel,
                                 pc::EncodePage(pc::GraphicsPage{}), std::string()}) {
        // r starts as a copy of a good page, so the check after the refusal shows that a failed
        // decode leaves the caller's pixels alone.
        pc::GraphicsPage r = q;
        EXPECT_FALSE(pc::DecodePage(b, r));
        EXPECT_EQ(r.pixels, q.pixels);
    }
}

}  // namespace
