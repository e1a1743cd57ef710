// Naming a new filter data file through the file index: the category code,
// the order (or length) with leading zeros, and the next free letter A-Z,
// for example BUTTR07A.FDF or EQR0045C.FDF. The user may edit the proposal;
// only an accepted, unchanged proposal is recorded in FILES.INX. When the
// index has no name to propose, the user may still type one; a name whose
// file exists is used only after the user agrees to replace that file.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace velkor {

// What the naming routine shows and asks. The screen version draws the
// naming dialog on rows 7-13; tests give their own.
struct FdfNameDialog {
    // Shows the proposal and lets the user edit its first 8 characters.
    // False when the user pressed Esc.
    std::function<bool(const std::string& proposal, std::string& edited)> edit;
    // The typed-name form, after the index refused a proposal: the refusal
    // stays in view and the name is edited from an empty field. False on Esc.
    std::function<bool(const std::string& refusal, std::string& typed)> editTyped;
    // "File NAME exists...replace it ?" with NO, YES; true for YES only.
    std::function<bool(const std::string& name)> confirmReplace;
    // The file-name check of a typed name.
    std::function<bool(const std::string& name)> validName;
    // A message box (the invalid-name notice).
    std::function<void(const std::string& text)> message;
    // A refusal printed at the cursor.
    std::function<void(const std::string& text)> print;
    // Puts back the screen under the dialog.
    std::function<void()> close;
};
FdfNameDialog ScreenFdfNameDialog();

// The proposal for a category and order: record, order text, letter and the
// name (8 characters + ".FDF"). status 0, or -1 with the refusal's text in
// message (unknown code, order not fitting the pattern, damaged or full
// record, all letters used). Letters whose file already exists in path are
// skipped.
struct FdfProposal {
    int record = 0;
    std::string orderText;
    char letter = 'A';
    std::string name;
};
int ProposeFdfFileName(std::string_view code, int order, std::string_view path,
                       FdfProposal& proposal, std::string& message);

// status: the caller sets 0. On return 0 (name := path + the accepted name),
// 27 (Esc, an invalid name, or NO to replacing an existing file) or -1 (the
// index could not record an accepted proposal; the reason is printed). A
// refused proposal (record full, all letters used, a damaged index) opens the
// typed-name form: a typed name is checked and used, never recorded. name
// changes only with status 0; the index changes only for an accepted,
// unchanged proposal.
void AssignFdfFileName(std::string_view code, int order, std::string_view path, std::string& name,
                       int& status, const FdfNameDialog& dialog);
void AssignFdfFileName(std::string_view code, int order, std::string_view path, std::string& name,
                       int& status);

}  // namespace velkor
