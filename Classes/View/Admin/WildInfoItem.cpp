/*
 * Shows one owned field and follows the gathering on it through two paths: game events that set or
 * clear the start time, and a timer that redraws the time passed. The start time lives beside the
 * copied record, which itself stays as prepareShow received it; getMem joins the two. prepareShow
 * also builds the grid and city records that a tap hands to the tile dialog. A tap on the position
 * label instead leaves the government dialog and moves the world view to the field.
 */
#include "View/Admin/WildInfoItem.h"

#include <string>

#include "Base/BundleData.h"
#include "Core/Dialog/ListenerCleanup.h"
#include "Core/GameController.h"
#include "Core/Layout/MyGUIReader.h"
#include "Core/BaseSubScene.h"
#include "Core/SubSceneRoles.h"
#include "Core/ViewController.h"
#include "Model/DataManager.h"
#include "Util/LocalizationManager.h"
#include "Util/SaturatingMath.h"
#include "Util/TimeUtil.h"
#include "Util/WorldIds.h"
#include "View/Widget/DialogTypes.h"
#include "View/Widget/WidgetLookup.h"
#include "base/RealToInt.h"
#include "ui/Button.h"
#include "ui/LoadingBar.h"
#include "ui/Text.h"

using WidgetLookup::widgetAt;
using engine::ui::TouchEventType;

namespace {

const char* const kOwner = "WildInfoItem";

} // namespace

bool WildInfoItem::init() {
    if (!Layout::init()) return false;
    // The layout is loaded into this widget itself, not into a child, so the lookups below start
    // from this.
    if (!MyGUIReader::shareReader()->initWidgetFromJsonFile(this, kLayoutFile)) return false;
    m_name = widgetAt<engine::ui::Text>(this, "txt_wild_item_name", kOwner);
    m_level = widgetAt<engine::ui::Text>(this, "txt_wild_item_level", kOwner);
    m_state = widgetAt<engine::ui::Text>(this, "txt_wild_item_state", kOwner);
    m_check = widgetAt<engine::ui::Button>(this, "btn_wild_item_check", kOwner);
    m_position = widgetAt<engine::ui::Text>(this, "lbl_position", kOwner);
    m_gatherPanel = widgetAt<engine::ui::Widget>(this, "pnl_gather", kOwner);
    m_bar = widgetAt<engine::ui::LoadingBar>(this, "pnl_gather/img_gather_back/barGather", kOwner);
    m_time = widgetAt<engine::ui::Text>(this, "pnl_gather/img_gather_back/lblGatherTime", kOwner);
    if (!m_name || !m_level || !m_state || !m_check || !m_position || !m_gatherPanel || !m_bar || !m_time) return false;
    m_position->setHtmlEnabled(true);
    // The label needs touches of its own, so that onTouch sees it as the sender and not the row
    // around it.
    m_position->setTouchEnabled(true);
    setTouchEnabled(true);
    for (engine::ui::Widget* widget : {static_cast<engine::ui::Widget*>(this), static_cast<engine::ui::Widget*>(m_check),
                                       static_cast<engine::ui::Widget*>(m_position)})
        widget->addTouchEventListener(this, &WildInfoItem::onTouch);
    // The timer is set up before any record is shown; tick does nothing while the start time is 0.
    schedule(schedule_selector(WildInfoItem::tick), kTickSeconds);
    return true;
}

// Pairs with onExit, which drops the listeners: a row taken out of the scene and put back
// registers again here.
void WildInfoItem::onEnter() {
    Layout::onEnter();
    LogicMessageController* bus = GameController::getInstance()->getLogicMessageController();
    bus->regTrigger(GatherStarted, this, &WildInfoItem::onTriggerEvent);
    bus->regTrigger(GatherEnded, this, &WildInfoItem::onTriggerEvent);
}

void WildInfoItem::onExit() {
    Layout::onExit();
    ListenerCleanup::removeAllListenersOf(dynamic_cast<const void*>(this));
}

// A field at x 12 and y 34 gives "(12, 34)" inside the font markup, which is why init turns on
// HTML for the label. An invalid id gives "--" without being converted.
std::string WildInfoItem::positionText(int wid) {
    if (!WorldIds::isValidGridId(wid)) return "--";
    const TilePosition p = WorldIds::positionOfGridId(wid);
    return "<font color='#4762a7'>(" + std::to_string(p.x) + ", " + std::to_string(p.y) + ")</font>";
}

void WildInfoItem::prepareShow(const MemCityField& record) {
    m_record = record;
    m_gatherStart = record.gatherStarttime;
    LocalizationManager* strings = LocalizationManager::getInstance();
    m_name->setText(strings->getString("wild_tile_type_name", record.type));
    m_position->setText(positionText(record.wid));
    m_level->setText(std::to_string(record.level));
    m_state->setText(strings->getString("wild_tile_state", record.state));
    drawGather();
    covertMemCityFieldToMemWorldCityInfo(m_record, m_grid, m_city);
}

MemCityField WildInfoItem::getMem() const {
    MemCityField record = m_record;
    record.gatherStarttime = m_gatherStart;
    return record;
}

// The difference is taken as a double, and 0 is handed along as the value to use when it has no
// whole-number form.
long long WildInfoItem::elapsedSeconds() const {
    const double elapsed = GameController::getInstance()->getCurrentTimeSeconds() - m_gatherStart;
    return engine::realToIntOr<long long>(elapsed, 0, "gather time");
}

void WildInfoItem::drawGather() {
    // A start time of 0 means nobody gathers. The state text and the gather panel exclude each
    // other, so exactly one of them is visible.
    const bool gathering = m_gatherStart >= 1;
    m_state->setVisible(!gathering);
    m_gatherPanel->setVisible(gathering);
    if (!gathering) return;
    const long long elapsed = elapsedSeconds();
    m_time->setText(TimeUtil::getDurationStringSeconds(elapsed));
    // The cast comes before the division, which would otherwise yield 0 for anything under a day.
    // 43200 seconds give 50 percent; 864 seconds give 1, raised to kFilledMinPercent, 5; more than
    // a day stays at 100.
    m_bar->setPercent(engine::realToIntClamped(static_cast<double>(elapsed) / kDaySeconds * 100, kFilledMinPercent, 100));
}

// Repeats the drawing of drawGather with a lower floor of 1 percent: at 1728 seconds the bar is 5
// when the row is filled and 2 from the next tick on.
void WildInfoItem::tick(float) {
    if (m_gatherStart <= 0) return;
    m_state->setVisible(false);
    m_gatherPanel->setVisible(true);
    const long long elapsed = elapsedSeconds();
    m_time->setText(TimeUtil::getDurationStringSeconds(elapsed));
    // After a full day the time text keeps counting while the bar keeps its last value. At exactly
    // 86400 seconds the bar is still set, to 100.
    if (elapsed > kDaySeconds) return;
    m_bar->setPercent(engine::realToIntClamped(static_cast<double>(elapsed) / kDaySeconds * 100, 1, 100));
}

// Each registered row gets these events, so it must compare the field id before acting. The two
// carry it differently: a start brings a pointer to a gather record, an end brings the bare id.
void WildInfoItem::onTriggerEvent(LogicTriggerEvent event, int, const TriggerArgs& args) {
    if (event == GatherStarted) {
        const MemGatherInfo* info = args.getPointer<MemGatherInfo>(0);
        if (!info || info->wid != m_record.wid) return;
        m_gatherStart = SaturatingMath::to32(info->starttime);
    } else if (event == GatherEnded) {
        if (args.getInt(0) != m_record.wid) return;
        // Back to the value for no gathering, so drawGather brings the state text back and tick
        // goes idle.
        m_gatherStart = 0;
    } else {
        return;
    }
    drawGather();
}

// Describes the owner as the current user in the current city; of the field's own owner just
// ownercid is copied. Both outputs are reset before filling, so a missing city or user leaves
// defaults there instead of values from an earlier call.
void WildInfoItem::covertMemCityFieldToMemWorldCityInfo(const MemCityField& field, MemWorldGridInfo& grid,
                                                        MemWorldCityInfo& city) {
    DataManager* data = DataManager::getInstance();
    const MemCity* current = data->getCity();
    const MemUser* user = data->getUser();
    grid = MemWorldGridInfo();
    grid.wid = field.wid;
    grid.type = field.type;
    grid.ownercid = field.ownercid;
    grid.state = field.state;
    grid.level = field.level;
    grid.updatetime = field.updatetime;
    grid.province = current ? current->province : 0;
    city = MemWorldCityInfo();
    city.cid = current ? current->cid : 0;
    city.cityName = current ? current->name : std::string();
    city.flag = 0;
    if (user) {
        city.userName = user->name;
        city.flagchar = user->flagchar;
        city.prestige = user->prestige;
        city.uid = user->uid;
        city.unionId = user->unionId;
    }
    const MemUnionIntro* unionInfo = data->getUnionInfo();
    // The union's name and tag are filled in just when the user has a union id above 0 and the
    // union's data is loaded.
    if (city.unionId > 0 && unionInfo) {
        city.unionName = unionInfo->name;
        city.unionTag = unionInfo->tag;
    }
}

// Hands the records over encoded as JSON, so the tile dialog gets no pointer into the row.
void WildInfoItem::openTile() {
    BundleData args;
    Json::Value grid;
    Json::Value city;
    m_grid.encode(grid);
    m_city.encode(city);
    args.addValue(DialogTypes::kTileInfoGridKey, grid);
    args.addValue(DialogTypes::kTileInfoCityKey, city);
    ViewController::getInstance()->openDialog(DialogTypes::kTileInfo, args, DialogTypes::kWildTileInfoClass);
}

void WildInfoItem::gotoField() {
    // Worked out while the row still exists, as m_record goes with it below. A result of 0 stops
    // here, with the government dialog still open.
    const int tileId = WorldIds::checkedTileIdFromGridId(m_record.wid, kOwner);
    if (tileId == 0) return;
    ViewController* view = ViewController::getInstance();
    // The row goes with the government dialog: nothing of it is touched after.
    view->hideDialog(DialogTypes::kGoverment);
    // From the city the world has to be loaded before the move is triggered; from another sub
    // scene the trigger follows at once.
    if (auto* city = dynamic_cast<CityGroundSubScene*>(view->getCurrentSubScene())) city->loadWorld();
    GameController::getInstance()->getLogicMessageController()->trigger(WorldMoveToTile, {tileId});
}

void WildInfoItem::onTouch(engine::Ref* sender, TouchEventType type) {
    if (type != TouchEventType::ENDED) return;
    if (sender == m_position) gotoField();
    else if (sender == this || sender == m_check) openTile();
}
