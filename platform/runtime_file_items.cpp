#include "platform/runtime_file_items.h"

#include <cmath>
#include <limits>

#include "platform/numbers.h"
#include "platform/number_format.h"
#include "platform/number_parse.h"

namespace pc {
namespace {

constexpr char kCtrlZ = 0x1A;

// A byte to read at p: not past the data and not the Ctrl-Z that ends it.
bool More(const TextInput& in, std::size_t p) { return p < in.data.size() && in.data[p] != kCtrlZ; }

bool LineEndAt(const TextInput& in, std::size_t p) {
    return in.data[p] == '\r' || in.data[p] == '\n';
}

// Consumes one line end (CR LF, CR or LF) at the read position.
void SkipLineEnd(TextInput& in) {
    if (More(in, in.pos) && in.data[in.pos] == '\r') ++in.pos;
    if (More(in, in.pos) && in.data[in.pos] == '\n') ++in.pos;
}

// Skips blanks and line ends before an item; false at the end of the file.
bool SkipToItem(TextInput& in) {
    while (More(in, in.pos) &&
           (in.data[in.pos] == ' ' || in.data[in.pos] == '\t' || LineEndAt(in, in.pos)))
        ++in.pos;
    return More(in, in.pos);
}

// After an item: blanks, then one comma or one line end.
void SkipSeparator(TextInput& in) {
    while (More(in, in.pos) && (in.data[in.pos] == ' ' || in.data[in.pos] == '\t')) ++in.pos;
    if (More(in, in.pos) && in.data[in.pos] == ',')
        ++in.pos;
    else if (More(in, in.pos) && LineEndAt(in, in.pos))
        SkipLineEnd(in);
}

// The text of a number item: up to a blank, comma or line end.
int NumberToken(TextInput& in, std::string& token) {
    if (!SkipToItem(in)) return kErrInputPastEnd;
    const std::size_t start = in.pos;
    while (More(in, in.pos) && in.data[in.pos] != ' ' && in.data[in.pos] != '\t' &&
           in.data[in.pos] != ',' && !LineEndAt(in, in.pos))
        ++in.pos;
    token.assign(in.data, start, in.pos - start);
    SkipSeparator(in);
    return 0;
}

template <class I>
int InputInteger(TextInput& in, I& value) {
    double d = 0;
    if (int e = InputNumber(in, d); e != 0) return e;
    const double r = RoundHalfEven(d);
    if (r < static_cast<double>(std::numeric_limits<I>::min()) ||
        r > static_cast<double>(std::numeric_limits<I>::max()))
        return kErrOverflow;
    value = static_cast<I>(r);
    return 0;
}

}  // namespace

bool AtEnd(const TextInput& in) { return !More(in, in.pos); }

int LineNumberAt(const TextInput& in) {
    int line = 1;
    for (std::size_t i = 0; i < in.pos && i < in.data.size(); ++i)
        if (in.data[i] == '\n') ++line;
    return line;
}

int LineInput(TextInput& in, std::string& line) {
    if (!More(in, in.pos)) return kErrInputPastEnd;
    const std::size_t start = in.pos;
    while (More(in, in.pos) && !LineEndAt(in, in.pos)) ++in.pos;
    line.assign(in.data, start, in.pos - start);
    SkipLineEnd(in);
    return 0;
}

int InputText(TextInput& in, std::string& item) {
    if (!SkipToItem(in)) return kErrInputPastEnd;
    if (in.data[in.pos] == '"') {
        const std::size_t start = ++in.pos;
        while (More(in, in.pos) && in.data[in.pos] != '"' && !LineEndAt(in, in.pos)) ++in.pos;
        item.assign(in.data, start, in.pos - start);
        if (More(in, in.pos) && in.data[in.pos] == '"') ++in.pos;
    } else {
        const std::size_t start = in.pos;
        while (More(in, in.pos) && in.data[in.pos] != ',' && !LineEndAt(in, in.pos)) ++in.pos;
        item.assign(in.data, start, in.pos - start);
        while (!item.empty() && (item.back() == ' ' || item.back() == '\t')) item.pop_back();
    }
    SkipSeparator(in);
    return 0;
}

int InputNumber(TextInput& in, double& value) {
    std::string token;
    if (int e = NumberToken(in, token); e != 0) return e;
    return ParseNumber(token, value) ? 0 : kErrTypeMismatch;
}

int InputNumber(TextInput& in, float& value) {
    std::string token;
    if (int e = NumberToken(in, token); e != 0) return e;
    return ParseNumber(token, value) ? 0 : kErrTypeMismatch;
}

int InputNumber(TextInput& in, int16_t& value) { return InputInteger(in, value); }
int InputNumber(TextInput& in, int32_t& value) { return InputInteger(in, value); }

}  // namespace pc
