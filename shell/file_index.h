// FILES.INX: the file index in the data directory. Six records of 1024 bytes,
// one per design category, each starting with a list line of the entry count
// and the entry list (a blank, the order or length with leading zeros and a
// letter A-Z per name used), then CR LF and zero bytes.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/runtime_file.h"
#include "shell/datafiles.h"

namespace velkor {

inline constexpr int kIndexRecordLength = 1024;
inline constexpr int kIndexRecordCount = 6;
inline constexpr const char* kIndexFileName = "FILES.INX";

// The record of a category code ("BUTTR" 1 .. "KSR" 6), 0 for another code.
int CategoryRecord(std::string_view code);
const char* CategoryCode(int record);
// 4 and 2 for the IIR records 1-4, 6 and 4 for the FIR records 5 and 6.
int EntryWidth(int record);
int OrderDigits(int record);
// A record is full when its list has reached 1016 - EntryWidth characters.
int RecordListLimit(int record);

struct IndexRecord {
    int16_t count = 0;
    std::string list;
};

// The 1024 bytes of a record.
std::string IndexRecordBytes(const IndexRecord& record);
// Takes a record apart and checks it: the count agrees with the entries,
// every entry has the record's width, digits and a letter, and the list
// stays within the record. A record of zero bytes (never written) is empty.
Status ParseIndexRecord(std::string_view bytes, int record, IndexRecord& out);

// The messages of the shell while it sets up the index.
std::string CreatingIndexText(std::string_view dataPath);  // "Creating FILES.INX on path " + path
std::string UsingIndexText(std::string_view dataPath);     // "Using FILES.INX on path " + path

// Creates DataPath + "FILES.INX" with six empty records when there is none;
// an existing index is left exactly as it is (created = false).
Status CreateFileIndex(std::string_view dataPath, bool& created);

// The index opened for one read-change-write: the channel holds an exclusive
// lock until CloseFileIndex.
struct FileIndex {
    pc::FileChannel channel;
};
Status OpenFileIndex(std::string_view dataPath, FileIndex& index);
Status ReadIndexRecord(FileIndex& index, int record, IndexRecord& out);
Status WriteIndexRecord(FileIndex& index, int record, const IndexRecord& in);
void CloseFileIndex(FileIndex& index);

}  // namespace velkor
