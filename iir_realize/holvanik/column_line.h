// A listing line built by columns, the same text for the screen and the
// printer: blanks up to a column, as the runtime's TAB gives them.
#pragma once

#include <string>
#include <string_view>

namespace velkor::holvanik {

// text placed at column (1-based) of line; a column the line has passed
// starts a new line, as TAB does.
inline std::string& At(std::string& line, int column, std::string_view text) {
    const std::size_t lineStart = line.rfind('\n') == std::string::npos ? 0 : line.rfind('\n') + 1;
    const auto want = static_cast<std::size_t>(column - 1);
    if (line.size() - lineStart > want) line += "\r\n";
    const std::size_t start = line.rfind('\n') == std::string::npos ? 0 : line.rfind('\n') + 1;
    line.append(want - (line.size() - start), ' ');
    line += text;
    return line;
}
inline std::string At(int column, std::string_view text) {
    std::string line;
    return At(line, column, text);
}

}  // namespace velkor::holvanik
