// The cost of a chain hop (exec of the next program up to its first screen,
// headless) beside its peer, and of sending a screen to the terminal as a diff.
#include <benchmark/benchmark.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "e2e_util.h"
#include "platform/file_search.h"
#include "platform/internal/machine_state.h"
#include "platform/internal/tty_render.h"
#include "platform/screen.h"
#include "platform/session.h"
#include "suite/handover.h"

namespace {

constexpr int kHops = 100;

// The shell chains to a stand-in program and back: two hops per round trip.
// The set-up of the first start is timed too, but is small beside 100 hops.
// The session goes where a user's goes (TMPDIR unset), not into the walk's
// folder as in the tests.
void BM_ChainHop(benchmark::State& state) {
    const int trips = kHops / 2;
    std::string keys = e2e::kShellSetUp;
    for (int i = 0; i < trips; ++i) keys += "{Enter}x";
    keys += e2e::kShellLeave;
    const std::string folder = e2e::NewFolder("bench");
    const e2e::Options options{
        .keys = keys, .env = {{"TMPDIR", ""}}, .folder = folder, .programs = {{"armintok", "chaindemo"}}};
    e2e::RunProgram("velkor25", options);  // installs the private bin folder, untimed
    for (auto _ : state) {
        std::filesystem::remove(folder + "/VELKOR25.CFG");  // a fresh start each time
        std::filesystem::remove(folder + "/FILES.INX");
        const auto start = std::chrono::steady_clock::now();
        const e2e::Run run = e2e::RunProgram("velkor25", options);
        const double secs = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        if (run.status != 0) state.SkipWithError("the chain did not complete");
        state.SetIterationTime(secs / kHops);
    }
}
BENCHMARK(BM_ChainHop)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(5);

// The peer of a hop: two execs of a static C program that appends one screen
// to a log at each start, as the headless programs do. One process execs
// itself 100 times, so its fork is spread as the shell's is above.
void BM_TwoStaticExecs(benchmark::State& state) {
    const std::string log = e2e::NewFolder("peer") + "/screens.log";
    const std::string left = std::to_string(kHops - 1);
    for (auto _ : state) {
        std::filesystem::remove(log);
        const auto start = std::chrono::steady_clock::now();
        const pid_t pid = ::fork();
        if (pid == 0) {
            char* const argv[] = {const_cast<char*>(VELKOR_PEER_HOP), const_cast<char*>(left.c_str()),
                                  const_cast<char*>(log.c_str()), nullptr};
            ::execv(VELKOR_PEER_HOP, argv);
            ::_exit(127);
        }
        int status = 0;
        if (pid < 0 || ::waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
            state.SkipWithError("the peer did not run");
        const double secs = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.SetIterationTime(2 * secs / kHops);
    }
    if (std::filesystem::file_size(log) != kHops * 25 * 81u) state.SkipWithError("the peer wrote too little");
}
BENCHMARK(BM_TwoStaticExecs)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(20);

// The hand-over block's part of a hop: encoded and written at the chain,
// read and decoded at the next start, in a session made as a user's is.
void BM_BlockThroughTheSession(benchmark::State& state) {
    auto& m = pc::internal::Machine();
    m.sessionDir = pc::internal::MakeSessionFolder(pc::internal::SessionPlaces{});
    const uint64_t fingerprint = velkor::HandOverSchemaFingerprint();
    velkor::HandOver block;
    block.DesignTypeCode = "BUTTR";
    block.DataPath = "C:\\FILTERS\\";
    std::string bytes;
    for (auto _ : state) {
        if (!pc::WriteStateFile(pc::kBlockFile, fingerprint, velkor::EncodeHandOver(block)) ||
            pc::ReadStateFile(pc::kBlockFile, fingerprint, bytes) != pc::StateFile::Loaded ||
            !velkor::DecodeHandOver(bytes, block))
            state.SkipWithError("the block did not cross");
    }
    state.counters["bytes"] = static_cast<double>(bytes.size());
    std::filesystem::remove_all(m.sessionDir);
}
BENCHMARK(BM_BlockThroughTheSession)->Unit(benchmark::kMicrosecond);

// Every cell changes: the worst case of a flush.
void BM_FullScreenDiff(benchmark::State& state) {
    pc::TextScreen a, b;
    for (std::size_t i = 0; i < a.cells.size(); ++i) {
        a.cells[i] = pc::Cell{static_cast<uint8_t>('A' + i % 26), static_cast<uint8_t>(i % 128)};
        b.cells[i] = pc::Cell{static_cast<uint8_t>(0xB0 + i % 3), static_cast<uint8_t>((i / 80) % 128)};
    }
    std::string out;
    bool flip = false;
    for (auto _ : state) {
        pc::TextScreen shown = flip ? a : b;
        out.clear();
        pc::internal::RenderDiff(flip ? b : a, shown, false, out);
        benchmark::DoNotOptimize(out.data());
        flip = !flip;
    }
    state.counters["bytes"] = static_cast<double>(out.size());
}
BENCHMARK(BM_FullScreenDiff)->Unit(benchmark::kMicrosecond);

// One changed row (a menu highlight moving): the common case.
void BM_OneRowDiff(benchmark::State& state) {
    pc::TextScreen want, shown;
    std::string out;
    int row = 0;
    for (auto _ : state) {
        for (int c = 0; c < 80; ++c) want.cells[static_cast<std::size_t>(row * 80 + c)].attr ^= 0x22;
        out.clear();
        pc::internal::RenderDiff(want, shown, false, out);
        benchmark::DoNotOptimize(out.data());
        row = (row + 1) % 25;
    }
}
BENCHMARK(BM_OneRowDiff)->Unit(benchmark::kMicrosecond);

// The directory search over a folder of N files named in lower case on the
// host (each found by its upper-case DOS name): linear in N, not quadratic.
void BM_FindFiles(benchmark::State& state) {
    const std::string folder = e2e::NewFolder("findfiles");
    for (int i = 0; i < state.range(0); ++i) e2e::Touch(folder + "/f" + std::to_string(i) + ".fdf", "");
    ::setenv("VELKOR_DRIVE_C", folder.c_str(), 1);
    for (auto _ : state) benchmark::DoNotOptimize(pc::FindFiles("C:\\*.FDF"));
    ::unsetenv("VELKOR_DRIVE_C");
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_FindFiles)->Arg(300)->Arg(3000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
