// The menu shell walked headless: the set-up of a fresh start, the main
// menu, data-file selection, help and shell-out, each checked on its
// screens, its files and the hand-over block it chains with.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "e2e_util.h"

namespace fs = std::filesystem;

namespace {

// Runs the shell until it chains to `program`, whose block is then in the log.
e2e::Run ShellUntil(const std::string& program, const std::string& keys, const std::string& folder = "",
                    std::vector<e2e::EnvVar> env = {}) {
    // `env` is a copy, so the stop is added to whatever the caller passed without changing the
    // caller's list.
    env.push_back(e2e::StopAt(program));
    return e2e::RunProgram("velkor25", {.keys = keys, .env = env, .folder = folder});
}

TEST(ShellSetUp, AFreshStartAsksDriveDirectoryAndPrinterAndWritesBothFiles) {
    // The two Downs choose the third printer, stored as FILE. No folder is passed, so the run's
    // own one is read back through run.folder, which also stands for drive C.
    const e2e::Run run = e2e::RunProgram("velkor25", {.keys = "C{Enter}{Enter}{Enter}{Down}{Down}{Enter}" + e2e::kShellLeave});
    ASSERT_EQ(run.status, 0) << run.log;
    const auto screens = e2e::Screens(run.log);
    ASSERT_TRUE(e2e::Has(screens, "--SPECIFICATION OF DRIVE FOR FILTER DATA FILES--"));
    ASSERT_TRUE(e2e::Has(screens, "Specify directory for data file storage on drive C:"));
    ASSERT_TRUE(e2e::Has(screens, "Creating FILES.INX on path C:\\"));
    ASSERT_TRUE(e2e::Has(screens, "SELECT GRAPHICS PRINTER TYPE"));
    // The file holds three CRLF lines: drive, data path with its closing backslash, printer. The
    // tests that write this file by hand use the same layout.
    EXPECT_EQ(e2e::ReadFile(run.folder + "/VELKOR25.CFG"), "C:\r\nC:\\\r\nFILE\r\n");
    EXPECT_EQ(fs::file_size(run.folder + "/FILES.INX"), 6144u);
}

TEST(ShellSetUp, AStartWithBothFilesTakesThePrinterFromTheFile) {
    const std::string folder = e2e::NewFolder("cfg");
    fs::create_directory(folder + "/DATA");
    e2e::Touch(folder + "/VELKOR25.CFG", "C:\r\nC:\\DATA\\\r\nHPLASER\r\n");
    // An index of the size a fresh start creates, placed in the folder the saved path names, so
    // that the shell takes it into use instead of creating one.
    e2e::Touch(folder + "/DATA/FILES.INX", std::string(6144, '\0'));
    // Two Enters accept the saved drive and directory and the third starts the first Design item.
    // A printer question would take one of them and the chain would not be reached.
    const e2e::Run run = ShellUntil("ARMINTOK", "{Enter}{Enter}{Enter}", folder);
    ASSERT_EQ(run.status, 0) << run.log;
    const auto screens = e2e::Screens(run.log);
    EXPECT_TRUE(e2e::Has(screens, "Using FILES.INX on path C:\\DATA\\")) << run.log;
    EXPECT_FALSE(e2e::Has(screens, "SELECT GRAPHICS PRINTER TYPE"));
    // The line breaks on both sides make the match a whole line of the block dump, so a longer
    // path that merely starts the same way does not pass.
    EXPECT_TRUE(e2e::Has(run.log, "\nDataPath = \"C:\\DATA\\\"\n"));
    EXPECT_TRUE(e2e::Has(run.log, "\nPrinterType = \"HPLASER\"\n"));
    EXPECT_EQ(e2e::ReadFile(folder + "/VELKOR25.CFG"), "C:\r\nC:\\DATA\\\r\nHPLASER\r\n");
}

// A FIFO in the configuration file's place is no configuration (the shell
// does not wait on it for good); one of 8 GB is read as far as it matters.
TEST(ShellSetUp, AConfigurationFileThatIsAFifoOrHugeDoesNotHoldTheShell) {
    const std::string fifo = e2e::NewFolder("fifocfg");
    // Nothing opens the other end of this FIFO, so an ordinary blocking open for reading would not
    // return.
    ASSERT_EQ(::mkfifo((fifo + "/VELKOR25.CFG").c_str(), 0600), 0);
    // The full set-up keys are needed, since the FIFO counts as no configuration and each question
    // is asked.
    const e2e::Run asked = ShellUntil("ARMINTOK", e2e::kShellSetUp + "{Enter}", fifo);
    ASSERT_EQ(asked.status, 0) << asked.log;
    EXPECT_TRUE(e2e::Has(e2e::Screens(asked.log), "SELECT GRAPHICS PRINTER TYPE"));

    const std::string huge = e2e::NewFolder("hugecfg");
    fs::create_directory(huge + "/DATA");
    e2e::Touch(huge + "/VELKOR25.CFG", "C:\r\nC:\\DATA\\\r\nHPLASER\r\n");
    // The shift needs the wide type: 8 * 2^30 is 2^33, more than 32 bits hold. The added part
    // reads as zero bytes after the three valid lines.
    fs::resize_file(huge + "/VELKOR25.CFG", std::uintmax_t{8} << 30);  // sparse
    e2e::Touch(huge + "/DATA/FILES.INX", std::string(6144, '\0'));
    const e2e::Run read = ShellUntil("ARMINTOK", "{Enter}{Enter}{Enter}", huge);
    ASSERT_EQ(read.status, 0) << read.log;
    EXPECT_TRUE(e2e::Has(read.log, "\nDataPath = \"C:\\DATA\\\"\n")) << read.log;
}

TEST(ShellSetUp, ABadConfigurationLineIsAskedForAgain) {
    const std::string folder = e2e::NewFolder("badcfg");
    e2e::Touch(folder + "/VELKOR25.CFG", "C:\r\nC:\\\r\nPLOTTER\r\n");
    e2e::Touch(folder + "/FILES.INX", std::string(6144, '\0'));
    // Drive and directory are still taken from the file with two Enters. Only the unknown printer
    // is asked for, and one Down chooses HPLASER, which must then replace the bad line in the
    // file.
    const e2e::Run run = ShellUntil("ARMINTOK", "{Enter}{Enter}{Down}{Enter}{Enter}", folder);
    ASSERT_EQ(run.status, 0) << run.log;
    EXPECT_TRUE(e2e::Has(e2e::Screens(run.log), "SELECT GRAPHICS PRINTER TYPE"));
    EXPECT_TRUE(e2e::Has(run.log, "\nPrinterType = \"HPLASER\"\n"));
    EXPECT_EQ(e2e::ReadFile(folder + "/VELKOR25.CFG"), "C:\r\nC:\\\r\nHPLASER\r\n");
}

TEST(ShellSetUp, DirectoryEntries) {
    // Long enough to be refused: "C:\" and 50 letters already make 53 characters, one over the
    // limit of 52.
    const std::string fifty(50, 'L');
    const struct {
        const char* name;
        std::string entry;   // typed at "Directory ?" (then Enter)
        // An accepted entry needs one Enter, past the index message. An entry refused with a
        // message, such as the one that is too long, needs three: dismiss the message, give an
        // empty entry, pass the index message. That is why such rows end on C:\.
        std::string more;    // keys after that entry, up to the printer choice
        std::string path;    // DataPath in the block
        std::string message; // a screen on the way, "" for none
        std::string drive;   // line 1 of the configuration file
    } table[] = {
        {"relative", "filters", "{Enter}", "C:\\FILTERS\\", "Creating FILES.INX on path C:\\FILTERS\\", "C:"},
        {"other drive", "d:\\data", "{Enter}", "D:\\DATA\\", "Creating FILES.INX on path D:\\DATA\\", "D:"},
        {"empty", "", "{Enter}", "C:\\", "Creating FILES.INX on path C:\\", "C:"},
        {"missing drive", "q:\\x", "{Enter}{Enter}", "C:\\", "Drive Q: does not exist...", "C:"},
        {"too long", fifty, "{Enter}{Enter}{Enter}", "C:\\",
         "Path name for directory is greater than 52 characters...specify another.", "C:"},
        {"no such folder", "nope", "{Enter}{Enter}{Enter}", "C:\\", "Path not found", "C:"},
        // Paths that would not read back from the configuration file.
        {"comma", "a,b", "{Enter}{Enter}{Enter}", "C:\\", "Bad filename", "C:"},
        {"drive without backslash", "c:filters", "{Enter}", "C:\\FILTERS\\", "Creating FILES.INX on path C:\\FILTERS\\", "C:"},
        {"drive alone", "d:", "{Enter}", "D:\\", "Creating FILES.INX on path D:\\", "D:"},
    };
    for (const auto& t : table) {
        SCOPED_TRACE(t.name);
        // A new folder for each row, or the configuration saved by one row would answer the
        // questions of the next.
        const std::string folder = e2e::NewFolder("dir");
        // The folders have upper-case names while the entries are typed in lower case, as the
        // shell turns a path into capitals. FILTERS lies on drive C; DATA lies in the folder that
        // the variable maps to drive D.
        fs::create_directories(folder + "/FILTERS");
        fs::create_directories(folder + "/d/DATA");
        // The last two Enters take the first printer and the first Design item.
        const e2e::Run run = ShellUntil("ARMINTOK", "C{Enter}" + t.entry + "{Enter}" + t.more + "{Enter}{Enter}", folder,
                                    {{"VELKOR_DRIVE_D", folder + "/d"}});
        ASSERT_EQ(run.status, 0) << run.log;
        EXPECT_TRUE(e2e::Has(run.log, "\nDataPath = \"" + t.path + "\"\n")) << run.log;
        if (!t.message.empty()) {
            EXPECT_TRUE(e2e::Has(e2e::Screens(run.log), t.message)) << run.log;
        }
        // Four characters cover the first line: letter, colon, CR and LF.
        EXPECT_EQ(e2e::ReadFile(folder + "/VELKOR25.CFG").substr(0, 4), t.drive + "\r\n");
        // Whatever was saved reads back: the next start takes the same path.
        const e2e::Run again = ShellUntil("ARMINTOK", "{Enter}{Enter}{Enter}", folder, {{"VELKOR_DRIVE_D", folder + "/d"}});
        EXPECT_TRUE(e2e::Has(again.log, "\nDataPath = \"" + t.path + "\"\n")) << again.log;
    }
}

TEST(ShellSetUp, TheDriveScreenNamesTheVariableOfAMissingDriveFolder) {
    const std::string folder = e2e::NewFolder("missingdrive");
    // Longer than the note has room for. None of the folders named in the table is created, which
    // is what makes each one missing.
    const std::string deep = folder + "/" + std::string(60, 'q') + "/gone";
    const struct {
        const char* name;
        std::vector<e2e::EnvVar> env;
        // The note must fit one row of 80. For the long path the words before it take 40
        // characters and the dots 3, which leaves the last 37 of the path.
        std::string note;  // row 24 of the drive screen
    } table[] = {
        {"C", {{"VELKOR_DRIVE_C", "/no/such/folder"}}, "VELKOR_DRIVE_C names the missing folder /no/such/folder"},
        {"long", {{"VELKOR_DRIVE_D", deep}}, "VELKOR_DRIVE_D names the missing folder ..." + deep.substr(deep.size() - 37)},
        {"two", {{"VELKOR_DRIVE_D", folder + "/d"}, {"VELKOR_DRIVE_E", folder + "/e"}},
         "VELKOR_DRIVE_D, VELKOR_DRIVE_E name missing folders"},
        {"none", {}, ""},
    };
    for (const auto& t : table) {
        SCOPED_TRACE(t.name);
        const e2e::Run run = e2e::RunProgram("velkor25", {.keys = "x{Esc}{Down}{Enter}", .env = t.env, .folder = folder});
        ASSERT_EQ(run.status, 0) << run.log;
        const auto screens = e2e::Screens(run.log);
        ASSERT_FALSE(screens.empty());
        // The first screen is the one that counts: the note has to be there before any key is
        // struck. With no variable set the row must be blank.
        EXPECT_EQ(screens[0].lines[23], t.note) << screens[0].Text();
        EXPECT_LE(screens[0].lines[23].size(), 80u);
    }
}

TEST(ShellSetUp, TheDriveListShowsTheMappedDrivesAndRefusesOthers) {
    const std::string folder = e2e::NewFolder("drives");
    fs::create_directories(folder + "/e");
    // The comma and the blank occur in the displayed list "C, E" and must be refused just like x,
    // or a lookup in that text would take them for drives. E is then accepted, and the remaining
    // Enters give the root directory, the first printer and the first Design item.
    const e2e::Run run = ShellUntil("ARMINTOK", "x,{Enter} {Enter}E{Enter}{Enter}{Enter}{Enter}{Enter}", folder,
                                {{"VELKOR_DRIVE_E", folder + "/e"}});
    ASSERT_EQ(run.status, 0) << run.log;
    EXPECT_TRUE(e2e::Has(e2e::Screens(run.log), "C, E"));
    EXPECT_EQ(std::count(run.log.begin(), run.log.end(), '\n') > 0, true);
    // A failed find returns npos, which becomes -1 as an int, so the comparison with 0 tells found
    // from not found.
    EXPECT_GE(static_cast<int>(std::string(run.log).find("--- VELKOR25 tone")), 0);  // a refused letter beeps
    EXPECT_TRUE(e2e::Has(run.log, "\nDataPath = \"E:\\\"\n"));
}

TEST(ShellMenu, NavigationAndTheChainSteps) {
    const struct {
        const char* name;
        // Design has eight items, so nine Downs wrap round to the second, Butterworth, and two Ups
        // from the first reach the seventh, Kaiser. In "KB" the K moves to Kaiser; B looks further
        // down, finds nothing and leaves the highlight there, so Enter still starts LUMBRAZE.
        std::string keys;    // after the set-up; the menu opens on Design
        std::string program;
        // A few lines to look for, not the whole dump. Columns count from Help as 0, so Design is
        // 1 and Time-Response, three Rights on, is 4.
        std::vector<std::string> lines;  // lines of the block dump
    } table[] = {
        {"Elliptic", "{Down}{Down}{Down}{Down}{Enter}", "ARMINTOK",
         {"DesignTypeCode = \"ELLIP\"", "ActionCode = \"E\"", "SpecBandType = 0", "LastMenuColumn = 1"}},
        {"Down wraps to the top", "{Down}{Down}{Down}{Down}{Down}{Down}{Down}{Down}{Down}{Enter}", "ARMINTOK",
         {"ActionCode = \"B\"", "DesignTypeCode = \"BUTTR\""}},
        {"Up wraps to the bottom, Kaiser", "{Up}{Up}{Enter}", "LUMBRAZE", {"ActionCode = \"K\"", "DesignTypeCode = \"\""}},
        {"first letter downward only", "KB{Enter}", "LUMBRAZE", {"ActionCode = \"K\""}},
        {"first letter, lower case", "p{Enter}", "YORVINTA", {"ActionCode = \"EQ\"", "DesignTypeCode = \"EQR\""}},
        {"a digit is a first character", "2{Enter}", "ARMINTOK", {"ActionCode = \"C2\"", "DesignTypeCode = \"CHEB2\""}},
        {"test signal takes no file", "{Right}{Right}{Right}{Down}{Down}{Enter}", "TUSKOLA",
         {"ActionCode = \"FSY\"", "LastMenuColumn = 4", "DesignTypeCode = \"\""}},
    };
    for (const auto& t : table) {
        SCOPED_TRACE(t.name);
        // The set-up keys end on the open menu, so the keys of a row act on Design's first item.
        const e2e::Run run = ShellUntil(t.program, e2e::kShellSetUp + t.keys);
        ASSERT_EQ(run.status, 0) << run.log;
        EXPECT_TRUE(e2e::Has(run.log, "--- VELKOR25 chain to " + t.program + "\n")) << run.log;
        for (const std::string& l : t.lines) EXPECT_TRUE(e2e::Has(run.log, "\n" + l + "\n")) << l;
    }
}

TEST(ShellMenu, ColumnsWrapAndShowTheirItems) {
    // The first Left goes from Design to Help and the second wraps to Config. The first Right
    // wraps back to Help, and the others pass Design and Coefficients to Frequency-Response.
    const e2e::Run run = e2e::RunProgram("velkor25", {.keys = e2e::kShellSetUp + "{Left}{Left}{Right}{Right}{Right}{Right}x" + e2e::kShellLeave});
    ASSERT_EQ(run.status, 0) << run.log;
    const auto screens = e2e::Screens(run.log);
    const std::size_t help = e2e::Find(screens, "General");
    ASSERT_NE(help, e2e::npos);
    // Each key logs one screen, so the offset from the Help screen is the number of keys struck
    // since.
    const auto& config = screens[static_cast<std::size_t>(help + 1)];  // Left from Help: Config
    EXPECT_NE(config.lines[2].find("Change Filter Data File Path"), std::string::npos) << config.Text();
    const auto& coeff = screens[static_cast<std::size_t>(help + 4)];  // Coefficients: two items
    EXPECT_NE(coeff.lines[2].find("Quantize"), std::string::npos) << coeff.Text();
    EXPECT_NE(coeff.lines[3].find("Tambic/Shell"), std::string::npos);
    // The lower frame corner directly below the second item proves that the list ends there.
    EXPECT_NE(coeff.lines[4].find("└"), std::string::npos);
    const auto& freq = screens[static_cast<std::size_t>(help + 5)];  // Frequency-Response: one of its two rows
    EXPECT_NE(freq.lines[2].find("Compute, print, plot"), std::string::npos) << freq.Text();
    EXPECT_NE(freq.lines[3].find("└"), std::string::npos);
    EXPECT_EQ(config.lines[0], "Help  Design  Coefficients  Frequency-Response  Time-Response  Spectrum  Config");
}

// A block whose menu column lies outside the menu opens the menu as if no
// column had been used: on Design, whose first item chains to ARMINTOK.
TEST(ShellMenu, AMenuColumnOutsideTheMenuIsTakenAsNone) {
    // The seven columns are numbered 0 to 6, so 7 is the first past the end. 0 would be Help, but
    // it is also the value of a field nobody has set, and so it counts as none.
    for (const int column : {300, -1, 7, 0}) {
        SCOPED_TRACE(column);
        // The data path in the block spares the shell its set-up questions, so the single Enter
        // already acts on the menu.
        const e2e::Run run = e2e::RunWithBlock(
            "velkor25", "DataPath = \"C:\\\"\nLastMenuColumn = " + std::to_string(column) + "\n",
            {.keys = "{Enter}", .env = {e2e::StopAt("ARMINTOK")}});
        ASSERT_EQ(run.status, 0) << run.log;
        EXPECT_EQ(e2e::ChainTarget(run.log), "ARMINTOK") << run.log;
        EXPECT_EQ(e2e::BlockField(run.log, "LastMenuColumn"), "1");
        EXPECT_EQ(e2e::BlockField(run.log, "ActionCode"), "ORD");
    }
}

TEST(ShellMenu, EscAsksTheExitQuestionWhichEscDoesNotClose) {
    // The first Esc brings up the question, the second must leave it standing, and Enter takes the
    // preselected NO. The Right beforehand moves off Design, so that a return to the same column
    // can be told from a menu that opens afresh.
    const e2e::Run run = e2e::RunProgram("velkor25", {.keys = e2e::kShellSetUp + "{Right}{Esc}{Esc}{Enter}" + e2e::kShellLeave});
    ASSERT_EQ(run.status, 0) << run.log;
    const auto screens = e2e::Screens(run.log);
    const std::size_t q = e2e::Find(screens, "EXIT VELKOR ?");
    ASSERT_NE(q, e2e::npos);
    EXPECT_NE(screens[static_cast<std::size_t>(q + 1)].Text().find("EXIT VELKOR ?"), std::string::npos);  // Esc ignored
    // NO: the menu again, on the same column (Coefficients).
    EXPECT_NE(screens[static_cast<std::size_t>(q + 2)].lines[2].find("Quantize"), std::string::npos);
}

TEST(ShellFiles, NoDesignYetReportsNoFileSpecified) {
    // The second Enter takes the first choice of the selection box, the latest design file. As
    // there is none yet, an error appears and x dismisses it.
    const e2e::Run run = e2e::RunProgram("velkor25", {.keys = e2e::kShellSetUp + "{Right}{Enter}{Enter}x" + e2e::kShellLeave});
    ASSERT_EQ(run.status, 0) << run.log;
    const auto screens = e2e::Screens(run.log);
    const std::size_t box = e2e::Find(screens, "DATA FILE SELECTION");
    ASSERT_NE(box, e2e::npos);
    EXPECT_NE(screens[static_cast<std::size_t>(box)].Text().find("(Latest design file):   *None Yet*"), std::string::npos);
    EXPECT_NE(screens[static_cast<std::size_t>(box)].Text().find("(Last referenced file): *None Yet*"), std::string::npos);
    // Index 24 is row 25, the last row of the screen.
    EXPECT_NE(screens[static_cast<std::size_t>(box)].lines[24].find("   Path Name for Data Files: C:\\"), std::string::npos);
    EXPECT_TRUE(e2e::Has(screens, "**ERROR.. No file specified.."));
}

TEST(ShellFiles, ATypedNameGetsItsExtensionAndTheDataPath) {
    const std::string folder = e2e::NewFolder("typed");
    // An empty file will do, as the shell checks the name and hands it on; the program it chains
    // to is stopped before it could read the file.
    e2e::Touch(folder + "/TEST.FDF");
    // Quantize is opened, the third choice asks for another file, and the Down picks typing a name
    // over the directory list. The tests below that type a file name use the same sequence.
    const e2e::Run run = ShellUntil("KESTAVIN", e2e::kShellSetUp + "{Right}{Enter}{Down}{Down}{Enter}{Down}{Enter}test{Enter}", folder);
    ASSERT_EQ(run.status, 0) << run.log;
    EXPECT_TRUE(e2e::Has(e2e::Screens(run.log), ">> File name ?         .fdf"));
    for (const char* l : {"DataFileName = \"C:\\TEST.FDF\"", "LastReferencedFile = \"C:\\TEST.FDF\"", "ActionCode = \"RC\"",
                          "LastMenuColumn = 2"})
        EXPECT_TRUE(e2e::Has(run.log, "\n" + std::string(l) + "\n")) << l;
}

TEST(ShellFiles, AMissingOrBadlyNamedFileReturnsToTheMenu) {
    // The run ends through the normal exit keys, so a status of 0 also shows that the menu came
    // back after the error.
    const e2e::Run missing = e2e::RunProgram(
        "velkor25", {.keys = e2e::kShellSetUp + "{Right}{Enter}{Down}{Down}{Enter}{Down}{Enter}nope{Enter}x" + e2e::kShellLeave});
    ASSERT_EQ(missing.status, 0) << missing.log;
    EXPECT_TRUE(e2e::Has(e2e::Screens(missing.log), "File not found")) << missing.log;
    // A wildcard is refused as a name, with its own message, instead of being searched for.
    const e2e::Run wild = e2e::RunProgram(
        "velkor25", {.keys = e2e::kShellSetUp + "{Right}{Enter}{Down}{Down}{Enter}{Down}{Enter}a*{Enter}x" + e2e::kShellLeave});
    ASSERT_EQ(wild.status, 0) << wild.log;
    EXPECT_TRUE(e2e::Has(e2e::Screens(wild.log), "Invalid file name")) << wild.log;
}

TEST(ShellFiles, FortyFilesArePagedByColumns) {
    const std::string folder = e2e::NewFolder("forty");
    for (int i = 1; i <= 40; ++i) {
        char name[16];
        std::snprintf(name, sizeof name, "F%02d.FDF", i);
        e2e::Touch(folder + "/" + name);
    }
    e2e::Touch(folder + "/NOTES.TXT");
    e2e::Touch(folder + "/A.DMR");
    std::string keys = e2e::kShellSetUp + "{Right}{Enter}{Down}{Down}{Enter}{Enter}{Down}{Enter}";  // list, *.*: FILES.INX and
                                                                                      // VELKOR25.CFG are excluded
    for (int i = 0; i < 35; ++i) keys += "{Down}";
    keys += "{Enter}";
    const e2e::Run run = ShellUntil("KESTAVIN", keys, folder);
    ASSERT_EQ(run.status, 0) << run.log;
    const auto screens = e2e::Screens(run.log);
    const std::size_t first = e2e::Find(screens, "file(s) found");
    ASSERT_NE(first, e2e::npos) << run.log;
    const auto& page1 = screens[static_cast<std::size_t>(first)];
    EXPECT_NE(page1.lines[6].find("40 file(s) found"), std::string::npos) << page1.Text();
    EXPECT_NE(page1.lines[1].find(" Directory for C:\\*.*"), std::string::npos);
    // The list has 7 rows (indices 9 to 15) and 5 columns filled downwards, so F01 stands at the
    // top of the first column and F35 at the bottom of the fifth.
    EXPECT_NE(page1.lines[9].find("F01.FDF"), std::string::npos);
    EXPECT_NE(page1.lines[15].find("F35.FDF"), std::string::npos);
    EXPECT_EQ(page1.Text().find("NOTES.TXT"), std::string::npos);
    EXPECT_EQ(page1.Text().find("A.DMR"), std::string::npos);
    // Moving past F35 shifts the list by one column, not by a page: F08 now starts the first
    // column and F36 the fifth, which puts F40 four rows lower, at index 13.
    const auto& page2 = screens[static_cast<std::size_t>(first + 35)];  // after the 35th Down
    EXPECT_NE(page2.lines[9].find("F08.FDF"), std::string::npos) << page2.Text();
    EXPECT_NE(page2.lines[13].find("F40.FDF"), std::string::npos);
    EXPECT_NE(page2.lines[18].find("Filename : F36.FDF"), std::string::npos);
    EXPECT_TRUE(e2e::Has(run.log, "\nDataFileName = \"C:\\F36.FDF\"\n"));
}

TEST(ShellFiles, ALinkOutOfTheDriveIsNotOffered) {
    const std::string folder = e2e::NewFolder("linkout");
    const std::string outside = e2e::NewFolder("outside");
    e2e::Touch(outside + "/SECRET.FDF");
    e2e::Touch(folder + "/A.FDF");
    e2e::Touch(folder + "/B.FDF");
    // The link's name sorts after B.FDF, so if it were offered, the second Down would land on it
    // and the block would name it.
    fs::create_symlink(outside + "/SECRET.FDF", folder + "/LEAK.FDF");
    const e2e::Run run =
        ShellUntil("KESTAVIN", e2e::kShellSetUp + "{Right}{Enter}{Down}{Down}{Enter}{Enter}{Down}{Enter}{Down}{Down}{Enter}", folder);
    ASSERT_EQ(run.status, 0) << run.log;
    const auto screens = e2e::Screens(run.log);
    const std::size_t first = e2e::Find(screens, "file(s) found");
    ASSERT_NE(first, e2e::npos) << run.log;
    EXPECT_NE(screens[first].lines[6].find("2 file(s) found"), std::string::npos) << screens[first].Text();
    EXPECT_FALSE(e2e::Has(screens, "LEAK.FDF")) << run.log;
    // A second Down finds no third name to move to.
    EXPECT_TRUE(e2e::Has(run.log, "\nDataFileName = \"C:\\B.FDF\"\n")) << run.log;
}

TEST(ShellFiles, OnlyExcludedFilesMeanNoDataFiles) {
    const std::string folder = e2e::NewFolder("excluded");
    e2e::Touch(folder + "/NOTES.TXT");
    e2e::Touch(folder + "/A.DMR");
    // The data directory is not empty: besides these two files it holds the index and the
    // configuration that the set-up has just written. All four are excluded from the list.
    const e2e::Run run = e2e::RunProgram(
        "velkor25", {.keys = e2e::kShellSetUp + "{Right}{Enter}{Down}{Down}{Enter}{Enter}{Down}{Enter}x" + e2e::kShellLeave, .folder = folder});
    ASSERT_EQ(run.status, 0) << run.log;
    EXPECT_TRUE(e2e::Has(e2e::Screens(run.log), "No data files in current directory")) << run.log;
}

TEST(ShellFiles, KeyboardInputForTheSpectrumChainsWithCon) {
    // Four Rights lead from Design to Spectrum. The third choice in the file selection brings up
    // the input sources, and the third of those is the keyboard.
    const e2e::Run run = ShellUntil("MORBELK", e2e::kShellSetUp + "{Right}{Right}{Right}{Right}{Enter}{Down}{Down}{Enter}{Down}{Down}{Enter}");
    ASSERT_EQ(run.status, 0) << run.log;
    EXPECT_TRUE(e2e::Has(e2e::Screens(run.log), "SELECT INPUT SOURCE FOR SPECTRAL ANALYSIS"));
    // CON: is the DOS name of the console. As it is no data file, the last referenced file must
    // stay empty.
    for (const char* l : {"DataFileName = \"CON:\"", "LastReferencedFile = \"\"", "ActionCode = \"FSP\""})
        EXPECT_TRUE(e2e::Has(run.log, "\n" + std::string(l) + "\n")) << l;
}

TEST(ShellFiles, ComputePrintPlotChainsWithTheFile) {
    const std::string folder = e2e::NewFolder("fcp");
    e2e::Touch(folder + "/BUTTR04A.FDF");
    const e2e::Run run = ShellUntil(
        "WESKARIN", e2e::kShellSetUp + "{Right}{Right}{Enter}{Down}{Down}{Enter}{Down}{Enter}buttr04a{Enter}", folder);
    ASSERT_EQ(run.status, 0) << run.log;
    for (const char* l : {"ActionCode = \"FCP\"", "SpecBandType = 0", "DataFileName = \"C:\\BUTTR04A.FDF\"",
                          "LastMenuColumn = 3"})
        EXPECT_TRUE(e2e::Has(run.log, "\n" + std::string(l) + "\n")) << l;
}

TEST(ShellFiles, TheForcedResponseAsksForAnExcitationFileToo) {
    const std::string folder = e2e::NewFolder("tr");
    e2e::Touch(folder + "/BUTTR04A.FDF");
    e2e::Touch(folder + "/SINE.EXC");
    // Two file dialogues follow each other, first for the filter and then for the excitation. The
    // second needs fewer keys because its first Enter repeats the earlier choice to type a name.
    const e2e::Run run = ShellUntil("GALUNDER",
                                e2e::kShellSetUp + "{Right}{Right}{Right}{Down}{Enter}{Down}{Down}{Enter}{Down}{Enter}buttr04a{Enter}"
                                         "{Enter}sine{Enter}",  // the last answer is preselected
                                folder);
    ASSERT_EQ(run.status, 0) << run.log;
    EXPECT_TRUE(e2e::Has(e2e::Screens(run.log), ">> File name ?         .exc"));
    EXPECT_TRUE(e2e::Has(run.log, "\nExcitationFileName = \"C:\\SINE.EXC\"\n")) << run.log;
    EXPECT_TRUE(e2e::Has(run.log, "\nActionCode = \"TR\"\n"));
}

TEST(ShellHelp, PagingStopsAtTheEndsOfTheFile) {
    const std::string folder = e2e::NewFolder("help");
    std::string help = "41\r\n";
    for (int i = 1; i <= 40; ++i) help += "help line " + std::to_string(i) + "\r\n";
    e2e::Touch(folder + "/HELPD.TXT", help);
    const e2e::Run run = e2e::RunProgram(
        "velkor25",
        {.keys = e2e::kShellSetUp + "{Left}{Enter}{PgUp}{PgDn}{PgDn}{PgDn}{Down}{Home}{Esc}" + e2e::kShellLeave, .folder = folder});
    ASSERT_EQ(run.status, 0) << run.log;
    const auto screens = e2e::Screens(run.log);
    const std::size_t top = e2e::Find(screens, "help line 1 ");
    ASSERT_NE(top, e2e::npos) << run.log;
    // Takes the row as counted on the screen, from 1, and turns it into the index of the logged
    // lines.
    auto row = [&](std::size_t screen, int r) { return screens[static_cast<std::size_t>(screen)].lines[static_cast<std::size_t>(r - 1)]; };
    EXPECT_NE(row(top, 5).find("help line 1"), std::string::npos);
    // The window shows 15 lines, in rows 5 to 19. A page moves by 14 and so repeats one line: from
    // 1 to 15. The next would start at 29, but the last full window starts at 40 - 15 + 1 = 26,
    // where PgDn and Down then stay.
    EXPECT_NE(row(top, 19).find("help line 15"), std::string::npos);
    EXPECT_NE(row(top, 20).find("↑ ↓ PgUp PgDn Esc"), std::string::npos);
    EXPECT_NE(row(top + 1, 5).find("help line 1 "), std::string::npos);   // PgUp at the top
    EXPECT_NE(row(top + 2, 5).find("help line 15"), std::string::npos);   // PgDn: 15-29
    EXPECT_NE(row(top + 3, 5).find("help line 26"), std::string::npos);   // PgDn: 26-40, the bound
    EXPECT_NE(row(top + 3, 19).find("help line 40"), std::string::npos);
    EXPECT_NE(row(top + 4, 5).find("help line 26"), std::string::npos);   // PgDn at the end
    EXPECT_NE(row(top + 5, 5).find("help line 26"), std::string::npos);   // Down at the end
    EXPECT_NE(row(top + 6, 5).find("help line 1 "), std::string::npos);   // Home
}

TEST(ShellHelp, TheSuitesOwnHelpFilesAreFoundBesideThePrograms) {
    // No help file is placed in the run's folder, so the text has to come from the programs' own
    // directory. The Up wraps to the last Help item.
    const e2e::Run run = e2e::RunProgram("velkor25", {.keys = e2e::kShellSetUp + "{Left}{Up}{Enter}{Esc}" + e2e::kShellLeave});
    ASSERT_EQ(run.status, 0) << run.log;
    EXPECT_TRUE(e2e::Has(e2e::Screens(run.log), "HELP -- GENERAL")) << run.log;
}

TEST(ShellOut, ANamedProgramRunsInTheDataDirectoryOnExactlyTheFileNameAndIsSeenUntilAKey) {
    const std::string folder = e2e::NewFolder("shellout");
    fs::create_directories(folder + "/tools");
    fs::create_directories(folder + "/FILTERS");
    // The script records the number of arguments, then each one on a line, and adds "found" if the
    // first names a file in the current directory. The output lands in that directory, so the
    // place of args.txt shows where the program ran.
    e2e::Touch(folder + "/tools/showarg",
               "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$@\" > \"$PWD/args.txt\"\n[ -f \"$1\" ] && echo found >> \"$PWD/args.txt\"\n");
    // A file just written is not executable by default, and without this the shell could not start
    // it.
    fs::permissions(folder + "/tools/showarg", fs::perms::owner_all);
    e2e::Touch(folder + "/FILTERS/TEST.FDF");
    const std::string setUp = "C{Enter}filters{Enter}{Enter}{Enter}";
    const std::string quantize = "{Right}{Enter}{Down}{Down}{Enter}{Down}{Enter}test{Enter}{Enter}";  // to the missing KESTAVIN
    // The Down goes to Tambic/Shell, the third choice there asks for a program name, and the last
    // Down picks the file to pass. The name is typed in capitals while the script on the path is
    // in lower case, so the shell has to convert it.
    const std::string shellOut = "{Down}{Enter}{Down}{Down}{Enter}SHOWARG{Enter}{Down}{Enter}";  // back on Coefficients
    const e2e::Run run = e2e::RunProgram(
        "velkor25", {.keys = setUp + quantize + shellOut + "{Down}" + e2e::kShellLeave,
                     .env = {{"PATH", folder + "/tools:" + std::string(std::getenv("PATH"))}}, .folder = folder});
    ASSERT_EQ(run.status, 0) << run.log;
    // One argument, the bare name without drive or path. It can be opened because the program was
    // started in the data directory.
    EXPECT_EQ(e2e::ReadFile(folder + "/FILTERS/args.txt"), "1\nTEST.FDF\nfound\n") << run.log;
    const auto screens = e2e::Screens(run.log);
    const std::size_t pass = e2e::Find(screens, "SELECT FILE NAME TO PASS ON COMMAND LINE");
    ASSERT_NE(pass, e2e::npos);
    // The program's output is kept until a key (the {Down} after it): the
    // shell's screen then waits, not the menu.
    const std::size_t kept = e2e::FindLine(screens, 1, "..type exit to return to VELKOR", pass);
    ASSERT_NE(kept, e2e::npos) << run.log;
    ASSERT_LT(kept + 1, screens.size());
    // "Help" is the first title of the menu bar. It shows that the key struck at the waiting
    // screen was used up there and the menu came only after it.
    EXPECT_EQ(screens[kept + 1].lines[0].substr(0, 4), "Help") << screens[kept + 1].Text();
}

// A suite started at the shell-out's prompt is a suite of its own: neither
// the command interpreter nor a named program is handed the session.
TEST(ShellOut, TheChildIsHandedNoSession) {
    const std::string folder = e2e::NewFolder("nosession");
    fs::create_directories(folder + "/tools");
    // The form ${NAME-none} prints "none" only if the variable is unset; one set to an empty value
    // would print nothing and fail the check. The script's argument becomes a prefix of the file
    // name, so the two ways of starting it write separate files.
    const std::string script = "#!/bin/sh\nprintf '%s' \"${VELKOR_SESSION-none}\" > \"$PWD/$1session.txt\"\n";
    e2e::Touch(folder + "/tools/sessenv", script);
    // Stands in for the command interpreter, which the shell takes from SHELL. It passes the word
    // "shell", so its result goes to shellsession.txt, while the direct start writes session.txt.
    e2e::Touch(folder + "/tools/shellenv", "#!/bin/sh\nexec sessenv shell\n");
    for (const char* tool : {"/tools/sessenv", "/tools/shellenv"})
        fs::permissions(folder + tool, fs::perms::owner_all);
    const std::string toDos = "{Right}{Down}{Enter}{Down}{Enter}";  // the menu opens on it again
    // The third choice in the file box passes no name, so the script gets no argument and its file
    // has no prefix. The last Enter ends the wait after the program's output.
    const std::string toProgram = "{Enter}{Down}{Down}{Enter}SESSENV{Enter}{Down}{Down}{Enter}{Enter}";
    const e2e::Run run = e2e::RunProgram(
        "velkor25", {.keys = e2e::kShellSetUp + toDos + toProgram + e2e::kShellLeave,
                     .env = {{"PATH", folder + "/tools:" + std::string(std::getenv("PATH"))},
                             {"SHELL", folder + "/tools/shellenv"}},
                     .folder = folder});
    ASSERT_EQ(run.status, 0) << run.log;
    EXPECT_EQ(e2e::ReadFile(folder + "/shellsession.txt"), "none") << run.log;
    EXPECT_EQ(e2e::ReadFile(folder + "/session.txt"), "none") << run.log;
}

TEST(ShellOut, ANameThatIsNoPlainProgramNameIsRefused) {
    const std::string folder = e2e::NewFolder("badname");
    // The semicolon would separate two commands if the name reached a command line. The keys
    // continue as for a valid name with no file to pass, x dismisses the refusal, and the exit
    // keys show that the menu is back.
    const e2e::Run run = e2e::RunProgram(
        "velkor25", {.keys = e2e::kShellSetUp + "{Right}{Down}{Enter}{Down}{Down}{Enter}a;b{Enter}{Down}{Down}{Enter}x" + e2e::kShellLeave,
                     .folder = folder});
    ASSERT_EQ(run.status, 0) << run.log;
    EXPECT_TRUE(e2e::Has(e2e::Screens(run.log), "A program name has 1 to 8 letters, digits or underscores")) << run.log;
}

}  // namespace
