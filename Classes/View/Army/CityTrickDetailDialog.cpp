/*
 * Fills one popup in two ways: from a trick's plain data, or from a running buffer with an end
 * time. Both overloads of prepareShow pass through writeHeader for the name, description, cost and
 * icon. The buffer overload also colours and fills the effect line, keeps a copy of the buffer and
 * starts a timer that rewrites the remaining time from that copy. init must have succeeded before
 * either is called, because the widgets are used unchecked afterwards.
 */
#include "View/Army/CityTrickDetailDialog.h"

#include <string>

#include "Core/Dialog/DialogRegistry.h"
#include "Core/GameController.h"
#include "Util/LocalizationManager.h"
#include "Util/SaturatingMath.h"
#include "Util/TimeUtil.h"
#include "View/Widget/FaceBase.h"
#include "View/Widget/WidgetLookup.h"
#include "ui/Button.h"
#include "ui/Text.h"

namespace {
constexpr const char* kOwner = "CityTrickDetailDialog";
// Includes 5 itself; this must agree with BufferTrickPanel::kLastOwnTrick.
constexpr int kLastOwnBufferType = 5;

std::string text(const char* key) { return LocalizationManager::getInstance()->getString(key); }

// Disables as well as hides, so the two flags never differ for a widget switched here.
void show(engine::ui::Widget* widget, bool on) {
    widget->setVisible(on);
    widget->setEnabled(on);
}

// The effect line's text key by buffer type; null leaves the layout's text.
const char* effectKey(int bufferType) {
    // Types 6 and 7 have no text here and end in the default like unknown ones.
    switch (bufferType) {
    case 1: return "city_trick_txt_army_times";
    case 2: return "city_trick_txt_army_percent";
    case 3: return "city_trick_txt_resource_times";
    case 4: return "city_trick_txt_resource_percent";
    case 5: return "city_trick_txt_army_can_out";
    case 8: return "city_trick_txt_army_cannot_out";
    case 9: return "city_trick_txt_war_right_now";
    default: return nullptr;
    }
}
} // namespace

bool CityTrickDetailDialog::init() {
    if (!PopupDialog::init()) return false;
    m_root = loadLayout(kLayoutFile);
    if (!m_root) return false;
    addChild(m_root);
    using WidgetLookup::widgetAt;
    m_close = widgetAt<engine::ui::Button>(m_root, "btn_close", kOwner);
    m_name = widgetAt<engine::ui::Text>(m_root, "text_trick_name", kOwner);
    m_description = widgetAt<engine::ui::Text>(m_root, "text_description", kOwner);
    m_effect = widgetAt<engine::ui::Text>(m_root, "lbl_trick_description", kOwner);
    m_leftTime = widgetAt<engine::ui::Text>(m_root, "lbl_lefttime", kOwner);
    m_comment = widgetAt<engine::ui::Text>(m_root, "lbl_comment", kOwner);
    m_paperNeed = widgetAt<engine::ui::Text>(m_root, "text_paper_need", kOwner);
    engine::ui::Widget* iconPanel = WidgetLookup::childAt(m_root, "panel_trick_icon", kOwner);
    if (!m_close || !m_name || !m_description || !m_effect || !m_leftTime || !m_comment || !m_paperNeed || !iconPanel)
        return false;
    m_face = TrickFace::create();
    if (!m_face) return false;
    // The face takes its size from the panel in the layout, so resizing the icon is a layout
    // change.
    m_face->setFaceSize(iconPanel->getSize());
    iconPanel->addChild(m_face);
    m_close->addTouchEventListener(this, &CityTrickDetailDialog::onButtonClick);
    return true;
}

// Gives null when the child found is not a Text.
engine::ui::Text* CityTrickDetailDialog::getLabel(const char* name) const {
    return dynamic_cast<engine::ui::Text*>(WidgetLookup::childAt(m_root, name, kOwner));
}

void CityTrickDetailDialog::writeHeader(const std::string& name, const std::string& description, int cost, int icon) {
    m_name->setText(name);
    m_description->setText(description);
    // A cost of 3 gives the translated word followed by X 3.
    m_paperNeed->setText(text("trick_detail_txt_parchment") + " X " + std::to_string(cost));
    m_face->refresh(icon);
}

void CityTrickDetailDialog::prepareShow(const MemTrickInfo& trick) {
    writeHeader(trick.name, trick.description, trick.cost, trick.id);
    show(m_effect, false);
    show(m_leftTime, false);
    show(m_comment, false);
}

void CityTrickDetailDialog::prepareShow(const MemBuffer& buffer) {
    // The timer's first tick comes about a second from now, so refreshBufferTime at the end of
    // this method fills the line at once.
    schedule(schedule_selector(CityTrickDetailDialog::updateBuffer), 1.0f);
    m_buffer = buffer;
    writeHeader(buffer.name, buffer.description, buffer.cost, buffer.trickId);
    // Type 3 is own and shown in green; type 9 is not, so it is red and loses the comment line.
    const bool own = buffer.buftype <= kLastOwnBufferType;
    const engine::Color3B colour = own ? engine::Color3B(54, 255, 0) : engine::Color3B(255, 0, 0);
    m_effect->setColor(colour);
    m_leftTime->setColor(colour);
    if (!own) show(m_comment, false);
    if (const char* key = effectKey(buffer.buftype))
        m_effect->setText(LocalizationManager::getInstance()->formatString(key, {std::to_string(buffer.bufparam)}));
    refreshBufferTime();
}

void CityTrickDetailDialog::refreshBufferTime() {
    const long long now = static_cast<long long>(GameController::getInstance()->getCurrentTimeSeconds());
    // The time left is recomputed from the end time on each tick, so late ticks add no drift: with
    // an end at 1000 and the clock at 940, 60 seconds remain. The saturating subtraction keeps
    // extreme end times from overflowing.
    m_leftTime->setText(text("city_trick_txt_duration") + TimeUtil::getDurationFullStringSeconds(SaturatingMath::subtract(m_buffer.endtime, now)));
}

void CityTrickDetailDialog::updateBuffer(float) { refreshBufferTime(); }

void CityTrickDetailDialog::onButtonClick(engine::Ref* sender, engine::ui::TouchEventType type) {
    if (type == engine::ui::TouchEventType::ENDED && sender == m_close) hideDialog();
}

VH_REGISTER_DIALOG(CityTrickDetailDialog, CityTrickDetailDialog::kDialogType)
