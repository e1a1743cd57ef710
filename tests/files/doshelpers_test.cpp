/*
 * Runs the DOS-style helpers against a temporary host directory that serves as drive C:, and
 * checks the lookups from codes to error numbers and texts. Most tests place host files first,
 * call a helper with a DOS path, then compare its result and dos.lastError. Calls on one
 * DosHelpers share that field and a later call replaces it, so it has to be read before the next
 * helper runs. The closing tests cover FILES.INX, first as created on disk and then as single
 * records parsed from memory.
 */
#include "shell/doshelpers.h"

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "shell/file_index.h"
#include "temp_drive.h"

namespace {

using namespace velkor;
using DosHelpersTest = velkor::testing::TempDrive;

TEST(DosHelperTables, ErrorNumbersAndTexts) {
    // Several codes share a number, so the mapping cannot be reversed: 2 and 18 both give 53.
    // Codes without a number of their own, -1 included, end at 127.
    const std::pair<int, int> dos[] = {{0, 0},   {1, 127}, {2, 53},   {3, 76},   {5, 75},
                                       {6, 52},  {7, 127}, {14, 127}, {15, 77},  {18, 53},
                                       {19, 64}, {21, 61}, {32, 87},  {33, 127}, {-1, 127}};
    for (auto [code, number] : dos) EXPECT_EQ(DosCodeToErrorNumber(code), number) << code;
    // Critical errors are numbered separately from the DOS codes above: 2 gives 71 here but 53
    // there.
    const std::pair<int, int> critical[] = {{0, 70}, {1, 68}, {2, 71},  {3, 57},  {6, 57},  {7, 72},
                                            {8, 57}, {9, 27}, {10, 25}, {12, 57}, {13, 127}};
    for (auto [code, number] : critical) EXPECT_EQ(CriticalErrorNumber(code), number) << code;
    const std::pair<int, const char*> texts[] = {{53, "File not found"},
                                                 {61, "Disk is full"},
                                                 {64, "Bad filename"},
                                                 {70, "Write protect violation"},
                                                 {71, "Drive not ready"},
                                                 {76, "Path not found"},
                                                 {100, "Insufficient number of elements"},
                                                 {0, "Undefined error"},
                                                 {99, "Undefined error"},
                                                 {200, "Undefined error"},
                                                 {-5, "Undefined error"}};
    for (auto [number, text] : texts) EXPECT_EQ(ErrorText(number), text) << number;
}

TEST_F(DosHelpersTest, SearchesByPattern) {
    ::mkdir(HostFile("DATA").c_str(), 0755);
    ::mkdir(HostFile("DATA/SUB.FDF").c_str(), 0755);  // directories never match
    // Matching ignores case, and the long host name is left out because it does not fit the 8.3
    // form. So *.FDF counts 3, and *.* counts 4 by adding NOTES.TXT.
    for (const char* n : {"DATA/BUTTR07A.FDF", "DATA/buttr07b.fdf", "DATA/EQR0045A.FDF",
                          "DATA/NOTES.TXT", "DATA/a-very-long-host-name.fdf"})
        WriteHost(n, "x");
    DosHelpers dos;
    struct Case {
        const char* spec;
        int exists;
        int count;
        int error;  // after CountFiles
    };
    const Case cases[] = {
        {"C:\\DATA\\*.FDF", -1, 3, 0},
        {"C:\\DATA\\BUTTR07?.FDF", -1, 2, 0},
        {"c:\\data\\buttr07a.fdf", -1, 1, 0},
        {"C:\\DATA\\*.*", -1, 4, 0},
        {"C:\\DATA\\*.XYZ", 0, 0, 0},
        {"C:\\NODIR\\*.FDF", 0, 0, 76},
        {"Q:\\*.FDF", 0, 0, 76},
        {"", 0, 0, 64},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FileExists(dos, c.spec), c.exists) << c.spec;
        if (c.exists == 0) {
            EXPECT_NE(dos.lastError, 0) << c.spec;  // never a silent miss
        }
        // For *.XYZ the FileExists call above leaves an error set, yet 0 is expected here:
        // CountFiles must clear it, since an empty result in an existing directory is no error.
        EXPECT_EQ(CountFiles(dos, c.spec), c.count) << c.spec;
        EXPECT_EQ(dos.lastError, c.error) << c.spec;
    }
    FileExists(dos, "C:\\DATA\\NONE.FDF");
    EXPECT_EQ(dos.lastError, 53);
    EXPECT_EQ(ErrorFlag(dos), -1);
    EXPECT_EQ(FileExists(dos, std::string(65, 'A')), 0);
    EXPECT_EQ(dos.lastError, 64);

    // Element 0 carries the pattern in; the others are slots whose present length is kept. The
    // 12-character name fills the first exactly and gets two blanks in the second. Three files
    // match, but only two slots exist.
    std::vector<std::string> names = {"C:\\DATA\\*.FDF", std::string(12, ' '),
                                      std::string(14, ' ')};
    EXPECT_EQ(GetFileNames(dos, names), 2);
    EXPECT_EQ(names[1], "BUTTR07A.FDF");
    EXPECT_EQ(names[2], "BUTTR07B.FDF  ");
    // Eight blanks cannot hold a 12-character name, so the call reports 83 instead of cutting the
    // name.
    std::vector<std::string> small = {"C:\\DATA\\*.FDF", std::string(8, ' ')};
    EXPECT_EQ(GetFileNames(dos, small), 0);
    EXPECT_EQ(dos.lastError, 83);
}

TEST_F(DosHelpersTest, DrivesAndDirectories) {
    DosHelpers dos;
    EXPECT_EQ(DriveValid(dos, "C"), -1);
    EXPECT_EQ(DriveValid(dos, "c:"), -1);
    EXPECT_EQ(DriveValid(dos, ""), 0);
    EXPECT_EQ(DriveValid(dos, "Q"), 0);
    EXPECT_EQ(GetCurDir(dos, "C"), "\\");
    // An empty drive is invalid for DriveValid, but GetCurDir accepts it and answers as it does
    // for C.
    EXPECT_EQ(GetCurDir(dos, ""), "\\");
    EXPECT_EQ(GetCurDir(dos, "Q"), "");
    EXPECT_NE(dos.lastError, 0);
    ::setenv("VELKOR_DRIVE_F", (root + "/absent").c_str(), 1);  // a drive without its disk
    // F is configured but its directory is absent, which gives 71; the unconfigured Q gave 76 in
    // the search test.
    EXPECT_EQ(FileExists(dos, "F:\\X.FDF"), 0);
    EXPECT_EQ(dos.lastError, 71);
    ::mkdir(HostFile("F").c_str(), 0755);
    ::setenv("VELKOR_DRIVE_F", HostFile("F").c_str(), 1);
    EXPECT_EQ(LastDrive(dos), 'F');
    ::unsetenv("VELKOR_DRIVE_F");
}

TEST_F(DosHelpersTest, DriveWritableLeavesNothingBehind) {
    WriteHost("LIKE-WOW.MAN", "a user's file");
    DosHelpers dos;
    EXPECT_EQ(DriveWritable(dos, "C"), -1);
    EXPECT_EQ(dos.lastError, 0);
    EXPECT_EQ(ReadHost("LIKE-WOW.MAN"), "a user's file");
    int entries = 0;
    // The one entry is the user's own file; a probe file left behind would make it two.
    for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(root)) ++entries;
    EXPECT_EQ(entries, 1);
    EXPECT_EQ(DriveWritable(dos, "Q"), 0);
    EXPECT_EQ(dos.lastError, 77);
    // The superuser is not held back by mode bits, so the read-only case would not fail as
    // expected.
    if (::geteuid() != 0) {
        ::chmod(root.c_str(), 0555);
        EXPECT_EQ(DriveWritable(dos, "C"), 0);
        EXPECT_EQ(dos.lastError, 70);
        ::chmod(root.c_str(), 0755);
    }
}

TEST_F(DosHelpersTest, ErrorReportText) {
    DosHelpers dos;
    FileExists(dos, "C:\\NONE.FDF");
    EXPECT_EQ(DosErrorReportText(dos), "File not found");
}

TEST_F(DosHelpersTest, FileIndexCreation) {
    bool created = false;
    ASSERT_TRUE(CreateFileIndex("C:\\", created).ok);
    EXPECT_TRUE(created);
    const std::string bytes = ReadHost("FILES.INX");
    ASSERT_EQ(bytes.size(), 6u * 1024u);
    for (int r = 0; r < 6; ++r) {
        // The empty list line takes 6 bytes and zero bytes fill the other 1018 of each 1024-byte
        // record.
        EXPECT_EQ(bytes.substr(static_cast<std::size_t>(r) * 1024, 6), "0,\"\"\r\n");
        EXPECT_EQ(bytes.substr(static_cast<std::size_t>(r) * 1024 + 6, 1018),
                  std::string(1018, '\0'));
    }
    // An existing index is kept exactly.
    WriteHost("FILES.INX", "kept");
    ASSERT_TRUE(CreateFileIndex("C:\\", created).ok);
    // The flag is still true from the first call, so this also proves that CreateFileIndex resets
    // it when it creates nothing.
    EXPECT_FALSE(created);
    EXPECT_EQ(ReadHost("FILES.INX"), "kept");
    EXPECT_EQ(CreatingIndexText("C:\\FILTERS\\"), "Creating FILES.INX on path C:\\FILTERS\\");
    EXPECT_FALSE(CreateFileIndex("C:\\NODIR\\", created).ok);
}

TEST(FileIndexRecords, DamagedRecordsAreRefused) {
    IndexRecord r;
    ASSERT_TRUE(ParseIndexRecord(IndexRecordBytes({3, " 07A 07B 05A"}), 1, r).ok);
    EXPECT_EQ(r.count, 3);
    EXPECT_EQ(r.list, " 07A 07B 05A");
    ASSERT_TRUE(ParseIndexRecord(std::string(1024, '\0'), 5, r).ok);  // never written
    EXPECT_EQ(r.count, 0);
    // Entries in record 1 are 4 characters wide, so " 07A 07B" is two entries and only a count of
    // 2 would agree with it. Each case breaks one such rule.
    const std::pair<const char*, std::string> bad[] = {
        {"count above the entries", IndexRecordBytes({5, " 07A 07B"})},
        {"count below the entries", IndexRecordBytes({1, " 07A 07B"})},
        {"entry of the FIR width in an IIR record", IndexRecordBytes({1, " 0045A"})},
        {"letter not A-Z", IndexRecordBytes({1, " 07a"})},
        {"digits", IndexRecordBytes({1, " 7xA"})},
        {"no line end", std::string(1024, 'x')},
        {"not a list line", "garbage\r\n"},
    };
    for (const auto& [what, bytes] : bad) {
        const Status s = ParseIndexRecord(bytes, 1, r);
        EXPECT_FALSE(s.ok) << what;
        EXPECT_NE(s.message.find("FILES.INX record 1"), std::string::npos) << what;
    }
}

}  // namespace
