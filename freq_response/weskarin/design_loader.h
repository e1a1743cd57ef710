// The design as the response program holds it, taken from a filter data
// file read by the suite's reader. Screen-free, so it is tested as a table.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "freq_response/response_state.h"
#include "shell/datafiles.h"

namespace velkor::weskarin {

enum class LoadFault {
    None,
    NotFound,       // no file of that name
    Empty,          // nothing in it
    NotFilterFile,  // the first line declares neither IIR nor FIR
    Refused,        // outside the grammar or unusable (message says why)
};

struct LoadResult {
    LoadFault fault = LoadFault::None;
    std::string message;  // for Refused: what is wrong, naming the line
    bool ok() const { return fault == LoadFault::None; }
};

struct DesignExtras {
    int16_t filterOrder = 0;     // IIR order (line 3)
    int16_t zohCompensated = 0;  // -1 when the FIR file has the "<ZOH>" line
};

// Maps a file the reader accepted into d (all fields set anew): sections
// with the first-order one last, the FIR half taps, the band table from
// element 0, desired-magnitude tables by band number (element 0 unused) with
// point 0 repeating point 1, frequencies in Hz and magnitudes linear; the
// specification values of an FIR design from its band table (edges the table
// lacks count 0), a Kaiser design's attenuation x 1.15; RadianFactor.
// Refused (d untouched) when the sampling frequency is not above 0.
LoadResult MapDesign(const FilterDataFile& file, LoadedDesign& d, DesignExtras& extras);

// Reads the named file (never changing it) and maps it.
LoadResult LoadDesign(std::string_view dosName, LoadedDesign& d, DesignExtras& extras);

}  // namespace velkor::weskarin
