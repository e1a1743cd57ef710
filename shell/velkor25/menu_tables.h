// The shell's three menu tables: titles (row 0 the column heads), item
// codes and the programs the items chain to, by row and column.
#pragma once

#include <array>
#include <string>

namespace velkor::velkor25 {

inline constexpr int kMenuColumns = 7;
inline constexpr int kMenuRows = 8;  // item rows 1..8; row 0 of the titles holds the heads

struct MenuTables {
    std::array<std::array<std::string, kMenuColumns>, kMenuRows + 1> title;
    std::array<std::array<std::string, kMenuColumns>, kMenuRows + 1> code;
    std::array<std::array<std::string, kMenuColumns - 1>, kMenuRows + 1> program;
};

const MenuTables& Tables();

// The number of items a column shows: up to its first empty title.
int ItemCount(int column);
// The start column (1-based) of a column's head on the menu bar.
int HeadColumn(int column);

}  // namespace velkor::velkor25
