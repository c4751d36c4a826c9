/*
 * Asks the server for the current city's fields, keeps a copy of the answer and draws it as a list
 * of rows with a count against the government building's level. prepareShow starts the request,
 * onResponse stores the fields, and refresh brings list and texts in line with what is stored. A
 * discarded field is taken out of the stored copy and redrawn without asking the server again.
 */
#include "View/Admin/WildInfoPanel.h"

#include <string>

#include "Core/GameController.h"
#include "Model/DataManager.h"
#include "Net/AppMessage.h"
#include "Protocol/CityMessages.h"
#include "Util/LocalizationManager.h"
#include "Util/RowBound.h"
#include "View/Admin/WildInfoItem.h"
#include "View/Dialog/BuildingDialogUtil.h"
#include "View/Widget/EmptyListViewPanel.h"
#include "View/Widget/WidgetLookup.h"
#include "ui/ListView.h"
#include "ui/Text.h"

using WidgetLookup::widgetAt;

namespace {

const char* const kOwner = "WildInfoPanel";

} // namespace

bool WildInfoPanel::init() {
    if (!BuildingTabPanel::init()) return false;
    engine::ui::Widget* root = addBackAndLayout(kLayoutFile, kBackHeight);
    if (!root) return false;
    m_list = widgetAt<engine::ui::ListView>(root, "list_wild", kOwner);
    m_caption = widgetAt<engine::ui::Text>(root, "img_wild_info_back/txt_wild_info_ctrlinfo", kOwner);
    m_count = widgetAt<engine::ui::Text>(root, "img_wild_info_back/txt_wild_control_num", kOwner);
    m_detail = widgetAt<engine::ui::Text>(root, "img_wild_info_back/txt_wild_info_detail", kOwner);
    m_empty = widgetAt<engine::ui::Widget>(root, "pnl_list_empty", kOwner);
    // Created before the check, so that a failure here ends init in the same way as a missing
    // widget, with nothing attached yet.
    EmptyListViewPanel* empty = EmptyListViewPanel::create();
    if (!m_list || !m_caption || !m_count || !m_detail || !m_empty || !empty) return false;
    LocalizationManager* strings = LocalizationManager::getInstance();
    empty->setTitleContent(strings->getString("goverment_wild_list_empty_title"),
                           strings->getString("goverment_wild_list_empty_content"));
    m_empty->addChild(empty);
    // Stays hidden until refresh knows the number of fields; otherwise the note would claim an
    // empty list while the reply is on its way.
    m_empty->setVisible(false);
    return true;
}

void WildInfoPanel::onEnter() {
    BuildingTabPanel::onEnter();
    GameController::getInstance()->getLogicMessageController()->regTrigger(FieldDiscarded, this,
                                                                           &WildInfoPanel::onTriggerEvent);
}

void WildInfoPanel::prepareShow(int buildingId) {
    // Blanks the texts for the wait, so that neither layout text nor an earlier building's numbers
    // show until refresh sets them.
    for (engine::ui::Text* label : {m_caption, m_count, m_detail}) label->setText(" ");
    m_buildingId = buildingId;
    getWilds();
}

void WildInfoPanel::getWilds() {
    // Registered ahead of the send below, so that the reply finds its listener.
    GameController::getInstance()->addResponseEventListener("City", "getCityField", this, &WildInfoPanel::onResponse,
                                                            true, BuildingDialogUtil::kReplyTimeoutMillis);
    BuildingDialogUtil::send(
        std::make_shared<Protocol::City::GetCityFieldRequest>(DataManager::getInstance()->getCurrentCityId()));
}

void WildInfoPanel::onButtonClick(engine::Ref*, engine::ui::TouchEventType) {}

void WildInfoPanel::onResponse(bool isError, std::shared_ptr<AppMessage> message) {
    // An error, or a reply of another type, leaves the stored fields and the rows as they were.
    if (isError) return;
    auto* reply = dynamic_cast<Protocol::City::GetCityFieldResponse*>(message.get());
    if (!reply) return;
    // Copies the fields, since the reply is not kept beyond this call by the panel.
    m_fields.assign(reply->fields.begin(), reply->fields.end());
    refresh();
}

// Looks the building up on each call, so refresh uses its level of that moment. An unknown
// building counts as level 0, and three fields would then read "3 / 0".
int WildInfoPanel::governmentLevel() const {
    const MemBuilding* building = DataManager::getInstance()->getBuilding(m_buildingId);
    return building ? building->level : 0;
}

// The pointers stay owned by the list, and a refresh with fewer fields removes the last ones.
std::vector<WildInfoItem*> WildInfoPanel::getRows() const {
    std::vector<WildInfoItem*> rows;
    for (engine::ui::Widget* item : m_list->getItems())
        if (auto* row = dynamic_cast<WildInfoItem*>(item)) rows.push_back(row);
    return rows;
}

// Reuses rows by position instead of rebuilding the list. Going from 5 fields to 3 refills the
// first three rows and removes two from the end; going from 3 to 5 refills three and appends two.
void WildInfoPanel::refresh() {
    const std::size_t shown = RowBound::rowsShown(m_fields.size(), "WildInfoPanel");
    engine::ui::ListView::LayoutHold hold(m_list);
    for (std::size_t i = 0; i < shown; ++i) {
        auto* row = dynamic_cast<WildInfoItem*>(m_list->getItem(static_cast<int>(i)));
        // Past the end of the list, or at an item of another type, a new row is appended.
        if (!row) {
            row = WildInfoItem::create();
            if (!row) return;
            m_list->pushBackCustomItem(row);
        }
        row->prepareShow(m_fields[i]);
    }
    while (m_list->getItems().size() > shown) m_list->removeLastItem();
    const int level = governmentLevel();
    LocalizationManager* strings = LocalizationManager::getInstance();
    m_caption->setText(strings->getString("gov_dlg_wild_own"));
    // Counts all stored fields, even where the bound allows fewer rows.
    m_count->setText(std::to_string(m_fields.size()) + " / " + std::to_string(level));
    m_detail->setText(strings->getFormattedString("gov_dlg_wild_intro", {level, level}));
    m_empty->setVisible(m_fields.empty());
}

void WildInfoPanel::onTriggerEvent(LogicTriggerEvent event, int, const TriggerArgs& args) {
    if (event != FieldDiscarded) return;
    // The event's record serves just for its id; without one nothing is erased, but the list is
    // still redrawn.
    if (const MemCityField* discarded = args.getPointer<MemCityField>(0)) {
        for (auto it = m_fields.begin(); it != m_fields.end(); ++it) {
            if (it->wid == discarded->wid) {
                m_fields.erase(it);
                // Erasing makes the iterator invalid, so the loop has to end here; one field is
                // removed per event.
                break;
            }
        }
    }
    refresh();
}
