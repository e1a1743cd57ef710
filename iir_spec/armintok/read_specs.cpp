/*
 * Loads the stored design named in the block and acts on the outcome: it either fills the block
 * for the form and returns, or leaves the program through a chain.
 */
#include "iir_spec/armintok/read_specs.h"

#include "iir_spec/armintok/handover_io.h"
#include "iir_spec/armintok/stored_spec.h"
#include "lib/dialogs.h"
#include "platform/screen.h"

namespace velkor::armintok {
namespace {

void Message(ArmintokState& s, std::string_view text) {
    MessageBox(text, s.save, MessageBoxOptions{.row = 10, .form = MessageBoxForm::ShiftedLeft});
}

}  // namespace

void ReadSpecsFromFdf(ArmintokState& s) {
    const StoredResult r = LoadStoredSpec(DataFileName(s), ToleranceInBlock(s));
    switch (r.outcome) {
        case StoredOutcome::Refused:
            Message(s, r.message);
            // The chain functions do not return, so these cases cannot fall through into the next
            // one.
            ChainModifyRefused(s);
        case StoredOutcome::Multiband:
            ChainMultiband(s, r.stored);
        case StoredOutcome::AminError:
            // Corrections are reported before the error, so the user sees which attenuations were
            // changed first.
            for (const std::string& c : r.stored.corrections) Message(s, c);
            pc::Locate(8, 9);
            pc::PrintItem(r.message);
            Message(s, kReturning);
            ChainModifyRefused(s);
        case StoredOutcome::Use:
            for (const std::string& c : r.stored.corrections) Message(s, c);
            StoreReadSpecification(s, r.stored);
            return;
    }
}

}  // namespace velkor::armintok
