// The realization program's menu, sequencing and file naming, walked headless
// from a prepared prototype.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "holvanik_walk.h"
#include "shell/datafiles.h"
#include "shell/file_index.h"

namespace fs = std::filesystem;

namespace {

using namespace holvanik_walk;

// Butterworth lowpass of order 7: three biquads and a first-order section.
const std::string kB7 = "1 1 10000 1000 2000 0 0 1 40 7";
// One second-order section.
const std::string kOne = "1 1 10000 1000 2000 0 0 1 40 2";
// The digit picks the menu item without an Enter of its own. A design with one section has no
// scaling table and needs one Enter fewer.
const std::string kAutomatic = "1{Enter}{Enter}{Enter}";  // scaling table, name, stored message
// Esc at the menu opens the exit question, which starts on NO, so Down is needed before Enter
// confirms leaving. After a store the question does not come up, and a plain Esc is enough.
const std::string kLeaveUnsaved = "{Esc}{Down}{Enter}";

// Gives the section numbers in cascade order as stored in the file. A file that cannot be read
// gives an empty list, so a comparison with the expected order fails.
std::vector<int> SectionNumbers(const std::string& hostPath) {
    velkor::FilterDataFile f;
    std::vector<int> n;
    if (ReadFdf(hostPath, f))
        for (const velkor::Section& s : f.design.sections) n.push_back(s.number);
    return n;
}

// Records count from 1 and take 1024 bytes each, so record 1 starts at byte 0 and record 2 at
// 1024. substr throws when the file ends before the start of the record.
velkor::IndexRecord IndexRecordOf(const std::string& folder, int r) {
    velkor::IndexRecord rec;
    const std::string bytes = ReadFile(folder + "/DATA/FILES.INX");
    EXPECT_TRUE(velkor::ParseIndexRecord(bytes.substr(static_cast<std::size_t>(r - 1) * 1024, 1024), r, rec).ok);
    return rec;
}

// Prepares one record before a program run and keeps the other records that are already there. The
// file is brought to 6144 bytes, six records of 1024, with zero bytes filling what was absent. The
// replacement must itself be 1024 bytes long, or the records after it would shift.
void SetIndexRecord(const std::string& folder, int r, const velkor::IndexRecord& rec) {
    fs::create_directories(folder + "/DATA");
    std::string bytes = ReadFile(folder + "/DATA/FILES.INX");
    bytes.resize(6144, '\0');
    bytes.replace(static_cast<std::size_t>(r - 1) * 1024, 1024, velkor::IndexRecordBytes(rec));
    // The unnamed stream closes at the end of this statement, so the record is on disk before a
    // program starts.
    std::ofstream(folder + "/DATA/FILES.INX", std::ios::binary) << bytes;
}

// Counts screens that contain the text, not occurrences within a screen: each search resumes one
// screen after the last hit and stops at a negative index.
int CountScreens(const Walk& w, const std::string& text) {
    int n = 0;
    for (int i = FindScreen(w.screens, text); i >= 0; i = FindScreen(w.screens, text, i + 1)) ++n;
    return n;
}

// Directory iteration has no fixed order, so the names are sorted to compare with lists written in
// alphabetical order.
std::vector<std::string> DataFiles(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(folder + "/DATA")) names.push_back(e.path().filename());
    std::sort(names.begin(), names.end());
    return names;
}

TEST(HolvanikMenu, DefaultItemsAndTheStoredDesignHandedOn) {
    // Items 5 and 6 refuse before a store; Enter then takes item 1, and after
    // the store items 3, 4 and 5 in turn.
    const Walk w = Realize(kB7, "5{Enter}6{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}{Esc}{Enter}{Esc}{Enter}",
                           "WESKARIN");
    ASSERT_EQ(w.run.status, 0) << w.run.log;
    // One refusal for item 5 and one for item 6, both before the store; a third would mean that
    // the later item 5 was refused as well.
    EXPECT_EQ(CountScreens(w, "Coefficients must be saved to a Filter Data File (FDF)"), 2);
    const int stored = FindScreen(w.screens, "Have been Written to the Filter Data File BUTTR07A.FDF");
    ASSERT_GT(stored, FindScreen(w.screens, "These are the maximum transmissions"));
    const int device = FindScreen(w.screens, "SELECT OUTPUT DEVICE", stored);
    ASSERT_GT(device, stored);
    EXPECT_GT(FindScreen(w.screens, "SELECT MODE FOR POLE/ZERO DISPLAY", device), device);
    EXPECT_EQ(e2e::ChainTarget(w.run.log), "WESKARIN");
    EXPECT_EQ(BlockField(w.run.log, "DataFileName"), "C:\\DATA\\BUTTR07A.FDF");
    EXPECT_EQ(BlockField(w.run.log, "LatestDesignFile"), "C:\\DATA\\BUTTR07A.FDF");

    // The same store followed by item 6 hands the same file to the other program.
    const Walk q = Realize(kB7, kAutomatic + "6", "KESTAVIN");
    ASSERT_EQ(q.run.status, 0) << q.run.log;
    EXPECT_EQ(e2e::ChainTarget(q.run.log), "KESTAVIN");
    EXPECT_EQ(BlockField(q.run.log, "DataFileName"), "C:\\DATA\\BUTTR07A.FDF");
}

// Item 8 goes back without a store, so the block must carry the realized poles and zeros while the
// data folder gains no filter file.
TEST(HolvanikMenu, ModifyReturnsTheBlockAsRealized) {
    // The prototype arrives with negative imaginary parts, pairs in reverse.
    const Walk w = Realize("4 3 8000 800 1000 1500 1800 0.5 40 8", "8", "PRAVOK",
                           {{"VELKOR_FEED_CHANGE", "negate"}});
    ASSERT_EQ(w.run.status, 0) << w.run.log;
    EXPECT_EQ(BlockField(w.run.log, "BandTypeName"), "BANDPASS");
    // Reads the numbers after the opening bracket and stops at the first thing that is not a
    // number, such as the closing bracket. If there is no bracket, npos + 1 wraps to 0 and the
    // whole text is read.
    const auto values = [&](const std::string& field) {
        std::string list = BlockField(w.run.log, field);
        list = list.substr(list.find('[') + 1);
        std::istringstream in(list);
        std::vector<double> v;
        for (double x; in >> x;) v.push_back(x);
        return v;
    };
    const std::vector<double> re = values("PoleRe"), im = values("PoleIm"), zeros = values("ZeroIm");
    // The checks below use entries 1 and 2; this ASSERT keeps them from reading past the end when
    // the field is short or absent.
    ASSERT_EQ(re.size(), 3u);
    EXPECT_GT(re[1], re[2]);  // the pair nearest the imaginary axis first
    EXPECT_GT(im[1], 0);
    EXPECT_GT(im[2], 0);
    EXPECT_LT(zeros[1], zeros[2]);
    EXPECT_EQ(DataFiles(w.run.folder), std::vector<std::string>{"FILES.INX"});
}

TEST(HolvanikMenu, LeavingUnsavedAsksFirstAndLeavingSavedDoesNot) {
    // The first Esc and Enter take the default NO and return to the menu; the second Esc with Down
    // and Enter says YES and leaves.
    const Walk w = Realize(kB7, "{Esc}{Enter}{Esc}{Down}{Enter}");
    ASSERT_EQ(w.run.status, 0) << w.run.log;
    const int first = FindScreen(w.screens, "  EXIT NOW ?  ");
    ASSERT_GE(first, 0);
    const std::string& text = w.screens[static_cast<std::size_t>(first)].Text();
    EXPECT_NE(text.find("The filter specifications and coefficients have NOT been saved"), std::string::npos);
    EXPECT_NE(text.find("to a filter data file (FDF).  If you exit now the design is aborted."), std::string::npos);
    EXPECT_GT(FindScreen(w.screens, "  EXIT NOW ?  ", first + 1), first);  // NO gave the menu back
    EXPECT_EQ(e2e::ChainTarget(w.run.log), "VELKOR25") << w.run.log;

    // After a store the single Esc must end the program; if the question still came up, the script
    // would have no key left to answer it.
    const Walk saved = Realize(kB7, kAutomatic + "{Esc}");
    ASSERT_EQ(saved.run.status, 0) << saved.run.log;
    EXPECT_EQ(FindScreen(saved.screens, "EXIT NOW ?"), -1);
    EXPECT_EQ(e2e::ChainTarget(saved.run.log), "VELKOR25");
}

TEST(HolvanikMenu, ABlockThatCannotBeRealizedIsRefusedWithItsReason) {
    // Each change spoils the incoming block in a different way, and the reason is text expected on
    // the refusal screen.
    const struct {
        const char* change;
        const char* reason;
    } cases[] = {{"order", "does not match the prototype"},
                 {"index", "approximation index does not agree"},
                 {"nan", "not finite"}};
    for (const auto& c : cases) {
        const Walk w = Realize(kB7, "{Enter}", "VELKOR25", {{"VELKOR_FEED_CHANGE", c.change}});
        // A refusal is an orderly end: status 0 and a return to VELKOR25, without the menu having
        // been shown.
        ASSERT_EQ(w.run.status, 0) << c.change << w.run.log;
        EXPECT_GE(FindScreen(w.screens, c.reason), 0) << c.change << w.run.log;
        EXPECT_EQ(FindScreen(w.screens, "DIGITAL FILTER DESIGN"), -1) << c.change;
        EXPECT_EQ(e2e::ChainTarget(w.run.log), "VELKOR25");
        EXPECT_EQ(DataFiles(w.run.folder), std::vector<std::string>{"FILES.INX"});
    }
}

TEST(HolvanikSequence, LargestSmallestAndTheGainsThatGoWithThem) {
    // Item 2 opens the choice box, with largest first. Each pass then takes Enter for the choice,
    // for no scaling, for the name and for the stored message; Down in the second pass moves to
    // smallest. The two stores become files A and B of order 7.
    const Walk w = Realize(kB7, "2{Enter}{Enter}{Enter}{Enter}2{Down}{Enter}{Enter}{Enter}{Enter}{Esc}");
    ASSERT_EQ(w.run.status, 0) << w.run.log;
    velkor::FilterDataFile largest, smallest;
    ASSERT_TRUE(ReadFdf(w.run.folder + "/DATA/BUTTR07A.FDF", largest));
    ASSERT_TRUE(ReadFdf(w.run.folder + "/DATA/BUTTR07B.FDF", smallest));
    std::vector<int> numbers;
    for (const auto& s : smallest.design.sections) {
        numbers.push_back(s.number);
        // A section's number less 1 finds it in the first file only because that file is in
        // identity order; the next line checks this for each section. Smallest starts with section
        // 3, so it is compared with index 2.
        const velkor::Section& same = largest.design.sections[static_cast<std::size_t>(s.number - 1)];
        EXPECT_EQ(same.number, s.number);
        EXPECT_EQ(same.A, s.A);  // unscaled: each position carries its section's own gain
        EXPECT_EQ(same.C, s.C);
    }
    EXPECT_EQ(numbers, (std::vector<int>{3, 2, 1, 4}));  // the first-order section stays last
    EXPECT_EQ(SectionNumbers(w.run.folder + "/DATA/BUTTR07A.FDF"), (std::vector<int>{1, 2, 3, 4}));
}

TEST(HolvanikSequence, ATypedSequenceIsCheckedAndShownAgain) {
    // 3, 3, 1 is refused; the table comes back with the numbers typed, and
    // changing the second to 2 passes.
    const Walk w = Realize(kB7, "2{Down}{Down}{Enter}3{Enter}3{Enter}1{Enter}{Enter}"
                                "{Enter}2{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}{Esc}");
    ASSERT_EQ(w.run.status, 0) << w.run.log;
    const int wrong = FindScreen(w.screens, "...Incorrect Input...");
    ASSERT_GE(wrong, 0);
    // The search starts after the refusal, because the table was on earlier screens too and those
    // would match first.
    const int again = FindScreen(w.screens, "SEQUENCING OF BIQUAD SECTIONS", wrong + 1);
    ASSERT_GT(again, wrong);
    // lines counts from 0, so indices 7 to 9 are the first three table rows, one for each biquad.
    // The first-order section is not part of the table.
    const auto& rows = w.screens[static_cast<std::size_t>(again)].lines;
    EXPECT_NE(rows[7].find("  3    ....."), std::string::npos) << rows[7];
    EXPECT_NE(rows[8].find("  3    ....."), std::string::npos) << rows[8];
    EXPECT_NE(rows[9].find("  1    ....."), std::string::npos) << rows[9];
    EXPECT_EQ(SectionNumbers(w.run.folder + "/DATA/BUTTR07A.FDF"), (std::vector<int>{3, 2, 1, 4}));
}

TEST(HolvanikSequence, EscLeavesTheIdentityOrder) {
    // Esc in the table, in the choice box and at the scaling question each
    // return to the menu; AUTOMATIC then stores the identity order.
    const Walk w = Realize(kB7, "2{Down}{Down}{Enter}3{Enter}{Esc}2{Esc}2{Enter}{Esc}" + kAutomatic + "{Esc}");
    ASSERT_EQ(w.run.status, 0) << w.run.log;
    EXPECT_EQ(SectionNumbers(w.run.folder + "/DATA/BUTTR07A.FDF"), (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(DataFiles(w.run.folder), (std::vector<std::string>{"BUTTR07A.FDF", "FILES.INX"}));
}

TEST(HolvanikSequence, TwentyBiquadsInPagesOfFifteenAndFive) {
    std::string keys = "2{Down}{Down}{Enter}";
    // One Enter for each biquad keeps the number already shown, which leaves the identity order.
    for (int i = 0; i < 20; ++i) keys += "{Enter}";
    keys += "{Enter}{Enter}{Enter}{Enter}{Esc}";  // wait line, NO scaling, name, stored message
    const Walk w = Realize("4 3 8000 800 1000 1500 1800 0.5 40 40", keys);
    ASSERT_EQ(w.run.status, 0) << w.run.log;
    // Table rows are recognised by their dots between indices 7 and 23, so headings and the wait
    // line do not count as long as they have no run of five dots.
    const auto tableRows = [](const e2e::LoggedScreen& s) {
        int n = 0;
        for (int r = 7; r < 24; ++r) n += s.lines[static_cast<std::size_t>(r)].find(".....") != std::string::npos;
        return n;
    };
    const int first = FindScreen(w.screens, "SEQUENCING OF BIQUAD SECTIONS");
    ASSERT_GE(first, 0);
    EXPECT_EQ(tableRows(w.screens[static_cast<std::size_t>(first)]), 15);
    int second = -1;
    // The loop does not stop at the first match, so second is the last screen with exactly five
    // rows. The first page holds 15 and cannot match.
    for (int i = first; i < static_cast<int>(w.screens.size()); ++i)
        if (tableRows(w.screens[static_cast<std::size_t>(i)]) == 5) second = i;
    EXPECT_GT(second, first);
    const std::vector<int> numbers = SectionNumbers(w.run.folder + "/DATA/ELLIP40A.FDF");
    ASSERT_EQ(numbers.size(), 20u);
    for (int i = 0; i < 20; ++i) EXPECT_EQ(numbers[static_cast<std::size_t>(i)], i + 1);
}

TEST(HolvanikSequence, TwentyPositionsScaledInTablePagesOfFifteen) {
    // One Enter more than for a short table: two pages of scaling results, then the name and the
    // stored message.
    const Walk w = Realize("4 3 8000 800 1000 1500 1800 0.5 40 40", "1{Enter}{Enter}{Enter}{Enter}{Esc}");
    ASSERT_EQ(w.run.status, 0) << w.run.log;
    const std::vector<ScalingRow> rows = ScalingTableRows(w.screens);
    // The loop below indexes rows 0 to 19, so a missing page has to end the test here.
    ASSERT_EQ(rows.size(), 20u);
    const int first = FindScreen(w.screens, "Peak Transmission (dB)");
    ASSERT_GE(first, 0);
    const auto& page = w.screens[static_cast<std::size_t>(first)].lines;
    EXPECT_EQ(page[20].find("15 "), 15u) << page[20];  // row 21: position 15, then the wait
    EXPECT_EQ(page[21], "");
    velkor::FilterDataFile f;
    ASSERT_TRUE(ReadFdf(w.run.folder + "/DATA/ELLIP40A.FDF", f));
    // Each listed peak is the stored partial cascade at the listed frequency,
    // and a dense grid finds nothing higher (the peaks are too narrow for the
    // grid to meet them exactly).
    for (int p = 1; p <= 20; ++p) {
        const ScalingRow& r = rows[static_cast<std::size_t>(p - 1)];
        // The peak at position p belongs to the first p sections taken together, not to section p
        // alone. The check allows 0.01 dB either way; the grid check after it has only an upper
        // limit.
        EXPECT_NEAR(CascadeDb(f, r.frequency, p), r.db, 0.01) << "position " << p;
        EXPECT_LE(PeakDb(f, p), r.db + 0.01) << "position " << p;
    }
}

TEST(HolvanikSequence, UpRedoesThePageWithTheEntriesKept) {
    // 3 entered for section 1, then Up in the next field: the page again with
    // 3 under Current; Enter keeps it, 2 and 1 for sections 2 and 3 give 3, 2, 1.
    const Walk w = Realize(kB7, "2{Down}{Down}{Enter}3{Enter}{Up}{Enter}2{Enter}1{Enter}{Enter}{Enter}{Enter}{Enter}{Esc}");
    ASSERT_EQ(w.run.status, 0) << w.run.log;
    const int redo = FindScreen(w.screens, "  3    .....");
    ASSERT_GE(redo, 0);
    EXPECT_EQ(SectionNumbers(w.run.folder + "/DATA/BUTTR07A.FDF"), (std::vector<int>{3, 2, 1, 4}));
}

TEST(HolvanikSequence, OneSectionGoesStraightToTheName) {
    // Items 1, 2 and 7 each lead to the name and the stored message with two Enters, which makes
    // files A, B and C. Even item 2 asks for no sequence, since one section has nothing to order.
    const Walk w = Realize(kOne, "1{Enter}{Enter}2{Enter}{Enter}7{Enter}{Enter}{Esc}");
    ASSERT_EQ(w.run.status, 0) << w.run.log;
    EXPECT_EQ(FindScreen(w.screens, "CHOOSE SEQUENCE FOR BIQUAD SECTIONS"), -1);
    EXPECT_EQ(FindScreen(w.screens, "SCALE FOR OVERFLOW PROTECTION ?"), -1);
    EXPECT_EQ(FindScreen(w.screens, "These are the maximum transmissions"), -1);
    EXPECT_EQ(DataFiles(w.run.folder),
              (std::vector<std::string>{"BUTTR02A.FDF", "BUTTR02B.FDF", "BUTTR02C.FDF", "FILES.INX"}));
}

TEST(HolvanikNaming, EveryStoreRecordedAndAChangedNameNot) {
    // Four stores: 07A under the offered name, 07B from item 7, MYFILT under a typed name, and 07C
    // from item 7 again. The typed name uses up no letter.
    const Walk w = Realize(kB7, kAutomatic + "7{Enter}{Enter}{Enter}{Enter}" + "1{Enter}MYFILT{Enter}{Enter}" +
                                    "7{Enter}{Enter}{Enter}{Enter}{Esc}");
    ASSERT_EQ(w.run.status, 0) << w.run.log;
    EXPECT_EQ(DataFiles(w.run.folder), (std::vector<std::string>{"BUTTR07A.FDF", "BUTTR07B.FDF",
                                                                  "BUTTR07C.FDF", "FILES.INX", "MYFILT.FDF"}));
    const velkor::IndexRecord r = IndexRecordOf(w.run.folder, 1);
    EXPECT_EQ(r.count, 3);
    // An entry is four characters, a blank, the two-digit order and the letter, so three entries
    // make twelve characters and count is 3.
    EXPECT_EQ(r.list, " 07A 07B 07C");
    EXPECT_EQ(BlockField(w.run.log, "LatestDesignFile"), "C:\\DATA\\BUTTR07C.FDF");
}

TEST(HolvanikNaming, EscAndAnInvalidNameWriteNothing) {
    // Esc at the name returns to the menu. A*B is refused, one Enter dismisses the message, and
    // the exit keys follow from the menu.
    const Walk w = Realize(kB7, "1{Enter}{Esc}1{Enter}A*B{Enter}{Enter}" + kLeaveUnsaved);
    ASSERT_EQ(w.run.status, 0) << w.run.log;
    EXPECT_GE(FindScreen(w.screens, "...invalid file name..."), 0);
    EXPECT_GE(FindScreen(w.screens, "EXIT NOW ?"), 0);  // nothing was stored
    EXPECT_EQ(DataFiles(w.run.folder), std::vector<std::string>{"FILES.INX"});
    // The record still counts no files: a name that was offered but not stored leaves no entry
    // behind.
    EXPECT_EQ(IndexRecordOf(w.run.folder, 1).count, 0);
}

TEST(HolvanikNaming, AnExistingFileIsReplacedOnlyAfterYes) {
    const std::string folder = e2e::NewFolder("replace");
    fs::create_directories(folder + "/DATA");
    // The word is not a filter file, so unchanged content proves that NO kept the file, and a
    // successful ReadFdf in the second run proves that YES replaced it.
    std::ofstream(folder + "/DATA/MYFILT.FDF") << "kept";
    // The replace question starts on NO, so the Enter after the name declines. Nothing is stored,
    // and leaving takes the exit question.
    const Walk no = Realize(kB7, "1{Enter}MYFILT{Enter}{Enter}" + kLeaveUnsaved, "VELKOR25", {}, folder);
    ASSERT_EQ(no.run.status, 0) << no.run.log;
    EXPECT_GE(FindScreen(no.screens, "File MYFILT.FDF exists...replace it ?"), 0);
    EXPECT_EQ(ReadFile(folder + "/DATA/MYFILT.FDF"), "kept");
    // Down moves to YES before Enter. The file now counts as stored, and the last Esc leaves
    // without a question.
    const Walk yes = Realize(kB7, "1{Enter}MYFILT{Enter}{Down}{Enter}{Enter}{Esc}", "VELKOR25", {}, folder);
    ASSERT_EQ(yes.run.status, 0) << yes.run.log;
    velkor::FilterDataFile f;
    EXPECT_TRUE(ReadFdf(folder + "/DATA/MYFILT.FDF", f));
    EXPECT_EQ(BlockField(yes.run.log, "LatestDesignFile"), "C:\\DATA\\MYFILT.FDF");
}

TEST(HolvanikNaming, ARefusingIndexStillTakesATypedName) {
    // A full record: the refusal stays and a typed name is used, not recorded.
    const std::string folder = e2e::NewFolder("full");
    velkor::IndexRecord full;
    // Each entry adds four characters, so the loop ends at the first multiple of four that reaches
    // the limit: 253 entries are 1012 characters. The entries are of order 5 while the design is
    // of order 7, so it is the record that is full and not the letters of this order.
    while (static_cast<int>(full.list.size()) < velkor::RecordListLimit(1)) {
        full.list += " 05A";
        ++full.count;
    }
    ASSERT_EQ(full.count, 253);
    SetIndexRecord(folder, 1, full);
    const Walk w = Realize(kB7, "1{Enter}OWN{Enter}{Enter}{Esc}", "VELKOR25", {}, folder);
    ASSERT_EQ(w.run.status, 0) << w.run.log;
    EXPECT_GE(FindScreen(w.screens, "Record full...have quota of files in this category."), 0);
    EXPECT_EQ(BlockField(w.run.log, "LatestDesignFile"), "C:\\DATA\\OWN.FDF");
    // The count stays at 253, so the stored OWN.FDF was not entered in the full record.
    EXPECT_EQ(IndexRecordOf(folder, 1).count, 253);

    // Z used for this order: Esc in the typed-name form keeps the design.
    const std::string z = e2e::NewFolder("zused");
    SetIndexRecord(z, 1, {1, " 07Z"});
    // The first attempt passes the scaling table and leaves the name form with Esc. substr(0, 1)
    // is the digit of item 1 again, and the second attempt stores the same design as KEPT.
    const Walk esc = Realize(kB7, "1{Enter}{Esc}" + kAutomatic.substr(0, 1) + "{Enter}KEPT{Enter}{Enter}{Esc}",
                             "VELKOR25", {}, z);
    ASSERT_EQ(esc.run.status, 0) << esc.run.log;
    EXPECT_GE(FindScreen(esc.screens, "Category filled...have 26 filters of this order"), 0);
    EXPECT_EQ(DataFiles(z), (std::vector<std::string>{"FILES.INX", "KEPT.FDF"}));
    EXPECT_EQ(IndexRecordOf(z, 1).list, " 07Z");
}

TEST(HolvanikNaming, AFileThatCannotBeWrittenKeepsTheDesign) {
    // The typed name is a folder: the write fails with its DOS text, nothing
    // counts as stored and the latest design file stays as it was.
    const std::string folder = e2e::NewFolder("unwritable");
    // A folder under the file's name makes the write fail for root as well, unlike the permission
    // bits used further down.
    fs::create_directories(folder + "/DATA/BLOCKED.FDF");
    const Walk w = Realize(kB7, "1{Enter}BLOCKED{Enter}{Enter}" + kLeaveUnsaved, "VELKOR25", {},
                           folder);
    ASSERT_EQ(w.run.status, 0) << w.run.log;
    EXPECT_GE(FindScreen(w.screens, "C:\\DATA\\BLOCKED.FDF: Access denied"), 0) << w.run.log;
    EXPECT_GE(FindScreen(w.screens, "EXIT NOW ?"), 0);
    EXPECT_EQ(BlockField(w.run.log, "LatestDesignFile"), "");
    // Root is not bound by permission bits, so the read-only case would not fail there and is left
    // out.
    if (::geteuid() != 0) {
        // A read-only data folder, where the permissions hold.
        const std::string ro = e2e::NewFolder("readonly");
        // The index file has to exist before the folder becomes read-only, because no file can be
        // created in it afterwards.
        SetIndexRecord(ro, 1, {});
        fs::permissions(ro + "/DATA", fs::perms::owner_read | fs::perms::owner_exec);
        const Walk r = Realize(kB7, kAutomatic + kLeaveUnsaved, "VELKOR25", {}, ro);
        // The permissions come back right after the run and before the checks, so the folder can
        // be changed or removed again whatever the checks find.
        fs::permissions(ro + "/DATA", fs::perms::owner_all);
        EXPECT_GE(FindScreen(r.screens, "Permission denied"), 0) << r.run.log;
        EXPECT_EQ(BlockField(r.run.log, "LatestDesignFile"), "");
    }
}

}  // namespace
