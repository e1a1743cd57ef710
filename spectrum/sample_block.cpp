/*
 * Splits the samples into table pages, and checks and rounds a typed index range. SelectedBlock
 * does no checking, so BlockRangeConsistent has to accept the range first.
 */
#include "spectrum/sample_block.h"

#include <algorithm>

#include "platform/numbers.h"

namespace velkor {

int SamplePageCount(int n) {
    if (n < 1) return 1;
    return n / kSamplePageRows + (n % kSamplePageRows != 0 ? 1 : 0);
}

SamplePage SamplePageRows(int n, int page) {
    const int pages = SamplePageCount(n);
    if (pages == 1) return {0, std::max(n - 1, 0)};
    page = std::clamp(page, 1, pages);
    SamplePage p;
    p.first = (page - 1) * kSamplePageRows;
    p.last = p.first + kSamplePageRows - 1;
    // Only a partly filled last page is cut short: 45 samples make 3 pages, the third with indexes
    // 40 to 44.
    if (page == pages && n % kSamplePageRows != 0) p.last = n - 1;
    return p;
}

bool BlockRangeConsistent(float first, float last, int lastIndex) {
    if (!(first >= 0) || !(last > 0)) return false;  // NaN is refused too
    const float top = static_cast<float>(lastIndex);
    return first < top && last <= top && first < last;
}

BlockRange SelectedBlock(float first, float last, int maxCount) {
    BlockRange b;
    b.first = pc::CInt(first);
    b.last = pc::CInt(last);
    // Both ends count. A range of 3.2 to 3.4 passes the check and rounds to 3 and 3, a block of
    // one sample.
    b.count = static_cast<int16_t>(std::min(b.last - b.first + 1, maxCount));
    return b;
}

}  // namespace velkor
