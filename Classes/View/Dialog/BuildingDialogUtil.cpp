/*
 * Gives the building dialogs their common ground: level limits, queue times, requirement rows,
 * guide signals, requests and small widget helpers. The functions keep no state of their own; they
 * read the shared managers on each call, so results follow the current city, queues and clock.
 * Lookups that find nothing mostly answer with null, an empty string or a default, and the helpers
 * further down accept that. The queue helpers work together: openBoostWhenQueuesBusy() picks the
 * earliest queued building and opens its dialog, which then draws itself with showQueueProgress()
 * and showHelpOrSpeedUp().
 */
#include "View/Dialog/BuildingDialogUtil.h"

#include <limits>

#include "Core/GameController.h"
#include "Service/ServiceHooks.h"
#include "Core/ViewController.h"
#include "Model/ConfigManager.h"
#include "Model/DataManager.h"
#include "Net/AppMessage.h"
#include "Protocol/UnionMessages.h"
#include "Util/LocalizationManager.h"
#include "Util/SaturatingMath.h"
#include "Util/StringUtil.h"
#include "Util/TimeUtil.h"
#include "Base/BundleData.h"
#include "View/Widget/DialogTypes.h"
#include "View/Dialog/BuildingBoostDialog.h"
#include "View/Dialog/BuildingFunctionDialog.h"
#include "View/Guide/GuideManager.h"
#include "Core/Dialog/CommonWarningDialog.h"
#include "Core/Layout/MyGUIReader.h"
#include "View/Widget/THNeedPanel.h"
#include "base/Log.h"
#include "base/RealToInt.h"
#include "ui/Button.h"
#include "ui/ListView.h"
#include "ui/LoadingBar.h"
#include "ui/Text.h"
#include "ui/Widget.h"

namespace BuildingDialogUtil {

namespace {

// Ties a building kind to the guide signals for touching its item and for its info being loaded.
struct KindSignals {
    int kind;
    const char* touched;
    const char* loaded;
};

constexpr KindSignals kSignals[] = {
    {1, "touch_build_item_farm", "load_farm_info_complete"},
    {2, "touch_build_item_lumber", "load_lumber_info_complete"},
    {3, "touch_build_item_quarry", "load_quarry_info_complete"},
    {4, "touch_build_item_mine", "load_mine_info_complete"},
    {5, "touch_build_item_house", "load_house_info_complete"},
    {10, "touch_build_item_hotel", "load_hotel_info_complete"},
    {11, "touch_build_item_office", "load_office_info_complete"},
};

const KindSignals* signalsOf(int kind) {
    for (const KindSignals& entry : kSignals)
        if (entry.kind == kind) return &entry;
    // Kinds without a row, such as 6, have no signals, so callers must check for null.
    return nullptr;
}

} // namespace

int maxLevel(int kind, int cityType) {
    // Only kinds 1 to 4 gain levels from the city type: in a city of type 4, kind 2 may reach 20
    // while kind 5 stops at 10.
    if (kind < 1 || kind > 4) return 10;
    switch (cityType) {
    case 1: return 12;
    case 2: return 15;
    case 3: return 18;
    case 4: return 20;
    default: return 10;
    }
}

int maxLevel(int kind) {
    const MemCity* city = DataManager::getInstance()->getCity();
    // Without a city, type 0 falls to the default limit of 10.
    return maxLevel(kind, city ? city->type : 0);
}

const MemBuilding* earliestBuildingQueue() {
    const MemBuilding* earliest = nullptr;
    // The table walks ascending ids, so keeping the first of equal end times picks the smaller id.
    for (const auto& entry : DataManager::getInstance()->getBuildingQueueTable()) {
        const MemBuilding* queued = entry.second.get();
        if (queued && (!earliest || queued->stateEndtime < earliest->stateEndtime)) earliest = queued;
    }
    return earliest;
}

// True means that no queue is free and the caller should not start building. That holds even when
// no queued building is found and so no dialog opens.
bool openBoostWhenQueuesBusy() {
    DataManager* data = DataManager::getInstance();
    if (data->getBuildingQueueSise() < data->getMaxBuildingQueue()) return false;
    const MemBuilding* earliest = earliestBuildingQueue();
    if (earliest) {
        BuildingBoostDialog::open(*earliest, kindName(earliest->bid), earliest->state);
    } else {
        engine::log("building queues busy without a queued building");
    }
    return true;
}

// Measures the time left against the original length, so a shortened end moves the bar forward.
// With start 1000, original end 2000, end 1500 and now 1250, 250 of 1000 seconds remain and the
// bar stands at 75.
float queueBarPercent(long long start, long long end, long long originalEnd, double now) {
    const long long divisor = SaturatingMath::subtract(originalEnd, start);
    // An empty or reversed span counts as finished and also avoids a division by zero.
    if (divisor <= 0) return 100.f;
    const double remaining = static_cast<double>(end) - now;
    const double percent = 100.0 - remaining * 100.0 / static_cast<double>(divisor);
    // Written as a negation so that NaN lands here too. A bar just begun shows at least 1.
    if (!(percent >= 1.0)) return 1.f;
    return percent > 100.0 ? 100.f : static_cast<float>(percent);
}

double nowSeconds() {
    return GameController::getInstance()->getCurrentTimeSeconds();
}

// Makes a row for each resource the next level costs, in the fixed order of the table. Without
// city data every owned amount is 0.
std::list<MemTHNeedItem> requirementItems(const BuildingInfo& next) {
    std::list<MemTHNeedItem> items;
    const MemCityResource* city = DataManager::getInstance()->getCityResource();
    struct Need {
        const char* key;
        int type;
        double need;
        double own;
    };
    const Need needs[] = {
        {"resource_name_food", THNeedFood, next.foodNeed, city ? city->food : 0.0},
        {"resource_name_wood", THNeedWood, next.woodNeed, city ? city->wood : 0.0},
        {"resource_name_stone", THNeedRock, next.rockNeed, city ? city->rock : 0.0},
        {"resource_name_iron", THNeedIron, next.ironNeed, city ? city->iron : 0.0},
        {"resource_name_gold", THNeedGold, next.goldNeed, city ? city->gold : 0.0},
        {"resource_name_people", THNeedPeople, static_cast<double>(next.peopleNeed),
         city ? static_cast<double>(city->people) : 0.0},
    };
    for (const Need& need : needs) {
        // Resources that cost nothing get no row.
        if (need.need <= 0) continue;
        MemTHNeedItem item;
        item.name = text(need.key);
        // The amounts are doubles and may exceed an int; saturating pins them to its limits
        // instead of overflowing.
        item.need = engine::realToIntSaturated<int>(need.need);
        item.own = engine::realToIntSaturated<int>(need.own);
        item.type = need.type;
        items.push_back(item);
    }
    return items;
}

std::list<MemTHNeedItem2> conditionItems(const BuildingInfo& next) {
    std::list<MemTHNeedItem2> items;
    for (const UpgradeCondition& condition : next.conditions) {
        // Types 0 and 1 count levels, so both numbers carry the level prefix; other types show the
        // bare number.
        const bool leveled = condition.type == 0 || condition.type == 1;
        const std::string prefix = leveled ? text("armyinfo_hero_txt_level") : std::string();
        MemTHNeedItem2 item;
        item.name = condition.upgradeNeedName;
        item.needText = prefix + StringUtil::intToFormatString(condition.upgradeNeedLevel, 1);
        item.ownText = prefix + StringUtil::intToFormatString(condition.currentOwn, 1);
        item.met = condition.canUpgrade;
        // Condition types 0 and 1 become row types 6 and 7, and the rest share 8.
        item.type = condition.type == 0 ? 6 : condition.type == 1 ? 7 : 8;
        items.push_back(item);
    }
    return items;
}

std::string kindName(int kind) {
    const CfgBuilding* cfg = ConfigManager::getInstance()->getCfgBuilding(kind);
    return cfg ? cfg->name : std::string();
}

std::string kindDescription(int kind) {
    const CfgBuilding* cfg = ConfigManager::getInstance()->getCfgBuilding(kind);
    return cfg ? cfg->description : std::string();
}

std::string text(const char* key) {
    return LocalizationManager::getInstance()->getString(key);
}

std::string withLineBreaks(std::string value) {
    StringUtil::replaceAll(value, "|", "\n");
    return value;
}

std::string infoLoadedSignal(int kind) {
    const KindSignals* entry = signalsOf(kind);
    // The empty string for an unlisted kind is dropped by triggerGuideSignal(), so callers need no
    // check of their own.
    return entry ? entry->loaded : "";
}

std::string itemTouchedSignal(int kind) {
    const KindSignals* entry = signalsOf(kind);
    return entry ? entry->touched : "";
}

void triggerGuideSignal(const std::string& name) {
    if (!name.empty()) GuideManager::getInstance()->triggerSignal(name);
}

void send(std::shared_ptr<AppMessage> request) {
    ServiceHooks::sendRequest(std::move(request));
}

void askUnionHelp(const MemBuilding& building) {
    // State 1 goes out as type 1 and everything else as type 2. BuildingBoostDialog accepts the
    // same two numbers in the UnionHelpAsked event, so they must change together.
    send(std::make_shared<Protocol::Union::AskUnionHelpRequest>(building.state == 1 ? 1 : 2, building.id,
                                                                DataManager::getInstance()->getCurrentCityId()));
}

void openProgressBoost(const MemBuilding& building) {
    BundleData args;
    args.addInt64("start", building.stateStarttime);
    args.addInt64("end", building.stateEndtime);
    args.addInt64("originalEnd", building.originalEndtime);
    args.addInt("inner", building.inner);
    args.addInt("x", building.x);
    args.addInt("y", building.y);
    args.addInt("usedGid", -1);
    ViewController::getInstance()->openDialogThenPrepare(DialogTypes::kProgressBoost, args);
}


engine::ui::Widget* childAt(engine::ui::Widget* root, const std::string& path) {
    // Passing null through lets lookups be chained: a missing parent gives missing children, and
    // foundAll() reports them once at the end.
    if (!root) return nullptr;
    return MyGUIReader::shareReader()->getChildByPath(root, path);
}

engine::ui::Widget* addLayout(engine::Node* dialog, const std::string& file) {
    engine::ui::Widget* layout = BaseDialog::loadLayout(file);
    // A layout that failed to load is not added, and the caller gets null and has to give up.
    if (layout) dialog->addChild(layout);
    return layout;
}

bool foundAll(const char* owner, const char* file, std::initializer_list<const void*> widgets) {
    for (const void* widget : widgets) {
        if (!widget) {
            // Stops at the first null, so a layout lacking several widgets is logged once.
            engine::log("%s: layout %s lacks its widgets", owner, file);
            return false;
        }
    }
    return true;
}

void hideBuildingFrame() {
    ViewController* view = ViewController::getInstance();
    // Searches from the highest index down and hides one frame at most. Frames already hidden or
    // on their way out are skipped, so they do not use up the call.
    for (int i = view->getDialogCount() - 1; i >= 0; --i) {
        auto* frame = dynamic_cast<BuildingFunctionDialog*>(view->getDialogAtIndex(i));
        if (frame && frame->getDialogShowState() != DialogShowHidden && frame->getDialogShowState() != DialogShowHiding) {
            frame->hideDialog();
            return;
        }
    }
}

void setActive(engine::ui::Widget* widget, bool active) {
    if (!widget) return;
    widget->setEnabled(active);
    widget->setVisible(active);
}

void showQueueProgress(engine::ui::LoadingBar* bar, engine::ui::Text* timeLabel, const MemBuilding& queued) {
    const double now = nowSeconds();
    bar->setPercent(engine::realToIntClamped(
        queueBarPercent(queued.stateStarttime, queued.stateEndtime, queued.originalEndtime, now), 0, 100));
    // Unlike the bar, the label uses the present end time alone. Once that has passed, the clamp
    // shows zero and not a negative duration.
    const double remaining = static_cast<double>(queued.stateEndtime) - now;
    timeLabel->setText(TimeUtil::getDurationFullStringSeconds(
        engine::realToIntClamped(remaining, 0LL, std::numeric_limits<long long>::max())));
}

void showHelpOrSpeedUp(engine::ui::Button* button, engine::ui::Text* label, bool help, const char* helpImage,
                       const char* speedUpImage) {
    label->setText(text(help ? "progress_btn_help" : "college_txt_speedup"));
    const char* image = help ? helpImage : speedUpImage;
    // BuildingBoostDialog calls this every frame, so the textures are loaded only when the image
    // really changes.
    if (button->getNormalFile() != image) {
        button->loadTextureNormal(image);
        button->loadTexturePressed(image);
    }
}

bool everyNeedRowMet(const THNeedPanel* panel) {
    engine::ui::ListView* rows = panel ? panel->getItemList() : nullptr;
    // No panel or no list means nothing is required, which counts as met.
    if (!rows) return true;
    for (engine::ui::Widget* row : rows->getItems()) {
        auto* item = dynamic_cast<THNeedItem*>(row);
        // Rows that are not need items, such as other widgets in the list, do not block the
        // result.
        if (item && !item->isMet()) return false;
    }
    return true;
}

// The caller attaches its own handler to the returned warning, which is already on screen, and
// must check for null first.
CommonWarningDialog* openStopWarning(bool upgrading) {
    CommonWarningDialog* warning = CommonWarningDialog::create();
    if (!warning) return nullptr;
    warning->prepareShow(text(upgrading ? "building_queue_construct_title" : "building_queue_destroy_title"),
                         text(upgrading ? "building_queue_construct_content" : "building_queue_destroy_content"),
                         false, true);
    ViewController::getInstance()->showDialog(warning);
    return warning;
}

} // namespace BuildingDialogUtil
