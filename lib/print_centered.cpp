#include "lib/print_centered.h"

#include <algorithm>

#include "platform/numbers.h"
#include "platform/screen.h"

namespace velkor {

void PrintCentered(std::string_view text, int row) {
    // The 0.1 makes an odd remainder round up: odd lengths start one column right.
    const float column = (80 - static_cast<float>(text.size())) / 2 + 0.1f;
    pc::Locate(std::clamp(row, 1, pc::kRows),
               std::max(1, static_cast<int>(pc::RoundHalfEven(column))));
    pc::PrintItem(text);
    pc::NewLine();
}

}  // namespace velkor
