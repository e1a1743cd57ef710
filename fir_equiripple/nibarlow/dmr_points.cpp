/*
 * Checks typed file names and turns the bands of a parsed file into table points, all or none:
 * each refusal clears the table before it returns.
 */
#include "fir_equiripple/nibarlow/dmr_points.h"

#include <cctype>

#include "fir_equiripple/desired_point_edit.h"
#include "lib/file_name_check.h"
#include "platform/text.h"

namespace velkor::nibarlow {

std::string DmrFileName(std::string_view typed) {
    std::string name = pc::Trim(typed);
    for (char& c : name) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    if (ValidFileName(name) == 0 || name.find_first_of(":\\/*?") != std::string::npos) return "";
    return name;
}

DmrTake TakeDmrPoints(const DmrBlock& dmr, const SpecExtension& spec, float r,
                      DesiredPointTable& t) {
    ClearPoints(t);
    const int bands = spec.BandCount < kMaxBands ? spec.BandCount : kMaxBands;
    // Band b of the table comes from index b - 1 of the file. If the file has fewer bands, the
    // remaining ones stay empty.
    for (int b = 1; b <= bands && static_cast<std::size_t>(b) <= dmr.bands.size(); ++b) {
        const std::vector<DmrPoint>& band = dmr.bands[static_cast<std::size_t>(b - 1)];
        if (band.size() > static_cast<std::size_t>(kMaxPointsPerBand)) {
            ClearPoints(t);
            return DmrTake::TooManyPoints;
        }
        for (const DmrPoint& p : band) {
            // 0.5 is half the sampling frequency, the top of the range at any rate, so it is not
            // scaled; with r = 0.8 it would drop to 0.4.
            const float f = p.frequency == 0.5f ? p.frequency : p.frequency * r;
            AppendPoint(t, b, f, MagnitudeFromDb(p.db));
        }
        if (!BandAscending(t, b)) {
            ClearPoints(t);
            return DmrTake::NotAscending;
        }
    }
    if (!SnapToBandEdges(t, spec)) {
        ClearPoints(t);
        return DmrTake::EdgesDisagree;
    }
    return DmrTake::Taken;
}

}  // namespace velkor::nibarlow
