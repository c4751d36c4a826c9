/*
 * Shows the current city in a header and the player's city slots as a list of cards. prepareShow
 * sends the list request, onResponse turns the reply into m_cards, and fitRows makes the list view
 * match it. The list then calls onItemShow, which hands each record to its SwitchCityItem. m_cards
 * is the single source for the rows, so it must be complete before fitRows runs. A discarded city
 * changes it without a new request.
 */
#include "View/World/SwitchPanel.h"

#include <algorithm>

#include "Core/GameController.h"
#include "Model/DataManager.h"
#include "Model/MemBuilding.h"
#include "Model/MemCity.h"
#include "Model/MemUser.h"
#include "Protocol/CityMessages.h"
#include "Service/LogicMessageController.h"
#include "Service/TriggerArgs.h"
#include "Util/CheckedFormat.h"
#include "Util/LocalizationManager.h"
#include "View/Widget/DynamicAnimateVListView.h"
#include "View/World/CityIconRule.h"
#include "View/World/SwitchCityItem.h"
#include "View/World/WorldPlaceText.h"
#include "View/World/WorldRequest.h"
#include "base/Log.h"
#include "ui/ImageView.h"
#include "ui/Text.h"

namespace {
constexpr int kGovernmentKind = 6;
// Empty city cards shown at most: far above any nobility's city count.
constexpr int kMostCitySlots = 100;
} // namespace

bool SwitchPanel::init() {
    if (!initWithLayoutFile(kLayoutFile)) return false;
    m_name = child<engine::ui::Text>("panel_curr_city/imageview_name_bg/text_city_name");
    m_icon = child<engine::ui::ImageView>("panel_curr_city/imageview_city_icon");
    m_count = child<engine::ui::Text>("imageview_sep/text_city_count_percent");
    m_countTitle = child<engine::ui::Text>("imageview_sep/lbl_citynum_title");
    engine::ui::Widget* content = child<engine::ui::Widget>("panel_content");
    m_list = DynamicAnimateVListView::createWithConfig(0.f, 0.25f, 0.f, DAVListStickTop);
    SwitchCityItem* model = SwitchCityItem::create();
    if (!m_name || !m_icon || !m_count || !m_countTitle || !content || !m_list || !model) return false;
    // The model is a SwitchCityItem, whose createCloneInstance supplies further cards of the same
    // kind.
    m_list->setItemModel(model);
    m_list->setSize(content->getSize());
    m_list->addItemShowEventListener(this, &SwitchPanel::onItemShow);
    content->addChild(m_list);
    // Drawn already here, so the header has its city before the list is requested.
    drawHeader();
    return true;
}

void SwitchPanel::onEnter() {
    WorldLayout::onEnter();
    GameController::getInstance()->getLogicMessageController()->regTrigger(CityDiscarded, this,
                                                                           &SwitchPanel::onTriggerEvent);
}

void SwitchPanel::onExit() {
    // The triggers hold this panel as their target and must go before it does. The check keeps a
    // late exit from asking for a controller that no longer exists.
    if (GameController::hasInstance()) GameController::getInstance()->getLogicMessageController()->removeTriggers(this);
    WorldLayout::onExit();
}

void SwitchPanel::drawHeader() {
    DataManager* data = DataManager::getInstance();
    const MemCity* city = data->getCity();
    if (!city) return;
    const std::string name =
        city->name.empty() ? LocalizationManager::getInstance()->getString("common_text_city") : city->name;
    m_name->setText(name + WorldPlaceText::of(city->cid));
    const MemBuilding* government = data->getFirstBuildingInCity(kGovernmentKind);
    // A city without this building uses level 0 for its icon.
    m_icon->loadTexture(CityIconRule::iconOf(city->type, government ? government->level : 0),
                        engine::ui::TextureResType::PLIST);
    // Finds the right edge of the title whatever its anchor: at x 100, width 80 and anchor 0.5 it
    // is 100 + 80 * 0.5 = 140.
    const float titleEnd = m_countTitle->getPositionX() + m_countTitle->getSize().width *
                                                              (1.f - m_countTitle->getAnchorPoint().x);
    // Leaves a gap of 5 after the title. A count 40 wide with anchor 0.5 then goes to 140 + 5 + 20
    // = 165, so its left edge is at 145.
    m_count->setPositionX(titleEnd + 5 + m_count->getSize().width * m_count->getAnchorPoint().x);
}

void SwitchPanel::prepareShow() {
    drawHeader();
    WorldRequest::send(this, std::make_shared<Protocol::City::GetCityListRequest>(), &SwitchPanel::onResponse);
}

// Makes a record without a city; its special cid is what onItemShow later reads as an empty or
// locked card.
MemCityShortInfo SwitchPanel::slot(int cid) {
    MemCityShortInfo card;
    card.cid = cid;
    return card;
}

void SwitchPanel::onResponse(bool isError, std::shared_ptr<AppMessage> message) {
    auto* reply = dynamic_cast<Protocol::City::GetCityListResponse*>(message.get());
    // A failed or unexpected reply keeps the cards already shown.
    if (isError || !reply) return;
    m_cards.clear();
    for (const auto& city : reply->citys)
        if (city) m_cards.push_back(*city);
    const MemNobilityInfo* nobility = DataManager::getInstance()->getRealNobilityInfo();
    // Without nobility data the limit is 0, so no empty cards are added.
    const int limit = nobility ? nobility->cityCount : 0;
    const int owned = static_cast<int>(m_cards.size());
    // Uses the count taken before the padding below, and the limit as received rather than the
    // capped one.
    m_count->setText(std::to_string(owned) + "/" + std::to_string(limit));
    const int slots = std::min(limit, kMostCitySlots);
    if (slots < limit)
        engine::log("SwitchPanel: a city count of %d is past %d; %d city cards shown", limit, kMostCitySlots, slots);
    // With 3 cities and a limit of 5, two empty cards are added and the locked one ends the list,
    // 6 in all. When the cities reach or exceed the limit, the loop adds nothing.
    for (int i = owned; i < slots; ++i) m_cards.push_back(slot(kEmptyCid));
    m_cards.push_back(slot(kLockedCid));
    fitRows();
}

void SwitchPanel::fitRows() {
    const int wanted = static_cast<int>(m_cards.size());
    while (m_list->getItemCount() > wanted) m_list->removeLastItem();
    while (m_list->getItemCount() < wanted) m_list->pushBackItem();
    // Rows that were already there may now stand for another city, so each one is redrawn, not
    // just the added ones.
    for (int i = 0; i < wanted; ++i) m_list->forceRefreshItem(i);
}

// Keeps the number of cards: cities A and B, an empty slot and the locked one become B, two empty
// slots and the locked one. An unknown cid changes nothing.
void SwitchPanel::removeCity(int cid) {
    auto found = std::find_if(m_cards.begin(), m_cards.end(), [cid](const MemCityShortInfo& c) { return c.cid == cid; });
    if (found == m_cards.end()) return;
    m_cards.erase(found);
    // Takes off the locked card at the end, so that the new empty slot goes in before it.
    if (!m_cards.empty()) m_cards.pop_back();
    m_cards.push_back(slot(kEmptyCid));
    m_cards.push_back(slot(kLockedCid));
    fitRows();
}

void SwitchPanel::onItemShow(DynamicAnimateVListView*, int index, engine::ui::Widget* widget) {
    auto* card = dynamic_cast<SwitchCityItem*>(widget);
    // An index without a record leaves the card as it is.
    if (!card || index < 0 || index >= static_cast<int>(m_cards.size())) return;
    const MemCityShortInfo& info = m_cards[static_cast<std::size_t>(index)];
    const SwitchCityType kind = info.cid == kEmptyCid    ? SwitchCityTypeEmpty
                                : info.cid == kLockedCid ? SwitchCityTypeLocked
                                                         : SwitchCityTypeOwn;
    card->prepareShow(&info, kind);
}

void SwitchPanel::onTriggerEvent(LogicTriggerEvent event, int, const TriggerArgs& args) {
    if (event != CityDiscarded) return;
    // The event carries the city as its first argument; without one, no card is removed.
    if (const auto* city = args.getPointer<MemCity>(0)) removeCity(city->cid);
}
