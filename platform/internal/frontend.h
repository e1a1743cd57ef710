// The back ends that present the machine's screen and deliver its keys.
// Nothing above platform/ includes this file.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/keyscript.h"

namespace pc::internal {

struct FrontEnd {
    virtual ~FrontEnd() = default;
    // Shows the current text screen (the tty front end sends only what changed).
    virtual void Present() = 0;
    // Waits for a key; timeoutMs < 0 waits for ever; 0 on timeout.
    virtual int WaitKey(int timeoutMs) = 0;
    // A key if one is ready, else 0. Never blocks.
    virtual int PollKey() = 0;
    // Drops keys typed ahead.
    virtual void FlushKeys() = 0;
    virtual void Bell() = 0;
    // Before the process is replaced by the next program of a chain.
    virtual void BeforeChain() = 0;
    // The program ends: give the terminal back.
    virtual void Shutdown() = 0;
    // Hand the terminal to a child process and take it back.
    virtual void Suspend() = 0;
    virtual void Resume() = 0;
    // Between the two: the child's output stays as it left it, with the
    // prompt below it, until a key is struck (the key is dropped).
    virtual void WaitKeyOnChildOutput(const std::string& prompt) = 0;
    virtual bool Headless() const = 0;
};

std::unique_ptr<FrontEnd> MakeTtyFrontEnd();
std::unique_ptr<FrontEnd> MakeHeadlessFrontEnd();
// The headless front end on a script given in-process, calling onWait at
// every key wait instead of writing the screen log (unit tests of dialogs).
std::unique_ptr<FrontEnd> MakeScriptFrontEnd(std::vector<ScriptKey> keys, std::function<void()> onWait);

}  // namespace pc::internal
