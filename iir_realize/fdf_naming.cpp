/*
 * Builds a file name from a category code, a zero-padded order and a letter, and enters an
 * accepted name in the index. The index is opened once to make the proposal and again after the
 * user has answered, so it is not held open while the dialog waits. The second opening therefore
 * repeats the full-record check and looks for the entry again before writing. The dialog is a set
 * of callbacks, which lets the same flow run without a screen. A name the user changed bypasses
 * the index.
 */
#include "iir_realize/fdf_naming.h"

#include "lib/field_editor.h"
#include "lib/file_name_check.h"

#include <memory>

#include "lib/lowlevel.h"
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
    // An entry is one skipped character, the order digits and the letter. With width 4, the list "
    // 07A 08A 07B" and order "07" give 'B'. The last match in list order wins, not the highest
    // letter, and an incomplete entry at the end is ignored.
    char last = 0;
    const std::size_t w = static_cast<std::size_t>(width);
    for (std::size_t i = 0; i + w <= list.size(); i += w)
        if (list.compare(i + 1, orderText.size(), orderText) == 0) last = list[i + w - 1];
    return last;
}

// The whole width is compared, so entry must be exactly width characters long to match.
bool EntryRecorded(const std::string& list, int width, const std::string& entry) {
    const std::size_t w = static_cast<std::size_t>(width);
    for (std::size_t i = 0; i + w <= list.size(); i += w)
        if (list.compare(i, w, entry) == 0) return true;
    return false;
}

const char* kRecordFull = "Record full...have quota of files in this category.";
const char* kCategoryFilled = "Category filled...have 26 filters of this order";

}  // namespace

// Nothing is written to the record or reserved here, so the caller has to check the record again
// before it stores the entry.
int ProposeFdfFileName(std::string_view code, int order, std::string_view path, FdfProposal& p,
                       std::string& message) {
    p = FdfProposal{};
    p.record = CategoryRecord(code);
    if (p.record == 0) {
        message = "Unknown design category \"" + std::string(code) + "\"";
        return -1;
    }
    const int digits = OrderDigits(p.record);
    const int largest = digits == 2 ? 99 : 9999;
    if (order < 1 || order > largest) {
        message =
            "Order or length " + std::to_string(order) + " does not fit the file name pattern";
        return -1;
    }
    p.orderText = std::to_string(order);
    // Order 7 in a two-digit field becomes "07". The pad count is unsigned, so the range check has
    // to come first: 100 in that field would make it wrap.
    p.orderText.insert(0, static_cast<std::size_t>(digits) - p.orderText.size(), '0');
    FileIndex index;
    IndexRecord rec;
    FileStatus s = OpenFileIndex(path, index);
    if (s.ok) s = ReadIndexRecord(index, p.record, rec);
    // Closing before the status is looked at leaves the index closed on the returns below.
    CloseFileIndex(index);
    if (!s.ok) {
        message = s.message;
        return -1;
    }
    // The limit is compared with the list's length in characters, not with a number of entries.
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
    // The search starts after the last recorded letter, so gaps among earlier letters are not
    // filled.
    for (char letter = last == 0 ? 'A' : static_cast<char>(last + 1); letter <= 'Z'; ++letter) {
        const std::string name = std::string(code) + p.orderText + letter + ".FDF";
        // A name counts as free when the lookup finds nothing and reports error 53. Another
        // nonzero error ends the search with its text, and a zero error moves on to the next
        // letter.
        if (FileExists(dos, std::string(path) + name) == 0 && dos.lastError == 53) {
            p.letter = letter;
            p.name = name;
            return 0;
        }
        if (dos.lastError != 0 && dos.lastError != 53) {
            message = std::string(path) + name + ": " + ErrorText(dos.lastError);
            return -1;
        }
    }
    message = kCategoryFilled;
    return -1;
}

void AssignFdfFileName(std::string_view code, int order, std::string_view path, std::string& name,
                       int& status, const FdfNameDialog& dialog) {
    FdfProposal p;
    std::string refusal;
    if (ProposeFdfFileName(code, order, path, p, refusal) != 0) {
        // The dialog has not been opened yet, so there is no saved screen for close to put back.
        dialog.print(refusal);
        status = -1;
        return;
    }
    std::string edited;
    if (!dialog.edit(p.name.substr(0, 8), edited)) {
        dialog.close();
        status = 27;
        return;
    }
    // The user edits the stem alone and the extension is added again here. An empty stem becomes
    // ".FDF" and is left to validName.
    const std::string nameText = Trim(edited) + ".FDF";
    if (!dialog.validName(nameText)) {
        dialog.message("...invalid file name...");
        dialog.close();
        status = 27;
        return;
    }
    if (nameText == p.name) {
        // Recorded under the lock, against the record as it is now.
        FileIndex index;
        IndexRecord rec;
        FileStatus s = OpenFileIndex(path, index);
        if (s.ok) s = ReadIndexRecord(index, p.record, rec);
        // This layout must agree with what LastLetter and EntryRecorded read, for example " 07A".
        const std::string entry = " " + p.orderText + p.letter;
        if (s.ok && static_cast<int>(rec.list.size()) >= RecordListLimit(p.record))
            s = {false, kRecordFull};
        if (s.ok && EntryRecorded(rec.list, EntryWidth(p.record), entry))
            s = {false, "FILES.INX was changed meanwhile...name " + p.name + " is taken"};
        if (s.ok) {
            // Count and list describe the same entries and have to be changed together before the
            // record is written.
            ++rec.count;
            rec.list += entry;
            s = WriteIndexRecord(index, p.record, rec);
        }
        CloseFileIndex(index);
        if (!s.ok) {
            // Closing first lets the refusal appear on the restored screen; printed earlier, it
            // could be covered by the restore.
            dialog.close();
            dialog.print(s.message);
            status = -1;
            return;
        }
    }
    dialog.close();
    name = std::string(path) + nameText;
    status = 0;
}

void AssignFdfFileName(std::string_view code, int order, std::string_view path, std::string& name,
                       int& status) {
    AssignFdfFileName(code, order, path, name, status, ScreenFdfNameDialog());
}

// The naming dialog on the screen, with the suite's field editor and file-name check.
FdfNameDialog ScreenFdfNameDialog() {
    // The edit and close callbacks share this buffer, and shared ownership keeps it alive as long
    // as a copy of either exists.
    auto saved = std::make_shared<ScreenSaveBuffer>();
    FdfNameDialog d;
    d.edit = [saved](const std::string& proposal, std::string& edited) {
        // The region must be saved before it is cleared, and edit must have run before close
        // restores it.
        SaveRegion(7, 1, 13, 80, *saved);
        ClearWindow(7, 1, 13, 80, 14);
        pc::Color(14, 0);
        pc::Locate(8, 14);
        pc::PrintItem("Filter parameters & coefficients will be written to");
        pc::Locate(10, 31);
        pc::PrintItem("File: 12345678.FDF");
        pc::Locate(12, 2);
        pc::PrintItem(
            "Use editing keys to change name, if desired.  <CR> to accept  <Esc> to Exit");
        edited = proposal;
        // "File: " takes columns 31 to 36, so the field starts at column 37, on top of the eight
        // placeholder digits.
        pc::Locate(10, 37);
        int length = 8, key = 0;
        EditField(length, edited, -1, key);
        return key != pc::kKeyEsc;
    };
    d.validName = [](const std::string& name) { return ValidFileName(name) != 0; };
    d.message = [](const std::string& text) { ShowDosErrorMessage(12, text); };
    d.print = [](const std::string& text) { pc::PrintItem(text); };
    d.close = [saved] {
        RestoreRegion(7, 1, 13, 80, *saved);
        pc::Color(15, 1);
    };
    return d;
}

}  // namespace velkor
