// The engineering mask of a value and the value's text for forms.
#include "lib/number_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "platform/screen.h"

namespace {

// The masks are all twelve characters long, padded with blanks. From 0.001 up to below 1000 the
// form is fixed, and outside that range it has an exponent. The places before the point follow the
// decade in steps of three: 5000, 50000 and 500000 get one, two and three digits, plus one place
// for the sign.
TEST(EngFormat, DecadesAndExactPowers) {
    struct Case {
        float v;
        const char* mask;
    } cases[] = {
        {0.0f, "##.#####    "},
        {0.001f, "##.######## "},  // exactly -3: the exact-integer
                                   // rule keeps the fixed form
        {0.00099f, "####.###^^^^"},
        {0.0005f, "####.###^^^^"},
        {0.0001f, "####.###^^^^"},
        {0.00005f, "###.####^^^^"},
        {0.00001f, "###.####^^^^"},
        {0.000001f, "##.#####^^^^"},
        {0.0000001f, "####.###^^^^"},
        {0.005f, "##.######## "},
        {0.01f, "##.#######  "},
        {0.05f, "##.#######  "},
        {0.1f, "##.######   "},
        {0.5f, "##.######   "},
        {1.0f, "##.#####    "},
        {9.5f, "##.#####    "},
        {10.0f, "###.####    "},
        {-50.0f, "###.####    "},
        {100.0f, "####.###    "},
        {999.0f, "####.###    "},
        {1000.0f, "##.#####^^^^"},
        {5000.0f, "##.#####^^^^"},
        {50000.0f, "###.####^^^^"},
        {500000.0f, "####.###^^^^"},
        {1e6f, "##.#####^^^^"},
        {-2.5e7f, "###.####^^^^"},
        {INFINITY, "##.#####^^^^"},
    };
    for (const Case& c : cases) {
        // The old content shows that the mask is replaced and not appended to.
        std::string mask = "old";
        velkor::EngFormat(c.v, mask);
        EXPECT_EQ(mask, c.mask) << c.v;
    }
}

// A nonzero eng, whether 1 or -1, selects the engineering form, and 0 the plain one. Padding and
// trailing zeros go from the fixed form, so 50 does not end in .0000, but the exponent form keeps
// its zeros, as in 5.00000E+03.
TEST(NumberToText, PlainAndEngineering) {
    struct Case {
        float v;
        int eng;
        const char* text;
    } cases[] = {
        {12.5f, 0, "12.5"},
        {8000.0f, 0, "8000"},
        {0.25f, 0, ".25"},
        {-3.0f, 0, "-3"},
        {0.0f, 0, "0"},
        {100.0f, 0, "100"},
        {12345680.0f, 0, "1.234568E+07"},
        {5e-4f, 0, "5E-04"},
        {50.0f, -1, "50"},
        {0.0f, -1, "0"},
        {12.5f, -1, "12.5"},
        {100.0f, -1, "100"},
        {-3.0f, 1, "-3"},
        {0.25f, -1, "0.25"},
        {0.001f, -1, "0.001"},
        {5000.0f, -1, "5.00000E+03"},
        {0.0005f, -1, "500.000E-06"},
        {-1.5e-6f, -1, "-1.50000E-06"},
        {999.0f, -1, "999"},
        {1.0f / 3.0f, -1, "0.333333"},
        {40.5f, -1, "40.5"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(velkor::NumberToText(c.v, c.eng), c.text) << c.v << " " << c.eng;
}

}  // namespace

namespace {

// The text is made without printing: the screen and the cursor stay as they were.
TEST(NumberToText, LeavesTheScreenAlone) {
    // A filler unlike a cleared cell makes even a written blank visible.
    for (int i = 0; i < 2000; ++i)
        pc::Screen().cells[static_cast<std::size_t>(i)] = pc::Cell{'z', 0x17};
    pc::Locate(4, 9);
    // This is a copy by value, so later writes to the live screen cannot change it.
    const pc::TextScreen before = pc::Screen();
    EXPECT_EQ(velkor::NumberToText(-1234567.0f, 0), "-1234567");
    // The exponent is the multiple of three at or below the decade: -20 goes down to -21, which
    // leaves 15 before the point. With the plain call above, both forms are made before the screen
    // is compared.
    EXPECT_EQ(velkor::NumberToText(1.5e-20f, -1), "15.0000E-21");
    EXPECT_EQ(pc::Screen(), before);
}

}  // namespace
