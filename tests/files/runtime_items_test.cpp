/*
 * Checks reading delimited items, numbers and whole lines from text held in memory. Each test
 * passes one TextInput by reference through successive reads, so a call starts where the previous
 * one stopped and the order of reads matters. Zero means success; running out of data, text that
 * is no number and a value out of range each give their own error code.
 */
#include <gtest/gtest.h>

#include "platform/runtime_file_items.h"

namespace {

pc::TextInput Input(const std::string& s) {
    pc::TextInput in;
    in.data = s;
    return in;
}

TEST(ItemInput, TextItems) {
    struct Case {
        const char* data;
        std::vector<std::string> items;
    };
    const Case cases[] = {
        {"\"a,b\",c\r\n", {"a,b", "c"}},  // commas inside quotes kept
        {"   \"  lead\"  ,  x  \r\n",
         {"  lead", "x"}},                          // leading blanks skipped, trailing ones dropped
        {"one two,three\n", {"one two", "three"}},  // unquoted text runs to the comma
        {" 1.5  2  0 \r\nnext\r\n", {"1.5  2  0", "next"}},  // a whole number run is one item
        {"\"\",\"<E>\"\r\n", {"", "<E>"}},
        {"a\r\n\r\n\r\nb", {"a", "b"}},  // empty lines skipped between items
    };
    for (const Case& c : cases) {
        pc::TextInput in = Input(c.data);
        for (const std::string& want : c.items) {
            std::string got;
            ASSERT_EQ(pc::InputText(in, got), 0) << c.data;
            EXPECT_EQ(got, want) << c.data;
        }
        std::string rest;
        // Leftover blanks and line ends hold no further item, so one more read fails, whereas the
        // quoted empty item above counts as a success.
        EXPECT_EQ(pc::InputText(in, rest), pc::kErrInputPastEnd) << c.data;
        EXPECT_TRUE(pc::AtEnd(in));
    }
}

TEST(ItemInput, NumbersEndAtBlanksAndReadAcrossLines) {
    pc::TextInput in = Input(" 1.5 -2  .05\r\n 3E-02 \n7,8\r\n");
    // A run of blanks ends a number only once: the two before .05 produce no extra zero after -2.
    const float want[] = {1.5f, -2.0f, 0.05f, 0.03f, 7.0f, 8.0f};
    for (float w : want) {
        float v = 0;
        ASSERT_EQ(pc::InputNumber(in, v), 0);
        EXPECT_EQ(v, w);
    }
    float v = 0;
    EXPECT_EQ(pc::InputNumber(in, v), pc::kErrInputPastEnd);
}

TEST(ItemInput, NumberFaults) {
    struct Case {
        const char* data;
        int error;
    };
    // A lone comma is a mismatch, but blank lines alone run past the end. The 5 after byte 0x1A is
    // not reached, because that byte ends the data.
    const Case cases[] = {{"abc\r\n", pc::kErrTypeMismatch},
                          {"\"5\"\r\n", pc::kErrTypeMismatch},
                          {",\r\n", pc::kErrTypeMismatch},
                          {"", pc::kErrInputPastEnd},
                          {"  \r\n \r\n", pc::kErrInputPastEnd},
                          {"\x1a 5", pc::kErrInputPastEnd},
                          {"40000", pc::kErrOverflow}};
    for (const Case& c : cases) {
        pc::TextInput in = Input(c.data);
        // The target type sets the range: 40000 exceeds the int16_t maximum of 32767.
        int16_t v = 0;
        EXPECT_EQ(pc::InputNumber(in, v), c.error) << c.data;
    }
    pc::TextInput in = Input("2.5,3.5,-32768,2147483647");
    int16_t a = 0, b = 0, c = 0;
    int32_t d = 0;
    ASSERT_EQ(pc::InputNumber(in, a), 0);
    ASSERT_EQ(pc::InputNumber(in, b), 0);
    ASSERT_EQ(pc::InputNumber(in, c), 0);
    ASSERT_EQ(pc::InputNumber(in, d), 0);
    EXPECT_EQ(a, 2);  // halves to even
    EXPECT_EQ(b, 4);
    EXPECT_EQ(c, -32768);
    EXPECT_EQ(d, 2147483647);
}

TEST(LineInput, EitherLineEndAndEndOfFile) {
    pc::TextInput in = Input("first\r\nsecond\nthird");
    std::string line;
    ASSERT_EQ(pc::LineInput(in, line), 0);
    EXPECT_EQ(line, "first");
    EXPECT_EQ(pc::LineNumberAt(in), 2);
    ASSERT_EQ(pc::LineInput(in, line), 0);
    EXPECT_EQ(line, "second");
    ASSERT_EQ(pc::LineInput(in, line), 0);
    EXPECT_EQ(line, "third");
    EXPECT_TRUE(pc::AtEnd(in));
    EXPECT_EQ(pc::LineInput(in, line), pc::kErrInputPastEnd);
}

}  // namespace
