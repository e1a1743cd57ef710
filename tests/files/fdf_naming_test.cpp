/*
 * Checks how a new design file gets its name from a category code, a filter order and the next
 * free letter. The code selects a record of FILES.INX, the last letter recorded for the order and
 * the files already on disk decide the proposal, and a scripted dialog then accepts, changes or
 * cancels it. Only an accepted proposal is written back to the index, so successive calls in a
 * test build on each other through that file. The status is 0 for a name, 27 for a cancelled or
 * invalid entry and -1 for a refusal, and in the last two cases the caller's name stays unchanged.
 */
#include "iir_realize/fdf_naming.h"

#include <fcntl.h>
#include <sys/file.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "shell/file_index.h"
#include "temp_drive.h"

namespace {

using namespace velkor;

// A dialog whose user answers from a script: accept the proposal, type a
// name, or press Esc.
struct ScriptedUser {
    std::string typed;  // "" accepts the proposal
    bool esc = false;
    std::string shownProposal;
    std::vector<std::string> printed;
    std::vector<std::string> messages;
    int closes = 0;

    // The callbacks keep a pointer to this object, so the ScriptedUser has to outlive the dialog
    // made from it.
    FdfNameDialog Dialog() {
        FdfNameDialog d;
        // The edited text is filled in even when Esc is played, so the naming code has to go by
        // the return value and not by the text.
        d.edit = [this](const std::string& proposal, std::string& edited) {
            shownProposal = proposal;
            edited = typed.empty() ? proposal : typed;
            return !esc;
        };
        // Blanks are refused here. The padded name "  MYFILT  " in a later test can therefore pass
        // only if it is trimmed before this check.
        d.validName = [](const std::string& n) {
            return n.find_first_of("*?\" ") == std::string::npos;
        };
        d.message = [this](const std::string& t) { messages.push_back(t); };
        d.print = [this](const std::string& t) { printed.push_back(t); };
        d.close = [this] { ++closes; };
        return d;
    }
};

class FdfNaming : public velkor::testing::TempDrive {
  protected:
    // The base class has to run first because it sets up the drive. The DATA directory must then
    // exist before the index can be created in it.
    void SetUp() override {
        TempDrive::SetUp();
        ::mkdir(HostFile("DATA").c_str(), 0755);
        bool created = false;
        ASSERT_TRUE(CreateFileIndex(path, created).ok);
    }
    // One call with a fresh status; returns the status.
    int Name(const std::string& code, int order, ScriptedUser& user, std::string& name) {
        int status = 0;
        AssignFdfFileName(code, order, path, name, status, user.Dialog());
        return status;
    }
    int Accept(const std::string& code, int order, std::string& name) {
        ScriptedUser user;
        return Name(code, order, user, name);
    }
    IndexRecord Record(int r) {
        // Records are numbered from 1, so record 5 starts at byte 4096.
        const std::string bytes =
            ReadHost("DATA/FILES.INX").substr(static_cast<std::size_t>(r - 1) * 1024, 1024);
        IndexRecord rec;
        // EXPECT and not ASSERT, because ASSERT cannot be used in a function that returns a value.
        EXPECT_TRUE(ParseIndexRecord(bytes, r, rec).ok);
        return rec;
    }
    void SetRecord(int r, const IndexRecord& rec) {
        std::string bytes = ReadHost("DATA/FILES.INX");
        // The records behind this one keep their places only if the replacement is exactly 1024
        // bytes long.
        bytes.replace(static_cast<std::size_t>(r - 1) * 1024, 1024, IndexRecordBytes(rec));
        WriteHost("DATA/FILES.INX", bytes);
    }
    // Ends in a backslash because file names are joined to it directly.
    const std::string path = "C:\\DATA\\";
};

TEST_F(FdfNaming, FirstNamesAndNextLetters) {
    // The names fill eight characters before the extension. A five-letter code leaves two digits
    // for the order, as in BUTTR + 07 + A, and a three-letter code leaves four, as in EQR + 0045 +
    // A.
    struct Step {
        const char* code;
        int order;
        const char* name;
    };
    // Order 5 in between does not disturb the letters of order 7.
    const Step steps[] = {{"BUTTR", 7, "BUTTR07A.FDF"}, {"BUTTR", 5, "BUTTR05A.FDF"},
                          {"BUTTR", 7, "BUTTR07B.FDF"}, {"CHEB2", 12, "CHEB212A.FDF"},
                          {"EQR", 45, "EQR0045A.FDF"},  {"KSR", 8191, "KSR8191A.FDF"},
                          {"ELLIP", 99, "ELLIP99A.FDF"}};
    for (const Step& s : steps) {
        std::string name = "unchanged";
        ASSERT_EQ(Accept(s.code, s.order, name), 0) << s.name;
        EXPECT_EQ(name, path + s.name);
    }
    // The steps share one index, so record 1 now holds the three BUTTR names in the order they
    // were given.
    EXPECT_EQ(Record(1).count, 3);
    EXPECT_EQ(Record(1).list, " 07A 05A 07B");  // IIR entries: 4 characters
    EXPECT_EQ(Record(3).list, " 12A");
    EXPECT_EQ(Record(5).count, 1);
    EXPECT_EQ(Record(5).list, " 0045A");  // FIR entries: 6 characters
    EXPECT_EQ(Record(6).list, " 8191A");
    EXPECT_EQ(Record(2).count, 0);
}

TEST_F(FdfNaming, ChangedProposalIsUsedButNotRecorded) {
    struct Case {
        const char* typed;
        const char* name;
    };
    // The comparison with the proposal is by exact letters: buttr07a differs from BUTTR07A in case
    // alone and still counts as a changed name.
    const Case cases[] = {
        {"MYFILT", "MYFILT.FDF"}, {"  MYFILT  ", "MYFILT.FDF"}, {"buttr07a", "buttr07a.FDF"}};
    for (const Case& c : cases) {
        ScriptedUser user;
        user.typed = c.typed;
        std::string name;
        ASSERT_EQ(Name("BUTTR", 7, user, name), 0) << c.typed;
        // The proposal stays at A in each round, since the rounds before it recorded nothing.
        EXPECT_EQ(user.shownProposal, "BUTTR07A");
        EXPECT_EQ(name, path + c.name);
        EXPECT_EQ(Record(1).count, 0) << c.typed;
    }
    std::string name;
    ASSERT_EQ(Accept("BUTTR", 7, name), 0);
    EXPECT_EQ(name, path + "BUTTR07A.FDF");  // the same letter again
}

TEST_F(FdfNaming, EscAndInvalidNamesChangeNothing) {
    ScriptedUser esc;
    esc.esc = true;
    std::string name = "before";
    // 27 is the character code of the Esc key.
    EXPECT_EQ(Name("BUTTR", 7, esc, name), 27);
    EXPECT_EQ(name, "before");
    // The dialog has to be closed on the way out of a cancelled entry as well.
    EXPECT_EQ(esc.closes, 1);
    ScriptedUser bad;
    bad.typed = "AB*C";
    // An invalid name ends with the same status as Esc, so only the message tells the two apart.
    EXPECT_EQ(Name("BUTTR", 7, bad, name), 27);
    EXPECT_EQ(name, "before");
    EXPECT_EQ(bad.messages, (std::vector<std::string>{"...invalid file name..."}));
    EXPECT_EQ(Record(1).count, 0);
}

TEST_F(FdfNaming, Refusals) {
    // After Z the order is full; a full record takes no more names; orders
    // that do not fit the pattern are refused.
    IndexRecord z{2, " 07Y 07Z"};
    // Two entries are enough to fill the order: the letter after the last one counts, not the
    // number of entries.
    SetRecord(1, z);
    IndexRecord full;
    // All these entries are for order 10. Order 11 has none of its own and is still refused,
    // because the limit is on the length of the whole record.
    while (static_cast<int>(full.list.size()) < RecordListLimit(5)) {
        full.list += " 0010A";
        ++full.count;
    }
    SetRecord(5, full);
    struct Case {
        const char* code;
        int order;
        const char* message;
    };
    // Two digits end at 99 and four at 9999, so 100 and 10000 do not fit, and order 0 is refused
    // as well.
    const Case cases[] = {
        {"BUTTR", 7, "Category filled...have 26 filters of this order"},
        {"EQR", 11, "Record full...have quota of files in this category."},
        {"BUTTR", 100, "does not fit the file name pattern"},
        {"KSR", 10000, "does not fit the file name pattern"},
        {"CHEBY", 0, "does not fit the file name pattern"},
        {"NOTCH", 4, "Unknown design category"},
    };
    for (const Case& c : cases) {
        ScriptedUser user;
        std::string name = "before";
        EXPECT_EQ(Name(c.code, c.order, user, name), -1) << c.code << c.order;
        EXPECT_EQ(name, "before");
        ASSERT_EQ(user.printed.size(), 1u);
        EXPECT_NE(user.printed[0].find(c.message), std::string::npos) << user.printed[0];
        // The refusal comes before the dialog, so the user is never shown a name that cannot be
        // given.
        EXPECT_TRUE(user.shownProposal.empty());
    }
    EXPECT_EQ(Record(1).list, " 07Y 07Z");
    // A record one entry short of full still takes a name.
    full.list.resize(full.list.size() - 6);
    // The count has to go down with the list, or the record would be refused as damaged. Room for
    // exactly one entry of 6 characters is now left.
    --full.count;
    SetRecord(5, full);
    std::string name;
    EXPECT_EQ(Accept("EQR", 11, name), 0);
    EXPECT_EQ(name, path + "EQR0011A.FDF");
}

TEST_F(FdfNaming, ExistingFileLettersAreSkipped) {
    WriteHost("DATA/BUTTR07A.FDF", "someone's design");
    WriteHost("DATA/buttr07b.fdf", "another");
    std::string name;
    ASSERT_EQ(Accept("BUTTR", 7, name), 0);
    // The index is empty and would start at A, but A and B exist on disk, the second in lower
    // case. Only the letter given is recorded; the skipped ones are not.
    EXPECT_EQ(name, path + "BUTTR07C.FDF");
    EXPECT_EQ(Record(1).list, " 07C");
    EXPECT_EQ(ReadHost("DATA/BUTTR07A.FDF"), "someone's design");
    // Only Z is left and its file exists: the order is full.
    SetRecord(1, {1, " 07Y"});
    // The index leads from Y to Z and the file on disk takes Z away, so no letter is left although
    // the record has a single entry.
    WriteHost("DATA/BUTTR07Z.FDF", "z");
    ScriptedUser user;
    EXPECT_EQ(Name("BUTTR", 7, user, name), -1);
    ASSERT_EQ(user.printed.size(), 1u);
    EXPECT_EQ(user.printed[0], "Category filled...have 26 filters of this order");
}

TEST_F(FdfNaming, DamagedOrMissingIndex) {
    std::string bytes = ReadHost("DATA/FILES.INX");
    // The 8 characters overwrite the empty record's CRLF too, leaving a count of 7 with one entry
    // and no line end.
    bytes.replace(0, 8, "7,\" 07A\"");
    WriteHost("DATA/FILES.INX", bytes);
    ScriptedUser user;
    std::string name = "before";
    EXPECT_EQ(Name("BUTTR", 7, user, name), -1);
    ASSERT_EQ(user.printed.size(), 1u);
    EXPECT_NE(user.printed[0].find("damaged"), std::string::npos);
    // A data directory without an index gets a fresh one.
    ::unlink(HostFile("DATA/FILES.INX").c_str());
    // The naming creates the index itself when there is none and then goes on with the same call.
    ASSERT_EQ(Accept("CHEBY", 4, name), 0);
    EXPECT_EQ(name, path + "CHEBY04A.FDF");
    EXPECT_EQ(ReadHost("DATA/FILES.INX").size(), 6u * 1024u);
}

TEST_F(FdfNaming, IndexIsChangedUnderALock) {
    // While another program holds the index, the naming waits for it.
    const int fd = ::open(HostFile("DATA/FILES.INX").c_str(), O_RDWR);
    ASSERT_GE(fd, 0);
    // A flock belongs to one opening of the file, so a second opening in the same process has to
    // wait as another program would. A thread is therefore enough for this test.
    ASSERT_EQ(::flock(fd, LOCK_EX), 0);
    std::atomic<bool> done{false};
    std::string name;
    int status = 99;
    std::thread other([&] {
        ScriptedUser user;
        status = Name("BUTTR", 7, user, name);
        done = true;
    });
    std::this_thread::sleep_for(std::chrono::milliseconds(150));
    // This must not be an ASSERT: returning early would destroy a thread that has not been joined,
    // and that ends the whole program.
    EXPECT_FALSE(done);
    ::flock(fd, LOCK_UN);
    ::close(fd);
    // status and name are plain variables written by the thread, so they may be read only after
    // the join. done is atomic because it is read while the thread runs.
    other.join();
    EXPECT_EQ(status, 0);
    EXPECT_EQ(Record(1).list, " 07A");
}

}  // namespace
