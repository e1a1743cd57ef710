/*
 * Proposes a filter file name from a category code and an order, lets a dialog edit or replace it,
 * and records it in FILES.INX when it is accepted unchanged. ProposeFdfFileName reads the
 * category's record, closes the index and then looks for a letter with no file on disk.
 * AssignFdfFileName runs the dialog through the FdfNameDialog callbacks, and RecordProposal opens
 * the index a second time to append the entry. The lock is not held while the user types, so the
 * record is checked again before it is written.
 */
#include "shell/fdf_naming.h"

#include <memory>

#include "lib/dialogs.h"
#include "lib/field_editor.h"
#include "lib/file_name_check.h"
#include "lib/lowlevel.h"
#include "platform/dos_errors.h"
#include "platform/numbers.h"
#include "platform/keyboard.h"
#include "platform/keys.h"
#include "platform/screen.h"
#include "shell/doshelpers.h"
#include "shell/file_index.h"
#include "shell/text_util.h"

namespace velkor {
namespace {

// The letter of the last entry for the order text, 0 when none.
char LastLetter(const std::string& list, int width, const std::string& orderText) {
    // Entries have a fixed width: a blank, the digits, the letter. With width 4, the list " 07A
    // 07B 10A" is compared with "07" at offsets 1, 5 and 9, and the result is 'B'. The last match
    // in list order wins, not the highest letter.
    char last = 0;
    const std::size_t w = static_cast<std::size_t>(width);
    for (std::size_t i = 0; i + w <= list.size(); i += w)
        if (list.compare(i + 1, orderText.size(), orderText) == 0) last = list[i + w - 1];
    return last;
}

// Compares whole entries at multiples of the width, so a match cannot straddle two neighbouring
// entries.
bool EntryRecorded(const std::string& list, int width, const std::string& entry) {
    const std::size_t w = static_cast<std::size_t>(width);
    for (std::size_t i = 0; i + w <= list.size(); i += w)
        if (list.compare(i, w, entry) == 0) return true;
    return false;
}

// Needed both when proposing and when recording, because the record can fill up between the two.
const char* kRecordFull = "Record full...have quota of files in this category.";
const char* kCategoryFilled = "Category filled...have 26 filters of this order";

}  // namespace

int ProposeFdfFileName(std::string_view code, int order, std::string_view path, FdfProposal& p,
                       std::string& message) {
    // Clears what an earlier call left. A refusal further down can still leave record and
    // orderText set, so only the return value 0 marks p as complete.
    p = FdfProposal{};
    p.record = CategoryRecord(code);
    if (p.record == 0) {
        message = "Unknown design category \"" + std::string(code) + "\"";
        return -1;
    }
    const int digits = OrderDigits(p.record);
    const int largest = digits == 2 ? 99 : 9999;
    // The upper limit also protects the padding below: a text longer than the digits would make
    // the unsigned subtraction wrap.
    if (order < 1 || order > largest) {
        message =
            "Order or length " + std::to_string(order) + " does not fit the file name pattern";
        return -1;
    }
    p.orderText = std::to_string(order);
    // With two digits, order 7 gets one zero and becomes "07"; with four digits, length 45 becomes
    // "0045".
    p.orderText.insert(0, static_cast<std::size_t>(digits) - p.orderText.size(), '0');
    FileIndex index;
    IndexRecord rec;
    Status s = OpenFileIndex(path, index);
    if (s.ok) s = ReadIndexRecord(index, p.record, rec);
    // Closed whether or not the read succeeded, and before the disk is searched, so other programs
    // are not locked out during the dialog.
    CloseFileIndex(index);
    if (!s.ok) {
        message = s.message;
        return -1;
    }
    if (static_cast<int>(rec.list.size()) >= RecordListLimit(p.record)) {
        message = kRecordFull;
        return -1;
    }
    const char last = LastLetter(rec.list, EntryWidth(p.record), p.orderText);
    if (last == 'Z') {
        message = kCategoryFilled;
        return -1;
    }
    // A letter whose file is already there (made by hand, or under an index
    // that was replaced) is passed over, so a proposal never replaces a file.
    DosHelpers dos;
    // The search starts after the last recorded letter, so earlier gaps are not reused: with A and
    // then C recorded, it begins at D.
    for (char letter = last == 0 ? 'A' : static_cast<char>(last + 1); letter <= 'Z'; ++letter) {
        const std::string name = std::string(code) + p.orderText + letter + ".FDF";
        // A return of 0 alone could also mean a failed query, so the error must be file-not-found
        // as well. An existing file leaves lastError at 0 and the loop goes on; another error
        // becomes a refusal below.
        if (FileExists(dos, std::string(path) + name) == 0 && dos.lastError == pc::kErrFileNotFound) {
            p.letter = letter;
            p.name = name;
            return 0;
        }
        if (dos.lastError != 0 && dos.lastError != pc::kErrFileNotFound) {
            message = std::string(path) + name + ": " + ErrorText(dos.lastError);
            return -1;
        }
    }
    // Reached when each letter tried has a file already, for example when X is the last one
    // recorded and the Y and Z files exist on disk.
    message = kCategoryFilled;
    return -1;
}

namespace {

// True when a file of that name is there. A query that fails for another
// reason counts as absent: creating the file then reports that reason.
bool FileIsThere(const std::string& dosName) {
    DosHelpers dos;
    return FileExists(dos, dosName) != 0;
}

// Records an accepted proposal under the lock, against the record as it is now.
Status RecordProposal(std::string_view path, const FdfProposal& p) {
    FileIndex index;
    IndexRecord rec;
    Status s = OpenFileIndex(path, index);
    if (s.ok) s = ReadIndexRecord(index, p.record, rec);
    // The layout must match what ParseIndexRecord accepts, for example " 07A" or " 0045C". The
    // steps below run only while s is ok, so the first failure is the one returned, and the close
    // is reached on every path.
    const std::string entry = " " + p.orderText + p.letter;
    if (s.ok && static_cast<int>(rec.list.size()) >= RecordListLimit(p.record))
        s = {false, kRecordFull};
    // Another program may have recorded the same letter while the dialog was open; appending it
    // again would list one name twice.
    if (s.ok && EntryRecorded(rec.list, EntryWidth(p.record), entry))
        s = {false, "FILES.INX was changed meanwhile...name " + p.name + " is taken"};
    if (s.ok) {
        // The count and the list must change together, because ParseIndexRecord rejects a record
        // where they disagree.
        ++rec.count;
        rec.list += entry;
        s = WriteIndexRecord(index, p.record, rec);
    }
    CloseFileIndex(index);
    return s;
}

}  // namespace

void AssignFdfFileName(std::string_view code, int order, std::string_view path, std::string& name,
                       int& status, const FdfNameDialog& dialog) {
    FdfProposal p;
    std::string refusal;
    const bool proposed = ProposeFdfFileName(code, order, path, p, refusal) == 0;
    std::string edited;
    // The first 8 characters leave off the extension: "BUTTR07A.FDF" is edited as "BUTTR07A".
    const bool entered =
        proposed ? dialog.edit(p.name.substr(0, 8), edited) : dialog.editTyped(refusal, edited);
    if (!entered) {
        dialog.close();
        status = 27;
        return;
    }
    // The extension is added before the check, so validName and the replace question both see the
    // complete name.
    const std::string nameText = Trim(edited) + ".FDF";
    if (!dialog.validName(nameText)) {
        dialog.message("...invalid file name...");
        dialog.close();
        status = 27;
        return;
    }
    const std::string fullName = std::string(path) + nameText;
    // This applies to an unchanged proposal too, since a file of that name may have appeared after
    // the proposal was made.
    if (FileIsThere(fullName) && !dialog.confirmReplace(nameText)) {
        dialog.close();
        status = 27;
        return;
    }
    // The texts are compared, not the keystrokes: a name edited and then put back to the proposed
    // one is still recorded.
    if (proposed && nameText == p.name) {
        const Status s = RecordProposal(path, p);
        if (!s.ok) {
            // The dialog is closed first, because restoring the screen afterwards could wipe out
            // the printed reason.
            dialog.close();
            dialog.print(s.message);
            status = -1;
            return;
        }
    }
    dialog.close();
    // Set only after the last possible refusal, so the caller's name survives every other outcome.
    name = fullName;
    status = 0;
}

void AssignFdfFileName(std::string_view code, int order, std::string_view path, std::string& name,
                       int& status) {
    AssignFdfFileName(code, order, path, name, status, ScreenFdfNameDialog());
}

// The naming dialog on the screen, with the suite's field editor and file-name check.
FdfNameDialog ScreenFdfNameDialog() {
    // Rows 7-13 under the dialog, and the screen under the replace question.
    auto saved = std::make_shared<ScreenSaveBuffer>();
    // Both buffers are shared pointers because the callbacks are copied and outlive this function;
    // drawBlock has to fill the very buffer that close restores.
    auto boxSave = std::make_shared<ScreenSaveBuffer>();
    const auto drawBlock = [saved](const char* help) {
        // Saving must come before clearing, or close would put back an empty block.
        SaveRegion(7, 1, 13, 80, *saved);
        ClearWindow(7, 1, 13, 80, 14);
        pc::Color(14, 0);
        pc::Locate(8, 14);
        pc::PrintItem("Filter parameters & coefficients will be written to");
        pc::Locate(10, 31);
        pc::PrintItem("File: 12345678.FDF");
        pc::Locate(12, 2);
        pc::PrintItem(help);
    };
    // Edits the first 8 characters of the name over the placeholder digits.
    const auto editName = [](std::string& text) {
        // Column 31 plus the six characters of "File: " gives 37, the first placeholder digit;
        // ".FDF" stays visible after the field.
        pc::Locate(10, 37);
        const EditFieldResult r = EditField(text, 8);
        text = r.text;
        return r.key != pc::kKeyEsc;
    };
    FdfNameDialog d;
    d.edit = [drawBlock, editName](const std::string& proposal, std::string& edited) {
        drawBlock("Use editing keys to change name, if desired.  <CR> to accept  <Esc> to Exit");
        edited = proposal;
        return editName(edited);
    };
    d.editTyped = [drawBlock, editName](const std::string& refusal, std::string& typed) {
        drawBlock("     Type a name for the file, if desired.  <CR> to accept  <Esc> to Exit");
        // The refusal stays in view on the block's top row.
        const std::string shown = refusal.substr(0, 78);
        // Centres the text: 40 characters start at column 21, and the longest, 78, at column 2.
        pc::Locate(7, static_cast<int>(
                          pc::RoundHalfEven((80 - static_cast<double>(shown.size())) / 2)) + 1);
        pc::PrintItem(shown);
        typed.clear();
        return editName(typed);
    };
    d.confirmReplace = [boxSave](const std::string& name) {
        const std::string items[] = {"File " + name + " exists...replace it ?", "NO", "YES"};
        // "File BUTTR07A.FDF exists...replace it ?" has 39 characters, so 39 - 19.5 = 19.5, which
        // rounds to the even column 20.
        pc::Locate(14, static_cast<int>(
                           pc::RoundHalfEven(39 - static_cast<double>(items[0].size()) / 2)));
        const int choice = ChoiceBox(items, *boxSave, {.centre = true, .allowEsc = true});
        pc::Color(14, 0);
        // items[0] is the heading, so NO is choice 1 and YES is choice 2; Esc counts as a refusal.
        return choice == 2;
    };
    d.validName = [](const std::string& name) { return ValidFileName(name) != 0; };
    d.message = [](const std::string& text) { ShowDosErrorMessage(12, text); };
    d.print = [](const std::string& text) { pc::PrintItem(text); };
    // AssignFdfFileName calls edit or editTyped before any close, so the saved rows are filled by
    // then.
    d.close = [saved] {
        RestoreRegion(7, 1, 13, 80, *saved);
        pc::Color(15, 1);
    };
    return d;
}

}  // namespace velkor
