/*
 * Checks how DOS names become host paths, and with them the current directories, file searches,
 * write probes and suite files, on a small tree in the host's temporary folder. C and D are mapped
 * to two subfolders through environment variables; tests that need a drive with an odd or absent
 * folder map F and unmap it again. A third folder lies beside the drives and is reached through
 * links, so that names leading out of a drive can be seen to fail. Mappings, default drive and
 * current directories belong to the process, so the set-up puts them in a known state before each
 * test.
 */
#include "platform/drives.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "platform/file_search.h"
#include "platform/internal/drive_paths.h"
#include "platform/machine.h"
#include "platform/runtime_file.h"

namespace fs = std::filesystem;

namespace {

class DrivesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The process number keeps test programs that run at the same time out of each other's
        // tree.
        base_ = fs::temp_directory_path() / ("velkor-drives-" + std::to_string(::getpid()));
        // A folder left by an earlier process with the same number would make the symlink calls
        // below fail.
        fs::remove_all(base_);
        // The mixed case is needed: the translation tests look for these entries under names in
        // another case.
        fs::create_directories(base_ / "c" / "Filters" / "Sub");
        fs::create_directories(base_ / "d" / "DATA");
        fs::create_directories(base_ / "outside");
        std::ofstream(base_ / "c" / "Filters" / "buttr4a.fdf") << "x";
        std::ofstream(base_ / "outside" / "secret") << "x";
        // Three links: a folder link out of the drive, a file link out of it, and a folder link
        // that stays inside.
        fs::create_symlink(base_ / "outside", base_ / "c" / "LINKOUT");
        fs::create_symlink(base_ / "outside" / "secret", base_ / "c" / "Filters" / "SECRET.FDF");
        fs::create_symlink(base_ / "c" / "Filters", base_ / "c" / "LINKIN");
        ::setenv("VELKOR_DRIVE_C", (base_ / "c").c_str(), 1);
        ::setenv("VELKOR_DRIVE_D", (base_ / "d").c_str(), 1);
        ::unsetenv("VELKOR_DRIVE_F");
        pc::SetDefaultDrive('C');
        // Current directories last from one test to the next, so both go back to the root. This
        // has to follow the setenv calls, as the directory is looked up in the mapped folder.
        ASSERT_EQ(pc::ChangeDir("C:\\"), 0);
        ASSERT_EQ(pc::ChangeDir("D:\\"), 0);
    }
    void TearDown() override {
        ::unsetenv("VELKOR_DRIVE_D");
        fs::remove_all(base_);
    }
    // The host path of a name on drive C; rel starts with a slash, and an empty rel gives the
    // drive's folder itself.
    std::string C(const std::string& rel) const { return (base_ / "c").string() + rel; }
    fs::path base_;
};

TEST_F(DrivesTest, TranslatesDosNamesInsideTheDrive) {
    // Parts that exist take the host's spelling, and parts that do not are put in upper case:
    // \NOPE\deeper\x.fdf becomes /NOPE/DEEPER/X.FDF. A link keeps its own name in the result and
    // is not replaced by its target.
    const struct {
        const char* dos;
        std::string host;
    } table[] = {
        {"C:\\FILTERS\\BUTTR4A.FDF",
         C("/Filters/buttr4a.fdf")},  // existing entries found without case
        {"c:\\filters\\Buttr4a.Fdf", C("/Filters/buttr4a.fdf")},
        {"C:\\FILTERS\\NEW.FDF", C("/Filters/NEW.FDF")},  // new names in upper case
        {"C:\\filters\\new.fdf", C("/Filters/NEW.FDF")},
        {"C:\\NOPE\\deeper\\x.fdf", C("/NOPE/DEEPER/X.FDF")},
        {"\\FILTERS\\SUB", C("/Filters/Sub")},  // default drive
        {"C:\\FILTERS\\.\\SUB\\..\\BUTTR4A.FDF", C("/Filters/buttr4a.fdf")},
        {"C:\\", C("")},
        {"C:", C("")},
        {"C:\\LINKIN\\BUTTR4A.FDF", C("/LINKIN/buttr4a.fdf")},  // a link that stays inside
    };
    for (const auto& t : table) {
        std::string host;
        EXPECT_EQ(pc::TranslatePath(t.dos, host), 0) << t.dos;
        EXPECT_EQ(host, t.host) << t.dos;
    }
    std::string host;
    EXPECT_EQ(pc::TranslatePath("D:\\data\\X.EXC", host), 0);
    EXPECT_EQ(host, (base_ / "d" / "DATA" / "X.EXC").string());
}

TEST_F(DrivesTest, RefusesNamesThatWouldLeaveTheDrive) {
    // The name with the control character is written as two literals because a B right after \x01
    // would be read as one more hex digit.
    const struct {
        const char* dos;
        int error;
    } table[] = {
        {"C:\\..\\outside\\secret", pc::kErrPathNotFound},  // .. at the root
        {"C:\\FILTERS\\..\\..\\x", pc::kErrPathNotFound},
        {"..", pc::kErrPathNotFound},
        {"/etc/passwd", pc::kErrPathNotFound},  // an absolute host path
        {"C:\\FILTERS/../../x", pc::kErrPathNotFound},
        {"C:\\LINKOUT\\secret", pc::kErrPathNotFound},  // a link pointing out
        {"C:\\LINKOUT", pc::kErrPathNotFound},
        {"C:\\FILTERS\\SECRET.FDF", pc::kErrPathNotFound},  // a file link pointing out
        {"F:\\X.FDF", pc::kErrDeviceUnavailable},           // a drive that is not mapped
        {"1:\\X", pc::kErrBadFileName},
        {"", pc::kErrBadFileName},
        {"C:\\A*B.FDF", pc::kErrBadFileName},
        {"C:\\A\x01"
         "B",
         pc::kErrBadFileName},
    };
    for (const auto& t : table) {
        // A refused name must leave the caller's string as it was.
        std::string host = "unchanged";
        EXPECT_EQ(pc::TranslatePath(t.dos, host), t.error) << t.dos;
        EXPECT_EQ(host, "unchanged") << t.dos;
    }
}

// A drive mapped to the root folder holds every path below it.
TEST_F(DrivesTest, ADriveAtTheRootFolderHoldsEverythingBelowIt) {
    // The comparison goes by whole path parts: /database begins with /data but is not inside it.
    // The root needs its own cases because it already ends in the slash that separates other
    // folders from what follows.
    const struct {
        const char *root, *path;
        bool inside;
    } cases[] = {
        {"/", "/", true},          {"/", "/tmp/x", true},     {"/data", "/data", true},
        {"/data", "/data/x", true}, {"/data", "/database", false}, {"/data", "/", false},
        {"/", "", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(pc::internal::InsideFolder(c.root, c.path), c.inside) << c.root << " " << c.path;

    ::setenv("VELKOR_DRIVE_F", "/", 1);
    // The temporary folder may itself be reached through a link, so its real path is used to build
    // the DOS name.
    const std::string real = fs::canonical(base_ / "c" / "Filters").string();
    std::string dos = "F:" + real + "/buttr4a.fdf";
    for (char& ch : dos)
        if (ch == '/') ch = '\\';
    std::string host;
    EXPECT_EQ(pc::TranslatePath(dos, host), 0) << dos;
    // Both sides are resolved, so the check is that they name the same file, not that they are
    // spelled alike.
    EXPECT_EQ(fs::canonical(host), fs::canonical(base_ / "c" / "Filters" / "buttr4a.fdf"));
    ::unsetenv("VELKOR_DRIVE_F");
}

TEST_F(DrivesTest, CurrentDirectoryPerDriveAndRelativeNames) {
    EXPECT_EQ(pc::CurrentDir('C'), "\\");
    ASSERT_EQ(pc::ChangeDir("C:\\filters"), 0);
    // The directory is given in upper case and without the drive letter, though the host folder is
    // Filters.
    EXPECT_EQ(pc::CurrentDir('C'), "\\FILTERS");
    EXPECT_EQ(pc::CurrentDir('D'), "\\");
    std::string host;
    ASSERT_EQ(pc::TranslatePath("BUTTR4A.FDF", host), 0);
    EXPECT_EQ(host, C("/Filters/buttr4a.fdf"));
    // Without a backslash after the colon the name starts from C's current directory, \FILTERS.
    ASSERT_EQ(pc::TranslatePath("C:SUB", host), 0);
    EXPECT_EQ(host, C("/Filters/Sub"));
    // The current directory is one level deep, so the second .. would climb above the root.
    EXPECT_EQ(pc::TranslatePath("..\\..\\x", host), pc::kErrPathNotFound);
    EXPECT_EQ(pc::ChangeDir("C:\\NOPE"), pc::kErrPathNotFound);
    EXPECT_EQ(pc::ChangeDir("C:\\FILTERS\\BUTTR4A.FDF"),
              pc::kErrPathNotFound);  // a file, not a folder
    // The two failed changes have left the directory alone.
    EXPECT_EQ(pc::CurrentDir('C'), "\\FILTERS");
}

TEST_F(DrivesTest, MappedDrivesAndTheLastDrive) {
    EXPECT_TRUE(pc::DriveMapped('c'));
    EXPECT_TRUE(pc::DriveMapped('D'));
    EXPECT_FALSE(pc::DriveMapped('E'));
    EXPECT_EQ(pc::LastDrive(), 'D');
    ::setenv("VELKOR_DRIVE_F", (base_ / "missing").c_str(), 1);  // a folder that is not there
    // A variable alone does not make a drive: its folder must exist too. LastDrive follows the
    // same rule and stays at D.
    EXPECT_FALSE(pc::DriveMapped('F'));
    EXPECT_EQ(pc::LastDrive(), 'D');
    ::unsetenv("VELKOR_DRIVE_F");
}

TEST_F(DrivesTest, DosPatternsAndShortNames) {
    // "*." takes a name with no dot, "*.*" takes README although it has none either, a single *
    // runs across a dot, and ? needs a character to stand for.
    struct Case {
        const char* pattern;
        const char* name;
        bool match;
    } cases[] = {
        {"*.FDF", "buttr4a.fdf", true},
        {"*.FDF", "BUTTR4A.FDX", false},
        {"BUTTR?A.*", "BUTTR4A.FDF", true},
        {"BUTTR?A.*", "BUTTR44A.FDF", false},
        {"*.*", "README", true},
        {"*.", "README", true},
        {"?", "", false},
        {"*", "A.B", true},
        {"A*B", "AXXB", true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(pc::MatchDosPattern(c.pattern, c.name), c.match) << c.pattern << " " << c.name;
    // Up to eight characters, then at most one dot with up to three more. "X." passes with nothing
    // behind its dot.
    for (const char* name : {"A", "BUTTR4A.FDF", "ABCDEFGH.IJK", "X."})
        EXPECT_TRUE(pc::IsShortName(name)) << name;
    // A name of nine characters, an extension of four, a second dot or an empty first part is
    // refused.
    for (const char* name : {"", ".HIDDEN", "ABCDEFGHI", "A.BCDE", "A.B.C", ".", ".."})
        EXPECT_FALSE(pc::IsShortName(name)) << name;
}

// Every name the search gives opens by its DOS name: a link out of the drive,
// a dangling link, a folder, a name DOS cannot reach are left out.
TEST_F(DrivesTest, DirectorySearchFindsOnlyFilesThatOpen) {
    const fs::path f = base_ / "c" / "Filters";
    std::ofstream(f / "ELLIP6B.FDF") << "x";
    std::ofstream(base_ / "c" / "INSIDE.FDF") << "x";
    fs::create_symlink(base_ / "c" / "INSIDE.FDF", f / "LINKED.FDF");     // a link inside: found
    fs::create_symlink(base_ / "outside" / "secret", f / "secret2.fdf");  // out, other case
    fs::create_symlink(base_ / "c" / "NONE.FDF", f / "DANGLING.FDF");
    fs::create_directories(f / "DIR.FDF");
    // These three exist on the host but have no DOS name: < is not allowed, a backslash would
    // separate folders, and LONGNAME9 has nine characters.
    std::ofstream(f / "A<B.FDF") << "x";
    std::ofstream(f / "A\\B.FDF") << "x";
    std::ofstream(f / "LONGNAME9.FDF") << "x";

    pc::FileSearch r = pc::FindFiles("C:\\FILTERS\\*.FDF");
    EXPECT_EQ(r.error, 0);
    // The names come in upper case and in alphabetical order. SECRET.FDF from the set-up is
    // missing too, as it links out of the drive.
    EXPECT_EQ(r.names, (std::vector<std::string>{"BUTTR4A.FDF", "ELLIP6B.FDF", "LINKED.FDF"}));
    for (const std::string& name : r.names) {
        std::string bytes;
        EXPECT_EQ(pc::ReadWholeFile("C:\\FILTERS\\" + name, bytes), 0) << name;
    }
    // What was left out is what opening refuses.
    std::string bytes;
    EXPECT_EQ(pc::ReadWholeFile("C:\\FILTERS\\SECRET.FDF", bytes), pc::kErrPathNotFound);
    EXPECT_EQ(pc::ReadWholeFile("C:\\FILTERS\\SECRET2.FDF", bytes), pc::kErrPathNotFound);

    // The same through a link into the drive and relative to the current directory.
    EXPECT_EQ(pc::FindFiles("C:\\LINKIN\\*.FDF").names, r.names);
    ASSERT_EQ(pc::ChangeDir("C:\\FILTERS"), 0);
    EXPECT_EQ(pc::FindFiles("*.FDF").names, r.names);
    // A drive letter without a backslash searches C's current directory, by now \FILTERS.
    EXPECT_EQ(pc::FindFiles("C:E*.*").names, std::vector<std::string>{"ELLIP6B.FDF"});
    EXPECT_EQ(pc::FindFiles("C:\\*.FDF").names, std::vector<std::string>{"INSIDE.FDF"});

    // One name once, though the host holds it in two cases.
    std::ofstream(f / "ellip6b.fdf") << "y";
    EXPECT_EQ(pc::FindFiles("C:\\FILTERS\\ELLIP*.FDF").names,
              std::vector<std::string>{"ELLIP6B.FDF"});

    // A search path that ends in a backslash names no file and gives "file not found", while a
    // folder that is absent or linked out of the drive gives "path not found".
    struct Failure {
        std::string spec;
        int error;
    } failures[] = {
        {"", pc::kErrBadFileName},
        {std::string(65, 'A'), pc::kErrBadFileName},
        {"C:\\FILTERS\\", pc::kErrFileNotFound},
        {"C:\\NODIR\\*.*", pc::kErrPathNotFound},
        {"C:\\LINKOUT\\*.*", pc::kErrPathNotFound},
        {"E:\\*.*", pc::kErrPathNotFound},  // not mapped
    };
    for (const Failure& c : failures) {
        const pc::FileSearch x = pc::FindFiles(c.spec);
        EXPECT_EQ(x.error, c.error) << c.spec;
        EXPECT_TRUE(x.names.empty()) << c.spec;
    }
    ::setenv("VELKOR_DRIVE_F", (base_ / "missing").c_str(), 1);
    // A mapped drive without its folder gives another error than the unmapped E above.
    EXPECT_EQ(pc::FindFiles("F:\\*.*").error, pc::kErrDiskNotReady);  // mapped, folder missing
    ::unsetenv("VELKOR_DRIVE_F");
}

TEST_F(DrivesTest, DriveStatesAndTheWriteProbe) {
    ::setenv("VELKOR_DRIVE_F", (base_ / "missing").c_str(), 1);
    // A missing folder has its own state and its own error for an unavailable drive, while the
    // write probe gives the same error for it as for a letter that is not mapped. Small letters
    // work like capitals.
    struct Case {
        char letter;
        pc::DriveState state;
        int unavailable;
        int probe;
    } cases[] = {
        {'C', pc::DriveState::Ready, pc::kErrPathNotFound, 0},
        {'d', pc::DriveState::Ready, pc::kErrPathNotFound, 0},
        {'E', pc::DriveState::NotMapped, pc::kErrPathNotFound, pc::kErrInvalidDrive},
        {'F', pc::DriveState::Missing, pc::kErrDiskNotReady, pc::kErrInvalidDrive},
        {'1', pc::DriveState::NotMapped, pc::kErrPathNotFound, pc::kErrInvalidDrive},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(pc::GetDriveState(c.letter), c.state) << c.letter;
        EXPECT_EQ(pc::UnavailableDriveError(c.letter), c.unavailable) << c.letter;
        EXPECT_EQ(pc::ProbeWritable(c.letter), c.probe) << c.letter;
    }
    ::unsetenv("VELKOR_DRIVE_F");
    // The probe writes in the drive's current directory and leaves nothing there.
    ASSERT_EQ(pc::ChangeDir("C:\\FILTERS\\SUB"), 0);
    EXPECT_EQ(pc::ProbeWritable('C'), 0);
    // Sub was empty before the probe, so anything found now would be the probe's own file.
    EXPECT_TRUE(fs::is_empty(base_ / "c" / "Filters" / "Sub"));
    fs::remove(base_ / "c" / "Filters" / "Sub");
    // C itself is still there; the probe fails because it needs the current directory, not just
    // the drive.
    EXPECT_EQ(pc::ProbeWritable('C'), pc::kErrInvalidDrive);  // its directory went away
}

TEST_F(DrivesTest, SuiteFilesFallBackToTheInstallFolder) {
    // The remainder has at most seven digits, so with the T the name keeps within the eight
    // characters of a DOS name.
    const std::string name = "T" + std::to_string(::getpid() % 10000000) + ".CFG";
    // This file goes into the real folder of the programs, not into the test's tree, so TearDown
    // does not remove it and the test has to.
    const fs::path installed = fs::path(pc::InstallFolder()) / name;
    std::ofstream(installed) << "installed";
    std::string bytes;
    EXPECT_EQ(pc::ReadSuiteFile(name, bytes), 0);
    EXPECT_EQ(bytes, "installed");
    std::ofstream(base_ / "c" / name) << "own";  // the current directory comes first
    EXPECT_EQ(pc::ReadSuiteFile(name, bytes), 0);
    EXPECT_EQ(bytes, "own");
    fs::remove(base_ / "c" / name);
    // Only a plain name is looked for beside the programs.
    ASSERT_EQ(pc::ChangeDir("C:\\FILTERS"), 0);
    bytes = "kept";
    // Each of these has a drive or a folder in front of the name. The read must fail although the
    // file is installed, and must leave bytes untouched.
    for (const std::string& other : {"..\\" + name, "C:" + name, "\\" + name, "SUB\\" + name}) {
        EXPECT_NE(pc::ReadSuiteFile(other, bytes), 0) << other;
        EXPECT_EQ(bytes, "kept") << other;
    }
    EXPECT_EQ(pc::ReadSuiteFile("NONE.CFG", bytes), pc::kErrFileNotFound);
    fs::remove(installed);
}

}  // namespace
