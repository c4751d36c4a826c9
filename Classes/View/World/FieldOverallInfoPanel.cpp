/*
 * Shows one field tile: its type, place and level, the troops on it, and how long gathering has
 * been going on. prepareShow fills in what the map already knows and asks for the rest, and
 * onResponse adds the troops and picks one of the states gathering, buildable or idle. m_gather
 * holds the running gathering and is null otherwise; the button, the rows and the clock all go by
 * it. Entry i of m_troops belongs to row i of the list, so both have to change together. A
 * scheduled tick once a second moves the time and the progress bar.
 */
#include "View/World/FieldOverallInfoPanel.h"

#include <algorithm>

#include "Model/DataManager.h"
#include "Model/MemCity.h"
#include "Model/MemUser.h"
#include "Protocol/CityMessages.h"
#include "Protocol/WorldMessages.h"
#include "Util/CheckedFormat.h"
#include "Util/LocalizationManager.h"
#include "Util/SaturatingMath.h"
#include "Util/StringUtil.h"
#include "Util/TimeUtil.h"
#include "Util/WorldIds.h"
#include "View/Widget/DynamicAnimateVListView.h"
#include "View/World/FieldTroopItem.h"
#include "View/World/WorldPlaceText.h"
#include "View/World/WorldRequest.h"
#include "ui/Button.h"
#include "ui/LoadingBar.h"
#include "ui/Text.h"

namespace {
// The tile type on which the function button founds a city instead of gathering.
constexpr int kPlainGround = 1;
std::string text(const char* key) { return LocalizationManager::getInstance()->getString(key); }
} // namespace

bool FieldOverallInfoPanel::init() {
    if (!initWithLayoutFile(kLayoutFile)) return false;
    // A missing label fails init, which is why prepareShow can use the result of getLabel without
    // a check.
    for (const char* path : {"text_tile_type", "text_tile_location", "text_tile_level"}) {
        engine::ui::Text* label = child<engine::ui::Text>(path);
        if (!label) return false;
        label->setFontStyle(1);
    }
    engine::ui::Widget* troops = child<engine::ui::Widget>("panel_troops");
    m_giveUp = child<engine::ui::Button>("btn_giveup");
    m_func = child<engine::ui::Button>("btn_func");
    m_dispatch = child<engine::ui::Button>("btn_dispatch");
    m_gatheringPanel = child<engine::ui::Widget>("panel_gathering_info");
    m_gatherTime = child<engine::ui::Text>("panel_gathering_info/imageview_gather_progress_bg/text_gather_time");
    m_bar = child<engine::ui::LoadingBar>("panel_gathering_info/imageview_gather_progress_bg/loadingbar_progress");
    m_list = DynamicAnimateVListView::createWithConfig(0.f, 0.f, 0.f, DAVListStickTop);
    FieldTroopItem* model = FieldTroopItem::create();
    if (!troops || !m_giveUp || !m_func || !m_dispatch || !m_gatheringPanel || !m_gatherTime || !m_bar || !m_list ||
        !model)
        return false;
    m_list->setItemModel(model);
    m_list->setSize(troops->getSize());
    m_list->addItemShowEventListener(this, &FieldOverallInfoPanel::onItemShow);
    troops->addChild(m_list);
    m_func->addTouchEventListener(this, &FieldOverallInfoPanel::onButtonClick);
    // Stays off until updateGatherInfoView has a start time to measure from.
    m_bar->setEnabled(false);
    return true;
}

void FieldOverallInfoPanel::onEnter() {
    WorldLayout::onEnter();
    schedule(schedule_selector(FieldOverallInfoPanel::updatePerSecond), 1.0f);
}

void FieldOverallInfoPanel::onExit() {
    unschedule(schedule_selector(FieldOverallInfoPanel::updatePerSecond));
    WorldLayout::onExit();
}

engine::ui::Text* FieldOverallInfoPanel::getLabel(const char* path) { return child<engine::ui::Text>(path); }

// Compares the owner of the shown tile with the owner of the player's current city. Without a
// current city the answer is no, which keeps the owner's buttons disabled.
bool FieldOverallInfoPanel::isOwnField() const {
    const MemCity* city = DataManager::getInstance()->getCity();
    return city && m_city.uid == city->uid;
}

// Sends a message with onResponse as its handler, so replies to the gather and create requests
// arrive there as well as the field details.
void FieldOverallInfoPanel::request(std::shared_ptr<AppMessage> message) {
    WorldRequest::send(this, std::move(message), &FieldOverallInfoPanel::onResponse);
}

// Shows another tile. A null grid keeps the previous one, while a null city replaces the old owner
// with a blank record.
void FieldOverallInfoPanel::prepareShow(const MemWorldGridInfo* grid, const MemWorldCityInfo* city) {
    if (grid) m_grid = *grid;
    m_city = city ? *city : MemWorldCityInfo();
    // Troops, gathering and rows go together; rows left over from the last tile would no longer
    // match m_troops.
    m_troops.clear();
    m_gather.reset();
    m_list->removeAllItems();
    getLabel("text_tile_type")->setText(StringUtil::getTileTypeString(m_grid.type));
    const int tileId = WorldIds::checkedTileIdFromGridId(m_grid.wid, "FieldOverallInfoPanel");
    getLabel("text_tile_location")->setText(WorldPlaceText::of(tileId));
    getLabel("text_tile_level")->setText(formatChecked("Lv.%d", {m_grid.level}));
    if (m_grid.type == kPlainGround) m_gatheringPanel->setEnabled(false);
    // A tile id of 0 means the grid id gave no usable tile, so no details are requested for it.
    if (tileId != 0) request(std::make_shared<Protocol::City::GetFieldDetailRequest>(m_grid.wid));
    m_giveUp->setEnabled(isOwnField());
    // Two players without a union count as one union.
    m_dispatch->setEnabled(m_city.unionId == DataManager::getInstance()->getUser()->unionId);
    // Off until the reply shows which action the button stands for.
    m_func->setEnabled(false);
}

void FieldOverallInfoPanel::onResponse(bool isError, std::shared_ptr<AppMessage> message) {
    auto* reply = dynamic_cast<Protocol::City::GetFieldDetailResponse*>(message.get());
    // A reply of any other type, or none at all, is ignored and the view stays as it is.
    if (isError || !reply) return;
    // The troop is stored before its row is added, because onItemShow looks it up by index. Null
    // entries get neither, so the two stay in step.
    for (const auto& troop : reply->troopInfos)
        if (troop) {
            m_troops.push_back(*troop);
            m_list->pushBackItem();
        }
    // Running gathering is tested first and wins over the tile type. Without it, plain ground
    // offers its owner a new city, and any other tile goes to the idle state.
    if (reply->gatherInfo) {
        gatherStart(reply->gatherInfo.get());
    } else if (m_grid.type == kPlainGround) {
        if (isOwnField()) {
            m_gatheringPanel->setEnabled(false);
            m_func->setEnabled(true);
            m_func->setTitleText(text("world_field_btn_create"));
        } else {
            m_func->setEnabled(false);
        }
    } else {
        gatherEnd();
    }
}

void FieldOverallInfoPanel::refreshRows() {
    for (int i = 0; i < m_list->getItemCount(); ++i) m_list->forceRefreshItem(i);
}

// Enters the gathering state with a copy of its own, so the reply may be released afterwards. Only
// the owner of the field can press collect.
void FieldOverallInfoPanel::gatherStart(const MemGatherInfo* info) {
    if (!info) return;
    m_gather = std::make_unique<MemGatherInfo>(*info);
    m_func->setTitleText(text("world_field_btn_collect"));
    m_gatheringPanel->setEnabled(true);
    m_func->setEnabled(isOwnField());
    // The rows are given the id of the gathering troop, so they need a redraw whenever m_gather
    // changes.
    refreshRows();
    // Draws the time at once instead of waiting for the next tick.
    updateGatherInfoView();
}

// Enters the idle state. With m_gather gone, the tick does nothing and the rows are told that no
// troop is gathering.
void FieldOverallInfoPanel::gatherEnd() {
    m_gather.reset();
    m_gatheringPanel->setEnabled(false);
    m_func->setTitleText(text("world_field_btn_gather"));
    m_func->setEnabled(isOwnField());
    refreshRows();
}

void FieldOverallInfoPanel::updateGatherInfoView() {
    // Without gathering, or with a start time of 0, there is nothing to measure and the view is
    // left alone.
    if (!m_gather || m_gather->starttime == 0) return;
    m_bar->setEnabled(true);
    const long long now = GameController::getInstance()->getCurrentWholeSeconds();
    // A start time ahead of the game clock counts as 0 elapsed rather than as a negative time.
    const long long elapsed = std::max<long long>(0, SaturatingMath::subtract(now, m_gather->starttime));
    m_gatherTime->setText(TimeUtil::getDurationFullStringSeconds(elapsed));
    // The bar fills over one day and stops at 100. Multiplying before dividing matters with whole
    // numbers: for a day of 86400 seconds, 21600 elapsed gives 2160000 / 86400 = 25, while
    // dividing first would give 0.
    m_bar->setPercent(static_cast<int>(std::min<long long>(SaturatingMath::multiply(elapsed, 100) / kDaySeconds, 100)));
}

void FieldOverallInfoPanel::updatePerSecond(float) { updateGatherInfoView(); }

// Picks the request by the same tests, in the same order, as onResponse uses for the title, so a
// press does what the button says. A change to one needs the same change in the other.
void FieldOverallInfoPanel::onButtonClick(engine::Ref*, engine::ui::TouchEventType type) {
    if (type != engine::ui::TouchEventType::ENDED) return;
    if (WorldIds::checkedTileIdFromGridId(m_grid.wid, "FieldOverallInfoPanel") == 0) return;
    if (m_gather) {
        request(std::make_shared<Protocol::City::GatherFieldEndRequest>(m_grid.wid));
    } else if (m_grid.type == kPlainGround) {
        request(std::make_shared<Protocol::World::CreateCityFromLandRequest>(m_grid.wid));
    } else {
        request(std::make_shared<Protocol::City::GatherFieldStartRequest>(m_grid.wid, 0));
    }
}

void FieldOverallInfoPanel::onItemShow(DynamicAnimateVListView*, int index, engine::ui::Widget* widget) {
    auto* row = dynamic_cast<FieldTroopItem*>(widget);
    if (!row || index < 0 || index >= static_cast<int>(m_troops.size())) return;
    // Passes -1 as the gathering troop when nothing is being gathered.
    row->prepareShow(index, m_gather ? m_gather->troopid : -1, isOwnField(), &m_troops[static_cast<std::size_t>(index)]);
}

// Replaces the troop with the same id in place, so its row index stays and one row is redrawn.
// Returns false for null or for a troop that is not on this field.
bool FieldOverallInfoPanel::refreshTroopView(const MemReportTroop* troop) {
    if (!troop) return false;
    for (std::size_t i = 0; i < m_troops.size(); ++i) {
        if (m_troops[i].troop.id != troop->troop.id) continue;
        m_troops[i] = *troop;
        m_list->forceRefreshItem(static_cast<int>(i));
        return true;
    }
    return false;
}

// Takes the troop and its row out at the same index. With ids 7, 9 and 12, removing 9 erases index
// 1, and 12 moves up to index 1 in both. Returns false when the id is not found.
bool FieldOverallInfoPanel::removeTroopFromView(int troopId) {
    for (std::size_t i = 0; i < m_troops.size(); ++i) {
        if (m_troops[i].troop.id != troopId) continue;
        // The troop goes before the row, so a row drawn during the removal already finds the
        // shifted entries.
        m_troops.erase(m_troops.begin() + static_cast<long>(i));
        m_list->removeItemAt(static_cast<int>(i));
        return true;
    }
    return false;
}
