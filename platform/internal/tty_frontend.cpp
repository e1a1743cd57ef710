// The tty front end: the alternate screen in raw mode, keys decoded from
// xterm sequences, the text screen sent as diffs. The terminal is given back
// on every way out: a normal end, a fatal signal, a shell-out.
#include <poll.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <chrono>
#include <cstring>
#include <string>

#include "platform/graphics.h"
#include "platform/graphics_encode.h"
#include "platform/internal/frontend.h"
#include "platform/internal/graphics_present.h"
#include "platform/internal/machine_state.h"
#include "platform/internal/rate_limit.h"
#include "platform/internal/signals.h"
#include "platform/internal/tty_keys.h"
#include "platform/internal/tty_render.h"
#include "platform/internal/tty_terminal.h"
#include "platform/machine.h"
#include "platform/screen.h"

namespace pc::internal {
namespace {

class TtyFrontEnd final : public FrontEnd {
public:
    TtyFrontEnd() : user_(SessionTerminalMode(STDIN_FILENO)) {
        // A chained program finds the terminal already in our mode, showing
        // the screen the previous program left: it sends only changes.
        const bool chained = Machine().terminalShowsScreen;
        TakeTerminal(user_, !chained);
        if (chained) {
            shown_ = Screen();
            full_ = false;
        }
        InstallTerminalSignalHandlers();
        // Any exit() gives the terminal back too.
        static bool registered = false;
        if (!registered) registered = std::atexit([] { GiveTerminalBack(); }) == 0;
    }

    void Present() override {
        shownAt_.Mark(RateLimit::Clock::now());
        const bool redraw = TakeRedrawRequest();
        if (redraw) full_ = true;
        struct winsize ws {};
        const bool known = ::ioctl(STDOUT_FILENO, TIOCGWINSZ, &ws) == 0 && ws.ws_col > 0;
        if (known && (ws.ws_col < kCols || ws.ws_row < kRows)) {
            // Once per size: a computation's polls do not redraw it.
            if (redraw || ws.ws_col != noticeCols_ || ws.ws_row != noticeRows_) {
                std::string msg = "\x1b[0m\x1b[2J";
                const auto lines = SmallTerminalNotice(ws.ws_col, ws.ws_row);
                for (std::size_t i = 0; i < lines.size() && i < ws.ws_row; ++i)
                    msg += "\x1b[" + std::to_string(i + 1) + ";1H" + lines[i];
                WriteOut(msg);
                noticeCols_ = ws.ws_col;
                noticeRows_ = ws.ws_row;
            }
            full_ = true;  // redraw everything once it is large enough
            graphicsShown_ = false;
            return;
        }
        noticeCols_ = noticeRows_ = 0;
        if (GraphicsActive()) {
            PresentGraphics(known ? ws.ws_col : kCols, known ? ws.ws_row : kRows);
            return;
        }
        std::string out;
        if (graphicsShown_) {  // back from a graphics page: the text screen as it was
            graphicsShown_ = false;
            full_ = true;
            out = form_ == GraphicsForm::Kitty ? "\x1b_Ga=d,q=2\x1b\\\x1b[0m\x1b[2J" : "\x1b[0m\x1b[2J";
        }
        RenderDiff(Screen(), shown_, full_, out);
        full_ = false;
        WriteOut(out.data(), out.size());
    }

    int WaitKey(int timeoutMs) override {
        const auto start = std::chrono::steady_clock::now();
        for (;;) {
            if (int k = TakeKey(); k != 0) return k;
            int wait = -1;
            if (timeoutMs >= 0) {
                const auto used = std::chrono::duration_cast<std::chrono::milliseconds>(
                                      std::chrono::steady_clock::now() - start).count();
                if (used >= timeoutMs) return 0;
                wait = timeoutMs - static_cast<int>(used);
            }
            // An Esc or an unfinished sequence: the rest may still come, a
            // little later over a slow link.
            if (!pending_.empty() && pending_[0] == '\x1b' && (wait < 0 || wait > escDelayMs_))
                wait = escDelayMs_;
            if (!ReadInput(wait)) {
                if (!pending_.empty()) {  // a lone Esc, or a sequence cut short
                    const DecodedKey d = DecodeKey(pending_, false);
                    pending_.erase(0, static_cast<std::size_t>(d.consumed ? d.consumed : 1));
                    if (d.code) return d.code;
                }
                if (TakeRedrawRequest()) {  // a resize, or a continue after a stop
                    full_ = true;
                    Present();
                }
            }
        }
    }

    // A program polls between steps of long work: what it shows as it goes
    // (a count, a snapshot) is seen once 40 ms have passed since the screen
    // was last shown.
    int PollKey() override {
        // A resize shows at once.
        if (RedrawRequested() || shownAt_.Allow(RateLimit::Clock::now())) Present();
        ReadInput(0);
        return TakeKey();
    }

    void FlushKeys() override {
        while (ReadInput(0)) {}
        pending_.clear();
    }

    // A burst of tones rings once, not as a buzz the terminal queues up.
    void Bell() override {
        if (bellAt_.Allow(RateLimit::Clock::now())) WriteOut("\a", 1);
    }

    void BeforeChain() override {
        Present();
        Machine().terminalShowsScreen = true;
    }

    void Shutdown() override { GiveTerminalBack(); }

    void Suspend() override { GiveTerminalBack(); }

    // The user's mode stays the one the session keeps: what a child leaves
    // behind is not the user's.
    void Resume() override {
        TakeTerminal(user_, true);
        full_ = true;
    }

    void WaitKeyOnChildOutput(const std::string& prompt) override {
        TakeTerminal(user_, false);
        WriteOut("\r\n" + prompt);
        FlushKeys();  // only a key struck from now on
        // Any byte is a key struck; nothing is drawn over the output meanwhile.
        while (!ReadInput(-1)) {}
        pending_.clear();
        GiveTerminalBack();
    }

    bool Headless() const override { return false; }

private:
    // Shows the graphics page when it changed, in the best form the
    // terminal has: VELKOR_GRAPHICS, else the form the session keeps, else
    // what the terminal answers (found once per session).
    void PresentGraphics(int cols, int rows) {
        if (!formKnown_) {
            formKnown_ = true;
            if (!GraphicsFormNamed(Env("VELKOR_GRAPHICS"), form_) && !SessionGraphicsForm(form_)) {
                form_ = AskGraphicsForm();
                KeepSessionGraphicsForm(form_);
            }
        }
        const uint64_t gen = Graphics().generation;
        if (graphicsShown_ && gen == shownGeneration_ && !full_) return;
        const std::string out = GraphicsFrame(form_, cols, rows);
        WriteOut(out.data(), out.size());
        graphicsShown_ = true;
        shownGeneration_ = gen;
        full_ = false;
    }

    // Asks the kitty query, then DA1, which every terminal answers, and
    // in order: the DA1 answer ends the wait.
    GraphicsForm AskGraphicsForm() {
        WriteOut(std::string(kKittyQuery) + "\x1b[c");
        bool kitty = false;
        std::string answer;
        for (int tries = 0; tries < 10; ++tries) {
            kitty = TakeKittyAnswer(pending_) || kitty;
            if (TakeDa1Answer(pending_, answer)) break;
            ReadInput(50);
        }
        kitty = TakeKittyAnswer(pending_) || kitty;
        return BestGraphicsForm(kitty, answer, Env("TERM"));
    }

    // One key from the bytes read so far; 0 when they hold none yet.
    int TakeKey() {
        while (!pending_.empty()) {
            const DecodedKey d = DecodeKey(pending_, true);
            if (d.consumed == 0) return 0;
            pending_.erase(0, static_cast<std::size_t>(d.consumed));
            if (d.code) return d.code;
        }
        return 0;
    }

    // Reads what the terminal has sent, waiting up to ms (-1: for ever).
    bool ReadInput(int ms) {
        struct pollfd p {STDIN_FILENO, POLLIN, 0};
        const int r = ::poll(&p, 1, ms);
        if (r <= 0) return false;
        char buf[256];
        const ssize_t n = ::read(STDIN_FILENO, buf, sizeof buf);
        if (n < 0) return false;
        if (n == 0) EndProgram(1);  // the terminal is gone: nobody can answer
        
        pending_.append(buf, static_cast<std::size_t>(n));
        return true;
    }

    const struct termios user_;
    RateLimit shownAt_{std::chrono::milliseconds(40)};
    RateLimit bellAt_{std::chrono::milliseconds(250)};
    TextScreen shown_;
    bool full_ = true;
    bool graphicsShown_ = false, formKnown_ = false;
    GraphicsForm form_ = GraphicsForm::Cells;
    uint64_t shownGeneration_ = 0;
    int noticeCols_ = 0, noticeRows_ = 0;  // the size the small-terminal notice was written for
    std::string pending_;
    const int escDelayMs_ = EscDelayMs(std::getenv("VELKOR_ESCDELAY"));
};

}  // namespace

std::unique_ptr<FrontEnd> MakeTtyFrontEnd() { return std::make_unique<TtyFrontEnd>(); }

}  // namespace pc::internal
