/*
 * Brings a dispatch dialog to a known state for the tests. A dialog is opened through the manager,
 * fed its info and target replies, and then given time for the folded recomputation; tests that
 * need another order or a changed reply call the steps singly. Time passes through the step calls,
 * so a check made without them sees the state from before.
 */
#include "World/StartTroopFixture.h"

#include "Model/DataManager.h"
#include "View/World/StartTroopDialog.h"
#include "View/World/StartTroopManager.h"
#include "common/ReplyFeeder.h"
#include "ui/Text.h"

namespace varnhelm::test {

// The base set-up comes first, as the soldier kinds are added to the store it prepares.
void StartTroopFixture::SetUp() {
    WorldFixture::SetUp();
    DataManager::getInstance()->refresh(parseJson(R"({"cfgSoldier": [
        {"sid": 1, "name": "Spearman", "speed": 100, "foodUse": 10, "carry": 50},
        {"sid": 3, "name": "Scout", "speed": 1000, "foodUse": 1, "carry": 5},
        {"sid": 4, "name": "Archer", "speed": 80, "foodUse": 20, "carry": 100},
        {"sid": 22, "name": "Ram", "speed": 50, "foodUse": 1, "carry": 1}]})"));
}

StartTroopDialog* StartTroopFixture::open(StartTroopOrder order, int target) {
    StartTroopManager::getInstance()->startTroop(kCityId, order, target);
    // Without this wait the slide would still be running and the lookup below could come too early
    // for the requests.
    stepFor(0.6);
    return ViewController::getInstance()->getDialogOf<StartTroopDialog>(StartTroopDialog::kDialogType);
}

Json::Value StartTroopFixture::infoReply() { return loadReply(kReplies, "info"); }

void StartTroopFixture::feedInfo(const Json::Value& reply) { feedReply(reply); }

void StartTroopFixture::feedTarget(const char* name) { feedFixture(kReplies, name); }

StartTroopDialog* StartTroopFixture::openFilled(StartTroopOrder order, int target, const char* targetReply) {
    StartTroopDialog* dialog = open(order, target);
    feedInfo();
    feedTarget(targetReply);
    // Selections and errors are read from the recomputation, so the dialog is handed over after
    // it.
    settle();
    return dialog;
}

void StartTroopFixture::closeAll() {
    view()->removeAllDialogs();
    step();
}

std::string StartTroopFixture::label(StartTroopDialog* dialog, const char* which) {
    engine::ui::Text* text = dialog->getLabel(which);
    // A missing label gives a text of its own, so it cannot pass for a label that is present but
    // empty.
    return text ? text->getStringValue() : "<none>";
}

} // namespace varnhelm::test
