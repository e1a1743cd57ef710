// The spectrum's dot-matrix copy in its 640-dot form with the phase scale:
// every band is one print line (11 blanks, ESC L 128 2, 640 columns), the
// labelled bands carry their text after the image data on the same line, on
// the EGA's bands 0/19/39 and the CGA's 0/22/44.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/graphics.h"
#include "plot/hardcopy.h"

namespace {

const std::string kBandStart = std::string(11, ' ') + "\x1bL\x80\x02";

struct Band {
    std::string suffix;  // what follows the 640 columns before CR LF
};

// The band lines of a stream, in order; fails on a malformed one.
std::vector<Band> Bands(const std::string& stream) {
    std::vector<Band> bands;
    std::size_t at = stream.find(kBandStart);
    while (at != std::string::npos) {
        const std::size_t data = at + kBandStart.size();
        const std::size_t end = stream.find("\r\n", data + 640);
        EXPECT_NE(end, std::string::npos);
        if (end == std::string::npos) break;
        bands.push_back({stream.substr(data + 640, end - data - 640)});
        at = stream.find(kBandStart, end);
    }
    return bands;
}

TEST(SpectrumPhaseCopy, LabelsRideOnTheirBandsOfEachAdapter) {
    const struct {
        pc::GraphicsMode mode;
        bool ega;
        std::size_t bands;
        int middle, bottom;
    } cases[] = {
        {pc::GraphicsMode::Ega640x350, true, 44, 19, 39},
        {pc::GraphicsMode::Cga640x200, false, 50, 22, 44},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ega ? "EGA" : "CGA");
        pc::GraphicsPage page = pc::MakeGraphicsPage(c.mode);
        velkor::EpsonImageOptions options;
        options.width = velkor::EpsonImageWidth::Dots640;
        const std::string plain = velkor::EpsonImage(page, c.ega, options);
        options.bandSuffix = [ega = c.ega](int band) { return velkor::EpsonPhaseBandLabel(band, ega); };
        const std::string labelled = velkor::EpsonImage(page, c.ega, options);

        const std::vector<Band> p = Bands(plain), l = Bands(labelled);
        ASSERT_EQ(p.size(), c.bands);
        ASSERT_EQ(l.size(), c.bands);
        for (std::size_t b = 0; b < c.bands; ++b) {
            SCOPED_TRACE(b);
            EXPECT_EQ(p[b].suffix, "");
            const int band = static_cast<int>(b);
            const std::string want = band == 0          ? " \x0f +180 deg.\x12"
                                     : band == c.middle ? " \x0f 0 deg.\x12"
                                     : band == c.bottom ? " \x0f -180 deg.\x12"
                                                        : "";
            EXPECT_EQ(l[b].suffix, want);
        }
        // The labels add only their own bytes: the paper advances as without them.
        EXPECT_EQ(labelled.size(), plain.size() + 3 * 3 + std::string(" +180 deg. 0 deg. -180 deg.").size());
    }
}

}  // namespace
