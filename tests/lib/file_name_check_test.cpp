// The file-name check and the backward pattern search.
#include "lib/file_name_check.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Valid names give -1 and invalid ones 0. At most one dot is allowed in each part between
// backslashes, so "A.B\C.D" passes with one dot in either part while "A.B.C" fails. The length
// limit covers the whole name: 64 characters pass, 65 fail.
TEST(ValidFileName, AcceptsAndRejects) {
    struct Case {
        std::string name;
        int valid;
    } cases[] = {
        {"C:\\FILTERS\\BUTTR06A.FDF", -1},
        {"A.B\\C.D", -1},
        {"DATA.LST", -1},
        {"A:B", -1},
        {"\\X", -1},
        {"x:\\a.b", -1},
        {"NAME\xE9.TXT", -1},
        {std::string(64, 'A'), -1},
        {"..\\X", 0},
        {"C:\\DIR\\", 0},
        {"AB:C", 0},
        {"A.B.C", 0},
        {"NAME*", 0},
        {std::string(65, 'A'), 0},
        {"", 0},
        {".X", 0},
        {"A\\\\B", 0},
        {"A\\.B", 0},
        {"C:.B", 0},
        {"C:", 0},
        {"1:B", 0},
        {"A B", 0},
        {"A\tB", 0},
        {"A\"B", 0},
        {"A/B", 0},
        {"A[B", 0},
        {"A]B", 0},
        {"A?B", 0},
        {"A|B", 0},
        {"A<B", 0},
        {"A>B", 0},
        {"A+B", 0},
        {"A=B", 0},
        {"A;B", 0},
        {"A,B", 0},
        {"A\\B:C", 0},
    };
    for (const Case& c : cases) EXPECT_EQ(velkor::ValidFileName(c.name), c.valid) << c.name;
}

// Positions count from 1, 0 means no match, and start -1 searches the whole text. Start limits
// where a match may begin, not where it ends: in "AXAXA" the pattern "XA" matches at 2 and 4, so
// start 4 gives 4 although that match runs on to cell 5, and start 3 falls back to 2. A question
// mark matches any one character.
TEST(InStrRev, LastMatchAndStartLimit) {
    struct Case {
        int start;
        const char* text;
        const char* pattern;
        int pos;
    } cases[] = {
        {-1, "C:\\DATA\\X.FDF", "\\", 8},
        {5, "C:\\DATA\\X.FDF", "\\", 3},
        {-1, "ABAXA", "A?A", 3},
        {2, "ABAXA", "A?A", 1},
        {0, "ABAXA", "A", 0},
        {-1, "ABC", "ABCD", 0},
        {-1, "", "A", 0},
        {-1, "ABC", "", 0},
        {99, "AXAXA", "A", 5},  // past the end: the whole text
        {4, "AXAXA", "XA", 4},  // a match beginning exactly at start counts
        {3, "AXAXA", "XA", 2},
        {-1, "ABC", "???", 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(velkor::InStrRev(c.start, c.text, c.pattern), c.pos)
            << c.start << " " << c.text << " " << c.pattern;
}

}  // namespace
