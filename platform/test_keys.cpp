#include "platform/test_keys.h"

#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "platform/internal/frontend.h"
#include "platform/internal/machine_state.h"
#include "platform/keyscript.h"
#include "platform/machine.h"

namespace pc {
namespace {

// Keys as the headless front end gives them, with a call before each wait.
class ScriptFrontEnd final : public internal::FrontEnd {
  public:
    ScriptFrontEnd(std::vector<ScriptKey> keys, std::function<void()> beforeEachWait)
        : keys_(std::move(keys)), beforeEachWait_(std::move(beforeEachWait)) {}

    void Present() override {}
    int WaitKey(int) override {
        if (beforeEachWait_) beforeEachWait_();
        const int key = ScriptWait(keys_, internal::Machine().script);
        if (key < 0) {
            std::fprintf(stderr, "velkor: the test's key script is exhausted\n");
            EndProgram(3);
        }
        return key;
    }
    int PollKey() override { return ScriptPoll(keys_, internal::Machine().script); }
    void FlushKeys() override {}
    void Bell() override {}
    void BeforeChain() override {}
    void Shutdown() override {}
    void Suspend() override {}
    void Resume() override {}
    bool Headless() const override { return true; }

  private:
    std::vector<ScriptKey> keys_;
    std::function<void()> beforeEachWait_;
};

}  // namespace

void UseKeyScript(std::string_view script, std::function<void()> beforeEachWait,
                  std::string_view programName) {
    std::vector<ScriptKey> keys;
    std::string error;
    if (!ParseKeyScript(script, keys, error)) {
        std::fprintf(stderr, "velkor: test key script: %s\n", error.c_str());
        EndProgram(2);
    }
    internal::MachineState& m = internal::Machine();
    m.program = std::string(programName);
    m.script = ScriptCursor{};
    m.frontEnd = std::make_unique<ScriptFrontEnd>(std::move(keys), std::move(beforeEachWait));
}

}  // namespace pc
