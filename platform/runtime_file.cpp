/*
 * Carries out the runtime's file statements on host files, the screen and the printer, and turns
 * each failed system call into a DOS error number. OpenFile decides first whether a name means a
 * device; otherwise it translates the name to a host path and opens a descriptor, and the later
 * calls branch on what it stored in the channel. Input is read into memory at open, while output
 * and records go straight to the descriptor. The whole-file helpers at the end either use such a
 * channel or build a temporary file and move it into place.
 */
#include "platform/runtime_file.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <random>

#include "platform/drives.h"
#include "platform/machine.h"
#include "platform/printer.h"
#include "platform/screen.h"
#include "platform/text.h"
#include "platform/number_format.h"
#include "platform/number_parse.h"

namespace pc {
namespace {

// A path without a slash lies in the current folder, which is taken to exist. For "/x" the slash
// is at 0, so one character is kept and "/" itself is tested instead of an empty path.
bool ParentExists(const std::string& hostPath) {
    const std::size_t slash = hostPath.rfind('/');
    if (slash == std::string::npos) return true;
    struct stat st {};
    return ::stat(hostPath.substr(0, slash == 0 ? 1 : slash).c_str(), &st) == 0 &&
           S_ISDIR(st.st_mode);
}

// The error of a failed open: a missing folder is 76, a missing file 53.
int OpenError(int err, const std::string& hostPath) {
    // err is a copy of errno, so the stat inside ParentExists cannot change the error that is
    // translated afterwards.
    if (err == ENOENT && !ParentExists(hostPath)) return kErrPathNotFound;
    return ErrnoToDosError(err);
}

// A write may take only part of the bytes, so the loop goes on from done until all are out. An
// interrupted call is repeated; any other error ends it with the earlier part already in the file.
int WriteAll(int fd, std::string_view bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            return ErrnoToDosError(errno);
        }
        done += static_cast<std::size_t>(n);
    }
    return 0;
}

// Reads to the end of the file, or its first `limit` bytes.
int ReadAll(int fd, std::string& bytes, std::size_t limit = std::string::npos) {
    bytes.clear();
    char buf[65536];
    while (bytes.size() < limit) {
        // The last read is shortened so that bytes never grows past limit: with a limit of 100000,
        // full reads ask for 65536 and then 34464 bytes.
        const std::size_t want = std::min(sizeof buf, limit - bytes.size());
        const ssize_t n = ::read(fd, buf, want);
        if (n < 0) {
            if (errno == EINTR) continue;
            return ErrnoToDosError(errno);
        }
        if (n == 0) return 0;
        bytes.append(buf, static_cast<std::size_t>(n));
    }
    return 0;
}

// Opens a host file for reading only when it is a regular file: a FIFO would
// block the program for good at the open or the read, a device never ends.
// The descriptor, or -1 with the DOS error in err.
int OpenRegularForInput(const std::string& host, int& err) {
    // O_NONBLOCK lets the open of a FIFO return at once, so the type can be tested on the
    // descriptor itself, not on a path that might change in between.
    const int fd = ::open(host.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        err = OpenError(errno, host);
        return -1;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        err = kErrBadFileName;
        return -1;
    }
    // The flag was needed only for the open; it is taken off again so that the reads behave as on
    // an ordinary descriptor.
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags >= 0) ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
    err = 0;
    return fd;
}

// The first `limit` bytes of a regular host file.
int ReadHostFile(const std::string& host, std::string& bytes, std::size_t limit) {
    int err = 0;
    const int fd = OpenRegularForInput(host, err);
    if (fd < 0) return err;
    const int r = ReadAll(fd, bytes, limit);
    ::close(fd);
    return r;
}

// The suite's own files are a few kB; a larger one is read only this far, so
// a huge file in their place cannot exhaust the memory.
constexpr std::size_t kSuiteFileBound = 1 << 20;

bool IsDirectory(const std::string& p) {
    struct stat st {};
    return ::stat(p.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

}  // namespace

// Several errno values share one DOS number, and whatever is not listed becomes a device I/O
// error. EISDIR gives 75, the same number OpenFile returns when it finds a folder itself.
int ErrnoToDosError(int err) {
    switch (err) {
        case 0:
            return 0;
        case ENOENT:
            return kErrFileNotFound;
        case ENOTDIR:
            return kErrPathNotFound;
        case EACCES:
        case EPERM:
        case EROFS:
            return kErrPermissionDenied;
        case ENOSPC:
        case EDQUOT:
        case EFBIG:
            return kErrDiskFull;
        case ENAMETOOLONG:
        case EINVAL:
        case EILSEQ:
            return kErrBadFileName;
        case ENXIO:
        case ENODEV:
        case ENOMEDIUM:
            return kErrDiskNotReady;
        case EEXIST:
            return kErrFileAlreadyExists;
        case EMFILE:
        case ENFILE:
            return kErrTooManyHandles;
        case EWOULDBLOCK:
            return kErrLockingConflict;
        case EISDIR:
            return 75;  // access denied
        default:
            return kErrDeviceIo;
    }
}

namespace {

// The device a DOS name stands for, if any ("SCRN:", "LPT1:", "LPT1", "PRN", "PRN:").
Device DeviceOf(std::string_view name) {
    // Blanks are dropped, letters raised and one final colon removed, so " lpt1: " and "LPT1" both
    // name the printer.
    std::string n;
    for (char c : name)
        if (c != ' ') n.push_back(UpperChar(c));
    if (!n.empty() && n.back() == ':') n.pop_back();
    if (n == "SCRN") return Device::Screen;
    if (n == "LPT1" || n == "PRN") return Device::Printer;
    return Device::None;
}

// Text written to the screen device: printed at the cursor, CR LF a new line.
void PrintToScreen(std::string_view text) {
    std::size_t start = 0;
    // The loop runs one step past the end so that a last piece without a line end is printed too.
    // For "AB\r\nC" it prints AB at the CR, starts a new line at the LF and prints C at the end; a
    // CR alone only splits the text.
    for (std::size_t i = 0; i <= text.size(); ++i) {
        if (i < text.size() && text[i] != '\r' && text[i] != '\n') continue;
        if (i > start) PrintItem(text.substr(start, i - start));
        if (i < text.size() && text[i] == '\n') NewLine();
        start = i + 1;
    }
}

}  // namespace

int OpenFile(std::string_view dosName, FileMode mode, FileChannel& ch, int recordLength) {
    // This and the checks below come before the open, since opening for Output already empties an
    // existing file.
    if (IsOpen(ch)) return 55;  // file already open
    if (mode == FileMode::Random && (recordLength < 1 || recordLength > 32767))
        return kErrBadRecordNumber;
    if (const Device device = DeviceOf(dosName); device != Device::None) {
        if (mode == FileMode::Input || (mode == FileMode::Random && device == Device::Screen))
            return kErrBadFileMode;
        if (device == Device::Printer && !PrinterReady()) return 25;
        ch = FileChannel{};
        ch.mode = mode;
        ch.device = device;
        ch.recordLength = recordLength;
        return 0;
    }
    std::string host;
    if (int e = TranslatePath(dosName, host); e != 0) return e;
    // Tested here because a folder can be opened for reading and would then be reported as a bad
    // file name instead of 75.
    if (IsDirectory(host)) return 75;
    int flags = O_CLOEXEC;
    switch (mode) {
        case FileMode::Input:
            flags |= O_RDONLY;
            break;
        case FileMode::Output:
            flags |= O_WRONLY | O_CREAT | O_TRUNC;
            break;
        case FileMode::Append:
            flags |= O_WRONLY | O_CREAT | O_APPEND;
            break;
        case FileMode::Random:
            flags |= O_RDWR | O_CREAT;
            break;
    }
    int openError = 0;
    const int fd = mode == FileMode::Input ? OpenRegularForInput(host, openError)
                                           : ::open(host.c_str(), flags, 0644);
    // Input has its error in openError, since the close inside OpenRegularForInput may have
    // changed errno; the other modes come straight from open.
    if (fd < 0) return mode == FileMode::Input ? openError : OpenError(errno, host);
    ch = FileChannel{};
    ch.mode = mode;
    ch.fd = fd;
    ch.hostPath = host;
    ch.recordLength = recordLength;
    if (mode == FileMode::Input) {
        if (int e = ReadAll(fd, ch.in.data); e != 0) {
            ::close(fd);
            // With fd back at -1, IsOpen reports the channel as closed and it can be used for
            // another open.
            ch.fd = -1;
            return e;
        }
    }
    return 0;
}

// A device channel keeps fd at -1, so both fields count. Functions that test fd alone treat a
// device as not open: Lof gives 0, Eof true and GetRecord 52.
bool IsOpen(const FileChannel& ch) { return ch.fd >= 0 || ch.device != Device::None; }

int CloseFile(FileChannel& ch) {
    if (ch.device != Device::None) {
        ch = FileChannel{};
        return 0;
    }
    if (ch.fd < 0) return 0;
    const int r = ::close(ch.fd);
    // Cleared even when close fails, so a second CloseFile does nothing and cannot close a number
    // since given to another file.
    ch.fd = -1;
    ch.in = TextInput{};
    return r == 0 ? 0 : ErrnoToDosError(errno);
}

int PrintText(FileChannel& ch, std::string_view text) {
    if (!IsOpen(ch)) return 52;  // bad file number
    if (ch.mode != FileMode::Output && ch.mode != FileMode::Append) return kErrBadFileMode;
    if (ch.device == Device::Screen) {
        PrintToScreen(text);
        return 0;
    }
    // The text already holds any line end it needs, for example from PrintLine, so the printer
    // must not add its own.
    if (ch.device == Device::Printer) return PrinterPrint(text, true) ? 0 : 25;
    return WriteAll(ch.fd, text);
}

int PrintLine(FileChannel& ch, std::string_view text) {
    std::string line(text);
    line += "\r\n";
    return PrintText(ch, line);
}

int WriteListLine(FileChannel& ch, const ListLine& line) { return PrintLine(ch, line.text); }

bool Eof(const FileChannel& ch) {
    if (ch.fd < 0) return true;
    if (ch.mode == FileMode::Input) return AtEnd(ch.in);
    return true;
}

int64_t Lof(const FileChannel& ch) {
    if (ch.fd < 0) return 0;
    struct stat st {};
    return ::fstat(ch.fd, &st) == 0 ? static_cast<int64_t>(st.st_size) : 0;
}

// Record n starts at (n - 1) * recordLength: with length 128, record 3 starts at byte 256. In a
// file of 300 bytes it gets 44 bytes and 84 zeros. Reading past the end is no error, and pread
// leaves the descriptor's own position alone.
int GetRecord(FileChannel& ch, int32_t n, std::string& record) {
    if (ch.fd < 0) return 52;
    if (ch.mode != FileMode::Random) return kErrBadFileMode;
    if (n < 1) return kErrBadRecordNumber;
    record.assign(static_cast<std::size_t>(ch.recordLength), '\0');
    const off_t at = static_cast<off_t>(n - 1) * ch.recordLength;
    std::size_t done = 0;
    while (done < record.size()) {
        const ssize_t r = ::pread(ch.fd, record.data() + done, record.size() - done,
                                  at + static_cast<off_t>(done));
        if (r < 0) {
            if (errno == EINTR) continue;
            return ErrnoToDosError(errno);
        }
        if (r == 0) break;  // past the end: the rest stays zero
        done += static_cast<std::size_t>(r);
    }
    return 0;
}

int PutRecord(FileChannel& ch, int32_t n, std::string_view record) {
    if (!IsOpen(ch)) return 52;
    if (ch.mode != FileMode::Random) return kErrBadFileMode;
    if (n < 1) return kErrBadRecordNumber;
    // A longer record is cut and a shorter one filled with zeros, so a put never touches the next
    // record. With length 128, a text of 130 loses 2 bytes and one of 100 gains 28.
    std::string bytes(record.substr(0, static_cast<std::size_t>(ch.recordLength)));
    bytes.resize(static_cast<std::size_t>(ch.recordLength), '\0');
    // The printer takes records in the order they are put, whatever their number.
    if (ch.device == Device::Printer) return PrinterWrite(bytes) ? 0 : 25;
    const off_t at = static_cast<off_t>(n - 1) * ch.recordLength;
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t r = ::pwrite(ch.fd, bytes.data() + done, bytes.size() - done,
                                   at + static_cast<off_t>(done));
        if (r < 0) {
            if (errno == EINTR) continue;
            return ErrnoToDosError(errno);
        }
        done += static_cast<std::size_t>(r);
    }
    return 0;
}

// flock is advisory: it holds back only those who also ask for the lock. Closing the channel gives
// it up. A wait broken by a signal starts again.
int LockChannel(FileChannel& ch) {
    if (ch.fd < 0) return 52;
    while (::flock(ch.fd, LOCK_EX) != 0) {
        if (errno != EINTR) return ErrnoToDosError(errno);
    }
    return 0;
}

namespace {

// Writes bytes to a fresh temporary file beside host; its name in temp.
int WriteTemp(const std::string& host, std::string_view bytes, std::string& temp) {
    std::random_device rd;
    int fd = -1;
    for (int attempt = 0; attempt < 16 && fd < 0; ++attempt) {
        // The temporary file shares the target's folder because rename and link work only within
        // one file system.
        temp = host + ".~" + std::to_string(rd() % 1000000u);
        // O_EXCL refuses a name already in use, so a leftover or another program's file is never
        // overwritten; a taken name leads to another try, at most 16 in all.
        fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        if (fd < 0 && errno != EEXIST) return OpenError(errno, host);
    }
    if (fd < 0) return kErrFileAlreadyExists;
    int e = WriteAll(fd, bytes);
    // Synced before the caller gives the file its final name, so that name does not stand for data
    // still waiting to reach the disk. The first error is kept, and on failure the temporary file
    // is removed.
    if (e == 0 && ::fsync(fd) != 0) e = ErrnoToDosError(errno);
    if (::close(fd) != 0 && e == 0) e = ErrnoToDosError(errno);
    if (e != 0) ::unlink(temp.c_str());
    return e;
}

int TargetPath(std::string_view dosName, std::string& host) {
    if (int e = TranslatePath(dosName, host); e != 0) return e;
    if (IsDirectory(host)) return 75;
    if (!ParentExists(host)) return kErrPathNotFound;
    return 0;
}

}  // namespace

// The rename swaps the name in one step: a reader finds the old content or the new, and a failure
// before it leaves the old file as it was.
int ReplaceFile(std::string_view dosName, std::string_view bytes) {
    std::string host, temp;
    if (int e = TargetPath(dosName, host); e != 0) return e;
    // A file that could not be opened for writing is not replaced either: the
    // rename would pass over its protection.
    if (::access(host.c_str(), F_OK) == 0 && ::access(host.c_str(), W_OK) != 0)
        return ErrnoToDosError(errno);
    if (int e = WriteTemp(host, bytes, temp); e != 0) return e;
    if (::rename(temp.c_str(), host.c_str()) != 0) {
        const int e = ErrnoToDosError(errno);
        ::unlink(temp.c_str());
        return e;
    }
    return 0;
}

// The content is complete before link gives it the final name. The temporary name is removed
// either way, as after success the data lives on under the other one; the link's error is taken
// first because unlink may change errno.
int CreateNewFile(std::string_view dosName, std::string_view bytes) {
    std::string host, temp;
    if (int e = TargetPath(dosName, host); e != 0) return e;
    if (int e = WriteTemp(host, bytes, temp); e != 0) return e;
    // link() never replaces an existing name, so a file made meanwhile wins.
    const int e = ::link(temp.c_str(), host.c_str()) == 0 ? 0 : ErrnoToDosError(errno);
    ::unlink(temp.c_str());
    return e;
}

int AppendAll(std::string_view dosName, std::string_view bytes) {
    FileChannel ch;
    if (int e = OpenFile(dosName, FileMode::Append, ch); e != 0) return e;
    // The length before the write is the point to cut back to if only part of the block gets out.
    const int64_t before = Lof(ch);
    int e = WriteAll(ch.fd, bytes);
    if (e != 0) {
        // Cut off what part of the block got written, so the file keeps only
        // whole blocks.
        [[maybe_unused]] const int cut = ::ftruncate(ch.fd, static_cast<off_t>(before));
    }
    const int c = CloseFile(ch);
    // The write error comes before the close error, being the first cause.
    return e != 0 ? e : c;
}

int ReadWholeFile(std::string_view dosName, std::string& bytes) {
    FileChannel ch;
    if (int e = OpenFile(dosName, FileMode::Input, ch); e != 0) return e;
    bytes = std::move(ch.in.data);
    // A moved-from string has an unspecified value, so it is emptied explicitly.
    ch.in.data.clear();
    return CloseFile(ch);
}

int ReadSuiteFile(std::string_view dosName, std::string& bytes) {
    std::string host;
    int e = DeviceOf(dosName) != Device::None ? kErrBadFileMode : TranslatePath(dosName, host);
    // Any failure here, not just a missing file, leads on to the folder of the programs if the
    // name is plain.
    if (e == 0) e = IsDirectory(host) ? kErrAccessDenied : ReadHostFile(host, bytes, kSuiteFileBound);
    if (e == 0) return 0;
    // Separators and colons are refused, so the joined path below cannot leave the install folder
    // by way of the name.
    const bool plain = !dosName.empty() && dosName != "." && dosName != ".." &&
                       dosName.find_first_of("/\\:") == std::string_view::npos;
    if (!plain) return e;
    // Read into a separate string, so bytes takes the installed file only when it was read without
    // error; otherwise the first place's error is returned.
    std::string installed;
    if (ReadHostFile(InstallFolder() + "/" + std::string(dosName), installed, kSuiteFileBound) != 0)
        return e;
    bytes = std::move(installed);
    return 0;
}

}  // namespace pc
