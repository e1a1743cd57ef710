// List lines: the runtime's WRITE # form.
#include "platform/runtime_file.h"
#include "platform/number_format.h"
#include "platform/number_parse.h"

namespace pc {

void AddText(ListLine& line, std::string_view text) {
    // An empty line means no item yet; even an empty text adds its two quotes, so the item after
    // it gets its comma.
    if (!line.text.empty()) line.text += ',';
    line.text += '"';
    line.text += text;
    line.text += '"';
}

void AddNumberText(ListLine& line, std::string_view numberText) {
    if (!line.text.empty()) line.text += ',';
    // Drops one blank at most: " 2.5" becomes "2.5", while "-3" keeps its sign.
    if (!numberText.empty() && numberText[0] == ' ') numberText.remove_prefix(1);
    line.text += numberText;
}

void AddNumber(ListLine& line, float x) { AddNumberText(line, NumberText(x)); }
void AddNumber(ListLine& line, double x) { AddNumberText(line, NumberText(x)); }
void AddInteger(ListLine& line, int32_t x) { AddNumberText(line, std::to_string(x)); }

}  // namespace pc
