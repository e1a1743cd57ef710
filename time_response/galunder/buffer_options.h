// The computed samples shown, printed or appended to the filter data file.
#pragma once

#include <string>
#include <vector>

#include "shell/datafiles.h"
#include "time_response/galunder/state.h"

namespace velkor::galunder {

void BufferOptions(GalunderState& s);

// The response block that Save appends: samples 0..TimeIndex-1 in real units.
TimeResponseBlock MakeTimeResponseBlock(const TimeResponseState& st, const std::string& excitationFile,
                                        float excitationScale);

// The indices of the cells of one line of a listing whose columns read
// downwards: line r (0-based) of `rows` lines over indices base.., count in all.
std::vector<long> ColumnCells(long base, long count, int rows, int columns, int r);

}  // namespace velkor::galunder
