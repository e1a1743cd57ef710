// The block of time samples the spectrum program transforms: the pages of
// the keyboard table and the index range a user may select from a file.
#pragma once

#include <cstdint>

namespace velkor {

inline constexpr int kSamplePageRows = 20;

// Pages of 20 rows for n samples (at least 1).
int SamplePageCount(int n);

struct SamplePage {
    int first = 0, last = 0;  // sample indexes of the page's first and last row
};
// The rows of page (1-based) for n samples.
SamplePage SamplePageRows(int n, int page);

// The range first..last typed for a block of indexes 0..lastIndex: refused
// when first < 0, first >= lastIndex, last <= 0, last > lastIndex or
// first >= last (and for values that are no numbers).
bool BlockRangeConsistent(float first, float last, int lastIndex);

struct BlockRange {
    int16_t first = 0, last = 0;  // rounded to the nearest index, halves to even
    int16_t count = 0;            // last - first + 1, at most maxCount
};
// The block of a consistent range: the indexes rounded, the count cut to maxCount.
BlockRange SelectedBlock(float first, float last, int maxCount);

}  // namespace velkor
