#include "lib/banner_line.h"

#include <algorithm>
#include <string>

#include "lib/lowlevel.h"
#include "platform/numbers.h"
#include "platform/screen.h"

namespace velkor {

void ShowBannerLine(std::string_view banner, BannerForm form) {
    const int row = pc::CsrLin();
    const std::string_view b = banner.substr(0, std::min<std::size_t>(banner.size(), pc::kCols));
    const int col =
        std::max(1, static_cast<int>(pc::RoundHalfEven(40 - static_cast<double>(b.size()) / 2)));
    int end = col + static_cast<int>(b.size());  // the print position after the text
    if (form == BannerForm::Filled) {
        pc::Color(15, 3);
        StoreCharRun(25, col, b, pc::CurrentAttr());
        // Blanks behind the text up to column 79: the print position stops at 80.
        if (end <= 79) FillCellRun(25, end, 80 - end, ' ', pc::CurrentAttr());
        end = std::max(end, 80);
        pc::Color(15, 1);
    } else {
        StoreCharRun(25, col, b, pc::CurrentAttr());
        PaintAttribute(25, 1, 25, 80, 63);
    }
    pc::Locate(row, std::min(end, pc::kCols));
}

}  // namespace velkor
