// The key script of the headless front end: characters stand for
// themselves, {Name} names a key, {{ is a literal brace, line breaks are
// ignored. {Poll} before a key gives that key to the next poll, {Poll N} to
// the N-th poll from the moment it becomes the next key of the script.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace pc {

struct ScriptKey {
    int code = 0;
    int pollAt = 0;  // 0: an ordinary key, taken by the next wait; N: taken by the N-th poll
    bool operator==(const ScriptKey&) const = default;
};

// False with a message naming the offending text when the script is malformed.
bool ParseKeyScript(std::string_view script, std::vector<ScriptKey>& keys, std::string& error);

// The script's position: the index of the next key and how many polls have
// met it so far. Kept in the machine state so it survives a chain.
struct ScriptCursor {
    int next = 0;
    int pollsSeen = 0;
    bool operator==(const ScriptCursor&) const = default;
};

// A poll: the next key when it is a poll key whose count is reached, else 0.
int ScriptPoll(const std::vector<ScriptKey>& keys, ScriptCursor& cur);
// A wait: the next key, ordinary or poll; -1 when the script is exhausted.
int ScriptWait(const std::vector<ScriptKey>& keys, ScriptCursor& cur);

}  // namespace pc
