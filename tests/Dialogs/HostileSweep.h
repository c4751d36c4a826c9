#pragma once
// The hostile sweep of one dialog and one group of forms: it opens the dialog from the
// logged-in store, feeds it every reply it can react to in each form of the group, presses every
// tab, and after the group's playing forms plays it as a player would: every control pressed
// once (a confirmation it opens confirmed, and cancelled in a second pass), every request that a
// press, the opening or a timer sends answered in the form, then five seconds, an hour and a day
// let pass; in the forms that play one level down, a dialog a press opens is played too. In the
// held forms the store's records are filled from their replies in the form before the dialog
// opens. After each form a walk of the scene checks every node's place, scale and text, and
// nothing may stay behind when the dialog closes.

#include <memory>
#include <set>
#include <string>
#include <vector>

#include <json/json.h>

#include "Core/Dialog/DialogRegistry.h"
#include "Dialogs/DialogSweep.h"
#include "Dialogs/HostileReplies.h"
#include "Dialogs/SweepPlay.h"

class BaseDialog;

namespace varnhelm::test {

// What a dialog showed interest in while open.
struct Interest {
    std::set<std::string> modules;
    std::set<std::string> listened;
    std::set<int> events;
};

// What one case did, for its line.
struct PlayedCase {
    Interest interest;
    std::size_t replies = 0;
    int notifications = 0;
    long long fed = 0;
    int tabs = 0;
    int presses = 0;
    // Dialogs a press opened that were played one level down.
    int opened = 0;
    int answered = 0;
    double slowestPress = 0;
    // The press that ended the game, if one did: the case ends there.
    std::string ended;
};

class HostileSweepFixture : public DialogSweepFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    // Every form of the group against the dialog; the faults, each with its form.
    std::vector<std::string> sweepGroup(const DialogRegistry::Entry& entry, const DialogRow& row,
                                        const std::string& group, PlayedCase& played);

    // The game events each of these replies raises.
    std::map<std::size_t, std::set<int>> eventsRaisedBy(const std::vector<std::size_t>& which);
    BaseDialog* openEntry(const DialogRegistry::Entry& entry, const DialogRow& row);
    void close(BaseDialog* dialog);
    Interest probe(const DialogRegistry::Entry& entry, const DialogRow& row);
    std::vector<std::size_t> chosen(const Interest& interest, const std::set<std::string>& rowModules,
                                    std::set<std::size_t>& direct);

private:
    void feed(Json::Value reply, const CatalogueReply& which);
    void fault(const std::string& text);
    // Presses every control once (the long-list forms: the lists' controls and check boxes with
    // what they enable), cancels the confirmations in a second pass, then lets time pass. The
    // dialog may be opened again on the way; null when it could not be.
    void play(BaseDialog*& dialog, const DialogRegistry::Entry& entry, const DialogRow& row,
              const HostileVariant& variant, PlayedCase& played);
    // One press with what follows it: its requests answered, a confirmation it opened confirmed
    // (or cancelled), every other dialog it opened answered and closed. True when it opened a
    // confirmation.
    bool pressOnce(BaseDialog* dialog, engine::ui::Widget* control, const std::string& key,
                   const HostileVariant& variant, bool confirm, PlayedCase& played);
    // Opens the dialog again when a press took it off the stack; false when it cannot be made.
    bool reopenIfGone(BaseDialog*& dialog, const DialogRegistry::Entry& entry, const DialogRow& row,
                      const HostileVariant& variant, const std::string& after);
    void closeAbove(BaseDialog* dialog);
    // Plays the dialog a press opened above `dialog` one level down: its controls pressed once
    // (closing ones last), a confirmation they open confirmed, what they open closed unplayed.
    void playOpened(BaseDialog* dialog, const HostileVariant& variant, PlayedCase& played);
    // Fills the store's records from their replies in the held form before the dialog opens.
    void holdStore(const HostileVariant& variant, const std::vector<std::size_t>& order);
    void letTimePass(const HostileVariant& variant);

    std::vector<std::string> m_faults;
    std::string m_variant;
    std::string m_ended;
    // Presses left in this form for dialogs a press opened.
    int m_openedPressesLeft = 0;
    std::unique_ptr<RequestAnswers> m_answers;
};

} // namespace varnhelm::test
