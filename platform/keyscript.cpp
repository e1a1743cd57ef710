/*
 * Parses a key script into a list of ScriptKey entries and then hands them out one by one.
 * ParseKeyScript attaches a poll mark to the key that follows it, as that key's pollAt. ScriptPoll
 * and ScriptWait walk the finished list through a cursor the caller owns; the list itself is not
 * changed by them, so the cursor alone holds the position.
 */
#include "platform/keyscript.h"

#include <cctype>
#include <charconv>
#include <utility>

#include "platform/keys.h"

namespace pc {
namespace {

const std::pair<std::string_view, int> kNamedKeys[] = {
    {"Enter", kKeyEnter}, {"Esc", kKeyEsc},     {"Tab", kKeyTab},     {"BS", kKeyBackspace},
    {"Up", kKeyUp},       {"Down", kKeyDown},   {"Left", kKeyLeft},   {"Right", kKeyRight},
    {"Home", kKeyHome},   {"End", kKeyEnd},     {"PgUp", kKeyPgUp},   {"PgDn", kKeyPgDn},
    {"Ins", kKeyIns},     {"Del", kKeyDel},     {"F1", kKeyF1},       {"F2", kKeyF2},
    {"F3", kKeyF3},       {"F4", kKeyF4},       {"F5", kKeyF5},       {"F6", kKeyF6},
    {"F7", kKeyF7},       {"F8", kKeyF8},       {"F9", kKeyF9},       {"F10", kKeyF10},
};

// The casts matter because std::tolower is undefined for a negative char.
bool EqualNoCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

}  // namespace

// The old contents of keys are dropped first. On failure keys holds what was parsed before the
// error, so use it only after a true result.
bool ParseKeyScript(std::string_view script, std::vector<ScriptKey>& keys, std::string& error) {
    keys.clear();
    // The count of a poll mark still waiting for its key, 0 when there is none; add() moves it
    // into the key and clears it.
    int pendingPoll = 0;
    auto add = [&](int code) {
        keys.push_back(ScriptKey{code, pendingPoll});
        pendingPoll = 0;
    };
    for (std::size_t i = 0; i < script.size(); ++i) {
        const char c = script[i];
        if (c == '\n' || c == '\r') continue;
        if (c != '{') {
            add(static_cast<unsigned char>(c));
            continue;
        }
        // Must come before the search for '}', or "{{" would be read as the start of a key name.
        if (i + 1 < script.size() && script[i + 1] == '{') {
            add('{');
            ++i;
            continue;
        }
        const std::size_t close = script.find('}', i);
        if (close == std::string_view::npos) {
            error = "unclosed key name at offset " + std::to_string(i);
            return false;
        }
        const std::string_view name = script.substr(i + 1, close - i - 1);
        // The loop's own ++i then steps past the '}'.
        i = close;
        // Only the first four letters are compared, so {Poll3} and {Poll 3} both mean the third
        // poll.
        if (name.size() >= 4 && EqualNoCase(name.substr(0, 4), "Poll")) {
            std::string_view rest = name.substr(4);
            while (!rest.empty() && rest.front() == ' ') rest.remove_prefix(1);
            int n = 1;
            if (!rest.empty()) {
                auto [p, ec] = std::from_chars(rest.data(), rest.data() + rest.size(), n);
                // The end pointer check rejects "3x", and n < 1 rejects 0, which in pollAt would
                // mean an ordinary key.
                if (ec != std::errc() || p != rest.data() + rest.size() || n < 1) {
                    error = "bad poll count in {" + std::string(name) + "}";
                    return false;
                }
            }
            if (pendingPoll != 0) {
                error = "two poll marks before one key at {" + std::string(name) + "}";
                return false;
            }
            pendingPoll = n;
            continue;
        }
        // No entry of kNamedKeys has code 0, so 0 can stand for "not found".
        int code = 0;
        for (const auto& [n, k] : kNamedKeys)
            if (EqualNoCase(n, name)) code = k;
        if (code == 0) {
            error = "unknown key name {" + std::string(name) + "}";
            return false;
        }
        add(code);
    }
    if (pendingPoll != 0) {
        error = "a poll mark at the end of the script names no key";
        return false;
    }
    return true;
}

int ScriptPoll(const std::vector<ScriptKey>& keys, ScriptCursor& cur) {
    if (cur.next >= static_cast<int>(keys.size())) return 0;
    const ScriptKey& k = keys[static_cast<std::size_t>(cur.next)];
    if (k.pollAt == 0) return 0;  // an ordinary key belongs to the next dialogue
    // Polls are counted only while a poll key is next: with {Poll 3}x two polls return 0 and the
    // third returns 'x'.
    if (++cur.pollsSeen < k.pollAt) return 0;
    ++cur.next;
    cur.pollsSeen = 0;
    return k.code;
}

// Ignores pollAt, so a wait takes a poll key early; the count is cleared so that the next poll key
// starts from zero.
int ScriptWait(const std::vector<ScriptKey>& keys, ScriptCursor& cur) {
    if (cur.next >= static_cast<int>(keys.size())) return -1;
    const int code = keys[static_cast<std::size_t>(cur.next)].code;
    ++cur.next;
    cur.pollsSeen = 0;
    return code;
}

}  // namespace pc
