// The title line, the banner line and the centred prompt.
#include <string>

#include "lib/print_centered.h"
#include "lib/banner_line.h"
#include "lib/dialogs.h"
#include "screen_fixture.h"

namespace {

using velkor_test::ScreenTest;
class Lines : public ScreenTest {};

// The Standard form puts round(37.5 - length / 2) blanks before FILE, with halves going to the
// even number: 36.5 gives 36, 37.5 gives 38. Narrow has one blank less, as ABC and the 73 N's
// show. Names over 73 characters lose their beginning, so the end of a path stays readable.
TEST_F(Lines, TitleLine) {
    using F = velkor::TitleLineForm;
    struct Case {
        std::string name;
        F form;
        std::string line;
    } cases[] = {
        {"AB", F::Standard, std::string(36, ' ') + "FILE AB"},  // round(36.5) = 36
        {"ABC", F::Standard, std::string(36, ' ') + "FILE ABC"},
        {"ABC", F::Narrow, std::string(35, ' ') + "FILE ABC"},
        {"", F::Standard, std::string(38, ' ') + "FILE "},  // round(37.5) = 38
        {std::string(73, 'N'), F::Standard, " FILE " + std::string(73, 'N')},
        {std::string(73, 'N'), F::Narrow, "FILE " + std::string(73, 'N')},
        {"X" + std::string(73, 'N'), F::Standard,
         "FILE " + std::string(73, 'N')},  // 74: the last 73
        {std::string(100, 'Q') + "END", F::Narrow, "FILE " + std::string(70, 'Q') + "END"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(velkor::MakeTitleLine(c.name, c.form), c.line) << c.name.size();
}

TEST_F(Lines, BannerFilledForm) {
    // Puts a known letter in every cell, so a cell the banner must leave alone can be told from
    // one it blanked.
    Scribble();
    pc::Color(15, 1);
    pc::Locate(7, 33);
    velkor::ShowBannerLine("BANNER");  // round(40 - 3) = 37
    // The text and its blank filling cover 43 cells, columns 37 to 79.
    EXPECT_EQ(Text(25, 37, 43), "BANNER" + std::string(37, ' '));
    EXPECT_TRUE(AttrRun(pc::Screen(), 25, 37, 43, 63));
    EXPECT_EQ(Text(25, 80, 1),
              std::string(1, static_cast<char>('a' + (24 * 80 + 79) % 26)));  // column 80 kept
    EXPECT_EQ(Text(25, 36, 1), std::string(1, static_cast<char>('a' + (24 * 80 + 35) % 26)));
    EXPECT_EQ(pc::CsrLin(), 7);
    // 31 is 15 + 1 * 16, the colour set above; the banner's own 63 must not stay in force.
    EXPECT_EQ(pc::CurrentAttr(), 31);
}

TEST_F(Lines, BannerPaintedForm) {
    Scribble();
    pc::Color(14, 4);
    pc::Locate(3, 1);
    velkor::ShowBannerLine("ODD", velkor::BannerForm::Painted);  // round(38.5) = 38
    EXPECT_EQ(Text(25, 38, 3), "ODD");
    // This form recolours all 80 cells but writes characters just for the text.
    EXPECT_TRUE(AttrRun(pc::Screen(), 25, 1, 80, 63));
    EXPECT_EQ(Text(25, 41, 1),
              std::string(1, static_cast<char>('a' + (24 * 80 + 40) % 26)));  // stays behind it
    EXPECT_EQ(pc::CsrLin(), 3);
    EXPECT_EQ(pc::CurrentAttr(), pc::MakeAttr(14, 4));
}

TEST_F(Lines, BannerLongerThanTheRowIsCut) {
    pc::Locate(2, 1);
    velkor::ShowBannerLine(std::string(90, 'B'));
    EXPECT_EQ(Text(25, 1, 80), std::string(80, 'B'));
    // A B here would mean that writing the last cell of row 25 had scrolled the screen up.
    EXPECT_EQ(Text(24, 1, 1), " ");
}

TEST_F(Lines, PrintCentered) {
    // The column is round(40 - len / 2), halves to even, and at least 1: length 5 gives 37.5 and
    // so 38, length 79 gives 0.5, which rounds to 0 and is raised to 1.
    struct Case {
        int len;
        int col;
    } cases[] = {{5, 38}, {6, 37}, {78, 1}, {79, 1}, {80, 1}, {0, 40}, {1, 40}};
    for (const auto& c : cases) {
        // Each case needs an empty screen, or the text of the case before would still stand beside
        // the new one.
        SetUp();
        pc::Color(14, 1);
        const std::string text(static_cast<std::size_t>(c.len), 'C');
        velkor::PrintCentered(text, 10);
        // An empty text has no cells to compare, but it must still end the line.
        if (c.len > 0) {
            EXPECT_EQ(Text(10, c.col, c.len), text) << c.len;
            EXPECT_EQ(Attr(10, c.col), pc::MakeAttr(14, 1));
            if (c.col > 1) {
                EXPECT_EQ(Text(10, c.col - 1, 1), " ") << c.len;
            }
        }
        EXPECT_EQ(pc::CsrLin(), 11);  // the line is ended
        EXPECT_EQ(pc::Pos(), 1);
    }
}

}  // namespace
