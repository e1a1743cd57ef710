// The parameter table editor: revises a short list of labelled numbers one
// after the other, each in a field holding its current text.
#pragma once

#include <span>
#include <string>

namespace velkor {

// labels[i] and values[i] for i = 0 .. n-1 (n is cut to the spans' sizes
// and to the rows left on the screen); the table starts on the cursor row,
// labels at labelColumn. engineering is passed to NumberToText. escape out:
// "" or the Esc character when the user left with Esc; changed out: "Y" when
// an entry differed from its old value by more than 1E-6, else "N". Up
// restarts the table from its first parameter.
void ParamTableEdit(int n, std::span<const std::string> labels, std::span<float> values,
                    int labelColumn, int engineering, std::string& escape, std::string& changed);

struct ParamTableOptions {
    int labelColumn = 1;       // the column of the labels
    bool engineering = false;  // values offered through EngFormat's mask
};

struct ParamTableResult {
    bool escaped = false;  // the user left with Esc
    bool changed = false;  // an entry differed from its old value by more than 1E-6
};

// The table editor with named options: one row per label (as many as both
// spans hold and the screen has rows for); values are revised in place.
ParamTableResult ParamTableEdit(std::span<const std::string> labels, std::span<float> values,
                                const ParamTableOptions& options = {});

}  // namespace velkor
