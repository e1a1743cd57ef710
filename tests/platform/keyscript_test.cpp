/*
 * Turns a key script into a list of keys and plays that list back to two kinds of caller.
 * ParseKeyScript makes one ScriptKey for each plain character or braced name, and a {Poll} prefix
 * adds a count to the key after it. ScriptWait takes whatever key is next, while ScriptPoll takes
 * just a key marked for polls, once its count is reached. The progress lives in the ScriptCursor
 * and not in the list, so one parsed list can be played again with a new cursor.
 */
#include "platform/keyscript.h"

#include <gtest/gtest.h>

#include "platform/keys.h"

using pc::ScriptKey;

namespace {

std::vector<ScriptKey> Parse(const std::string& s) {
    std::vector<ScriptKey> keys;
    std::string error;
    // Reports the parser's own message, and the test then goes on with whatever keys were read.
    EXPECT_TRUE(pc::ParseKeyScript(s, keys, error)) << s << ": " << error;
    return keys;
}

// Drops the poll counts, so that a table can compare plain codes.
std::vector<int> Codes(const std::vector<ScriptKey>& keys) {
    std::vector<int> c;
    for (const auto& k : keys) c.push_back(k.code);
    return c;
}

// Keys without a character have their code in the high byte and zero in the low one. This keeps
// F1, 0x3B00, apart from the semicolon, 0x3B. Names match in any case.
TEST(KeyScript, EveryNamedKey) {
    const std::pair<const char*, int> table[] = {
        {"{Enter}", 13}, {"{Esc}", 27}, {"{Tab}", 9}, {"{BS}", 8}, {"{Up}", 0x4800}, {"{Down}", 0x5000},
        {"{Left}", 0x4B00}, {"{Right}", 0x4D00}, {"{Home}", 0x4700}, {"{End}", 0x4F00}, {"{PgUp}", 0x4900},
        {"{PgDn}", 0x5100}, {"{Ins}", 0x5200}, {"{Del}", 0x5300}, {"{F1}", 0x3B00}, {"{F2}", 0x3C00},
        {"{F3}", 0x3D00}, {"{F4}", 0x3E00}, {"{F5}", 0x3F00}, {"{F6}", 0x4000}, {"{F7}", 0x4100},
        {"{F8}", 0x4200}, {"{F9}", 0x4300}, {"{F10}", 0x4400}, {"{enter}", 13}, {"{ESC}", 27},
    };
    for (const auto& [text, code] : table) {
        EXPECT_EQ(Codes(Parse(text)), std::vector<int>{code}) << text;
    }
}

// Line breaks are dropped, so a script can run over several lines, but blanks are keys. A doubled
// opening brace gives one brace, and a closing brace outside a name stands for itself.
TEST(KeyScript, CharactersBracesAndLineBreaks) {
    EXPECT_EQ(Codes(Parse("ab\n c\r\n{{}")), (std::vector<int>{'a', 'b', ' ', 'c', '{', '}'}));
    EXPECT_EQ(Codes(Parse("1{Enter}\n2{Enter}")), (std::vector<int>{'1', 13, '2', 13}));
    EXPECT_TRUE(Parse("").empty());
}

// A poll prefix needs a count of at least 1, if one is given, and a key right after it, not
// another prefix.
TEST(KeyScript, MalformedScriptsAreRefused) {
    for (const char* bad : {"{Enter", "{Nope}", "{Poll x}{Esc}", "{Poll 0}{Esc}", "{Poll}", "{Poll}{Poll 2}a"}) {
        std::vector<ScriptKey> keys;
        std::string error;
        EXPECT_FALSE(pc::ParseKeyScript(bad, keys, error)) << bad;
        EXPECT_FALSE(error.empty()) << bad;
    }
}

TEST(KeyScript, PollsTakeOnlyPollKeysAndCountFromWhenTheyBecomeNext) {
    const auto keys = Parse("a{Poll}{Esc}{Poll 3}x{Enter}");
    ASSERT_EQ(keys.size(), 4u);
    EXPECT_EQ(keys[1], (ScriptKey{27, 1}));
    EXPECT_EQ(keys[2], (ScriptKey{'x', 3}));
    pc::ScriptCursor cur;
    EXPECT_EQ(pc::ScriptPoll(keys, cur), 0);  // 'a' is ordinary: polls never eat it
    // The two polls made while 'a' is next do not count for the Esc behind it. Its count of 1
    // starts when the wait has taken 'a', and the count of 3 for 'x' starts after Esc.
    EXPECT_EQ(pc::ScriptPoll(keys, cur), 0);
    EXPECT_EQ(pc::ScriptWait(keys, cur), 'a');
    EXPECT_EQ(pc::ScriptPoll(keys, cur), 27);  // the next poll
    EXPECT_EQ(pc::ScriptPoll(keys, cur), 0);   // 1st poll of 'x'
    EXPECT_EQ(pc::ScriptPoll(keys, cur), 0);   // 2nd
    EXPECT_EQ(pc::ScriptPoll(keys, cur), 'x');  // 3rd
    EXPECT_EQ(pc::ScriptPoll(keys, cur), 0);   // Enter is ordinary
    EXPECT_EQ(pc::ScriptWait(keys, cur), 13);
    EXPECT_EQ(pc::ScriptWait(keys, cur), -1);  // exhausted
    EXPECT_EQ(pc::ScriptPoll(keys, cur), 0);
}

TEST(KeyScript, AWaitTakesAPollKeyAsWell) {
    const auto keys = Parse("{Poll 150}{Esc}");
    pc::ScriptCursor cur;
    // ASSERT ends the test at the first wrong poll instead of reporting up to 149 failures.
    for (int i = 0; i < 149; ++i) ASSERT_EQ(pc::ScriptPoll(keys, cur), 0) << i;
    EXPECT_EQ(pc::ScriptPoll(keys, cur), 27);
    // A new cursor replays the same list from its start. One poll is not enough for the count of
    // 150, yet the wait takes the key at once.
    pc::ScriptCursor again;
    EXPECT_EQ(pc::ScriptPoll(keys, again), 0);
    EXPECT_EQ(pc::ScriptWait(keys, again), 27);
}

}  // namespace
