// The exchange allocates nothing between its iterations: every heap
// allocation of the process is counted, and the count must not change from
// the poll of the second iteration to the end of the design.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "design_support.h"

namespace {
std::atomic<long> allocations{0};
}

// The replacements below pair malloc with free themselves; the compiler's
// new/delete pairing check does not see that.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

void* operator new(std::size_t n) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(n == 0 ? 1 : n)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace velkor::test {
namespace {

TEST(ExchangeAllocation, NoneInsideTheIterations) {
    for (int n : {64, 255}) {
        const BandSpec b{n, {0, 0.1, 0.13, 0.3, 0.33, 0.5}, {0, 1, 0}, {1, 1, 1}};
        const SpecExtension spec = MakeSpec(b);
        EquirippleExtension ext;
        SizeEquirippleArrays(ext, n);
        GridBandRange ranges;
        ASSERT_EQ(BuildDenseGrid(spec, DesiredPointTable{}, ext, ranges).status, GridStatus::Ok);
        ExchangeWork work;
        PrepareExchangeWork(work, n);
        long atSecond = -1;
        long atLast = -1;
        const ExchangePoll poll = [&](int it, double) {
            if (it == 2) atSecond = allocations.load();
            atLast = allocations.load();
            return ExchangeAction::Continue;
        };
        const ExchangeResult r = RemezExchange(spec, ext, work, poll);
        const long atEnd = allocations.load();
        ASSERT_EQ(r.outcome, ExchangeOutcome::Converged) << n;
        ASSERT_GT(r.iterations, 2) << n;
        EXPECT_EQ(atLast, atSecond) << n;
        EXPECT_EQ(atEnd, atSecond) << n << ": the coefficient step allocates too";
    }
}

}  // namespace
}  // namespace velkor::test
