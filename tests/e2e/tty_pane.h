// A real terminal for the tests: a tmux pane on a private socket running a
// command, typed keys of a key script and read back as text. The server is
// gone with the object whatever happens.
#pragma once

#include <chrono>
#include <string>
#include <vector>

#include "e2e_util.h"

namespace e2e {

namespace internal {
// The bin folder a run of these options starts its program from.
std::string ProgramFolder(const std::string& folder, const Options& o);
// The suite's variables a run starts without.
const std::vector<std::string>& ClearedVariables();
}  // namespace internal

// A word for /bin/sh: single-quoted, its own single quotes spelt out.
std::string Quote(const std::string& s);

class TmuxPane {
  public:
    // Starts `command` (a /bin/sh command line) in a pane of cols x rows; the
    // socket lies in `io`, a folder of the test's own.
    TmuxPane(const std::string& io, const std::string& command, int cols = 80, int rows = 25);
    ~TmuxPane();
    TmuxPane(const TmuxPane&) = delete;
    TmuxPane& operator=(const TmuxPane&) = delete;

    // Why no pane runs ("no tmux", "tmux did not start"); "" when one does.
    const std::string& Failure() const { return failure_; }
    // The pane's rows as text.
    std::string Capture() const;
    // The same with the colours and attributes as escape sequences.
    std::string CaptureWithColours() const;
    // Waits until the pane shows `text`; false after `ms`.
    bool WaitFor(const std::string& text, int ms) const;
    // Waits until the pane has stayed the same for `quietMs` (and, with
    // `drawn`, shows something), or `cap` has passed.
    void Settle(int quietMs, std::chrono::milliseconds cap, bool drawn) const;
    // Types a key script, each key once the pane has settled after the one
    // before (an Esc waits longer, so it is not read as the start of a
    // key's sequence); false when the script cannot be read.
    bool Type(const std::string& script) const;
    // Types a line of text and Enter, as a user at a shell prompt does.
    void TypeLine(const std::string& text) const;
    void Resize(int cols, int rows) const;
    // Copies everything the pane's program writes from now on to `file`.
    void RecordOutput(const std::string& file) const;

  private:
    bool Tmux(const std::string& args) const;
    std::string socket_, failure_;
};

// The 25 rows of a captured pane, trailing blanks dropped.
std::string TrimmedRows(const std::string& pane);

}  // namespace e2e
