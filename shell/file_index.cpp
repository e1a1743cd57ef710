/*
 * Creates, opens, reads and writes FILES.INX, and turns runtime error numbers into a Status whose
 * message names the file. A caller opens the index, which creates it if needed and locks it, reads
 * a record, may write it back, and then closes. The layout of a record is left to IndexRecordBytes
 * and ParseIndexRecord.
 */
#include "shell/file_index.h"

#include "platform/runtime_file_items.h"
#include "shell/doshelpers.h"

namespace velkor {
std::string CreatingIndexText(std::string_view dataPath) {
    return "Creating FILES.INX on path " + std::string(dataPath);
}

std::string UsingIndexText(std::string_view dataPath) {
    return "Using FILES.INX on path " + std::string(dataPath);
}

Status CreateFileIndex(std::string_view dataPath, bool& created) {
    created = false;
    const std::string name = std::string(dataPath) + kIndexFileName;
    std::string bytes;
    for (int r = 1; r <= kIndexRecordCount; ++r) bytes += IndexRecordBytes(IndexRecord{});
    const int e = pc::CreateNewFile(name, bytes);
    // An index that is already there is a success; created stays false to tell the two cases
    // apart.
    if (e == pc::kErrFileAlreadyExists) return {};
    if (e != 0) return {false, name + ": " + ErrorText(e)};
    created = true;
    return {};
}

Status OpenFileIndex(std::string_view dataPath, FileIndex& index) {
    const std::string name = std::string(dataPath) + kIndexFileName;
    bool created = false;
    if (Status s = CreateFileIndex(dataPath, created); !s.ok) return s;
    if (int e = pc::OpenFile(name, pc::FileMode::Random, index.channel, kIndexRecordLength); e != 0)
        return {false, name + ": " + ErrorText(e)};
    if (int e = pc::LockChannel(index.channel); e != 0) {
        // Without the lock a read-change-write could lose another program's entry, so the channel
        // is given up.
        pc::CloseFile(index.channel);
        return {false, name + ": " + ErrorText(e)};
    }
    return {};
}

Status ReadIndexRecord(FileIndex& index, int record, IndexRecord& out) {
    // Records count from 1, and a bad number is refused before the channel is used.
    if (record < 1 || record > kIndexRecordCount) return {false, "no such FILES.INX record"};
    std::string bytes;
    if (int e = pc::GetRecord(index.channel, record, bytes); e != 0)
        return {false, "FILES.INX: " + ErrorText(e)};
    // Damaged contents also give a failed Status, which keeps RecordProposal from writing over
    // them.
    return ParseIndexRecord(bytes, record, out);
}

Status WriteIndexRecord(FileIndex& index, int record, const IndexRecord& in) {
    if (record < 1 || record > kIndexRecordCount) return {false, "no such FILES.INX record"};
    if (int e = pc::PutRecord(index.channel, record, IndexRecordBytes(in)); e != 0)
        return {false, "FILES.INX: " + ErrorText(e)};
    return {};
}

void CloseFileIndex(FileIndex& index) { pc::CloseFile(index.channel); }

}  // namespace velkor
