// The headless front end: keys from the script named by VELKOR_KEYS, and
// every screen a program waits on appended to the log named by
// VELKOR_SCREENS. A wait on an exhausted script ends the suite with status 3,
// so a test can never hang. Unit tests use the same front end with a script
// of their own and a call in place of the log.
#include <cstdio>
#include <functional>
#include <fstream>
#include <sstream>

#include "platform/graphics.h"
#include "platform/internal/frontend.h"
#include "platform/internal/graphics_present.h"
#include "platform/internal/machine_state.h"
#include "platform/machine.h"
#include "platform/screen_text.h"

namespace pc::internal {
namespace {

class HeadlessFrontEnd final : public FrontEnd {
public:
    HeadlessFrontEnd(std::vector<ScriptKey> keys, std::function<void()> onWait)
        : keys_(std::move(keys)), onWait_(std::move(onWait)) {}

    HeadlessFrontEnd() {
        const std::string path = Env("VELKOR_KEYS");
        if (path.empty()) return;
        std::ifstream f(path, std::ios::binary);
        if (!f) {
            std::fprintf(stderr, "velkor: cannot read the key script %s\n", path.c_str());
            std::_Exit(2);
        }
        std::ostringstream ss;
        ss << f.rdbuf();
        std::string error;
        if (!ParseKeyScript(ss.str(), keys_, error)) {
            std::fprintf(stderr, "velkor: key script %s: %s\n", path.c_str(), error.c_str());
            std::_Exit(2);
        }
    }

    void Present() override {}

    int WaitKey(int) override {
        if (onWait_) {
            onWait_();
        } else {
            LogScreen();
        }
        const int key = ScriptWait(keys_, Machine().script);
        if (key < 0) EndProgram(3);
        return key;
    }

    int PollKey() override { return ScriptPoll(keys_, Machine().script); }
    void FlushKeys() override {}  // scripted keys are typed when they are asked for
    void Bell() override {}
    void BeforeChain() override {}
    void Shutdown() override {}
    void Suspend() override {}
    void Resume() override {}
    void WaitKeyOnChildOutput(const std::string&) override { WaitKey(-1); }
    bool Headless() const override { return true; }

private:
    void LogScreen() {
        MachineState& m = Machine();
        ++m.screenCount;
        if (GraphicsActive()) {
            AppendToScreenLog("--- " + m.program + " screen " + std::to_string(m.screenCount) + "\n" +
                              WriteGraphicsPageForLog(m.screenCount));
            return;
        }
        AppendToScreenLog("--- " + m.program + " screen " + std::to_string(m.screenCount) + "\n" + ScreenUtf8());
    }

    std::vector<ScriptKey> keys_;
    std::function<void()> onWait_;
};

}  // namespace

std::unique_ptr<FrontEnd> MakeHeadlessFrontEnd() { return std::make_unique<HeadlessFrontEnd>(); }

std::unique_ptr<FrontEnd> MakeScriptFrontEnd(std::vector<ScriptKey> keys, std::function<void()> onWait) {
    return std::make_unique<HeadlessFrontEnd>(std::move(keys), std::move(onWait));
}

}  // namespace pc::internal
