// The cost of a keyboard poll on the tty front end while a program computes:
// a poll that draws nothing (no key, the screen shown less than 40 ms ago or
// unchanged) is what a long computation pays between its steps.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <stdlib.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <memory>

#include "platform/internal/frontend.h"
#include "platform/screen.h"

namespace {

// The front end on a pseudo terminal of 80 x 25 in place of standard input
// and output, for the time of one benchmark.
class OnPty {
public:
    OnPty() {
        master_ = ::posix_openpt(O_RDWR | O_NOCTTY | O_NONBLOCK);
        if (master_ < 0 || ::grantpt(master_) != 0 || ::unlockpt(master_) != 0) return;
        slave_ = ::open(::ptsname(master_), O_RDWR | O_NOCTTY);
        if (slave_ < 0) return;
        struct winsize ws {};
        ws.ws_col = 80;
        ws.ws_row = 25;
        ::ioctl(slave_, TIOCSWINSZ, &ws);
        in_ = ::dup(0);
        out_ = ::dup(1);
        ::dup2(slave_, 0);
        ::dup2(slave_, 1);
        frontEnd = pc::internal::MakeTtyFrontEnd();
    }
    ~OnPty() {
        if (frontEnd) frontEnd->Shutdown();
        frontEnd.reset();
        Drain();
        if (in_ >= 0) ::dup2(in_, 0), ::close(in_);
        if (out_ >= 0) ::dup2(out_, 1), ::close(out_);
        if (slave_ >= 0) ::close(slave_);
        if (master_ >= 0) ::close(master_);
    }
    // Takes what the front end sent, so the terminal's buffer never fills.
    void Drain() {
        char buf[65536];
        while (master_ >= 0 && ::read(master_, buf, sizeof buf) > 0) {}
    }
    std::unique_ptr<pc::internal::FrontEnd> frontEnd;

private:
    int master_ = -1, slave_ = -1, in_ = -1, out_ = -1;
};

void BM_PollDrawingNothing(benchmark::State& state) {
    OnPty pty;
    if (!pty.frontEnd) return state.SkipWithError("no pseudo terminal");
    pty.frontEnd->Present();
    pty.Drain();
    for (auto _ : state) benchmark::DoNotOptimize(pty.frontEnd->PollKey());
}
BENCHMARK(BM_PollDrawingNothing)->Unit(benchmark::kNanosecond);

// A poll that is due to show the screen, with nothing changed on it.
void BM_ShowingAnUnchangedScreen(benchmark::State& state) {
    OnPty pty;
    if (!pty.frontEnd) return state.SkipWithError("no pseudo terminal");
    pty.frontEnd->Present();
    pty.Drain();
    for (auto _ : state) pty.frontEnd->Present();
}
BENCHMARK(BM_ShowingAnUnchangedScreen)->Unit(benchmark::kNanosecond);

// A poll that is due with one count changed, as a progress line changes.
void BM_ShowingAChangedCount(benchmark::State& state) {
    OnPty pty;
    if (!pty.frontEnd) return state.SkipWithError("no pseudo terminal");
    long count = 0;
    for (auto _ : state) {
        pc::Locate(2, 1);
        pc::PrintItem("count " + std::to_string(++count));
        pty.frontEnd->Present();
        pty.Drain();
    }
}
BENCHMARK(BM_ShowingAChangedCount)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
