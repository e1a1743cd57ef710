/*
 * Settles which data file a menu item is to work on and leaves its name in the shell state.
 * SelectDataFile offers two remembered names or goes to SelectInputSource, whose boxes lead to the
 * keyboard, a directory list or a typed name. Listed names pass from DirectoryFileList through
 * ListableNames to FilePicker. CheckChosenFile then adds the data directory and looks for the file
 * on disk. A cancelled dialogue comes back as mode kSourceCancelled. The dialogs are all handed
 * the same buffer, s.save, so a region saved in it must be restored before the next box opens.
 */
#include "shell/velkor25/file_selection.h"

#include <array>

#include "lib/banner_line.h"
#include "lib/dialogs.h"
#include "lib/field_editor.h"
#include "lib/file_name_check.h"
#include "platform/dos_errors.h"
#include "platform/keyboard.h"
#include "platform/screen.h"
#include "shell/text_util.h"

namespace velkor::velkor25 {
namespace {

// A page holds 35 names, filled down a column of 7 before moving right.
constexpr int kPageColumns = 5, kPageRows = 7, kPageSize = kPageColumns * kPageRows;
constexpr int kCellColumns[kPageColumns] = {8, 22, 36, 50, 64};

// The code typed at the file-name prompt that shows the banner instead.
constexpr const char* kBannerCode = "K%T^M&Z*";

// Looked for anywhere in the upper-cased name, not just at its end.
const char* const kExcluded[] = {".EXE", ".TXT", ".DTA", ".INX", ".BAS", ".COM",
                                 ".DMR", ".BAT", ".OBJ", ".CFG", ".LST"};

void NoFileMessage(ShellState& s) {
    ClearWindow(18, 1, 24, 80, 31);
    MessageBox(" **ERROR.. No file specified.. ", s.save, {.row = 20, .form = MessageBoxForm::Shell});
    ClearWindow(18, 1, 24, 80, 31);
}

// Item 0 is the heading, so choices count from 1, and 0 means the user left with Esc.
int Choose(ShellState& s, std::span<const std::string> items, bool centre, int preset) {
    return ChoiceBox(items, s.save, {.centre = centre, .allowEsc = true, .choice = preset});
}

// A name of its own path keeps it; a bare name goes into the data directory.
std::string InDataPath(const std::string& name, const std::string& dataPath) {
    if (name.find(dataPath) != std::string::npos) return name;
    if (name.find(':') != std::string::npos || name.find('\\') != std::string::npos) return name;
    return dataPath + name;
}

// Steps 5-7 of the selection on one name: given, in the data directory, existing.
bool CheckChosenFile(ShellState& s, std::string& name) {
    // The name is empty when nothing was typed, when a remembered name is not set, or when the
    // list was left with a key other than Enter or Esc.
    if (name.empty()) {
        NoFileMessage(s);
        return false;
    }
    // Written back through the reference, so the shell state ends up with the full path. Running a
    // remembered full path through here again leaves it unchanged.
    name = InDataPath(name, s.dataPath);
    if (FileExists(s.dos, name) == 0) {
        if (s.dos.lastError == 0) s.dos.lastError = pc::kErrFileNotFound;  // nothing found is "File not found"
        ReportDosError(s.dos);
        if (s.dos.rememberedError != 0) return false;
    }
    return true;
}

// flag is -1 on entry to show the "Select filter" line. On return it is 1 when there is nothing to
// list, otherwise the key that ended the picker. picked is set on Enter and left alone for other
// keys.
void DirectoryFileList(ShellState& s, const std::string& spec, std::string& picked, int& flag) {
    const int n = CountFiles(s.dos, spec);
    if (n == 0) {
        flag = 1;
        return;
    }
    // Slot 0 carries the search spec, hence one element more than the count; file names start at
    // index 1.
    std::vector<std::string> names(static_cast<std::size_t>(n) + 1, std::string(12, ' '));
    names[0] = spec;
    const int got = GetFileNames(s.dos, names);
    // If fewer names come back than were counted, the blank slots left over are cut off here.
    names.resize(static_cast<std::size_t>(got) + 1);
    std::vector<std::string> list = ListableNames(names);
    // With just the spec left, the extension filter has dropped all names. FilePicker must not be
    // called then, since it reads names[1] straight away.
    if (list.size() <= 1) {
        flag = 1;
        return;
    }
    pc::Color(12, 1);
    pc::Cls();
    pc::Locate(2, 5);
    pc::PrintItem(" Directory for " + spec);
    pc::Color(11, 1);
    if (flag == -1) {
        pc::Locate(3, 24);
        pc::PrintItem("Select filter or other data file");
    }
    pc::Locate(4, 33);
    pc::PrintItem("[Esc to Exit]");
    pc::Color(15, 1);
    int index = 1, key = 0;
    FilePicker(list, index, key, 30, 31, 32, 29);
    if (key == pc::kKeyEnter) picked = list[static_cast<std::size_t>(index)];
    flag = key;
}

}  // namespace

// Entry 0 is the search spec and is kept untested, so indexes from 1 stay file names. The test
// uses an upper-cased copy: "notes.txt" is dropped, while a kept name retains its own case.
std::vector<std::string> ListableNames(const std::vector<std::string>& names) {
    std::vector<std::string> out;
    if (names.empty()) return out;
    out.push_back(names[0]);
    for (std::size_t i = 1; i < names.size(); ++i) {
        const std::string upper = Upper(names[i]);
        bool excluded = false;
        for (const char* ext : kExcluded) excluded = excluded || upper.find(ext) != std::string::npos;
        if (!excluded) out.push_back(names[i]);
    }
    return out;
}

// Scrolls by whole columns of 7, so names keep their row on screen. From p = 1, entry 36 lies just
// past the page 1-35 and moves p to 8, showing 8-42; going back to entry 1 returns p to 1. The
// final clamp covers a start that is not on a column boundary.
int PageFor(int e, int p) {
    while (e >= p + kPageSize) p += kPageRows;
    while (e < p) p -= kPageRows;
    return p < 1 ? 1 : p;
}

// Needs at least one name after the heading entry. The loop redraws the page, waits for a key,
// moves e, and lets PageFor bring e back into view. index is set however the list is left, so the
// caller has to look at key before using it.
void FilePicker(const std::vector<std::string>& names, int& index, int& key, int textAttr, int cellAttr,
                int currentAttr, int frameAttr) {
    const int n = static_cast<int>(names.size()) - 1;
    StoreCharRun(7, 7, std::to_string(n) + " file(s) found", textAttr);
    StoreCharRun(19, 7, "Filename : ", textAttr);
    StoreCharRun(24, 5, "Use cursor keys to select file then press <ENTER>", textAttr);
    StoreCharRun(9, 6, "\xDA" + std::string(70, '\xC4') + "\xBF", frameAttr);
    StoreCharRun(17, 6, "\xC0" + std::string(70, '\xC4') + "\xD9", frameAttr);
    for (int r = 10; r <= 16; ++r) {
        FillCellRun(r, 6, 1, 0xB3, frameAttr);
        FillCellRun(r, 77, 1, 0xB3, frameAttr);
    }
    ClearWindow(10, 7, 16, 76, cellAttr);
    int e = 1, p = 1;
    for (;;) {
        // All 35 cells are redrawn, and those past the last name are blanked, so nothing of the
        // previous page remains.
        for (int k = 0; k < kPageSize; ++k) {
            const int entry = p + k;
            // Cell 8, for example, is row 10 + 1 = 11 in the second column, at screen column 22.
            const int row = 10 + k % kPageRows, col = kCellColumns[k / kPageRows];
            if (entry <= n)
                StoreCharRun(row, col, names[static_cast<std::size_t>(entry)].substr(0, 12),
                             entry == e ? currentAttr : cellAttr);
            else
                FillCellRun(row, col, 12, ' ', cellAttr);
        }
        StoreCharRun(19, 18, names[static_cast<std::size_t>(e)].substr(0, 12), textAttr);
        const int k = pc::WaitKey();
        // Any plain character ends the list, Enter and Esc included. Extended keys carry their
        // scan code in the high byte: 0x3B00 leaves the loop below as -59.
        if (k > 0 && k < 256) {
            key = k;
            break;
        }
        if (k == pc::kKeyDown) {
            if (e < n) ++e;
        } else if (k == pc::kKeyUp) {
            if (e > 1) --e;
        } else if (k == pc::kKeyRight) {
            // A column step stops at the ends instead of wrapping: with n = 36, Right from 33 goes
            // to 36, and Left from 5 goes to 1.
            e = std::min(e + kPageRows, n);
        } else if (k == pc::kKeyLeft) {
            e = e - kPageRows < 1 ? 1 : e - kPageRows;
        } else {
            key = -(k >> 8);
            break;
        }
        p = PageFor(e, p);
    }
    index = e;
}

// mode selects the dialogue on entry. Spectral and plotting first ask which kind of file is meant;
// filter and excitation go straight to the list-or-type box. An empty name can come back with mode
// not cancelled, and CheckChosenFile then reports it.
void SelectInputSource(ShellState& s, std::string& name, int& mode) {
    if (mode == kSourceSpectral || mode == kSourcePlotting) {
        static const std::array<std::string, 4> spectral = {
            " SELECT INPUT SOURCE FOR SPECTRAL ANALYSIS ",
            "    Filter Data File -- time or impulse/step response",
            "Excitation/Data File -- time sample data",
            "      Keyboard Input -- arbitrary set of time samples"};
        static const std::array<std::string, 3> plotting = {" SELECT INPUT SOURCE FOR TIME-DOMAIN PLOTTING ",
                                                           spectral[1], spectral[2]};
        pc::Locate(16, 12);
        const int c = mode == kSourceSpectral ? Choose(s, spectral, false, 1) : Choose(s, plotting, false, 1);
        if (c == 0) {
            mode = kSourceCancelled;
            return;
        }
        // Only the spectral box has a third item. mode stays kSourceSpectral here, so the caller
        // does not take the keyboard for a cancelled choice.
        if (c == 3) {
            name = "CON:";
            return;
        }
        // The item order matches the constants: 1 is kSourceFilter and 2 is kSourceExcitation.
        // Reordering the boxes would swap the file types.
        mode = c;
    }
    const bool filter = mode == kSourceFilter;
    const std::array<std::string, 3> how = {filter ? "FILTER DATA FILE CHOICE" : "EXCITATION FILE CHOICE",
                                            "Select from list of data files in current directory",
                                            "Specify file name"};
    pc::Locate(16, 12);
    const int c = Choose(s, how, true, s.lastSourceChoice);
    if (c == 0) {
        mode = kSourceCancelled;
        return;
    }
    // Stored after the Esc test, so a cancelled box keeps the earlier preset. Filter and
    // excitation choices share it.
    s.lastSourceChoice = c;
    if (c == 1) {
        // Items 1 and 2 serve both as menu text and as search pattern: the chosen string is
        // appended to the data path as it stands.
        const std::array<std::string, 3> specs = {
            filter ? "DEFAULT FILTER DATA FILE SPEC ?" : "DEFAULT EXCITATION FILE SPEC ?",
            filter ? "*.FDF" : "*.EXC", "*.*"};
        pc::Locate(16, 23);
        const int sc = Choose(s, specs, true, 1);
        if (sc == 0) {
            mode = kSourceCancelled;
            return;
        }
        // The list clears the screen, so rows 2-24 are kept and put back before the "No data
        // files" box below is given the same buffer.
        SaveRegion(2, 1, 24, 80, s.save);
        std::string picked;
        int flag = -1;
        DirectoryFileList(s, s.dataPath + specs[static_cast<std::size_t>(sc)], picked, flag);
        // List entries are 12-character fields; the padding has to go before the name is joined to
        // a path.
        picked = Trim(picked);
        RestoreRegion(2, 1, 24, 80, s.save);
        if (flag == 27) {
            mode = kSourceCancelled;
            return;
        }
        if (flag == 1) {
            MessageBox(" No data files in current directory ", s.save, {.row = 18, .form = MessageBoxForm::Shell});
            mode = kSourceCancelled;
            return;
        }
        name = picked;
        return;
    }
    pc::Locate(20, 1);
    ClearWindow(19, 1, 24, 80, 31);
    pc::Locate(20, 1);
    pc::PrintItem(filter ? ">> File name ?         .fdf" : ">> File name ?         .exc");
    pc::Locate(20, 16);
    // Eight characters, because the extension is added afterwards: "ab" becomes "AB.FDF" or
    // "AB.EXC".
    const EditFieldResult typed = EditField("", 8);
    if (typed.key == pc::kKeyEsc) {
        mode = kSourceCancelled;
        return;
    }
    std::string entry = typed.text;
    // Compared exactly as typed, before trimming and upper-casing.
    if (entry == kBannerCode) {
        ShowBannerLine(kSuiteBanner, BannerForm::Painted);
        pc::WaitKey();
        mode = kSourceCancelled;
        return;
    }
    entry = Upper(Trim(entry));
    if (entry.empty()) {
        name.clear();
        return;
    }
    // A typed name names a file of the data directory: no path, no wildcards.
    const std::string full = entry + (filter ? ".FDF" : ".EXC");
    // The message is given here, so mode is set to cancelled and the caller stops without a second
    // one.
    if (ValidFileName(full) == 0 || full.find_first_of("*?/\\:") != std::string::npos) {
        RejectionTone();
        MessageBox(" **ERROR.. Invalid file name.. ", s.save, {.row = 20, .form = MessageBoxForm::Shell});
        mode = kSourceCancelled;
        return;
    }
    name = full;
}

// False means a cancelled dialogue or a file that did not pass CheckChosenFile. s.dataFileName may
// already hold the new name by then, so callers must go by the result and not by the field.
bool SelectDataFile(ShellState& s, const std::string& code) {
    const std::array<std::string, 4> items = {"DATA FILE SELECTION",
                                              "(Latest design file):   " + NameOrNone(s.latestDesignFile),
                                              "(Last referenced file): " + NameOrNone(s.lastReferencedFile),
                                              "(Specify another file)"};
    pc::ShowCursor(false);
    ClearWindow(25, 1, 25, 80, 68);
    pc::Locate(25, 1);
    pc::Color(11, 4);
    pc::PrintItem("   Path Name for Data Files: " + s.dataPath);
    pc::Color(15, 1);
    pc::Locate(16, 20);
    const int c = Choose(s, items, true, s.lastFileChoice);
    if (c == 0) return false;
    s.lastFileChoice = c;
    const bool spectral = code == "FSE" || code == "FSP";
    if (c == 1) {
        s.dataFileName = s.latestDesignFile;
    } else if (c == 2) {
        s.dataFileName = s.lastReferencedFile;
    } else {
        // FSE and FSP may read from the keyboard, PT chooses between filter and excitation data,
        // and the other codes want a filter data file.
        int mode = spectral ? kSourceSpectral : code == "PT" ? kSourcePlotting : kSourceFilter;
        std::string name;
        SelectInputSource(s, name, mode);
        if (mode == kSourceCancelled) return false;
        s.dataFileName = name;
    }
    if (spectral) {
        // Both spellings of the keyboard device are brought to "CON:", which ChainToMenuItem
        // compares with. It returns before the file check, as there is no directory entry to find.
        if (s.dataFileName == "CON") s.dataFileName = "CON:";
        if (s.dataFileName == "CON:") return true;
    }
    if (!CheckChosenFile(s, s.dataFileName)) return false;
    // TR needs an excitation file as well, asked for once the first file has passed. This mode
    // skips the source box.
    if (code == "TR") {
        int mode = kSourceExcitation;
        std::string name;
        SelectInputSource(s, name, mode);
        if (mode == kSourceCancelled) return false;
        s.excitationFileName = name;
        if (!CheckChosenFile(s, s.excitationFileName)) return false;
    }
    return true;
}

}  // namespace velkor::velkor25
