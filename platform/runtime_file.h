// The runtime's file services on the drive map: files opened by DOS name for
// sequential input, output or append (text with CR LF line ends), or for
// random access in records of fixed length. Every failure is a DOS error
// number, never a stop: 53 file not found, 61 disk full, 64 bad file name,
// 70 permission denied, 71 disk not ready, 76 path not found, and the
// others of ErrnoToDosError.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/dos_errors.h"
#include "platform/runtime_file_items.h"

namespace pc {

// errno to the runtime's error number. ENOENT gives 53 (the caller that knows
// a folder is missing says 76).
int ErrnoToDosError(int err);

enum class FileMode { Input, Output, Append, Random };

// The devices a program opens like files: "SCRN:" (text appears at the
// cursor in the screen's width and colours), "LPT1:" and "PRN" (the printer
// file of platform/printer.h; PRN also as random records, the LaserJet rows).
enum class Device { None, Screen, Printer };

// One open file. Input reads the whole file at open (the suite's files are
// small) and then serves lines and items from memory.
struct FileChannel {
    FileMode mode = FileMode::Input;
    Device device = Device::None;
    int fd = -1;
    std::string hostPath;
    TextInput in;
    int recordLength = 128;
};

// OPEN: 0 or the error number. Input needs an existing file (53); Output
// replaces the file; Append and Random create it when missing. A device
// cannot be read (54); a printer that is not ready gives 25 (device fault).
int OpenFile(std::string_view dosName, FileMode mode, FileChannel& ch, int recordLength = 128);
// CLOSE; a channel that is not open is left as it is. 0 or the error number.
int CloseFile(FileChannel& ch);
bool IsOpen(const FileChannel& ch);

// PRINT #: the bytes as they are. PrintLine adds CR LF.
int PrintText(FileChannel& ch, std::string_view text);
int PrintLine(FileChannel& ch, std::string_view text);

// A list line (the runtime's WRITE #): items joined by commas, texts in
// double quotes, numbers as their number text without the sign blank.
struct ListLine {
    std::string text;
};
void AddText(ListLine& line, std::string_view text);
void AddNumberText(ListLine& line, std::string_view numberText);  // leading blank dropped
void AddNumber(ListLine& line, float x);
void AddNumber(ListLine& line, double x);
void AddInteger(ListLine& line, int32_t x);
int WriteListLine(FileChannel& ch, const ListLine& line);

// EOF and LOF. An input channel is at its end when nothing more can be read.
bool Eof(const FileChannel& ch);
int64_t Lof(const FileChannel& ch);

// GET / PUT of record n (from 1). A record past the end reads as zero bytes;
// PUT pads a short record with zero bytes. 63 for n < 1.
int GetRecord(FileChannel& ch, int32_t n, std::string& record);
int PutRecord(FileChannel& ch, int32_t n, std::string_view record);

// An exclusive lock on an open channel (waits for another holder). 0 or the
// error number.
int LockChannel(FileChannel& ch);

// Whole-file helpers that never leave a file half written: ReplaceFile writes
// a fresh file beside the old one and renames it over it; AppendAll adds the
// bytes in one go and cuts the file back to its old length when the write
// fails. ReadWholeFile gives the bytes of an existing file.
int ReplaceFile(std::string_view dosName, std::string_view bytes);
int AppendAll(std::string_view dosName, std::string_view bytes);
int ReadWholeFile(std::string_view dosName, std::string& bytes);
// The suite's own files (configuration, help): the file of that DOS name in
// the current directory of the default drive, else the one of that name
// beside the programs. Only a plain name (no drive, no folder, no "..") is
// looked for beside the programs. At most their first MiB is read. 0, or
// the error of the first place.
int ReadSuiteFile(std::string_view dosName, std::string& bytes);
// Creates a file that must not exist yet, with its whole content, or leaves
// everything as it was: 58 when a file of that name is already there.
int CreateNewFile(std::string_view dosName, std::string_view bytes);

}  // namespace pc
