/*
 * Lets the player pick a province from a sliding list and, after a confirmation, asks the server
 * to move the city there. prepareShow() requests the provinces, and onOtherReply() stores them and
 * labels the entries. A tap on an entry turns its position into a province id, which onConfirm()
 * names in the question and the confirmation callback sends. The list slides by two scheduled
 * steps, showAnim() and hideAnim(), of which showList() and hideList() keep just one running.
 */
#include "View/Shop/MoveCityNormalDialog.h"

#include <algorithm>

#include "Core/Dialog/DialogRegistry.h"
#include "Core/ViewController.h"
#include "Protocol/GoodsMessages.h"
#include "Protocol/WorldMessages.h"
#include "Util/LocalizationManager.h"
#include "View/Dialog/BuildingDialogUtil.h"
#include "View/Shop/MoveCityConfirm.h"
#include "ui/Button.h"
#include "ui/Text.h"

using BuildingDialogUtil::widgetAt;

namespace {
const char* const kOwner = "MoveCityNormalDialog";

std::string noChoiceText() { return LocalizationManager::getInstance()->getString("movecity_chance_0"); }
} // namespace

bool MoveCityNormalDialog::init() {
    if (!initGoodsUse(kMoveGoodsId, kLayoutFile, kOwner)) return false;
    auto* description = widgetAt<engine::ui::Text>(m_layout, "lbl_description");
    m_spinner = widgetAt<engine::ui::Button>(m_layout, "img_back/spinner_btn");
    m_spinnerBack = BuildingDialogUtil::childAt(m_layout, "img_back/spinner_back_img");
    m_list = BuildingDialogUtil::childAt(m_layout, "panel_bg/spinner_pnl");
    m_listBack = BuildingDialogUtil::childAt(m_layout, "spinner_back");
    m_chosen = widgetAt<engine::ui::Text>(m_layout, "item_show_lbl");
    if (!BuildingDialogUtil::foundAll(kOwner, kLayoutFile,
                                      {description, m_spinner, m_spinnerBack, m_list, m_listBack, m_chosen}))
        return false;
    // Entry 0 is the "no choice" line and entries 1 to 13 are the province slots, so the loop runs
    // 14 times. Entry 0 has no label to look up; its null placeholder keeps both vectors on the
    // same index.
    for (int n = 0; n <= kProvinceCount; ++n) {
        const std::string entry = "panel_bg/spinner_pnl/spinner_item_" + std::to_string(n);
        m_entries.push_back(BuildingDialogUtil::childAt(m_layout, entry));
        m_entryLabels.push_back(n == 0 ? nullptr
                                       : widgetAt<engine::ui::Text>(m_layout, entry + "/item_lbl_" + std::to_string(n)));
        // A missing entry or province label makes init() fail, which is why onOtherReply() can
        // write to labels 1 to 13 without a null check.
        if (!m_entries.back() || (n > 0 && !m_entryLabels.back())) return false;
        m_entries.back()->setTouchEnabled(true);
        m_entries.back()->addTouchEventListener(this, &MoveCityNormalDialog::onListClick);
    }
    description->setHtmlEnabled(true);
    m_chosen->setText(noChoiceText());
    m_list->setVisible(false);
    m_list->setEnabled(false);
    m_listBack->setVisible(false);
    // The list starts at the closed end of its slide, since showAnim() moves it by fixed steps
    // from wherever it stands.
    m_list->setPositionY(kListClosedY);
    m_spinner->addTouchEventListener(this, &MoveCityNormalDialog::onButtonClick);
    m_spinnerBack->setTouchEnabled(true);
    m_spinnerBack->addTouchEventListener(this, &MoveCityNormalDialog::onButtonClick);
    // A tap beside the dialog's parts closes it.
    m_layout->setTouchEnabled(true);
    m_layout->addTouchEventListener(this, &MoveCityNormalDialog::onButtonClick);
    return true;
}

// The entries get their province names only when the reply reaches onOtherReply(); until then
// m_provinces is empty and a tap on a province slot picks nothing.
void MoveCityNormalDialog::prepareShow() {
    GoodsUseDialog::prepareShow();
    ask(std::make_shared<Protocol::World::GetProvinceInfoRequest>());
}

engine::ui::Widget* MoveCityNormalDialog::getEntry(int index) const {
    return index >= 0 && index < static_cast<int>(m_entries.size()) ? m_entries[static_cast<std::size_t>(index)]
                                                                     : nullptr;
}

engine::ui::Text* MoveCityNormalDialog::getEntryLabel(int index) const {
    return index >= 1 && index < static_cast<int>(m_entryLabels.size())
               ? m_entryLabels[static_cast<std::size_t>(index)]
               : nullptr;
}

// The arrow image changes at once, while the list itself needs several timer steps to arrive.
void MoveCityNormalDialog::toggleList(bool open) {
    if (open) showList();
    else hideList();
    m_spinner->loadTextureNormal(open ? kComboUpImage : kComboDownImage);
}

void MoveCityNormalDialog::onButtonClick(engine::Ref* sender, engine::ui::TouchEventType type) {
    if (type != engine::ui::TouchEventType::ENDED) return;
    // The direction comes from the panel's visibility, not from m_open. The panel stays visible
    // until the closing slide ends, so a tap during that slide asks for closing again.
    if (sender == m_spinner) toggleList(!m_list->isVisible());
    else if (sender == m_spinnerBack) toggleList(!m_list->isVisible());
    else if (sender == m_layout) hideDialog();
    else GoodsUseDialog::onButtonClick(sender, type);
}

void MoveCityNormalDialog::onListClick(engine::Ref* sender, engine::ui::TouchEventType type) {
    if (type != engine::ui::TouchEventType::ENDED) return;
    // The position in m_entries is the only link between a tapped widget and its province, so the
    // vector must keep the order in which init() filled it.
    const auto found = std::find(m_entries.begin(), m_entries.end(), sender);
    if (found == m_entries.end()) return;
    const std::size_t index = static_cast<std::size_t>(found - m_entries.begin());
    if (index == 0) {
        m_chosen->setText(noChoiceText());
        m_selected = 0;
    } else if (index <= m_provinces.size()) {
        m_chosen->setText(m_provinces[index - 1].name);
        m_selected = m_provinces[index - 1].id;
    } else {
        // An entry without a province: nothing to pick.
        m_chosen->setText("");
        m_selected = 0;
    }
    toggleList(false);
}

void MoveCityNormalDialog::showList() {
    m_open = true;
    m_list->setVisible(true);
    m_list->setEnabled(true);
    // The opposite slide is stopped first; with both scheduled, one would add the step that the
    // other takes away and the list would not arrive.
    unschedule(schedule_selector(MoveCityNormalDialog::hideAnim));
    schedule(schedule_selector(MoveCityNormalDialog::showAnim), kStepSeconds);
}

void MoveCityNormalDialog::hideList() {
    m_open = false;
    // The back image goes away before the slide starts and comes back only when showAnim() has
    // finished.
    m_listBack->setVisible(false);
    unschedule(schedule_selector(MoveCityNormalDialog::showAnim));
    schedule(schedule_selector(MoveCityNormalDialog::hideAnim), kStepSeconds);
}

// One step of opening: from 264 the y position goes through 212, 160, 108 and 56 to 4, where the
// timer stops itself. That is five steps of 0.05 seconds, about a quarter of a second.
void MoveCityNormalDialog::showAnim(float) {
    m_list->setPosition(engine::Point(m_list->getPositionX(), m_list->getPositionY() - kListStep));
    if (m_list->getPositionY() > kListOpenY) return;
    unschedule(schedule_selector(MoveCityNormalDialog::showAnim));
    m_listBack->setVisible(true);
}

void MoveCityNormalDialog::hideAnim(float) {
    m_list->setPosition(engine::Point(m_list->getPositionX(), m_list->getPositionY() + kListStep));
    if (m_list->getPositionY() < kListClosedY) return;
    unschedule(schedule_selector(MoveCityNormalDialog::hideAnim));
    // The panel is hidden and disabled only at the closed end, so it remains visible through the
    // whole slide.
    m_list->setVisible(false);
    m_list->setEnabled(false);
}

void MoveCityNormalDialog::onConfirm() {
    std::string province;
    // Looks the name up by id, as only the id is kept. Id 0 from "no choice", or an id that a
    // newer province list lacks, normally finds nothing and the question then shows the "no
    // choice" text.
    for (const Province& entry : m_provinces)
        if (entry.id == m_selected) {
            province = entry.name;
            break;
        }
    if (province.empty()) province = noChoiceText();
    MoveCityConfirm::open(this, "warning_normal_move_city_content", {province},
                          &MoveCityNormalDialog::onMoveCityWaringDialogEvent);
}

void MoveCityNormalDialog::onMoveCityWaringDialogEvent(engine::Ref*, WarningDialogEventType event) {
    // The move is requested only on the confirm event; any other answer leaves this dialog open
    // with its selection unchanged.
    if (event == WarningDialogEventConfirm) ask(std::make_shared<Protocol::Goods::ChangeCityPositionRequest>(m_selected));
}

void MoveCityNormalDialog::onOtherReply(AppMessage& reply) {
    if (dynamic_cast<Protocol::Goods::ChangeCityPositionResponse*>(&reply)) {
        hideDialog();
    } else if (auto* provinces = dynamic_cast<Protocol::World::GetProvinceInfoResponse*>(&reply)) {
        m_provinces.clear();
        for (const MemProvinceInfo& info : provinces->provinceList) {
            // Provinces past the thirteenth are dropped, as there is no entry to show them.
            if (static_cast<int>(m_provinces.size()) == kProvinceCount) break;
            m_provinces.push_back({info.province, info.name});
        }
        // All 13 labels are rewritten, so a shorter list leaves no old names behind: with 10
        // provinces, labels 11 to 13 become empty.
        for (int n = 1; n <= kProvinceCount; ++n)
            getEntryLabel(n)->setText(n <= static_cast<int>(m_provinces.size())
                                          ? m_provinces[static_cast<std::size_t>(n - 1)].name
                                          : std::string());
    }
}

VH_REGISTER_DIALOG(MoveCityNormalDialog, MoveCityNormalDialog::kDialogType)
