/*
 * Checks how a session lives on disk: a private folder named in the process-wide machine state,
 * checksummed state files inside it, and the little-endian bytes that state is written in.
 * SessionTest points the machine state at a scratch folder, so WriteStateFile and ReadStateFile
 * work there. SessionPlaceTest instead hands MakeSessionFolder and OpenSession fake places and a
 * VELKOR_SESSION of its own, then looks at the folder that results. The ByteCodec test needs no
 * folder, and the last test sends the machine state through its encoder and back in memory.
 */
#include "platform/session.h"

#include <gtest/gtest.h>
#include <array>
#include <sys/stat.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>

#include "platform/byte_codec.h"
#include "platform/internal/machine_state.h"
#include "platform/machine.h"
#include "platform/screen.h"

namespace fs = std::filesystem;

namespace {

class SessionTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test programs running at the same time apart; remove_all clears
        // what an earlier run with the same id may have left.
        dir_ = fs::temp_directory_path() / ("velkor-session-" + std::to_string(::getpid()));
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        pc::internal::Machine().sessionDir = dir_.string();
    }
    void TearDown() override { fs::remove_all(dir_); }
    // Reads through stream buffer iterators, which skip no whitespace, so the bytes come back
    // exactly. A file that can't be opened gives an empty string.
    std::string Bytes(const char* name) {
        std::ifstream f(dir_ / name, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(f), {});
    }
    // Replaces the whole file. The temporary stream is closed at the end of the statement, so a
    // read straight after sees all the bytes.
    void Put(const char* name, const std::string& bytes) {
        std::ofstream(dir_ / name, std::ios::binary) << bytes;
    }
    fs::path dir_;
};

TEST_F(SessionTest, StateFilesRoundTripAndRefuseDamage) {
    // The explicit length 16 keeps the zero byte from ending the string: 5 + 1 + 4 + 1 + 5. The
    // literal is split after \xff because the b of "bytes" is a hex digit and would be taken into
    // the escape.
    const std::string payload("block\0with\xff" "bytes", 16);
    ASSERT_TRUE(pc::WriteStateFile("x.st", 42, payload));
    std::string back;
    EXPECT_EQ(pc::ReadStateFile("x.st", 42, back), pc::StateFile::Loaded);
    EXPECT_EQ(back, payload);
    EXPECT_EQ(pc::ReadStateFile("none.st", 42, back), pc::StateFile::Missing);
    EXPECT_EQ(pc::ReadStateFile("x.st", 43, back), pc::StateFile::Damaged);  // another schema
    const std::string good = Bytes("x.st");
    // An empty file, one cut after 5 bytes and one lacking just its last byte must all count as
    // Damaged, not Missing: the file is there.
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
    // A plain file now holds the folder's name, so making the folder again can't succeed and the
    // write has to report failure.
    std::ofstream(dir_.string()) << "not a folder";
    EXPECT_FALSE(pc::WriteStateFile("x.st", 42, "after"));
    fs::remove(dir_);
}

// Where a new session's folder is made, with fake folders in place of
// TMPDIR, /dev/shm and /tmp.
class SessionPlaceTest : public ::testing::Test {
protected:
    // With TMPDIR unset, Shared and Private are the kinds a session folder may be made in; the
    // others must lead to the fallback.
    enum class Memory { Shared, Private, Absent, AFile, SharedWithoutSticky, Unwritable };
    void SetUp() override {
        root_ = fs::temp_directory_path() / ("velkor-places-" + std::to_string(::getpid()));
        fs::remove_all(root_);
        fs::create_directories(root_ / "tmp");
        fs::create_directories(root_ / "tmpdir");
        saved_ = Saved("VELKOR_SESSION");
    }
    void TearDown() override {
        // An unset variable and an empty one are different states, so the one that was unset is
        // removed again rather than set to "".
        if (saved_) ::setenv("VELKOR_SESSION", saved_->c_str(), 1); else ::unsetenv("VELKOR_SESSION");
        fs::remove_all(root_);
    }
    // Copies the value into a string, because the pointer from getenv may no longer hold good once
    // setenv changes the variable.
    static std::optional<std::string> Saved(const char* name) {
        const char* v = std::getenv(name);
        return v ? std::optional<std::string>(v) : std::nullopt;
    }
    // The memory folder as a row sets it up.
    std::string MemoryFolder(Memory kind) {
        const fs::path shm = root_ / "shm";
        switch (kind) {
        case Memory::Shared:
        case Memory::Private:
        case Memory::SharedWithoutSticky:
            // The mode is set by chmod after creation, since a mode given at creation is cut down
            // by the umask. In 01777 the leading 1 is the sticky bit: users may add entries but
            // not remove those of others, which 0777 would let them do.
            fs::create_directories(shm);
            ::chmod(shm.c_str(), kind == Memory::Shared ? 01777 : kind == Memory::Private ? 0700 : 0777);
            break;
        case Memory::AFile: std::ofstream(shm.string()) << "not a folder"; break;
        // Nothing is made, but the path is still returned, so the caller names a folder that does
        // not exist.
        case Memory::Absent: break;
        case Memory::Unwritable: return "/proc";  // nothing can be made there, by root neither
        }
        return shm.string();
    }
    // The folder was just made for us: ours, mode 0700, empty, a name of its own.
    static void ExpectNewPrivateFolder(const std::string& dir) {
        struct stat st {};
        // lstat does not follow links, so a link to a folder would fail the S_ISDIR check below. A
        // failed ASSERT leaves only this helper; the calling test goes on.
        ASSERT_EQ(::lstat(dir.c_str(), &st), 0) << dir;
        EXPECT_TRUE(S_ISDIR(st.st_mode));
        // The mask 07777 takes in the setuid, setgid and sticky bits, so 0700 must match with none
        // of them set.
        EXPECT_EQ(st.st_mode & 07777, 0700u) << dir;
        EXPECT_EQ(st.st_uid, ::geteuid());
        EXPECT_TRUE(fs::is_empty(dir));
        // rfind with position 0 can match only at the start, which makes this a prefix test.
        EXPECT_EQ(fs::path(dir).filename().string().rfind("velkor-", 0), 0u) << dir;
    }
    fs::path root_;
    std::optional<std::string> saved_;
};

TEST_F(SessionPlaceTest, ANewSessionGoesToTmpdirWhenSetElseTheMemoryFolderElseTheFallback) {
    struct Case {
        const char* what;
        bool tmpdirSet;
        bool tmpdirExists;
        Memory memory;
        const char* parent;  // "" when no folder can be made
    };
    const Case cases[] = {
        {"memory folder shared with the sticky bit, as /dev/shm", false, true, Memory::Shared, "shm"},
        {"memory folder private to us", false, true, Memory::Private, "shm"},
        {"no memory folder", false, true, Memory::Absent, "tmp"},
        {"a file where the memory folder would be", false, true, Memory::AFile, "tmp"},
        {"a memory folder others may empty", false, true, Memory::SharedWithoutSticky, "tmp"},
        {"a memory folder nothing can be made in", false, true, Memory::Unwritable, "tmp"},
        {"TMPDIR set: it wins over the memory folder", true, true, Memory::Shared, "tmpdir"},
        {"TMPDIR set without the memory folder", true, true, Memory::Absent, "tmpdir"},
        {"TMPDIR set but missing: no other place is taken", true, false, Memory::Shared, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The row before may have left a folder with another mode, or a plain file, under this
        // name.
        fs::remove_all(root_ / "shm");
        pc::internal::SessionPlaces places;
        places.memory = MemoryFolder(c.memory);
        places.fallback = (root_ / "tmp").string();
        // The name "gone" is never created, so it stands for a TMPDIR that is set but missing.
        // That row has a usable memory folder too, yet expects "": a set TMPDIR rules out the
        // other places even when it fails.
        if (c.tmpdirSet) places.tmpdir = (root_ / (c.tmpdirExists ? "tmpdir" : "gone")).string();
        const std::string dir = pc::internal::MakeSessionFolder(places);
        if (*c.parent == '\0') {
            EXPECT_EQ(dir, "");
            continue;
        }
        EXPECT_EQ(fs::path(dir).parent_path(), root_ / c.parent);
        ExpectNewPrivateFolder(dir);
        // A second session gets a folder of its own beside the first.
        const std::string second = pc::internal::MakeSessionFolder(places);
        EXPECT_NE(second, dir);
        EXPECT_EQ(fs::path(second).parent_path(), root_ / c.parent);
    }
    // With TMPDIR unset and neither of the other folders existing, the answer is an empty name;
    // missing parents are not created.
    pc::internal::SessionPlaces none;
    none.memory = (root_ / "no-shm").string();
    none.fallback = (root_ / "no-tmp").string();
    EXPECT_EQ(pc::internal::MakeSessionFolder(none), "");
}

TEST_F(SessionPlaceTest, ANamedSessionIsUsedOnlyWhenItIsAPrivateFolderOfOurs) {
    pc::internal::SessionPlaces places;
    places.memory = MemoryFolder(Memory::Shared);
    places.fallback = (root_ / "tmp").string();
    const fs::path ours = root_ / "ours";
    fs::create_directory(ours);
    // The mode is replaced outright, because a newly created folder usually lets group and others
    // read it, depending on the umask.
    fs::permissions(ours, fs::perms::owner_all, fs::perm_options::replace);
    const fs::path open = root_ / "open";
    fs::create_directory(open);
    fs::permissions(open, fs::perms::owner_all | fs::perms::group_read | fs::perms::others_read,
                    fs::perm_options::replace);
    // The target is the very folder the first case accepts, so a refusal here can only come from
    // the name being a link.
    const fs::path link = root_ / "link";
    fs::create_directory_symlink(ours, link);
    const fs::path fresh = root_ / "fresh";
    struct Case {
        const char* what;
        fs::path named;
        bool used;
    };
    const Case cases[] = {
        {"a private folder of ours", ours, true},
        {"a name not yet taken: made private", fresh, true},
        {"a folder others can read", open, false},
        {"a link to a private folder", link, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ::setenv("VELKOR_SESSION", c.named.c_str(), 1);
        // A new state for each case, so no folder name or ownership flag carries over from the
        // case before.
        pc::internal::MachineState m;
        pc::internal::OpenSession(m, places);
        if (c.used) {
            EXPECT_EQ(m.sessionDir, c.named.string());
            EXPECT_FALSE(m.sessionOwned);  // whoever made it removes it
            EXPECT_EQ(fs::status(c.named).permissions() & fs::perms::all, fs::perms::owner_all);
        } else {
            // A refused name is no error: OpenSession goes on as if none were given, and with
            // TMPDIR unset in places the new folder lands in the memory folder.
            EXPECT_EQ(fs::path(m.sessionDir).parent_path(), root_ / "shm");
            ExpectNewPrivateFolder(m.sessionDir);
            EXPECT_TRUE(m.sessionOwned);
            EXPECT_EQ(pc::Env("VELKOR_SESSION"), m.sessionDir);  // the programs it starts share it
        }
    }
    // No session named: a new one, in the place chosen for it.
    ::unsetenv("VELKOR_SESSION");
    pc::internal::MachineState m;
    pc::internal::OpenSession(m, places);
    EXPECT_EQ(fs::path(m.sessionDir).parent_path(), root_ / "shm");
    EXPECT_TRUE(m.sessionOwned);
}

// The bytes of the state files: every scalar little-endian, by its bits,
// written one at a time or a row at once alike.
TEST(ByteCodec, ScalarsGoLittleEndianByTheirBitsOneByOneOrInARow) {
    const std::array<int16_t, 2> shorts{0x1234, -2};
    // 1.5f has the bits 0x3FC00000, hence 00 00 c0 3f. The negative zero equals 0.0f in a
    // comparison and differs only in its top bit, the 80 that ends its four bytes.
    const std::array<float, 2> floats{1.5f, -0.0f};
    const std::array<double, 1> doubles{-0.1};
    const std::string want("\x34\x12\xfe\xff"                  // 0x1234, -2
                           "\x00\x00\xc0\x3f\x00\x00\x00\x80"  // 1.5f, -0.0f
                           "\x9a\x99\x99\x99\x99\x99\xb9\xbf", // -0.1
                           20);
    // Both writers get the same values in the same order, and both must give the same 20 bytes: 2
    // * 2 + 2 * 4 + 8, with no lengths or padding between rows.
    pc::ByteWriter row, single;
    row.PutAll(shorts.data(), shorts.size());
    row.PutAll(floats.data(), floats.size());
    row.PutAll(doubles.data(), doubles.size());
    for (int16_t x : shorts) single.Put(x);
    for (float x : floats) single.Put(x);
    single.Put(doubles[0]);
    EXPECT_EQ(row.out, want);
    EXPECT_EQ(single.out, want);

    pc::ByteReader r(want);
    // The bytes hold no types or counts, so the reads must follow the order and sizes of the
    // writes.
    std::array<int16_t, 2> s2{};
    std::array<float, 2> f2{};
    r.GetAll(s2.data(), s2.size());
    r.GetAll(f2.data(), f2.size());
    EXPECT_EQ(s2, shorts);
    // Comparing with == would accept a plain zero, so the sign bit is looked at directly.
    EXPECT_TRUE(std::signbit(f2[1]));
    EXPECT_EQ(r.Get<double>(), -0.1);
    EXPECT_TRUE(r.ok);
    EXPECT_EQ(r.Left(), 0u);
    // A row longer than the bytes left: nothing read, the reader failed, and
    // every read after it gives zeros.
    const std::string seven = want.substr(0, 7);
    // Four shorts need 8 bytes and 7 are there. Three would fit, but the row is read whole or not
    // at all, so the sevens below must survive.
    pc::ByteReader shortRead(seven);
    std::array<int16_t, 4> four{7, 7, 7, 7};
    shortRead.GetAll(four.data(), four.size());
    EXPECT_FALSE(shortRead.ok);
    EXPECT_EQ(four, (std::array<int16_t, 4>{7, 7, 7, 7}));
    // Two bytes could still be read at position 0, but the failure sticks: the result is 0 and the
    // position does not move.
    EXPECT_EQ(shortRead.Get<int16_t>(), 0);
    EXPECT_EQ(shortRead.pos, 0u);
}

TEST_F(SessionTest, MachineStateCarriesScreenCursorAndScriptPosition) {
    pc::Screen() = pc::TextScreen{};
    pc::CellAt(3, 4) = pc::Cell{'Q', 78};
    pc::Locate(7, 9);
    pc::ShowCursor(false);
    pc::Color(14, 4);
    pc::ViewPrint(2, 20);
    // ViewPrint moves the cursor to the top row of its window, here row 2, so the cursor is placed
    // again.
    pc::Locate(7, 9);
    auto& m = pc::internal::Machine();
    m.script = pc::ScriptCursor{12, 3};
    m.screenCount = 5;
    m.currentDir[2] = "FILTERS";
    // A copy, not a reference: the live screen is reset before decoding, and the decoded one is
    // compared with this.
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
    // One byte short must be refused as a whole, not decoded as far as it goes and reported as
    // success.
    EXPECT_FALSE(pc::internal::DecodeMachineState(bytes.substr(0, bytes.size() - 1)));
}

}  // namespace
