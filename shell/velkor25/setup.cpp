/*
 * Runs the start-up and configuration dialogues and keeps their results in ShellState and in a
 * three-line text file. RunSetUp reads that file, asks for what it lacks, always confirms the data
 * directory and then writes the file anew; ConfigAction reuses the same dialogues for one menu
 * item. The directory dialogue returns no value: its outcome lies in lastDirectoryKey and
 * rememberedError, which callers test before they rely on dataPath. An entry that names another
 * valid drive changes dataDrive as well as dataPath.
 */
#include "shell/velkor25/setup.h"

#include <array>

#include "lib/dialogs.h"
#include "lib/field_editor.h"
#include "platform/dos_errors.h"
#include "platform/drives.h"
#include "platform/keyboard.h"
#include "platform/machine.h"
#include "platform/runtime_file.h"
#include "platform/sound.h"
#include "platform/screen.h"
#include "shell/file_index.h"
#include "shell/velkor25/handover_io.h"
#include "shell/text_util.h"
#include "shell/velkor25/shell_files.h"
#include "shell/velkor25/title_screen.h"

namespace velkor::velkor25 {
namespace {

// Serves as entry field width, as limit for the finished path and as limit when the path is read
// back. The message text in the directory dialogue spells out the same 52 and has to change with
// it.
constexpr std::size_t kMaxDataPath = 52;

void PrintAt(int row, int col, const std::string& text) {
    pc::Locate(row, col);
    pc::PrintItem(text);
}

// Callers that offer Esc as a way back pass keyOut and compare it with the Esc key; the others
// ignore the key.
void Message(ShellState& s, const std::string& text, int row, bool escHint = false, int* keyOut = nullptr) {
    const int key = MessageBox(text, s.save, {.row = row, .escToCancel = escHint, .form = MessageBoxForm::Shell});
    if (keyOut) *keyOut = key;
}

// The printer choice box; false after Esc.
bool ChoosePrinter(ShellState& s) {
    static const std::array<std::string, 4> items = {"SELECT GRAPHICS PRINTER TYPE", "Epson / IBM-Graphics compatible",
                                                     "HP LaserJet", "(No Graphics Printer)"};
    // Entry 0 stands opposite the box title, so the choice 1 to 3 indexes this table directly.
    // "(No Graphics Printer)" is choice 3 and is stored as "FILE".
    static const char* const types[] = {"", "EPSON", "HPLASER", "FILE"};
    const int choice = ChoiceBox(items, s.save, {.centre = true, .allowEsc = true, .choice = s.lastPrinterChoice});
    // Leaves before anything is stored, so a cancelled box keeps the earlier printer type and
    // preselection.
    if (choice < 1 || choice > 3) return false;
    s.lastPrinterChoice = choice;
    s.printerType = types[choice];
    return true;
}

// Builds text such as "A, C, D". ListedDrive and the line split in SpecifyDataDrive both count on
// exactly three characters per drive, so the separator must keep its length.
std::string DriveList(ShellState& s) {
    std::string list;
    const int last = LastDrive(s.dos);
    for (int letter = 'A'; letter <= last; ++letter) {
        const std::string d(1, static_cast<char>(letter));
        if (DriveValid(s.dos, d) == 0) continue;
        if (!list.empty()) list += ", ";
        list += d;
    }
    return list;
}

bool ListedDrive(const std::string& list, char letter) {
    // Drive letters sit at offsets 0, 3, 6 and so on; stepping by 3 skips the commas and blanks
    // between them.
    for (std::size_t i = 0; i < list.size(); i += 3)
        if (list[i] == letter) return true;
    return false;
}

void RunDirectoryDialogue(ShellState& s, const std::string& preset);

}  // namespace

// The shortest path accepted is "C:\", where the backslash at offset 2 is both the leading and the
// trailing one. The drive letter must already be a capital; nothing is converted here.
bool ValidDataPath(const std::string& p) {
    if (p.size() < 3 || p.size() > kMaxDataPath) return false;
    if (!std::isupper(static_cast<unsigned char>(p[0])) || p[1] != ':' || p[2] != '\\' || p.back() != '\\') return false;
    for (char c : p)
        if (static_cast<unsigned char>(c) < 32 || c == '/' || c == '*' || c == '?' || c == '"') return false;
    return true;
}

bool ValidPrinterType(const std::string& p) { return p == "EPSON" || p == "HPLASER" || p == "FILE"; }

// False means that the file could not be read. A damaged or missing line still gives true and
// leaves its own field empty, which lets the caller ask again for that item alone.
bool ReadConfig(ConfigLines& lines) {
    lines = ConfigLines{};
    std::string bytes;
    if (!ReadShellFile(kConfigFile, bytes)) return false;
    pc::TextInput in{bytes, 0};
    std::array<std::string, 3> item;
    for (std::string& it : item) {
        std::string line;
        // A file with fewer than three lines ends the loop early; the remaining items stay empty
        // and fail their checks below.
        if (pc::LineInput(in, line) != 0) break;
        // One text item per line: leading blanks skipped, a comma ends it.
        pc::TextInput one{line, 0};
        if (pc::InputText(one, it) != 0) it.clear();
    }
    // A local helper object takes any error state of the drive check, so the shell's own s.dos is
    // not touched by reading the file.
    DosHelpers probe;
    if (item[0].size() == 2 && item[0][1] == ':' && DriveValid(probe, item[0].substr(0, 1)) != 0)
        lines.drive = Upper(item[0]);
    if (ValidDataPath(item[1])) lines.path = item[1];
    if (ValidPrinterType(item[2])) lines.printer = item[2];
    return true;
}

void WriteConfig(ShellState& s, const std::string& driveLine) {
    // The order drive, path, printer must match the item order in ReadConfig. A failed write is
    // reported, but the values in ShellState stay in force.
    const std::string bytes = driveLine + "\r\n" + s.dataPath + "\r\n" + s.printerType + "\r\n";
    if (const int err = pc::ReplaceFile(kConfigFile, bytes); err != 0) {
        s.dos.lastError = err;
        ReportDosError(s.dos);
    }
}

// With drive "C:", "SUB" becomes "SUB\", then "\SUB\", then "C:\SUB\"; an empty entry becomes
// "C:\". The trailing backslash comes first, which also guarantees that p[0] exists in the next
// step.
std::string NormaliseDataPath(const std::string& entry, const std::string& drive) {
    std::string p = entry;
    if (p.empty() || p.back() != '\\') p += "\\";
    if (p[0] != '\\' && p.compare(0, drive.size(), drive) != 0) p = "\\" + p;
    if (p.compare(0, drive.size(), drive) != 0) p = drive + p;
    return p;
}

void DisplayStart(ShellState& s) {
    pc::ViewPrintAll();
    pc::Color(15, 1);
    pc::Cls();
    DrawTitleScreen();
    FixUpHandOver(s);
    const char* text = nullptr;
    // Codes 3, 5 and 7 pass without a message; a code not listed here gets the general warning.
    // None of the warnings stops the start.
    switch (VideoDetect()) {
        case 1: text = " A monochrome adapter has been detected...this is not supported...exit now "; break;
        case 2: text = " A Hercules adapter has been detected...exit and load HGCIBM to simulate CGA. "; break;
        case 4: text = " An EGA adapter with monochrome display has been detected...no color "; break;
        case 6: text = " A VGA adapter with monochrome display has been detected...no color "; break;
        case 8: case 9: text = " An MCGA adapter has been detected...this is not supported...exit now. "; break;
        case 3: case 5: case 7: break;
        default: text = " An unknown display adapter/monitor has been detected..it may not be supported "; break;
    }
    if (text) Message(s, text, 21);
}

void ConfirmExit(ShellState& s) {
    static const std::array<std::string, 3> items = {"EXIT VELKOR ?", "NO", "YES"};
    pc::Locate(18, 30);
    // Item 2 is YES. Any other result, including a cancelled box, returns to the caller, who has
    // to carry on with its own prompt.
    if (ChoiceBox(items, s.save) != 2) return;
    pc::Color(7, 0);
    pc::Cls();
    pc::EndProgram(0);
}

void SpecifyDataDrive(ShellState& s) {
    const std::string list = DriveList(s);
    ClearWindow(18, 14, 23, 65, 48);
    pc::Color(15, 5);
    PrintAt(18, 16, "--SPECIFICATION OF DRIVE FOR FILTER DATA FILES--");
    pc::Color(1, 3);
    PrintAt(19, 15, "The following available drives have been detected:");
    // A list of n drives is 3n - 2 characters long: 16 drives give 46 and fit on one row, 17 give
    // 49 and are split. The cut at 36 falls after twelve drives with their separators, so the
    // second row begins with a letter.
    if (list.size() > 48) {
        PrintAt(20, 20, list.substr(0, 36));
        PrintAt(21, 20, list.substr(36));
    } else {
        PrintAt(20, 20, list);
    }
    // An empty list is otherwise a riddle.
    if (const std::string note = pc::MissingDriveNote(80); !note.empty()) {
        pc::Color(14, 4);
        PrintAt(24, 1, note);
        pc::Color(1, 3);
    }
    for (;;) {
        PrintAt(22, 16, "Enter one of the above drive letters ");
        const EditFieldResult entry = EditField("", 1);
        if (entry.key == pc::kKeyEsc) {
            ConfirmExit(s);  // staying: the entry counts as invalid
        } else {
            const std::string e = Upper(entry.text);
            // The length test comes before e[0] is read, so an empty entry is refused with the
            // beep. Lower case is accepted because the text was converted first.
            if (e.size() == 1 && e[0] >= 'A' && e[0] <= 'Z' && ListedDrive(list, e[0])) {
                s.dataDrive = e + ":";
                break;
            }
        }
        pc::Beep();
    }
    ClearWindow(18, 14, 23, 65, 31);
    // Row 24 lies below the window cleared just above and may still hold the missing-drive note,
    // so it is cleared separately.
    ClearWindow(24, 1, 24, 80, 31);
    pc::Color(15, 1);
}

// Offers the configured path for editing when a file was read, and an empty field otherwise.
void SpecifyDataDirectory(ShellState& s) { RunDirectoryDialogue(s, s.configPresent ? s.configPath : ""); }

namespace {

// Esc is reported through lastDirectoryKey, and a directory that was accepted leaves
// rememberedError at 0. dataPath is assigned before the index file is checked, so it can hold a
// rejected path while the loop asks again; a caller that needs the former path must keep it.
void RunDirectoryDialogue(ShellState& s, const std::string& preset) {
    s.dos.rememberedError = 0;
    s.lastDirectoryKey = 0;
    for (;;) {
        // Every attempt starts without an error, so a corrected entry can end the loop.
        s.dos.rememberedError = 0;
        ClearWindow(19, 1, 24, 80, 31);
        PrintAt(20, 1, "Specify directory for data file storage on drive " + s.dataDrive);
        PrintAt(22, 1, "[Strike ENTER to use current directory...Esc to Cancel];");
        PrintAt(23, 1, "[  A blank entry will select default directory on indicated drive.]");
        PrintAt(24, 1, "[  Include drive letter in pathname to change to another drive.]");
        PrintAt(21, 5, "Directory ? ");
        const EditFieldResult typed = EditField(preset, static_cast<int>(kMaxDataPath));
        std::string entry = Upper(Trim(typed.text));
        if (typed.key == pc::kKeyEsc) {
            s.lastDirectoryKey = pc::kKeyEsc;
            return;
        }
        // A comma would end the path where the configuration file is read
        // back: refused as DOS refuses it in a name.
        if (entry.find(',') != std::string::npos) {
            s.dos.lastError = pc::kErrBadFileName;
            ReportDosError(s.dos);
            continue;
        }
        if (entry.empty()) {
            // The current directory arrives without its drive; NormaliseDataPath puts dataDrive in
            // front further down.
            entry = GetCurDir(s.dos, s.dataDrive.substr(0, 1));
            if (ErrorFlag(s.dos)) {
                ReportDosError(s.dos);
                return;
            }
        }
        if (entry.size() >= 2 && entry[1] == ':') {
            if (DriveValid(s.dos, entry.substr(0, 1)) != 0) {
                s.dataDrive = entry.substr(0, 2);
                // "C:SUB" is SUB in drive C's current directory, as DOS
                // reads it: kept as the whole path, which reads back.
                if (entry.size() == 2 || entry[2] != '\\') {
                    std::string dir = GetCurDir(s.dos, s.dataDrive.substr(0, 1));
                    if (dir.empty() || dir.back() != '\\') dir += '\\';
                    // If D's current directory is "\WORK", the entry "D:SUB" becomes "D:\WORK\SUB"
                    // here and gains its trailing backslash in NormaliseDataPath.
                    entry = s.dataDrive + dir + entry.substr(2);
                }
            } else {
                Message(s, "Drive " + entry.substr(0, 2) + " does not exist...", 15);
                entry = s.configPath;
            }
        }
        s.dataPath = NormaliseDataPath(entry, s.dataDrive);
        // The length is tested after normalising because a drive and up to two backslashes may
        // have been added: an entry that fitted the field can still come out too long for
        // ValidDataPath to accept later.
        if (s.dataPath.size() > kMaxDataPath) {
            Message(s, "Path name for directory is greater than 52 characters...specify another.", 23);
            s.dos.rememberedError = 1;
            continue;
        }
        if (FileExists(s.dos, s.dataPath + kIndexFileName) != 0) {
            int k = 0;
            Message(s, UsingIndexText(s.dataPath), 17, true, &k);
            // Esc means that this directory is not wanted and leads back to the entry field; other
            // keys accept it.
            if (k == pc::kKeyEsc) continue;
            return;
        }
        // The error left by FileExists is saved before further calls use s.dos. File-not-found
        // alone leads to the offer to create an index; other errors are reported and the directory
        // is asked for again.
        s.dos.rememberedError = s.dos.lastError;
        if (s.dos.lastError == pc::kErrFileNotFound) {
            if (DriveWritable(s.dos, s.dataDrive.substr(0, 1)) != 0) {
                int k = 0;
                Message(s, CreatingIndexText(s.dataPath), 17, true, &k);
                if (k == pc::kKeyEsc) continue;
                bool created = false;
                const Status st = CreateFileIndex(s.dataPath, created);
                if (st.ok) {
                    // Removes the file-not-found error saved above. Left standing, it would make
                    // RunSetUp start over and ConfigAction restore the old path.
                    s.dos.rememberedError = 0;
                    return;
                }
                Message(s, " " + st.message + " ", 17);
            } else {
                Message(s, " Disk is write protected...change and try again. ", 10);
            }
        } else {
            ReportDosError(s.dos);
        }
    }
}

}  // namespace

// Each pass reads the file again, and nothing is written until directory and printer are both
// settled. Esc in the directory field, a remembered error or a cancelled printer box therefore
// restarts the whole sequence.
void RunSetUp(ShellState& s) {
    for (;;) {
        ConfigLines cfg;
        s.configPresent = ReadConfig(cfg);
        ClearWindow(19, 1, 24, 80, 31);
        bool printerKnown = false;
        if (s.configPresent) {
            // A line that does not hold what it should is asked for again.
            if (cfg.drive.empty()) SpecifyDataDrive(s); else s.dataDrive = cfg.drive;
            s.configPath = cfg.path;
            s.dataPath = cfg.path;
            printerKnown = !cfg.printer.empty();
            if (printerKnown) s.printerType = cfg.printer;
            SpecifyDataDirectory(s);
        } else {
            s.configPath.clear();
            SpecifyDataDrive(s);
            SpecifyDataDirectory(s);
        }
        if (s.lastDirectoryKey == pc::kKeyEsc) {
            ConfirmExit(s);
            continue;
        }
        if (s.dos.rememberedError != 0) continue;
        // The printer is asked for only when the file gave no valid type, and after the directory
        // has been accepted.
        if (!printerKnown) {
            pc::Locate(19, 22);
            if (!ChoosePrinter(s)) continue;
        }
        ClearWindow(19, 1, 24, 80, 31);
        WriteConfig(s, s.dataDrive);
        return;
    }
}

void ConfigAction(ShellState& s, const std::string& code) {
    ClearWindow(19, 1, 24, 80, 31);
    if (code == "DFP") {
        SpecifyDataDrive(s);
        const std::string old = s.dataPath;
        // Esc in the dialogue leaves this path empty, and a rejected entry may leave another one
        // in it; the saved copy is put back in both cases.
        s.dataPath.clear();
        RunDirectoryDialogue(s, "");
        if (s.lastDirectoryKey == pc::kKeyEsc || s.dos.rememberedError != 0) s.dataPath = old;
        // The drive line is taken from the path, not from dataDrive. After a choice of D: that
        // ends with Esc, dataDrive is "D:" while the restored path may be "C:\X\"; the file then
        // gets "C:" to match.
        WriteConfig(s, s.dataPath.substr(0, 2));
    } else if (code == "PRT") {
        pc::Locate(18, 22);
        if (!ChoosePrinter(s)) return;
        WriteConfig(s, s.dataPath.substr(0, 2));
    }
}

void DrawStatusLine() {
    pc::Locate(25, 1);
    pc::ShowCursor(false);
    ClearWindow(25, 1, 25, 80, 95);
    pc::Color(15, 5);
    // The four escaped bytes are the arrow glyphs of code page 437: left, up, down and right.
    pc::PrintItem("ESC to exit ...use 1st character or \x1B\x18\x19\x1A keys for menu choice... ENTER to select");
    // Recolours columns 16 to 61, which is exactly the part from "use 1st" to "menu choice". A
    // change to the text above has to move these columns too.
    PaintAttribute(25, 16, 25, 61, 94);
    pc::Color(15, 1);
}

}  // namespace velkor::velkor25
