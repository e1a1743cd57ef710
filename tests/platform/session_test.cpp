#include "platform/session.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "platform/internal/machine_state.h"
#include "platform/screen.h"

namespace fs = std::filesystem;

namespace {

class SessionTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() / ("velkor-session-" + std::to_string(::getpid()));
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        pc::internal::Machine().sessionDir = dir_.string();
    }
    void TearDown() override { fs::remove_all(dir_); }
    std::string Bytes(const char* name) {
        std::ifstream f(dir_ / name, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(f), {});
    }
    void Put(const char* name, const std::string& bytes) {
        std::ofstream(dir_ / name, std::ios::binary) << bytes;
    }
    fs::path dir_;
};

TEST_F(SessionTest, StateFilesRoundTripAndRefuseDamage) {
    const std::string payload("block\0with\xff" "bytes", 16);
    ASSERT_TRUE(pc::WriteStateFile("x.st", 42, payload));
    std::string back;
    EXPECT_EQ(pc::ReadStateFile("x.st", 42, back), pc::StateFile::Loaded);
    EXPECT_EQ(back, payload);
    EXPECT_EQ(pc::ReadStateFile("none.st", 42, back), pc::StateFile::Missing);
    EXPECT_EQ(pc::ReadStateFile("x.st", 43, back), pc::StateFile::Damaged);  // another schema
    const std::string good = Bytes("x.st");
    for (std::size_t n : {std::size_t{0}, std::size_t{5}, good.size() - 1}) {
        Put("x.st", good.substr(0, n));
        EXPECT_EQ(pc::ReadStateFile("x.st", 42, back), pc::StateFile::Damaged) << n;
    }
    std::string flipped = good;
    flipped[good.size() - 12] ^= 1;  // a payload byte: the checksum no longer fits
    Put("x.st", flipped);
    EXPECT_EQ(pc::ReadStateFile("x.st", 42, back), pc::StateFile::Damaged);
    Put("x.st", "some other program's file");
    EXPECT_EQ(pc::ReadStateFile("x.st", 42, back), pc::StateFile::Damaged);
    EXPECT_EQ(back, payload);  // untouched by the failed reads
}

TEST_F(SessionTest, AFolderTakenAwayIsMadeAgainButNeverOneFoundInItsPlace) {
    fs::remove_all(dir_);
    ASSERT_TRUE(pc::WriteStateFile("x.st", 42, "after"));
    EXPECT_EQ(fs::status(dir_).permissions() & fs::perms::all, fs::perms::owner_all);
    std::string back;
    EXPECT_EQ(pc::ReadStateFile("x.st", 42, back), pc::StateFile::Loaded);
    EXPECT_EQ(back, "after");
    // A name taken by something else meanwhile is not written through.
    fs::remove_all(dir_);
    std::ofstream(dir_.string()) << "not a folder";
    EXPECT_FALSE(pc::WriteStateFile("x.st", 42, "after"));
    fs::remove(dir_);
}

TEST_F(SessionTest, MachineStateCarriesScreenCursorAndScriptPosition) {
    pc::Screen() = pc::TextScreen{};
    pc::CellAt(3, 4) = pc::Cell{'Q', 78};
    pc::Locate(7, 9);
    pc::ShowCursor(false);
    pc::Color(14, 4);
    pc::ViewPrint(2, 20);
    pc::Locate(7, 9);
    auto& m = pc::internal::Machine();
    m.script = pc::ScriptCursor{12, 3};
    m.screenCount = 5;
    m.currentDir[2] = "FILTERS";
    const pc::TextScreen before = pc::Screen();
    const std::string bytes = pc::internal::EncodeMachineState();
    pc::Screen() = pc::TextScreen{};
    m.script = {};
    m.currentDir[2].clear();
    ASSERT_TRUE(pc::internal::DecodeMachineState(bytes));
    EXPECT_EQ(pc::Screen(), before);
    EXPECT_EQ(m.script, (pc::ScriptCursor{12, 3}));
    EXPECT_EQ(m.screenCount, 5);
    EXPECT_EQ(m.currentDir[2], "FILTERS");
    EXPECT_FALSE(pc::internal::DecodeMachineState(bytes.substr(0, bytes.size() - 1)));
}

}  // namespace
