/*
 * Maps DOS names to host files in a real directory tree that is built in the temporary folder for
 * each test. Environment variables point drives C and D at two folders of that tree, and a third
 * folder beside them stands for the world outside. Names go through TranslatePath and ChangeDir,
 * which return 0 or a DOS error code, and relative names depend on the default drive and on a
 * current directory kept for each drive. As that state outlives a test, the fixture sets it again
 * every time.
 */
#include "platform/drives.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

namespace {

class DrivesTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test programs that run at the same time out of each other's trees.
        base_ = fs::temp_directory_path() / ("velkor-drives-" + std::to_string(::getpid()));
        // Clears what an aborted run with the same id may have left. A missing folder is no error
        // here.
        fs::remove_all(base_);
        fs::create_directories(base_ / "c" / "Filters" / "Sub");
        fs::create_directories(base_ / "d" / "DATA");
        fs::create_directories(base_ / "outside");
        // The unnamed stream is destroyed at the end of the statement, which closes the file
        // before a test looks for it.
        std::ofstream(base_ / "c" / "Filters" / "buttr4a.fdf") << "x";
        std::ofstream(base_ / "outside" / "secret") << "x";
        // Three links cover the cases: a folder link out of the drive, a file link out of it and,
        // last, a folder link that stays inside.
        fs::create_symlink(base_ / "outside", base_ / "c" / "LINKOUT");
        fs::create_symlink(base_ / "outside" / "secret", base_ / "c" / "Filters" / "SECRET.FDF");
        fs::create_symlink(base_ / "c" / "Filters", base_ / "c" / "LINKIN");
        ::setenv("VELKOR_DRIVE_C", (base_ / "c").c_str(), 1);
        ::setenv("VELKOR_DRIVE_D", (base_ / "d").c_str(), 1);
        ::unsetenv("VELKOR_DRIVE_F");
        // The variables are set before this point so that the directory changes are checked
        // against the new tree. A failed ASSERT in SetUp keeps the test body from running.
        pc::SetDefaultDrive('C');
        ASSERT_EQ(pc::ChangeDir("C:\\"), 0);
        ASSERT_EQ(pc::ChangeDir("D:\\"), 0);
    }
    void TearDown() override {
        ::unsetenv("VELKOR_DRIVE_D");
        // Links are removed as links and not followed.
        fs::remove_all(base_);
    }
    // Joins strings on purpose: with the path operator /, a rel that begins with a slash would
    // replace the base instead of extending it.
    std::string C(const std::string& rel) const { return (base_ / "c").string() + rel; }
    fs::path base_;
};

// The name is resolved part by part. A part that exists takes the spelling of the host, and one
// that does not is put in upper case, so deeper\x.fdf under a missing folder becomes DEEPER/X.FDF.
// A link that is followed keeps its own name in the result and not that of its target.
TEST_F(DrivesTest, TranslatesDosNamesInsideTheDrive) {
    const struct {
        const char* dos;
        std::string host;
    } table[] = {
        {"C:\\FILTERS\\BUTTR4A.FDF", C("/Filters/buttr4a.fdf")},  // existing entries found without case
        {"c:\\filters\\Buttr4a.Fdf", C("/Filters/buttr4a.fdf")},
        {"C:\\FILTERS\\NEW.FDF", C("/Filters/NEW.FDF")},          // new names in upper case
        {"C:\\filters\\new.fdf", C("/Filters/NEW.FDF")},
        {"C:\\NOPE\\deeper\\x.fdf", C("/NOPE/DEEPER/X.FDF")},
        {"\\FILTERS\\SUB", C("/Filters/Sub")},                    // default drive
        {"C:\\FILTERS\\.\\SUB\\..\\BUTTR4A.FDF", C("/Filters/buttr4a.fdf")},
        {"C:\\", C("")},
        {"C:", C("")},
        {"C:\\LINKIN\\BUTTR4A.FDF", C("/LINKIN/buttr4a.fdf")},    // a link that stays inside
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

// Going above the root is an error and is not cut back to the root. The codes tell the causes
// apart: leaving the drive is a path not found, an unmapped letter an unavailable device, and a
// malformed name a bad file name.
TEST_F(DrivesTest, RefusesNamesThatWouldLeaveTheDrive) {
    // The literal with \x01 is split in two because B is a hex digit and would otherwise be read
    // as part of the escape.
    const struct {
        const char* dos;
        int error;
    } table[] = {
        {"C:\\..\\outside\\secret", pc::kDosPathNotFound},       // .. at the root
        {"C:\\FILTERS\\..\\..\\x", pc::kDosPathNotFound},
        {"..", pc::kDosPathNotFound},
        {"/etc/passwd", pc::kDosPathNotFound},                   // an absolute host path
        {"C:\\FILTERS/../../x", pc::kDosPathNotFound},
        {"C:\\LINKOUT\\secret", pc::kDosPathNotFound},           // a link pointing out
        {"C:\\LINKOUT", pc::kDosPathNotFound},
        {"C:\\FILTERS\\SECRET.FDF", pc::kDosPathNotFound},       // a file link pointing out
        {"F:\\X.FDF", pc::kDosDeviceUnavailable},                // a drive that is not mapped
        {"1:\\X", pc::kDosBadFileName},
        {"", pc::kDosBadFileName},
        {"C:\\A*B.FDF", pc::kDosBadFileName},
        {"C:\\A\x01" "B", pc::kDosBadFileName},
    };
    for (const auto& t : table) {
        // The preset text shows that a refused name leaves the output as it was.
        std::string host = "unchanged";
        EXPECT_EQ(pc::TranslatePath(t.dos, host), t.error) << t.dos;
        EXPECT_EQ(host, "unchanged") << t.dos;
    }
}

// The current directory is reported in upper case from the root, although the host folder is
// Filters and the name was typed as filters. Changing C leaves D at its root.
TEST_F(DrivesTest, CurrentDirectoryPerDriveAndRelativeNames) {
    EXPECT_EQ(pc::CurrentDir('C'), "\\");
    ASSERT_EQ(pc::ChangeDir("C:\\filters"), 0);
    EXPECT_EQ(pc::CurrentDir('C'), "\\FILTERS");
    EXPECT_EQ(pc::CurrentDir('D'), "\\");
    std::string host;
    ASSERT_EQ(pc::TranslatePath("BUTTR4A.FDF", host), 0);
    EXPECT_EQ(host, C("/Filters/buttr4a.fdf"));
    // Without a backslash after the colon, the name starts from C's current directory, so SUB is
    // found below FILTERS.
    ASSERT_EQ(pc::TranslatePath("C:SUB", host), 0);
    EXPECT_EQ(host, C("/Filters/Sub"));
    // From \FILTERS the first .. reaches the root and the second would leave the drive.
    EXPECT_EQ(pc::TranslatePath("..\\..\\x", host), pc::kDosPathNotFound);
    EXPECT_EQ(pc::ChangeDir("C:\\NOPE"), pc::kDosPathNotFound);
    EXPECT_EQ(pc::ChangeDir("C:\\FILTERS\\BUTTR4A.FDF"), pc::kDosPathNotFound);  // a file, not a folder
    // The two refused changes above must not have moved the directory.
    EXPECT_EQ(pc::CurrentDir('C'), "\\FILTERS");
}

TEST_F(DrivesTest, MappedDrivesAndTheLastDrive) {
    EXPECT_TRUE(pc::DriveMapped('c'));
    EXPECT_TRUE(pc::DriveMapped('D'));
    EXPECT_FALSE(pc::DriveMapped('E'));
    EXPECT_EQ(pc::LastDrive(), 'D');
    ::setenv("VELKOR_DRIVE_F", (base_ / "missing").c_str(), 1);  // a folder that is not there
    // A variable alone does not map a drive: its folder has to exist. So F does not count as the
    // last drive either.
    EXPECT_FALSE(pc::DriveMapped('F'));
    EXPECT_EQ(pc::LastDrive(), 'D');
    ::unsetenv("VELKOR_DRIVE_F");
}

}  // namespace
