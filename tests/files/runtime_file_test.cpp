/*
 * Exercises the runtime's file layer through DOS paths and device names: opening, sequential and
 * fixed-length record access, whole-file reads and writes, and the screen and printer used as
 * files. Calls report failure by returning an error number, with 0 for success, and a FileChannel
 * carries the mode and record length from OpenFile to CloseFile. Output is closed before its bytes
 * are compared through the host, so buffered data cannot distort the result. The device test also
 * depends on the shared screen state and on an environment variable naming the printer's output
 * file.
 */
#include "platform/runtime_file.h"

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "platform/number_format.h"
#include "platform/number_parse.h"
#include "platform/screen.h"
#include "platform/screen_text.h"
#include "temp_drive.h"

namespace {

using velkor::testing::TempDrive;
using RuntimeFile = TempDrive;

TEST_F(RuntimeFile, OpenErrors) {
    ::mkdir(HostFile("DATA").c_str(), 0755);
    struct Case {
        const char* name;
        pc::FileMode mode;
        int error;
    };
    // A missing file in an existing directory and a missing directory give different errors. A
    // path that climbs above the drive's root counts as path not found, and a wildcard is a bad
    // name even for output.
    const Case cases[] = {
        {"C:\\MISSING.FDF", pc::FileMode::Input, pc::kErrFileNotFound},
        {"C:\\DATA\\MISSING.FDF", pc::FileMode::Input, pc::kErrFileNotFound},
        {"C:\\NODIR\\X.FDF", pc::FileMode::Input, pc::kErrPathNotFound},
        {"C:\\NODIR\\X.FDF", pc::FileMode::Output, pc::kErrPathNotFound},
        {"C:\\..\\X.FDF", pc::FileMode::Output, pc::kErrPathNotFound},
        {"C:\\A*B.FDF", pc::FileMode::Output, pc::kErrBadFileName},
        {"", pc::FileMode::Input, pc::kErrBadFileName},
    };
    for (const Case& c : cases) {
        pc::FileChannel ch;
        EXPECT_EQ(pc::OpenFile(c.name, c.mode, ch), c.error) << c.name;
        // A failed open must leave the channel closed, so callers have nothing to clean up.
        EXPECT_FALSE(pc::IsOpen(ch));
    }
    if (::geteuid() != 0) {
        ::chmod(HostFile("DATA").c_str(), 0555);
        pc::FileChannel ch;
        EXPECT_EQ(pc::OpenFile("C:\\DATA\\NEW.FDF", pc::FileMode::Output, ch),
                  pc::kErrPermissionDenied);
        ::chmod(HostFile("DATA").c_str(), 0755);
    }
    EXPECT_EQ(pc::ErrnoToDosError(ENOSPC), pc::kErrDiskFull);
    // A read-only file system gives the same error as the read-only directory above.
    EXPECT_EQ(pc::ErrnoToDosError(EROFS), pc::kErrPermissionDenied);
    EXPECT_EQ(pc::ErrnoToDosError(ENOMEDIUM), pc::kErrDiskNotReady);
    EXPECT_EQ(pc::ErrnoToDosError(ENAMETOOLONG), pc::kErrBadFileName);
}

TEST_F(RuntimeFile, SequentialOutputAppendAndInput) {
    pc::FileChannel out;
    ASSERT_EQ(pc::OpenFile("C:\\LIST.TXT", pc::FileMode::Output, out), 0);
    pc::ListLine line;
    // WriteListLine puts text in quotes, which keeps the comma inside it from splitting the field
    // when it is read back.
    pc::AddText(line, "<E>label, with comma");
    pc::AddNumber(line, 0.05f);
    pc::AddNumber(line, -2.5f);
    pc::AddInteger(line, 24);
    ASSERT_EQ(pc::WriteListLine(out, line), 0);
    // PrintForm gives a positive number a leading blank in place of the sign and ends each number
    // with a blank, so the two join as " 1.5 -3 ".
    ASSERT_EQ(pc::PrintLine(out, pc::PrintForm(1.5f) + pc::PrintForm(-3.0f)), 0);
    ASSERT_EQ(pc::CloseFile(out), 0);
    pc::FileChannel app;
    ASSERT_EQ(pc::OpenFile("c:\\list.txt", pc::FileMode::Append, app), 0);  // case does not matter
    ASSERT_EQ(pc::PrintLine(app, "last"), 0);
    ASSERT_EQ(pc::CloseFile(app), 0);
    EXPECT_EQ(ReadHost("LIST.TXT"), "\"<E>label, with comma\",.05,-2.5,24\r\n 1.5 -3 \r\nlast\r\n");

    pc::FileChannel in;
    ASSERT_EQ(pc::OpenFile("C:\\LIST.TXT", pc::FileMode::Input, in), 0);
    // Line ends count as two bytes: 36 for the list line, 10 for the printed numbers and 6 for the
    // appended line make 52.
    EXPECT_EQ(pc::Lof(in), 52);
    std::string text;
    float a = 0, b = 0, c = 0, d = 0;
    int16_t w = 0;
    ASSERT_EQ(pc::InputText(in.in, text), 0);
    ASSERT_EQ(pc::InputNumber(in.in, a), 0);
    ASSERT_EQ(pc::InputNumber(in.in, b), 0);
    ASSERT_EQ(pc::InputNumber(in.in, w), 0);
    // Number input runs on across line ends: 24 closed the first line, and a blank is enough to
    // separate 1.5 from -3.
    ASSERT_EQ(pc::InputNumber(in.in, c), 0);
    ASSERT_EQ(pc::InputNumber(in.in, d), 0);
    EXPECT_EQ(text, "<E>label, with comma");
    EXPECT_EQ(a, 0.05f);
    EXPECT_EQ(b, -2.5f);
    EXPECT_EQ(w, 24);
    EXPECT_EQ(c, 1.5f);
    EXPECT_EQ(d, -3.0f);
    EXPECT_FALSE(pc::Eof(in));
    // Getting "last" and not an empty line shows that reading -3 also consumed the blank and the
    // line end behind it.
    ASSERT_EQ(pc::LineInput(in.in, text), 0);
    EXPECT_EQ(text, "last");
    EXPECT_TRUE(pc::Eof(in));
    EXPECT_EQ(pc::LineInput(in.in, text), pc::kErrInputPastEnd);
    EXPECT_EQ(pc::PrintText(in, "x"), pc::kErrBadFileMode);
    pc::CloseFile(in);
}

TEST_F(RuntimeFile, RandomRecords) {
    pc::FileChannel ch;
    ASSERT_EQ(pc::OpenFile("C:\\REC.DAT", pc::FileMode::Random, ch, 16), 0);
    // Record 2 is written before record 1 exists. Record 1 is then cut to 16 bytes; without the
    // cut its text would run into record 2.
    ASSERT_EQ(pc::PutRecord(ch, 2, "second"), 0);
    ASSERT_EQ(pc::PutRecord(ch, 1, "first record that is too long"), 0);
    EXPECT_EQ(pc::Lof(ch), 32);
    std::string rec;
    ASSERT_EQ(pc::GetRecord(ch, 1, rec), 0);
    EXPECT_EQ(rec, "first record tha");
    ASSERT_EQ(pc::GetRecord(ch, 2, rec), 0);
    EXPECT_EQ(rec, std::string("second") + std::string(10, '\0'));
    ASSERT_EQ(pc::GetRecord(ch, 9, rec), 0);  // past the end: zero bytes
    EXPECT_EQ(rec, std::string(16, '\0'));
    // Record numbers start at 1, so 0 and negative numbers are refused for reading and writing
    // alike.
    EXPECT_EQ(pc::GetRecord(ch, 0, rec), pc::kErrBadRecordNumber);
    EXPECT_EQ(pc::PutRecord(ch, -1, "x"), pc::kErrBadRecordNumber);
    EXPECT_EQ(pc::LockChannel(ch), 0);
    pc::CloseFile(ch);
}

TEST_F(RuntimeFile, WholeFileWritesNeverLeaveHalfFiles) {
    WriteHost("OLD.FDF", "old contents\r\n");
    ASSERT_EQ(pc::ReplaceFile("C:\\OLD.FDF", "new\r\n"), 0);
    EXPECT_EQ(ReadHost("OLD.FDF"), "new\r\n");
    ASSERT_EQ(pc::AppendAll("C:\\OLD.FDF", "more\r\n"), 0);
    EXPECT_EQ(ReadHost("OLD.FDF"), "new\r\nmore\r\n");
    // CreateNewFile refuses to replace anything.
    EXPECT_EQ(pc::CreateNewFile("C:\\OLD.FDF", "clobber"), pc::kErrFileAlreadyExists);
    EXPECT_EQ(ReadHost("OLD.FDF"), "new\r\nmore\r\n");
    ASSERT_EQ(pc::CreateNewFile("C:\\FRESH.FDF", "x"), 0);
    EXPECT_EQ(ReadHost("FRESH.FDF"), "x");
    EXPECT_EQ(pc::ReplaceFile("C:\\NODIR\\X.FDF", "x"), pc::kErrPathNotFound);
    if (::geteuid() != 0) {  // a protected file keeps its contents
        ::chmod(HostFile("FRESH.FDF").c_str(), 0444);
        // Renaming over a file needs write permission only on its directory, so a refusal here
        // depends on the target's own mode being respected.
        EXPECT_EQ(pc::ReplaceFile("C:\\FRESH.FDF", "y"), pc::kErrPermissionDenied);
        EXPECT_EQ(ReadHost("FRESH.FDF"), "x");
        ::chmod(HostFile("FRESH.FDF").c_str(), 0644);
    }
    std::string bytes;
    EXPECT_EQ(pc::ReadWholeFile("C:\\NONE.FDF", bytes), pc::kErrFileNotFound);
    // No temporary files are left beside the targets.
    int entries = 0;
    for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(root)) ++entries;
    // Only OLD.FDF and FRESH.FDF remain; the refused and failed writes must not add an entry
    // either.
    EXPECT_EQ(entries, 2);
}

// Only regular files are read: a FIFO or a device in a data file's place
// would hold the program at the open for good. The suite's own files are
// read to a bound, so one of 8 GB does not exhaust the memory.
TEST_F(RuntimeFile, OnlyRegularFilesAreReadAndSuiteFilesToABound) {
    ASSERT_EQ(::mkfifo(HostFile("PIPE.FDF").c_str(), 0600), 0);
    pc::FileChannel ch;
    EXPECT_EQ(pc::OpenFile("C:\\PIPE.FDF", pc::FileMode::Input, ch), pc::kErrBadFileName);
    EXPECT_FALSE(pc::IsOpen(ch));
    std::string bytes;
    EXPECT_EQ(pc::ReadWholeFile("C:\\PIPE.FDF", bytes), pc::kErrBadFileName);
    EXPECT_EQ(pc::ReadSuiteFile("PIPE.FDF", bytes), pc::kErrBadFileName);

    WriteHost("BIG.CFG", "C:\\DATA\\\r\n");
    // The file is extended with zero bytes that take no disk space. The LL suffix matters, as 8 <<
    // 30 does not fit a 32-bit int.
    ASSERT_EQ(::truncate(HostFile("BIG.CFG").c_str(), 8LL << 30), 0);  // sparse
    ASSERT_EQ(pc::ReadSuiteFile("BIG.CFG", bytes), 0);
    // An oversized file is not an error: the read succeeds and returns just the first 1,048,576
    // bytes.
    EXPECT_EQ(bytes.size(), std::size_t{1} << 20);
    EXPECT_EQ(bytes.substr(0, 10), "C:\\DATA\\\r\n");
    WriteHost("SMALL.CFG", "EPSON\r\n");
    ASSERT_EQ(pc::ReadSuiteFile("SMALL.CFG", bytes), 0);
    EXPECT_EQ(bytes, "EPSON\r\n");
}

}  // namespace

// The screen and the printer opened like files.
TEST_F(RuntimeFile, DevicesOpenLikeFiles) {
    // The screen is shared by the whole process, so it is reset first. The colour and cursor set
    // next are what the channel must pick up, starting at row 3.
    pc::Screen() = pc::TextScreen{};
    pc::Color(14, 1);
    pc::Locate(3, 1);
    pc::FileChannel scrn;
    ASSERT_EQ(pc::OpenFile("scrn:", pc::FileMode::Output, scrn), 0);
    EXPECT_EQ(pc::PrintLine(scrn, "first line"), 0);
    EXPECT_EQ(pc::PrintText(scrn, "second"), 0);
    EXPECT_EQ(pc::CloseFile(scrn), 0);
    EXPECT_EQ(pc::RowUtf8(3), "first line");
    EXPECT_EQ(pc::RowUtf8(4), "second");
    EXPECT_EQ(pc::ScreenAttr(4, 1), pc::MakeAttr(14, 1));  // in the screen's colours
    pc::FileChannel in;
    EXPECT_EQ(pc::OpenFile("SCRN:", pc::FileMode::Input, in), pc::kErrBadFileMode);

    ::setenv("VELKOR_LPT1", HostFile("PRINTER.OUT").c_str(), 1);
    pc::FileChannel lpt;
    ASSERT_EQ(pc::OpenFile("LPT1:", pc::FileMode::Output, lpt), 0);
    EXPECT_EQ(pc::PrintLine(lpt, "listing"), 0);
    EXPECT_EQ(pc::CloseFile(lpt), 0);
    pc::FileChannel prn;
    ASSERT_EQ(pc::OpenFile("PRN", pc::FileMode::Random, prn, 4), 0);
    // The explicit length 5 keeps the embedded zero byte in the string. The record length of 4
    // then drops the final \x1a.
    EXPECT_EQ(pc::PutRecord(prn, 1, std::string("\x1b*b\x00\x1a", 5)), 0);  // cut to the record length
    EXPECT_EQ(pc::PutRecord(prn, 1, "ab"), 0);                              // padded with zero bytes
    EXPECT_EQ(pc::CloseFile(prn), 0);
    // Nine bytes of listing and two 4-byte records make 17, so the second open added to the output
    // instead of emptying it. The literal is split because \x00ab would be read as one longer hex
    // escape.
    EXPECT_EQ(ReadHost("PRINTER.OUT"), std::string("listing\r\n\x1b*b\x00" "ab\x00\x00", 17));
    ::setenv("VELKOR_LPT1", HostFile("NO/SUCH/FOLDER/PRN").c_str(), 1);
    pc::FileChannel off;
    // A missing folder behind the printer is reported as a device error, not as the path error a
    // disk file would give.
    EXPECT_EQ(pc::OpenFile("LPT1:", pc::FileMode::Output, off), 25);  // not ready
    ::unsetenv("VELKOR_LPT1");
}
