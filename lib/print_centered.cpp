#include "lib/print_centered.h"

#include <algorithm>

#include "platform/numbers.h"
#include "platform/screen.h"

namespace velkor {

void PrintCentered(std::string_view text, int row) { PrintCentered(text, row, {}); }

void PrintCentered(std::string_view text, int row, const PrintCenteredOptions& options) {
    // The 0.1 makes an odd remainder round up: odd lengths start one column right.
    const float column = (80 - static_cast<float>(text.size())) / 2 + 0.1f;
    pc::Locate(std::clamp(row, 1, pc::kRows),
               std::max(1, static_cast<int>(pc::RoundHalfEven(column))));
    pc::PrintItem(text);
    if (options.endLineOnRow25 || row != pc::kRows) pc::NewLine();
}

}  // namespace velkor
