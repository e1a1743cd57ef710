// The naming dialog and the error report on the headless screen, driven by
// key scripts.
#include "shell/fdf_naming.h"
#include "platform/machine.h"
#include "platform/screen_text.h"
#include "shell/doshelpers.h"
#include "shell/file_index.h"
#include "temp_drive.h"
#include "e2e_util.h"

namespace {

using namespace velkor;

class ScreenDialogs : public velkor::testing::TempDrive {
  protected:
    void Start(const std::string& keys) {
        ::mkdir(HostFile("DATA").c_str(), 0755);
        bool created = false;
        ASSERT_TRUE(CreateFileIndex("C:\\DATA\\", created).ok);
        WriteHost("KEYS.TXT", keys);
        ::setenv("VELKOR_DISPLAY", "headless", 1);
        ::setenv("VELKOR_KEYS", HostFile("KEYS.TXT").c_str(), 1);
        ::setenv("VELKOR_SCREENS", HostFile("SCREENS.LOG").c_str(), 1);
        ::setenv("VELKOR_SESSION", HostFile("SESSION").c_str(), 1);
        pc::StartProgram("HOLVANIK");
    }
    std::string Log() const { return ReadHost("SCREENS.LOG"); }
    std::string IndexList() {
        IndexRecord r;
        EXPECT_TRUE(ParseIndexRecord(ReadHost("DATA/FILES.INX").substr(0, 1024), 1, r).ok);
        return r.list;
    }
};

// One program run (the machine's key script is one per program): the
// proposal accepted, a typed name, Esc, then the error report.
TEST_F(ScreenDialogs, NamingDialogAndErrorReport) {
    Start("{Enter}MYFILT{Enter}{Esc}{Enter}");  // the first printable key replaces the proposal
    const std::string before = pc::RowUtf8(10);
    std::string name;
    int status = 0;
    AssignFdfFileName("BUTTR", 7, "C:\\DATA\\", name, status);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(name, "C:\\DATA\\BUTTR07A.FDF");
    EXPECT_EQ(IndexList(), " 07A");
    std::string log = Log();
    EXPECT_NE(log.find("Filter parameters & coefficients will be written to"), std::string::npos)
        << log;
    EXPECT_NE(log.find("File: BUTTR07A.FDF"), std::string::npos) << log;
    EXPECT_EQ(pc::RowUtf8(10), before);  // the screen is put back

    AssignFdfFileName("BUTTR", 7, "C:\\DATA\\", name, status);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(name, "C:\\DATA\\MYFILT.FDF");
    EXPECT_EQ(IndexList(), " 07A");  // a typed name is not recorded
    EXPECT_NE(Log().find("File: BUTTR07B.FDF"), std::string::npos);

    AssignFdfFileName("BUTTR", 7, "C:\\DATA\\", name, status);
    EXPECT_EQ(status, 27);
    EXPECT_EQ(name, "C:\\DATA\\MYFILT.FDF");

    DosHelpers dos;
    EXPECT_EQ(FileExists(dos, "C:\\DATA\\NONE.FDF"), 0);
    ReportDosError(dos);
    EXPECT_EQ(dos.rememberedError, 53);
    log = Log();
    EXPECT_NE(log.find("File not found"), std::string::npos) << log;
    EXPECT_NE(log.find("...strike a key when ready..."), std::string::npos) << log;
    EXPECT_EQ(pc::RowUtf8(15).find("File not found"), std::string::npos);  // put back after the key
}

// All letters of order 7 used: the refusal stays on the block's top row and
// a typed name is taken; the name of an existing file asks before replacing.
TEST_F(ScreenDialogs, TypedNameFormAndReplaceQuestion) {
    Start("OWN{Enter}OWN{Enter}{Enter}OWN{Enter}{Down}{Enter}");
    std::string bytes = ReadHost("DATA/FILES.INX");
    bytes.replace(0, 1024, IndexRecordBytes({1, " 07Z"}));
    WriteHost("DATA/FILES.INX", bytes);
    std::string name;
    int status = 0;
    AssignFdfFileName("BUTTR", 7, "C:\\DATA\\", name, status);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(name, "C:\\DATA\\OWN.FDF");
    const std::vector<e2e::LoggedScreen> screens = e2e::Screens(Log());
    ASSERT_FALSE(screens.empty());
    const std::string form = screens.back().lines[6];
    EXPECT_NE(form.find("Category filled...have 26 filters of this order"), std::string::npos)
        << screens.back().Text();
    EXPECT_EQ(screens.back().lines[9].find("BUTTR07"), std::string::npos);  // an empty field

    WriteHost("DATA/OWN.FDF", "kept");
    status = 0;
    name = "before";
    AssignFdfFileName("BUTTR", 7, "C:\\DATA\\", name, status);
    EXPECT_EQ(status, 27);  // NO, the first item
    EXPECT_EQ(name, "before");
    EXPECT_NE(Log().find("File OWN.FDF exists...replace it ?"), std::string::npos) << Log();
    status = 0;
    AssignFdfFileName("BUTTR", 7, "C:\\DATA\\", name, status);
    EXPECT_EQ(status, 0);  // YES
    EXPECT_EQ(name, "C:\\DATA\\OWN.FDF");
    EXPECT_EQ(IndexList(), " 07Z");
}

}  // namespace
