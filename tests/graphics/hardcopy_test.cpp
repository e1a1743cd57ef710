// Graphics hard copy on synthetic pages: band, column and bit placement of
// the dot-matrix image, raster rows and their repeat counts on the
// LaserJet, colour 8 not printing, labels, and whole byte streams against
// streams worked out independently (data/generate_hardcopy.py).
#include "plot/hardcopy.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <sstream>

#include "e2e_util.h"
#include "platform/clock.h"
#include "platform/graphics.h"
#include "platform/screen.h"

namespace {

using pc::GraphicsMode;

// The byte counts behind the offsets in these tests. Start: 3 + 3 + 4 = 10. Band: 6 + 4 + 800 + 2
// = 812, where the count after ESC L is low byte first, 32 + 3 * 256 = 800.
constexpr int kEpsonStart = 10;  // ESC 3 24, ESC U 1, CR LF, CR LF
constexpr int kBandBytes = 812;  // 6 blanks, ESC L 32 3, 800 columns, CR LF
constexpr int kLaserStart = 12;  // ESC *t100R, ESC *r1A

// The rest of the page stays blank, so any printing byte in the image comes from this pixel.
pc::GraphicsPage PageWith(GraphicsMode mode, int x, int y, int colour) {
    pc::GraphicsPage p = pc::MakeGraphicsPage(mode);
    pc::PSet(p, x, y, colour);
    return p;
}

// The printer columns (0..799) a pixel column lands on: 8 pixels give 10.
std::vector<int> PrinterColumns(int x) {
    // Pixels 3 and 7 of each eight are doubled, which stretches 640 pixels to 800 columns. Pixel
    // 101 has k = 5 and base 120 and lands on 126; pixel 639 has k = 7 and base 790 and lands on
    // 798 and 799.
    const int k = x % 8, base = (x / 8) * 10;
    if (k <= 2) return {base + k};
    if (k == 3) return {base + 3, base + 4};
    if (k <= 6) return {base + k + 1};
    return {base + 8, base + 9};
}

TEST(EpsonImage, BandsAndTheirCommands) {
    struct Case {
        bool ega;
        int bands;
    };
    // An EGA band holds 8 rows, so 350 rows need 44 bands, the last one partly filled. A CGA row
    // takes two pins, so a band holds 4 rows and 200 rows need 50.
    for (const Case c : {Case{true, 44}, Case{false, 50}}) {
        const std::string s = velkor::EpsonImage(
            pc::MakeGraphicsPage(c.ega ? GraphicsMode::Ega640x350 : GraphicsMode::Cga640x200),
            c.ega);
        // The exact size is asserted first because the substr calls below rely on it: 10 + 44 *
        // 812 = 35738 bytes for the EGA page.
        ASSERT_EQ(s.size(), static_cast<std::size_t>(kEpsonStart + c.bands * kBandBytes));
        // The literal is broken after "\x1b" because the digit 3 would otherwise be read as part
        // of the hex escape.
        EXPECT_EQ(s.substr(0, 10),
                  "\x1b"
                  "3\x18\x1bU\x01\r\n\r\n");
        for (int b = 0; b < c.bands; ++b) {
            const std::string band =
                s.substr(static_cast<std::size_t>(kEpsonStart + b * kBandBytes), kBandBytes);
            EXPECT_EQ(band.substr(0, 10), std::string("      \x1bL\x20\x03", 10)) << "band " << b;
            EXPECT_EQ(band.substr(810), "\r\n") << "band " << b;
        }
    }
}

TEST(EpsonImage, PixelLandsOnItsBandColumnsAndPin) {
    struct Case {
        GraphicsMode mode;
        int x, y, colour;
        int band;
        uint8_t bits;
    };
    // The top pin is 0x80. An EGA pixel sets 0x80 >> (y % 8) in band y / 8: row 349 is row 5 of
    // band 43, so 0x04. A CGA pixel sets 0xC0 >> (2 * (y % 4)) in band y / 4: row 6 is row 2 of
    // band 1, so 0x0C.
    const Case cases[] = {
        {GraphicsMode::Ega640x350, 0, 0, 15, 0, 0x80},
        {GraphicsMode::Ega640x350, 7, 0, 1, 0, 0x80},  // doubled column
        {GraphicsMode::Ega640x350, 3, 7, 9, 0, 0x01},  // doubled column, bottom pin; plane 0 of 9
        {GraphicsMode::Ega640x350, 100, 343, 12, 42, 0x01},
        {GraphicsMode::Ega640x350, 101, 344, 14, 43, 0x80},
        {GraphicsMode::Ega640x350, 639, 349, 4, 43, 0x04},  // last band: rows 344..349
        {GraphicsMode::Cga640x200, 1, 1, 1, 0, 0x30},       // one row on two pins
        {GraphicsMode::Cga640x200, 639, 199, 1, 49, 0x03},
        {GraphicsMode::Cga640x200, 17, 6, 1, 1, 0x0C},
    };
    for (const Case& c : cases) {
        const bool ega = c.mode != GraphicsMode::Cga640x200;
        const std::string s = velkor::EpsonImage(PageWith(c.mode, c.x, c.y, c.colour), ega);
        const std::vector<int> cols = PrinterColumns(c.x);
        for (std::size_t i = kEpsonStart; i < s.size(); ++i) {
            // Splits the offset into a band and a column within it. The 10 bytes before the
            // columns (blanks and ESC L) make at negative and the CR LF gives 800 or more; both
            // are passed over, as the test above covers them.
            const int rel = static_cast<int>(i) - kEpsonStart, band = rel / kBandBytes,
                      at = rel % kBandBytes - 10;
            if (at < 0 || at >= 800) continue;
            // Every column byte is compared, so a stray dot anywhere fails as well as a dot that
            // did not print.
            const bool hit =
                band == c.band && std::find(cols.begin(), cols.end(), at) != cols.end();
            ASSERT_EQ(static_cast<uint8_t>(s[i]), hit ? c.bits : 0)
                << c.x << "," << c.y << " band " << band << " column " << at;
        }
    }
}

TEST(LaserImage, RecordsAndRepeatCounts) {
    struct Case {
        bool ega;
        int height, rows;
    };
    // Row 0 prints once and each later row y prints n(y) - n(y - 1) times, n being the ceil
    // formula given further down. The totals are thus 1 + ceil(48 * 349 / 35) = 1 + 479 = 480 for
    // EGA and 1 + ceil(12 * 199 / 5) = 1 + 478 = 479 for CGA.
    for (const Case c : {Case{true, 350, 480}, Case{false, 200, 479}}) {
        int sum = 0;
        for (int y = 0; y < c.height; ++y) {
            const int n = velkor::LaserRowRepeat(y, c.ega);
            EXPECT_TRUE(n == 1 || n == 2 || n == 3) << y;
            sum += n;
        }
        EXPECT_EQ(sum, c.rows);
        const std::string s = velkor::LaserImage(
            pc::MakeGraphicsPage(c.ega ? GraphicsMode::Ega640x350 : GraphicsMode::Cga640x200),
            c.ega);
        EXPECT_EQ(s.substr(0, kLaserStart), "\x1b*t100R\x1b*r1A");
        // A printed row takes 96 bytes: 6 of command and 90 of data, which are 10 blank bytes as
        // left margin and 640 / 8 = 80 of picture. The closing 6 bytes end the raster and the
        // line.
        ASSERT_EQ(s.size(), static_cast<std::size_t>(kLaserStart + 96 * c.rows + 6));
        EXPECT_EQ(s.substr(s.size() - 6), "\x1b*rB\r\n");
        for (int r = 0; r < c.rows; ++r)
            ASSERT_EQ(s.substr(static_cast<std::size_t>(kLaserStart + 96 * r), 16),
                      std::string("\x1b*b90W") + std::string(10, '\0'))
                << r;
    }
    // First rows: EGA 1, 2, 1, 2, 1 (n = ceil(48 y / 35) = 0, 2, 3, 5, 6); CGA 1, 3, 2, 3, 2 (n =
    // ceil(12 y / 5)).
    const int ega[] = {1, 2, 1, 2, 1}, cga[] = {1, 3, 2, 3, 2};
    for (int y = 0; y < 5; ++y) {
        EXPECT_EQ(velkor::LaserRowRepeat(y, true), ega[y]) << y;
        EXPECT_EQ(velkor::LaserRowRepeat(y, false), cga[y]) << y;
    }
    // A pixel on EGA row 1 fills printed rows 1 and 2, byte 1, bit 6.
    const std::string s = velkor::LaserImage(PageWith(GraphicsMode::Ega640x350, 9, 1, 2), true);
    for (int r = 0; r < 480; ++r)
        for (int b = 0; b < 80; ++b) {
            // 16 skips the command and the margin, so b counts picture bytes. Pixel 9 is in byte 9
            // / 8 = 1, at 0x80 >> 1 = 0x40.
            const auto v =
                static_cast<uint8_t>(s[static_cast<std::size_t>(kLaserStart + 96 * r + 16 + b)]);
            ASSERT_EQ(v, (r == 1 || r == 2) && b == 1 ? 0x40 : 0) << r << " " << b;
        }
}

TEST(HardCopyImage, IntensityAloneDoesNotPrint) {
    // Colour 8 has the intensity bit and none of the three colour bits, so a page filled with it
    // must give the same bytes as a blank page. Colour 0 is the control. Colours such as 9 and 12,
    // which add a colour bit to the intensity, do print in the pin test.
    for (int colour : {8, 0}) {
        pc::GraphicsPage p = pc::MakeGraphicsPage(GraphicsMode::Ega640x350);
        pc::Line(p, 0, 0, 639, 349, colour, pc::LineShape::FilledBox);
        const std::string e = velkor::EpsonImage(p, true), l = velkor::LaserImage(p, true);
        EXPECT_EQ(e, velkor::EpsonImage(pc::MakeGraphicsPage(GraphicsMode::Ega640x350), true))
            << colour;
        EXPECT_EQ(l, velkor::LaserImage(pc::MakeGraphicsPage(GraphicsMode::Ega640x350), true))
            << colour;
    }
}

TEST(HardCopyLabel, CentredLinesAndSettings) {
    struct Case {
        std::size_t length;
        int epsonBlanks, laserBlanks;
    };
    // Column (132 - length) / 2, and + 2 on the LaserJet, halves to even.
    const Case cases[] = {{0, 65, 67},
                          {1, 65, 67},
                          {3, 63, 65},
                          {90, 20, 22},
                          {105, 20, 15}};  // Epson labels stop at 90
    for (const Case& c : cases) {
        const std::string label(c.length, 'L');
        const std::string e = velkor::EpsonLabel(label);
        // Condensed print is switched on before the label and off after it, and the final ESC U 0
        // undoes the ESC U 1 that opens the image. That 0 is appended as a string of its own
        // because a zero byte within the literal would end it.
        EXPECT_EQ(e, "\r\n\r\n\x0f\r\n" +
                         std::string(static_cast<std::size_t>(c.epsonBlanks), ' ') +
                         std::string(std::min<std::size_t>(c.length, 90), 'L') +
                         "\r\n\x12\r\n\x1b"
                         "3\x24\x12\x1bU" +
                         std::string(1, '\0'))
            << c.length;
        const std::string l = velkor::LaserLabel(label);
        // The label is cut to 105 characters, printed in the narrow font, and followed by the
        // wider font and the reset ESC E. The E stands in a separate literal since it is a hex
        // digit.
        EXPECT_EQ(l, "\x1b(10U\x1b(s0p16.67h8.5v0s0b0T\x1b&l0O\r\n" +
                         std::string(static_cast<std::size_t>(c.laserBlanks), ' ') +
                         std::string(std::min<std::size_t>(c.length, 105), 'L') +
                         "\r\n\x1b(10U\x1b(s0p10.00h12.0v0s0b3T\x1b&l0O\r\n\x1b"
                         "E\r\n")
            << c.length;
    }
}

// Lets a test print into a file: VELKOR_LPT1 names the file that stands for the printer port, and
// the fixed date and clock make a dated header come out the same on every run.
class PrinterFile : public ::testing::Test {
  protected:
    void SetUp() override {
        path_ = (std::filesystem::temp_directory_path() /
                 ("velkor_lpt_" + std::to_string(::getpid()) + ".prn"))
                    .string();
        // A file left from an earlier run would be read back by Printed() as if this test had
        // printed it.
        std::filesystem::remove(path_);
        ::setenv("VELKOR_LPT1", path_.c_str(), 1);
        ::setenv("VELKOR_DATE", "07-04-1989", 1);
        ::setenv("VELKOR_CLOCK", "13:45:00", 1);
    }
    // The variables belong to the whole process, so they are cleared for the tests that run after
    // this one.
    void TearDown() override {
        std::filesystem::remove(path_);
        ::unsetenv("VELKOR_LPT1");
        ::unsetenv("VELKOR_DATE");
        ::unsetenv("VELKOR_CLOCK");
    }
    std::string Printed() const { return e2e::ReadFile(path_); }
    std::string path_;
};

std::string ReadData(const std::string& name) {
    return e2e::ReadFile(std::string(VELKOR_GRAPHICS_DATA) + "/" + name);
}

// The synthetic pages of data/hardcopy_page.txt.
pc::GraphicsPage FixturePage(const std::string& mode) {
    // Any name other than "ega" gives the CGA page.
    pc::GraphicsPage p =
        pc::MakeGraphicsPage(mode == "ega" ? GraphicsMode::Ega640x350 : GraphicsMode::Cga640x200);
    std::istringstream in(ReadData("hardcopy_page.txt"));
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream ls(line);
        std::string m;
        int x, y, c;
        ls >> m >> x >> y >> c;
        // The data file holds the points of both pages, one "mode x y colour" to a line, so those
        // of the other mode are passed over here. Blank lines and lines starting with # were
        // skipped above.
        if (m == mode) pc::PSet(p, x, y, c);
    }
    return p;
}

TEST_F(PrinterFile, WholeStreamsMatchTheWorkedOutBytes) {
    struct Case {
        const char* mode;
        const char* printer;
        const char* file;
    };
    const Case cases[] = {{"ega", "EPSON", "hardcopy_ega_epson.prn"},
                          {"ega", "HPLASER", "hardcopy_ega_laser.prn"},
                          {"cga", "EPSON", "hardcopy_cga_epson.prn"},
                          {"cga", "HPLASER", "hardcopy_cga_laser.prn"}};
    for (const Case& c : cases) {
        // All four cases print to the same path, and each must be compared with its own bytes
        // alone.
        std::filesystem::remove(path_);
        // A dated header, as the variants of other plots print.
        velkor::HardCopyJob job;
        job.header = velkor::PoleZeroHeader("") + "PLOTTED " + pc::DateText() + " " +
                     pc::TimeText() + "\r\n";
        job.ega = std::string(c.mode) == "ega";
        job.printerType = c.printer;
        int asked = 0;
        // PrintGraphicsHardCopy calls this for the label. The length it offers must equal the cut
        // made by the label functions, 105 or 90, or typed text would be lost in print. The
        // captures are by reference, which holds because the call happens within this pass of the
        // loop.
        job.editLabel = [&](int row, int col, int maxLength) {
            ++asked;
            EXPECT_EQ(row, 10);
            EXPECT_EQ(col, 1);
            EXPECT_EQ(maxLength, std::string(c.printer) == "HPLASER" ? 105 : 90);
            EXPECT_FALSE(pc::GraphicsActive()) << "the label is asked on the text screen";
            return std::string("BUTTR4A LOWPASS");
        };
        // The graphics screen has to be up before the copy starts; otherwise the check in
        // editLabel that it has gone would prove nothing.
        pc::SetScreenMode(job.ega ? GraphicsMode::Ega640x350 : GraphicsMode::Cga640x200);
        pc::Graphics() = FixturePage(c.mode);
        EXPECT_EQ(velkor::PrintGraphicsHardCopy(pc::Graphics(), job),
                  velkor::HardCopyStatus::Printed);
        EXPECT_EQ(asked, 1);
        const std::string want = ReadData(c.file);
        // Guards the comparison below: an unreadable data file and an empty print would otherwise
        // count as equal.
        ASSERT_FALSE(want.empty()) << c.file;
        // A plain == inside EXPECT_TRUE reports the two sizes on failure, where EXPECT_EQ would
        // dump both binary streams.
        EXPECT_TRUE(Printed() == want)
            << c.file << ": " << Printed().size() << " bytes, want " << want.size();
        // The copy does not restore the graphics page. It leaves the text screen in colours 15 on
        // 1 with the label prompt still in row 15.
        EXPECT_FALSE(pc::GraphicsActive());
        EXPECT_EQ(pc::Screen().fg, 15);
        EXPECT_EQ(pc::Screen().bg, 1);
        EXPECT_NE(pc::RowText(15).find(">> Type label now, or strike Escape key for no label..."),
                  std::string::npos);
    }
}

TEST_F(PrinterFile, PoleZeroCopyAndAnEmptyLabel) {
    pc::SetScreenMode(GraphicsMode::Ega640x350);
    pc::PSet(pc::Graphics(), 0, 0, 15);
    // Both trailing arguments are left empty, and the copy must still print and end with the label
    // of an empty string.
    EXPECT_EQ(
        velkor::HardCopyPoleZeroPlot(true, "    FILE C:\\FILTERS\\BUTTR4A.FDF", "EPSON", {}, {}),
        velkor::HardCopyStatus::Printed);
    const std::string s = Printed();
    const std::string head =
        "\r\n" + std::string(24, ' ') +
        "P O L E S   A N D   Z E R O S\r\n    FILE C:\\FILTERS\\BUTTR4A.FDF\r\n" +
        std::string(26, ' ') + "Floating point coefficients\r\n\r\n";
    EXPECT_EQ(s.substr(0, head.size()), head);
    // The first column byte of band 0: past the header, the image start and the 10 bytes that open
    // a band. Pixel (0, 0) is on the top pin, 0x80.
    EXPECT_EQ(static_cast<uint8_t>(s[head.size() + kEpsonStart + 10]), 0x80);
    const std::string tail = velkor::EpsonLabel("");
    EXPECT_EQ(s.substr(s.size() - tail.size()), tail)
        << "an empty label keeps the condensed line pair";
    // Head, image and tail account for the full length, so nothing stands between them.
    EXPECT_EQ(s.size(), head.size() + kEpsonStart + 44 * kBandBytes + tail.size());
}

TEST_F(PrinterFile, PrinterNotReadySendsNothing) {
    // The directories in this path do not exist, so the port cannot be opened for writing. The
    // fixture's value is replaced here, and TearDown clears it.
    const std::string blocked = path_ + ".dir/none/LPT1.PRN";
    ::setenv("VELKOR_LPT1", blocked.c_str(), 1);
    pc::SetScreenMode(GraphicsMode::Ega640x350);
    bool shown = false;
    // The last callback is the one run when the printer is not ready; it finds the text screen
    // already in place.
    velkor::HardCopyJob job{"HEADER\r\n", true, "HPLASER",
                            [](int, int, int) { return std::string("X"); },
                            [&] {
                                shown = true;
                                EXPECT_FALSE(pc::GraphicsActive());
                            }};
    EXPECT_EQ(velkor::PrintGraphicsHardCopy(pc::Graphics(), job), velkor::HardCopyStatus::NotReady);
    EXPECT_TRUE(shown);
    EXPECT_FALSE(std::filesystem::exists(blocked));
    // The screen ends in the same colours as after a copy that printed.
    EXPECT_EQ(pc::Screen().fg, 15);
    EXPECT_EQ(pc::Screen().bg, 1);
}

// The match is exact and depends on case: "hplaser" falls to the Epson like the other name tried.
TEST(GraphicsPrinterFor, OnlyHplaserIsTheLaserJet) {
    EXPECT_EQ(velkor::GraphicsPrinterFor("HPLASER"), velkor::GraphicsPrinter::LaserJet);
    EXPECT_EQ(velkor::GraphicsPrinterFor("EPSON"), velkor::GraphicsPrinter::Epson);
    EXPECT_EQ(velkor::GraphicsPrinterFor("hplaser"), velkor::GraphicsPrinter::Epson);
}

}  // namespace
