/*
 * Explains one trick in a popup, either as it acts on a troop or as plain configuration. The two
 * prepareShow overloads share the name, description, cost and icon; the acting trick adds an
 * effect line and a time left that is rewritten once a second. That time is computed afresh from
 * the copied trick's end time and the game clock, so the ticks themselves count nothing.
 */
#include "View/World/TroopTrickDetailDialog.h"

#include <string>

#include "Core/Dialog/DialogRegistry.h"
#include "Core/GameController.h"
#include "Model/ConfigManager.h"
#include "Util/LocalizationManager.h"
#include "Util/SaturatingMath.h"
#include "Util/TimeUtil.h"
#include "View/Widget/FaceBase.h"
#include "View/Widget/WidgetLookup.h"
#include "ui/Button.h"
#include "ui/Text.h"

namespace {
constexpr const char* kOwner = "TroopTrickDetailDialog";

std::string text(const char* key) { return LocalizationManager::getInstance()->getString(key); }

long long nowSeconds() { return static_cast<long long>(GameController::getInstance()->getCurrentTimeSeconds()); }

// Switches visibility and enabling together, so a hidden label is disabled as well.
void show(engine::ui::Widget* widget, bool on) {
    widget->setVisible(on);
    widget->setEnabled(on);
}
} // namespace

// TroopTrickItem uses the same colours for its border, passing trickType where this dialog passes
// the configuration's usetype. For example, 3 gives red and 2 gives green.
engine::Color3B TroopTrickDetailDialog::colourOfUseType(int useType) {
    return useType == 1 || useType == 3 ? engine::Color3B(255, 0, 0) : engine::Color3B(54, 255, 0);
}

bool TroopTrickDetailDialog::init() {
    if (!PopupDialog::init()) return false;
    m_root = loadLayout(kLayoutFile);
    if (!m_root) return false;
    addChild(m_root);
    m_name = WidgetLookup::widgetAt<engine::ui::Text>(m_root, "text_trick_name", kOwner);
    m_description = WidgetLookup::widgetAt<engine::ui::Text>(m_root, "text_description", kOwner);
    m_leftTime = WidgetLookup::widgetAt<engine::ui::Text>(m_root, "text_left_time", kOwner);
    m_paperNeed = WidgetLookup::widgetAt<engine::ui::Text>(m_root, "text_paper_need", kOwner);
    m_cooldown = WidgetLookup::widgetAt<engine::ui::Text>(m_root, "text_cooldown", kOwner);
    m_close = WidgetLookup::widgetAt<engine::ui::Button>(m_root, "btn_close", kOwner);
    engine::ui::Widget* iconPanel = WidgetLookup::childAt(m_root, "panel_trick_icon", kOwner);
    // Later methods use these members without a check, so one missing widget fails the whole
    // popup.
    if (!m_name || !m_description || !m_leftTime || !m_paperNeed || !m_cooldown || !m_close || !iconPanel)
        return false;
    m_face = TrickFace::create();
    if (!m_face) return false;
    m_face->setFaceSize(iconPanel->getSize());
    iconPanel->addChild(m_face);
    m_close->addTouchEventListener(this, &TroopTrickDetailDialog::onButtonClick);
    return true;
}

engine::ui::Text* TroopTrickDetailDialog::getLabel(const char* name) const {
    // A widget of that name which is not a Text gives null, because of the cast.
    return dynamic_cast<engine::ui::Text*>(WidgetLookup::childAt(m_root, name, kOwner));
}

void TroopTrickDetailDialog::prepareShow(const MemTroopTrick* trick) {
    if (!trick) return;
    schedule(schedule_selector(TroopTrickDetailDialog::updatePerSecond), 1.0f);
    // Copied before the labels are written, because writeEffectLine and refreshLeftTime read
    // m_trick and the timer goes on reading it after the caller's object may be gone.
    m_trick = *trick;
    const MemTrickInfo* info = ConfigManager::getInstance()->getCfgTrick(m_trick.trickId);
    if (!info) {
        // The timer was started above, before the configuration was known, so it is stopped again
        // before the popup closes. The caller must have shown the dialog already, or there is
        // nothing to close.
        unschedule(schedule_selector(TroopTrickDetailDialog::updatePerSecond));
        instantHideDialog();
        return;
    }
    writeEffectLine(*info);
    showConfiguration(*info);
    m_cooldown->setColor(colourOfUseType(info->usetype));
    refreshLeftTime();
}

// Starts no timer and leaves m_trick alone, as a trick that does not act has no end time to count
// towards.
void TroopTrickDetailDialog::prepareShow(const MemTrickInfo& trick) {
    showConfiguration(trick);
    show(m_cooldown, false);
    show(m_leftTime, false);
}

void TroopTrickDetailDialog::showConfiguration(const MemTrickInfo& info) {
    m_name->setText(info.name);
    m_description->setText(info.description);
    m_paperNeed->setText(text("trick_detail_txt_parchment") + " X " + std::to_string(info.cost));
    m_face->refresh(info.id);
}

// The trick id decides how bufparam is read: as a duration in seconds for 10 and 11, as a bare
// number for 13, and not at all for 12. Only 10 and 13 show the time left. Other ids leave both
// labels as they are.
void TroopTrickDetailDialog::writeEffectLine(const MemTrickInfo&) {
    const long long param = m_trick.bufparam;
    switch (m_trick.trickId) {
    case 10:
        m_cooldown->setText(text("troop_trick_txt_callback_immediately") + TimeUtil::getDurationFullStringSeconds(param));
        show(m_leftTime, true);
        break;
    case 11:
        m_cooldown->setText(text("troop_trick_txt_march_time_long") + TimeUtil::getDurationFullStringSeconds(param));
        show(m_leftTime, false);
        break;
    case 12:
        m_cooldown->setText(text("troop_trick_txt_callback_after_attack"));
        show(m_leftTime, false);
        break;
    case 13:
        m_cooldown->setText(LocalizationManager::getInstance()->formatString(
            "troop_trick_txt_troop_speedup", {std::to_string(m_trick.bufparam)}));
        show(m_leftTime, true);
        break;
    default:
        break;
    }
}

void TroopTrickDetailDialog::refreshLeftTime() {
    // With an end time of 1000 and a clock at 940, 60 seconds are formatted. The saturating
    // subtraction keeps extreme end times from overflowing.
    const std::string left = TimeUtil::getDurationFullStringSeconds(SaturatingMath::subtract(m_trick.endTime, nowSeconds()));
    m_leftTime->setText(LocalizationManager::getInstance()->formatString("troop_trick_txt_cd_time", {left}));
}

void TroopTrickDetailDialog::updatePerSecond(float) { refreshLeftTime(); }

void TroopTrickDetailDialog::onButtonClick(engine::Ref* sender, engine::ui::TouchEventType type) {
    if (type == engine::ui::TouchEventType::ENDED && sender == m_close) hideDialog();
}

VH_REGISTER_DIALOG(TroopTrickDetailDialog, TroopTrickDetailDialog::kDialogType)
