// The records of FILES.INX: category table, entry widths, record bytes.
#include "platform/runtime_file_items.h"
#include "shell/file_index.h"
#include "suite/codes.h"

namespace velkor {
namespace {

// The records are numbered as the design codes.
static_assert(kIndexRecordCount == kDesignCodeCount);

bool Digit(char c) { return c >= '0' && c <= '9'; }

std::string RecordName(int record) { return "FILES.INX record " + std::to_string(record); }

}  // namespace

int CategoryRecord(std::string_view code) { return ApproximationIndex(code); }

const char* CategoryCode(int record) { return DesignCode(record); }
int EntryWidth(int record) { return record >= 5 ? 6 : 4; }
int OrderDigits(int record) { return record >= 5 ? 4 : 2; }
// The limit is 1012 for width 4 and 1010 for width 6. A list of 1008 characters may take one more
// entry in either case, giving 1012 or 1014, within the 1016 that ParseIndexRecord accepts.
int RecordListLimit(int record) { return 1016 - EntryWidth(record); }

std::string IndexRecordBytes(const IndexRecord& r) {
    pc::ListLine line;
    pc::AddInteger(line, r.count);
    pc::AddText(line, r.list);
    std::string bytes = line.text + "\r\n";
    // The zero padding brings each record to the fixed length that the random-access file is
    // opened with.
    bytes.resize(kIndexRecordLength, '\0');
    return bytes;
}

Status ParseIndexRecord(std::string_view bytes, int record, IndexRecord& out) {
    if (bytes.find_first_not_of('\0') == std::string_view::npos) {
        out = IndexRecord{};
        return {};
    }
    // Only the list line at the start of the record counts.
    const std::size_t end = bytes.find('\n');
    if (end == std::string_view::npos)
        return {false, RecordName(record) + " is damaged: no line end"};
    pc::TextInput in;
    // The text is cut right after the line end, so the zero padding is not parsed and AtEnd can
    // insist that nothing follows the list.
    in.data.assign(bytes.substr(0, end + 1));
    IndexRecord r;
    if (pc::InputNumber(in, r.count) != 0 || pc::InputText(in, r.list) != 0 || !pc::AtEnd(in))
        return {false, RecordName(record) + " is damaged"};
    const std::size_t w = static_cast<std::size_t>(EntryWidth(record));
    const std::size_t d = static_cast<std::size_t>(OrderDigits(record));
    // With width 4, " 07A 07B" has 8 characters and needs a count of 2. The negative test comes
    // before the cast, which would turn such a count into a huge number.
    if (r.list.size() % w != 0 || r.list.size() > 1016 || r.count < 0 ||
        static_cast<std::size_t>(r.count) != r.list.size() / w)
        return {false, RecordName(record) + " is damaged: count and list do not agree"};
    for (std::size_t i = 0; i < r.list.size(); i += w) {
        // In " 0045C" the blank is at 0, the digits at 1 to 4 and the letter at 5.
        bool ok = r.list[i] == ' ' && r.list[i + w - 1] >= 'A' && r.list[i + w - 1] <= 'Z';
        for (std::size_t k = 1; k <= d; ++k) ok = ok && Digit(r.list[i + k]);
        if (!ok) return {false, RecordName(record) + " is damaged: bad entry"};
    }
    // Assigned only after all checks, so a damaged record leaves the caller's value untouched.
    out = r;
    return {};
}

}  // namespace velkor
