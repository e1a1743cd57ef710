// libFuzzer target over the data-file readers: any bytes are read without a
// crash, leak or hang, and whatever a reader accepts and the writer writes
// again reads back to the same text.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "platform/runtime_file_items.h"
#include "shell/datafiles.h"
#include "shell/file_index.h"

using namespace velkor;

namespace {

// Aborts so that libFuzzer records the input as a crash; an assert would vanish in a build with
// NDEBUG.
void Require(bool ok) {
    if (!ok) std::abort();
}

void FilterFile(std::string_view text) {
    FilterDataFile f;
    if (ReadFilterDataFile(text, f).ok) {
        std::string out;
        // The writer may refuse what the reader accepted, but text it did write must read back.
        // The texts are compared, not the input, because the first writing may change the layout
        // of the input.
        if (FormatFilterDataFile(f, out).ok) {
            FilterDataFile g;
            Require(ReadFilterDataFile(out, g).ok);
            std::string again;
            Require(FormatFilterDataFile(g, again).ok);
            Require(again == out);
        }
    }
    FilterDataFile d;
    // The result is ignored: this reader is run just to see that it survives the bytes.
    ReadFilterDesign(text, d);
    DmrBlock dmr;
    if (ReadDmrFile(text, 3, dmr).ok) {
        std::string out;
        Require(FormatDmrBlock(dmr, out).ok);
    }
}

void Excitation(std::string_view text) {
    ExcitationFile e;
    if (!ReadExcitationFile(text, e).ok) return;
    Require(e.samples.size() <= static_cast<std::size_t>(kMaxExcitationSamplesUsed));
    std::string out;
    if (!FormatExcitationFile(e, out).ok) return;
    ExcitationFile g;
    Require(ReadExcitationFile(out, g).ok);
    // A count above the limit means that not all samples were kept, so the second reading need not
    // match in that case.
    Require(g.samples == e.samples || e.count > kMaxExcitationSamplesUsed);
}

void IndexRecords(std::string_view text) {
    for (int record : {1, 5}) {
        IndexRecord r;
        // substr cuts at the end of shorter input, so records that are too short reach the parser
        // as well.
        if (!ParseIndexRecord(text.substr(0, kIndexRecordLength), record, r).ok) continue;
        IndexRecord back;
        Require(ParseIndexRecord(IndexRecordBytes(r), record, back).ok);
        Require(back.count == r.count && back.list == r.list);
    }
}

void Items(std::string_view text) {
    pc::TextInput in;
    in.data.assign(text);
    std::string item;
    float x = 0;
    // Text and number reads alternate to mix their stopping points, and the limit bounds the time
    // spent on one input.
    for (int i = 0; !pc::AtEnd(in) && i < 100000; ++i) {
        const std::size_t before = in.pos;
        if (i % 2 == 0)
            pc::InputText(in, item);
        else
            pc::InputNumber(in, x);
        // A read that stays in place before the end would make any caller that loops until AtEnd
        // run forever.
        Require(in.pos > before || pc::AtEnd(in));  // every read moves on
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    FilterFile(text);
    Excitation(text);
    IndexRecords(text);
    Items(text);
    return 0;
}
