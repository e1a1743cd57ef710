// What leaves the graphics page: console fonts read into CP437 order, the
// PNG file, the sixel and half-block pictures, and the terminal's answer
// that says whether it draws sixels.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cctype>
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "platform/font.h"
#include "platform/graphics.h"
#include "platform/graphics_encode.h"
#include "platform/png.h"
#include "png_read.h"

namespace {

using pc::GraphicsMode;

// The process id in the name keeps two test processes that run at the same time from overwriting
// each other's files.
std::string TempPath(const std::string& name) {
    return (std::filesystem::temp_directory_path() /
            ("velkor_gfx_" + std::to_string(::getpid()) + "_" + name))
        .string();
}

// The stream is a temporary, destroyed at the end of the statement, so the bytes are flushed and
// the file is closed before a loader opens it. Binary mode keeps line ends as they are.
void WriteFile(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

// Low byte first, whatever the byte order of the host: 0x00000102 gives 02 01 00 00.
std::string Le32(uint32_t v) {
    std::string s;
    for (int i = 0; i < 4; ++i) s.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
    return s;
}

// Two glyphs of height 2: glyph 0 rows AA 55, glyph 1 rows FF 00. The
// Unicode table gives glyph 1 to U+2500 (CP437 C4) and to "A", glyph 0 to " ".
std::string Psf2Font() {
    // These eight words are the PSF2 header: magic, version 0, header size 32, flags 1 for a
    // Unicode table, 2 glyphs, 2 bytes a glyph, height 2, width 8. Glyph data therefore starts at
    // byte 32.
    std::string f =
        Le32(0x864AB572u) + Le32(0) + Le32(32) + Le32(1) + Le32(2) + Le32(2) + Le32(2) + Le32(8);
    // The length 4 is needed because of the zero byte; without it the string would end after FF.
    f += std::string("\xAA\x55\xFF\x00", 4);
    // A table entry is the UTF-8 text of its characters closed by FF. Entries follow glyph order,
    // so this one belongs to glyph 0.
    f += std::string(" \xFF", 2);
    // The literal is split because a hex escape takes in every hex digit after it: "\x80A" would
    // be read as a single escape.
    f += std::string(
        "\xE2\x94\x80"
        "A\xFF",
        5);
    return f;
}

std::string Psf1Font() {  // 256 glyphs of height 1, no table: glyph c is byte c
    // The last two header bytes are mode 0, which means 256 glyphs and no table, and 1 byte a
    // glyph. The explicit length carries the zero past the end-of-string rule.
    std::string f = std::string("\x36\x04\x00\x01", 4);
    for (int c = 0; c < 256; ++c) f.push_back(static_cast<char>(c));
    return f;
}

TEST(ConsoleFont, MapsGlyphsToCp437ThroughTheUnicodeTable) {
    const std::string p2 = TempPath("f2.psf"), p1 = TempPath("f1.psf");
    WriteFile(p2, Psf2Font());
    WriteFile(p1, Psf1Font());
    pc::BitmapFont font;
    std::string error;
    ASSERT_TRUE(pc::LoadConsoleFont(p2, font, error)) << error;
    EXPECT_EQ(font.height, 2);
    EXPECT_TRUE(font.present[0xC4]);
    // Rows are stored glyph after glyph, so row r of character c is at c * height + r. Here 0xC4 *
    // 2 = 392 is the first row of C4, and 'A' * 2 + 1 = 131 the second row of A; both come from
    // glyph 1, FF 00.
    EXPECT_EQ(font.rows[0xC4 * 2], 0xFF);
    EXPECT_EQ(font.rows['A' * 2 + 1], 0x00);
    EXPECT_EQ(font.rows[' ' * 2], 0xAA);
    EXPECT_FALSE(font.present['B']) << "a character the font lacks";
    EXPECT_EQ(font.rows['B' * 2], 0);

    // The same font object is loaded again, so this also checks that the second load replaces the
    // height and rows of the first.
    ASSERT_TRUE(pc::LoadConsoleFont(p1, font, error)) << error;
    EXPECT_EQ(font.height, 1);
    EXPECT_EQ(font.rows[0x41], 0x41) << "without a table glyph c draws character c";

    struct Bad {
        const char* name;
        std::string bytes;
    };
    // "truncated" keeps the 32 header bytes and 1 of the 4 glyph bytes. "wide" is consistent in
    // itself, 16 rows of 2 bytes making its 32, so what rules it out is the width of 16: font.rows
    // has one byte a row.
    const Bad bad[] = {
        {"empty", ""},
        {"not a font", "hello world, this is no font at all"},
        {"truncated", Psf2Font().substr(0, 33)},
        {"wide", Le32(0x864AB572u) + Le32(0) + Le32(32) + Le32(0) + Le32(1) + Le32(32) + Le32(16) +
                     Le32(16) + std::string(32, '\0')},
    };
    for (const Bad& b : bad) {
        const std::string p = TempPath("bad.psf");
        WriteFile(p, b.bytes);
        EXPECT_FALSE(pc::LoadConsoleFont(p, font, error)) << b.name;
        EXPECT_FALSE(error.empty());
        std::filesystem::remove(p);
    }
    EXPECT_FALSE(pc::LoadConsoleFont(TempPath("missing.psf"), font, error));
    std::filesystem::remove(p1);
    std::filesystem::remove(p2);
}

TEST(ConsoleFont, SystemFontsOfTheThreeCellHeights) {
    for (int h : {8, 14, 16}) {
        const pc::BitmapFont& f = pc::CellFont(h);
        ASSERT_EQ(f.height, h);
        // The skip leaves the whole test, not just this height. The height check stands before it
        // and so runs even where the fonts are not installed.
        if (!f.present['A']) GTEST_SKIP() << "console-setup-linux fonts are not installed";
        EXPECT_TRUE(f.present[0xC4] && f.present[0xDB] && f.present[0xB3])
            << "box drawing of CP437, height " << h;
        // Counts the rows of DB with all eight pixels set. One row may fall short, so height 16
        // needs at least 15.
        int bits = 0;
        for (int r = 0; r < h; ++r) bits += f.rows[static_cast<std::size_t>(0xDB * h + r)] == 0xFF;
        EXPECT_GE(bits, h - 1) << "CP437 DB is the full block";
        for (int r = 0; r < h; ++r) EXPECT_EQ(f.rows[static_cast<std::size_t>(' ' * h + r)], 0);
    }
}

// Draws one 40-pixel bar for each colour, which for 16 colours fills all 640 columns, the last bar
// being 600..639. The circle adds curved edges across the bars, and the pixel in the bottom right
// corner shows up an encoder that drops the last row or column.
pc::GraphicsPage SamplePage(GraphicsMode mode) {
    pc::GraphicsPage p = pc::MakeGraphicsPage(mode);
    for (int i = 0; i < p.colours; ++i)
        pc::Line(p, 40 * i, 0, 40 * i + 39, p.height - 1, i, pc::LineShape::FilledBox);
    pc::Circle(p, 320, p.height / 2, 90, 1);
    pc::PSet(p, 639, p.height - 1, p.colours - 1);
    return p;
}

TEST(PngFile, DecodesToThePagesPixelsAndPalette) {
    for (GraphicsMode mode :
         {GraphicsMode::Ega640x350, GraphicsMode::Vga640x480, GraphicsMode::Cga640x200}) {
        pc::GraphicsPage p = SamplePage(mode);
        pc::Palette(p, 0, 1);
        // The file goes through a reader of the test's own side, and pixels and palette are
        // compared with the page itself. As the palette call above comes before encoding, the
        // expected colours are those it left in p.palette.
        const e2e::DecodedPng png = e2e::DecodePng(pc::EncodePng(p));
        ASSERT_TRUE(png.error.empty()) << png.error;
        EXPECT_EQ(png.width, p.width);
        EXPECT_EQ(png.height, p.height);
        EXPECT_EQ(png.pixels, p.pixels);
        // The palette has 16 entries in every mode tried, the CGA one included. This must be an
        // ASSERT, since the loop below reads entries up to 15.
        ASSERT_EQ(png.palette.size(), 16u);
        for (int i = 0; i < 16; ++i) {
            const pc::Rgb& c = p.palette[static_cast<std::size_t>(i)];
            EXPECT_EQ(png.palette[static_cast<std::size_t>(i)],
                      (std::array<uint8_t, 3>{c.r, c.g, c.b}));
        }
    }
    // A text page has no picture and encodes to an empty string; a path whose directory does not
    // exist makes WritePng return false.
    EXPECT_TRUE(pc::EncodePng(pc::MakeGraphicsPage(GraphicsMode::Text)).empty());
    EXPECT_FALSE(pc::WritePng(SamplePage(GraphicsMode::Ega640x350), "/nonexistent-dir/x.png"));
}

// A sixel reader for what EncodeSixel writes: colour selects, data
// characters, repeats, carriage returns and line feeds.
std::vector<int> DecodeSixel(const std::string& s, int w, int h, std::string& error) {
    // -1 marks a pixel no colour has painted. Page colours start at 0, so a gap in the picture
    // cannot pass for background.
    std::vector<int> px(static_cast<std::size_t>(w * h), -1);
    const std::size_t q = s.find('q');
    if (s.compare(0, 2, "\x1bP") != 0 || q == std::string::npos ||
        s.substr(s.size() - 2) != "\x1b\\") {
        error = "not a DCS sixel sequence";
        return px;
    }
    std::size_t i = q + 1;
    int colour = 0, x = 0, band = 0;
    // Reads the digits at i and stops on the first other character. With no digit there it returns
    // 0 and leaves i alone, so the callers step over separators themselves.
    auto number = [&] {
        int v = 0;
        while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i])))
            v = v * 10 + (s[i++] - '0');
        return v;
    };
    while (i < s.size() - 2) {
        const char c = s[i];
        // The raster attributes, such as "1;1;640;350, hold four numbers. Each ++i passes the
        // quote or a semicolon, and the values are dropped here because the test looks for them in
        // the text.
        if (c == '"') {
            ++i;
            number();
            ++i;
            number();
            ++i;
            number();
            ++i;
            number();
            continue;
        }
        // "#1" selects register 1, while "#1;2;0;0;67" also defines it. Both leave colour at 1;
        // the four numbers of a definition are skipped.
        if (c == '#') {
            ++i;
            colour = number();
            if (i < s.size() && s[i] == ';') {
                for (int k = 0; k < 4; ++k) {
                    ++i;
                    number();
                }
            }
            continue;
        }
        // Back to column 0 within the same band, so that another colour can be laid over the same
        // six rows.
        if (c == '$') {
            x = 0;
            ++i;
            continue;
        }
        if (c == '-') {
            x = 0;
            ++band;
            ++i;
            continue;
        }
        int repeat = 1;
        if (c == '!') {
            ++i;
            repeat = number();
        }
        // A data character less 63 gives six pixels of one column, bit 0 on top: '?' is 0 and
        // paints nothing, '~' is 63 and paints all six.
        const int bits = s[i++] - 63;
        for (int r = 0; r < repeat; ++r, ++x)
            for (int b = 0; b < 6; ++b)
                if ((bits >> b) & 1) {
                    // On a page 350 high the last band, 58, starts at row 348, so bits 0 and 1 are
                    // on the image and a set bit 2 would be row 350, an error.
                    const int y = 6 * band + b;
                    if (x >= w || y >= h) {
                        error = "pixel off the image";
                        return px;
                    }
                    px[static_cast<std::size_t>(y * w + x)] = colour;
                }
    }
    return px;
}

TEST(SixelPicture, CarriesEveryPixelInItsColour) {
    for (GraphicsMode mode : {GraphicsMode::Ega640x350, GraphicsMode::Cga640x200}) {
        const pc::GraphicsPage p = SamplePage(mode);
        const std::string six = pc::EncodeSixel(p);
        EXPECT_NE(six.find("\"1;1;640;" + std::to_string(p.height)), std::string::npos);
        // Sixel registers hold percentages: the EGA blue AA is 170 of 255, which rounds to 67, and
        // CGA colour 1 is full white.
        const char* reg1 = mode == GraphicsMode::Cga640x200 ? "#1;2;100;100;100" : "#1;2;0;0;67";
        EXPECT_NE(six.find(reg1), std::string::npos) << "colour register 1 from the palette";
        std::string error;
        const std::vector<int> px = DecodeSixel(six, p.width, p.height, error);
        ASSERT_TRUE(error.empty()) << error;
        // ASSERT ends the test at the first wrong pixel; a shifted picture could otherwise report
        // up to 224000 failures.
        for (std::size_t k = 0; k < px.size(); ++k) ASSERT_EQ(px[k], p.pixels[k]) << "pixel " << k;
    }
}

TEST(HalfBlockPicture, OneBlockPerCellAndThinLinesKept) {
    pc::GraphicsPage p = pc::MakeGraphicsPage(GraphicsMode::Ega640x350);
    pc::Line(p, 0, 100, 639, 100, 8);  // dark grey line
    pc::PSet(p, 100, 100, 14);         // one yellow pixel on it
    // 80 by 25 cells of two halves split the page into areas 8 pixels wide and 7 high. The line
    // fills one row in seven and must still give its area the colour, which neither averaging nor
    // a majority would do.
    const std::string out = pc::EncodeHalfBlocks(p, 80, 25);
    std::size_t blocks = 0;
    for (std::size_t at = out.find("\xe2\x96\x80"); at != std::string::npos;
         at = out.find("\xe2\x96\x80", at + 1))
        ++blocks;
    // The upper half block takes its top from the foreground (38;2) and its bottom from the
    // background (48;2), so one character a cell is enough: 80 * 25 = 2000.
    EXPECT_EQ(blocks, 2000u);
    // Row 100 of 350 falls in half-row 14 (rows 98..104): the upper half of terminal row 8.
    EXPECT_NE(out.find("\x1b[38;2;85;85;85m"), std::string::npos) << "the grey line shows";
    EXPECT_NE(out.find("\x1b[38;2;255;255;85m"), std::string::npos)
        << "the brighter pixel wins its cell";
    EXPECT_EQ(out.find("\x1b[48;2;85;85;85m"), std::string::npos) << "no lower half holds the line";
}

TEST(TerminalAnswer, SixelFeatureInDa1) {
    struct Case {
        const char* answer;
        bool sixel;
    };
    // The first number is the terminal class and the features follow it. A feature must match as a
    // whole number: 14 does not count as 4.
    const Case cases[] = {
        {"\x1b[?62;4;22c", true},   {"\x1b[?64;1;2;4;6c", true},
        {"\x1b[?1;2c", false},      {"\x1b[?4c", false},  // 4 as the terminal class, not a feature
        {"\x1b[?62;14;22c", false}, {"", false},
    };
    for (const Case& c : cases) EXPECT_EQ(pc::Da1ListsSixel(c.answer), c.sixel) << c.answer + 1;

    // The answer sits between a typed letter and a cursor-up key. It has to be cut out of bytes,
    // with what stood on both sides joined again.
    std::string bytes = "a\x1b[?62;4c\x1b[A";
    std::string answer;
    ASSERT_TRUE(pc::TakeDa1Answer(bytes, answer));
    EXPECT_EQ(answer, "\x1b[?62;4c");
    EXPECT_EQ(bytes, "a\x1b[A") << "keys around the answer stay";
    // Without the closing c there is no complete answer yet. The cursor-up key in front also
    // starts with ESC [ and must not be taken for one.
    std::string keys = "\x1b[A\x1b[?62";
    EXPECT_FALSE(pc::TakeDa1Answer(keys, answer)) << "an answer cut short";
}

}  // namespace
