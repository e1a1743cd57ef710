/*
 * Holds the menu as data and answers two layout questions from it. Tables builds the title, code
 * and program grids once from a flat item list, and ItemCount and HeadColumn measure the titles in
 * them, so a changed title or head moves the menu without further edits. Cells that no item fills
 * stay empty strings, and an empty title is what ends a column.
 */
#include "shell/velkor25/menu_tables.h"

#include "suite/codes.h"

namespace velkor::velkor25 {

const MenuTables& Tables() {
    // The lambda runs on the first call alone; later calls return the same object, so references
    // to it stay valid.
    static const MenuTables t = [] {
        MenuTables m;
        m.title[0] = {"Help", " Design", " Coefficients", " Frequency-Response", " Time-Response", " Spectrum",
                      " Config"};
        struct Item {
            int row, col;
            const char* title;
            const char* code;
            const char* program;
        };
        const Item items[] = {
            {1, 0, "Design", "HD", ""},
            {2, 0, "Coefficients", "HC", ""},
            {3, 0, "Frequency-Response", "HF", ""},
            {4, 0, "Time-Response", "HT", ""},
            {5, 0, "Spectrum", "HS", ""},
            {6, 0, "General", "HG", ""},
            {1, 1, "Compare Designs IIR+FIR", "ORD", kArmintok},
            {2, 1, "Butterworth         IIR", "B", kArmintok},
            {3, 1, "1 Chebyshev         IIR", "C1", kArmintok},
            {4, 1, "2 Chebyshev         IIR", "C2", kArmintok},
            {5, 1, "Elliptic            IIR", "E", kArmintok},
            {6, 1, "ParksMcClellanRemez FIR", "EQ", kYorvinta},
            {7, 1, "Kaiser Window       FIR", "K", kLumbraze},
            {8, 1, "Modify Design   IIR+FIR", "MOD", kArmintok},
            {1, 2, "Quantize", "RC", kKestavin},
            {2, 2, "Tambic/Shell", "EX", kTambic},
            {3, 2, "", "FI", kMirdako},  // a row without a title: never shown
            {1, 3, "Compute, print, plot", "FCP", kWeskarin},
            {2, 3, "", "FCP", kWeskarin},  // never shown
            {1, 4, "Compute Impulse/Step/Sinusoidal Response", "IR", kGalunder},
            {2, 4, "Compute Forced Time Response", "TR", kGalunder},
            {3, 4, "Generate Test Signal", "FSY", kTuskola},
            {4, 4, "Plot Time Samples", "PT", kZamburel},
            {1, 5, "Fourier Spectrum", "FSP", kMorbelk},
            {2, 5, "Fourier Series", "FSE", kMorbelk},
            {1, 6, "Change Filter Data File Path", "DFP", ""},
            {2, 6, "Select Graphics Printer Type", "PRT", ""},
        };
        for (const Item& i : items) {
            m.title[static_cast<std::size_t>(i.row)][static_cast<std::size_t>(i.col)] = i.title;
            m.code[static_cast<std::size_t>(i.row)][static_cast<std::size_t>(i.col)] = i.code;
            // The program grid has one column fewer than the others, so an item of the last column
            // (6) must not be stored there: the index would be out of range.
            if (i.col < kMenuColumns - 1)
                m.program[static_cast<std::size_t>(i.row)][static_cast<std::size_t>(i.col)] = i.program;
        }
        return m;
    }();
    return t;
}

int ItemCount(int column) {
    int n = 0;
    // The bound is tested first, so the row read is at most 8. Column 2 has titles in rows 1 and 2
    // and none in row 3, which gives 2; column 1 fills all eight rows and stops at the bound.
    while (n < kMenuRows && !Tables().title[static_cast<std::size_t>(n + 1)][static_cast<std::size_t>(column)].empty())
        ++n;
    return n;
}

int HeadColumn(int column) {
    int x = 1;
    // Each head takes its length plus one blank. "Help" puts column 1 at 1 + 4 + 1 = 6, and "
    // Design" with its 7 characters puts column 2 at 14.
    for (int c = 0; c < column; ++c) x += static_cast<int>(Tables().title[0][static_cast<std::size_t>(c)].size()) + 1;
    return x;
}

}  // namespace velkor::velkor25
