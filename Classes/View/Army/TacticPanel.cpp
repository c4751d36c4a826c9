/*
 * Loads the current city's tactic records and the battle switches, keeps them, and opens a
 * TacticDialog for the button tapped. prepareShow sends three requests, onResponse stores each
 * reply and sets its flag, and taps do nothing until isLoaded sees all three. The dialog and its
 * rows are not handed the records; they reach them through current(), so this panel must be the
 * shown tab while they read. The records belong to the panel's unique_ptr members.
 */
#include "View/Army/TacticPanel.h"

#include "Core/GameController.h"
#include "Core/Layout/MyGUIReader.h"
#include "Core/ViewController.h"
#include "Model/DataManager.h"
#include "Protocol/SchoolDefaultTactics.h"
#include "Protocol/SchoolMessages.h"
#include "View/Army/SchoolFieldDialog.h"
#include "View/Army/TacticDialog.h"
#include "View/Dialog/BuildingDialogUtil.h"
#include "ui/Button.h"
#include "ui/Layout.h"
#include "ui/Text.h"

using namespace BuildingDialogUtil;
using namespace Protocol::School;

namespace {
constexpr const char* kOwner = "TacticPanel";
constexpr float kPanelWidth = 720.f;
constexpr float kPanelHeight = 1060.f;
constexpr float kTipGap = 5.f;
constexpr int kDialogZOrder = 10;

// onButtonClick casts the index of a path to TacticType, so this order must match that enum.
const char* const kButtonPaths[TacticPanel::kButtonCount] = {
    "pnl_back/btn_resist_rob", "pnl_back/btn_resist_city", "pnl_back/btn_resist_detect", "pnl_back/btn_troop_rob",
    "pnl_back/btn_troop_city", "pnl_back/btn_troop_wild",  "pnl_back/btn_troop_detect",
};

// The tip label just right of its title's right edge.
void placeTip(engine::ui::Widget* root, const char* titlePath, const char* tipPath) {
    engine::ui::Widget* title = childAt(root, titlePath);
    engine::ui::Widget* tip = childAt(root, tipPath);
    if (!title || !tip) return;
    // The part of the width right of the anchor is added: a title at x 100, 80 wide with anchor
    // 0.5, ends at 140, and the tip goes to 145.
    const float right = title->getPosition().x + title->getSize().width * (1.f - title->getAnchorPoint().x);
    tip->setPosition(engine::Point(right + kTipGap, tip->getPosition().y));
}
} // namespace

TacticPanel* TacticPanel::current() {
    auto* dialog = ViewController::getInstance()->getDialogOf<SchoolFieldDialog>(SchoolFieldDialog::kDialogType);
    // The cast gives null when another tab of the dialog is shown, so callers must test the result
    // even with the dialog open.
    return dialog ? dynamic_cast<TacticPanel*>(dialog->getCurrentTabPanel()) : nullptr;
}

bool TacticPanel::init() {
    if (!BuildingTabPanel::init()) return false;
    setSize(engine::Size(kPanelWidth, kPanelHeight));
    if (!MyGUIReader::shareReader()->initWidgetFromJsonFile(this, kLayoutFile)) return false;
    m_back = childAt(this, "pnl_back");
    for (int i = 0; i < kButtonCount; ++i) m_buttons[i] = widgetAt<engine::ui::Button>(this, kButtonPaths[i]);
    if (!foundAll(kOwner, kLayoutFile,
                  {m_back, m_buttons[0], m_buttons[1], m_buttons[2], m_buttons[3], m_buttons[4], m_buttons[5],
                   m_buttons[6]}))
        return false;
    for (engine::ui::Button* button : m_buttons) button->addTouchEventListener(this, &TacticPanel::onButtonClick);
    placeTip(this, "img_attack_title_back/lbl_troop_tactic_title", "img_attack_title_back/lbl_attack_tip");
    placeTip(this, "img_resist_title_back/lbl_resist_tactic_title", "img_resist_title_back/lbl_resist_tip");
    return true;
}

void TacticPanel::prepareShow(int) {
    const int cityId = DataManager::getInstance()->getCurrentCityId();
    GameController* game = GameController::getInstance();
    // Each listener is registered before its request is sent, so that the reply finds it.
    game->addResponseEventListener("Ground", "getAttackTactics", this, &TacticPanel::onResponse, true, kReplyTimeoutMillis);
    send(std::make_shared<GetAttackTacticsRequest>(cityId));
    game->addResponseEventListener("Ground", "getResistTactics", this, &TacticPanel::onResponse, true, kReplyTimeoutMillis);
    send(std::make_shared<GetResistTacticsRequest>(cityId));
    game->addResponseEventListener("Ground", "getBattleOperation", this, &TacticPanel::onResponse, true,
                                   kReplyTimeoutMillis);
    send(std::make_shared<GetBattleOperationRequest>());
    // Only the flags are reset; records from an earlier load stay until their replies replace
    // them.
    m_resistLoaded = m_attackLoaded = m_operationLoaded = false;
}

// An error or a missing message leaves its flag as it was, so after a failed load the buttons have
// no effect until a later load succeeds.
void TacticPanel::onResponse(bool isError, std::shared_ptr<AppMessage> message) {
    if (isError || !message) return;
    if (auto* resist = dynamic_cast<GetResistTacticsRespons*>(message.get())) {
        // The old record is destroyed with its entries, so a pointer got from getResistTactic must
        // not be kept across a reply. The attack record below follows the same rule.
        m_resist = std::make_unique<MemResistTactic>();
        m_resist->decode(resist->data);
        useDefaultResistTacticIfEmpty(*m_resist);
        m_resistLoaded = true;
    } else if (auto* attack = dynamic_cast<GetAttackTacticsRespons*>(message.get())) {
        m_attack = std::make_unique<MemAttackTactic>();
        m_attack->decode(attack->data);
        useDefaultAttackTacticIfEmpty(*m_attack);
        m_attackLoaded = true;
    } else {
        const MemBattleOperation* values = nullptr;
        if (auto* got = dynamic_cast<GetBattleOperationRespons*>(message.get())) values = &got->battleOpration;
        else if (auto* set = dynamic_cast<SetBattleOperationRespons*>(message.get())) values = &set->battleOpration;
        else return;
        // Unlike the tactics, this record is created once and then overwritten in place, so
        // pointers to it survive the replies to both get and set.
        if (!m_operation) m_operation = std::make_unique<MemBattleOperation>();
        *m_operation = *values;
        m_operationLoaded = true;
    }
}

void TacticPanel::refreshBattleOperation() {
    if (!m_operation) return;
    GameController::getInstance()->addResponseEventListener("Ground", "setBattleOperation", this,
                                                            &TacticPanel::onResponse, false, kReplyTimeoutMillis);
    send(std::make_shared<SetBattleOperationRequest>(*m_operation));
}

void TacticPanel::onButtonClick(engine::Ref* sender, engine::ui::TouchEventType event) {
    // TacticDialog::prepareShow reads the records through current(), so a tap counts only while
    // that is this panel.
    if (event != engine::ui::TouchEventType::ENDED || !isLoaded() || current() != this) return;
    for (int type = 0; type < kButtonCount; ++type) {
        if (sender != m_buttons[type]) continue;
        TacticDialog* dialog = TacticDialog::create();
        if (!dialog) return;
        addChild(dialog, kDialogZOrder);
        // The dialog is a child of the panel, not of m_back, so hiding m_back as the anchor does
        // not hide the dialog. prepareShow stores that anchor and must therefore precede
        // onShowAnimate.
        dialog->prepareShow(static_cast<TacticType>(type), dynamic_cast<engine::ui::Layout*>(m_back));
        dialog->onShowAnimate();
        return;
    }
}

engine::ui::Button* TacticPanel::getButton(int type) const {
    return type >= 0 && type < kButtonCount ? m_buttons[type] : nullptr;
}
