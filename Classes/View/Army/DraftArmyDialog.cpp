/*
 * Turns a count of units into needs, time and gold, and sends either a queued draft or an
 * immediate one. prepareShow copies the army and records the needs per unit, from which countMax
 * derives the largest count the city can pay for. onCountChanged recomputes the time and then the
 * gold, while updateNeedItems compares the needs with what is owned now and recounts the maximum.
 * Soldiers and wall defences share this path; m_isWall selects the texts, people or wall area as
 * the limit, and the request type.
 */
#include "View/Army/DraftArmyDialog.h"

#include <climits>
#include <cmath>

#include "Core/Dialog/DialogRegistry.h"
#include "Core/ViewController.h"
#include "Model/DataManager.h"
#include "Protocol/ArmyMessages.h"
#include "Protocol/WallMessages.h"
#include "Util/ResourceUtil.h"
#include "Util/TimeUtil.h"
#include "View/Army/ArmyBuildingOwner.h"
#include "View/Army/ArmyDraftNeedItem.h"
#include "View/Army/ArmyTexts.h"
#include "View/Dialog/BuildingDialogUtil.h"
#include "View/Widget/DialogTypes.h"
#include "base/RealToInt.h"
#include "ui/Button.h"
#include "ui/ImageView.h"
#include "ui/Text.h"

using ArmyTexts::text;
using BuildingDialogUtil::widgetAt;

namespace {

const char* const kOwner = "DraftArmyDialog";

// Resource types in the order their items are shown: food, wood, rock, iron, gold, people.
const int kShownOrder[] = {1, 2, 3, 4, 0, ArmyCountDialog::kPeopleKey};
// The order in which they limit the maximum: food, wood, iron, rock, gold.
const int kResourceLimitOrder[] = {1, 2, 4, 3, 0};

} // namespace

bool DraftArmyDialog::init() {
    if (!initWithLayout(kLayoutFile, kOwner)) return false;
    m_time = widgetAt<engine::ui::Text>(m_back, "btn_build/lbl_build_time");
    m_build = widgetAt<engine::ui::Button>(m_back, "btn_build");
    m_buildTitle = widgetAt<engine::ui::Text>(m_back, "btn_build/lbl_build_title");
    m_buildNow = widgetAt<engine::ui::Button>(m_back, "btn_build_now");
    m_cost = widgetAt<engine::ui::Text>(m_back, "btn_build_now/lbl_cost");
    m_buildNowTitle = widgetAt<engine::ui::Text>(m_back, "btn_build_now/lbl_build_now_title");
    if (!BuildingDialogUtil::foundAll(kOwner, kLayoutFile,
                                      {m_time, m_build, m_buildTitle, m_buildNow, m_cost, m_buildNowTitle}))
        return false;
    m_build->addTouchEventListener(this, &DraftArmyDialog::onButtonClick);
    m_buildNow->addTouchEventListener(this, &DraftArmyDialog::onButtonClick);
    return true;
}

// Looks the army up by sid in the list of the matching owner; without an owner or such an army the
// dialog is left unfilled.
void DraftArmyDialog::prepareShowWith(const BundleData& args) {
    const bool wall = args.getInt("isWall") != 0;
    const ArmyBuildingOwner* owner = ArmyBuildingOwner::find(wall);
    if (!owner) return;
    const int sid = args.getInt("sid");
    for (const auto& army : owner->getArmysList())
        if (army->sid == sid) {
            prepareShow(args.getInt("buildingId"), army.get(), wall);
            return;
        }
}

void DraftArmyDialog::prepareShow(int buildingId, const MemBarrackArmy* army, bool isWall) {
    if (!army) return;
    // This has to come first: the code below reads m_army, and owned and countMax depend on
    // m_isWall.
    keepArmy(buildingId, *army, isWall);
    m_name->setText(" " + ArmyTexts::armyName(m_army, isWall));
    m_needs = {{1, m_army.foodNeed}, {2, m_army.woodNeed},       {3, m_army.rockNeed},
               {4, m_army.ironNeed}, {0, m_army.goldNeed},       {kPeopleKey, m_army.peopleNeed}};
    clearNeedItems();
    for (int type : kShownOrder) {
        const int need = m_needs[type];
        // A need of zero or less gets no item, and countMax lets it set no limit either.
        if (need <= 0) continue;
        const int icon = type == kPeopleKey ? (isWall ? 10 : 9) : type;
        const long long have = owned(type);
        // owned works in long long while the item takes an int, so larger stocks are passed as
        // INT_MAX.
        addNeedItem(type, true, icon, have > INT_MAX ? INT_MAX : static_cast<int>(have), need);
    }
    m_max = countMax();
    m_maxLabel->setText(std::to_string(m_max));
    if (isWall) {
        m_avatar->setVisible(false);
        m_info->setText(text("wall_draft_cost_resource_info"));
        m_title->setText(text("wall_draft_btn_build"));
        m_buildTitle->setText(text("wall_draft_btn_build"));
        m_buildNowTitle->setText(text("wall_draft_btn_build_now"));
    } else {
        m_avatar->loadTexture(ResourceUtil::getSoldierIconBig(m_army.sid));
        m_avatar->setVisible(true);
        m_info->setText(text("barrack_draft_cost_resource_info"));
        m_title->setText(text("barrack_draft_btn_train"));
        m_buildTitle->setText(text("barrack_draft_btn_train"));
        m_buildNowTitle->setText(text("barrack_draft_btn_train_now"));
    }
    // Starts at 10, or at the maximum if that is lower: 4 possible gives 4, 200 gives 10.
    setCount(m_max < kFirstCount ? m_max : kFirstCount);
    setChoosable(m_max > 0);
}

long long DraftArmyDialog::owned(int type) const {
    const MemCityResource* city = DataManager::getInstance()->getCityResource();
    // A NaN or infinite amount counts as nothing owned, and the conversion saturates instead of
    // overflowing.
    auto whole = [](float amount) { return engine::realToIntSaturated<long long>(std::isfinite(amount) ? amount : 0.f); };
    switch (type) {
    case 0: return whole(city->gold);
    case 1: return whole(city->food);
    case 2: return whole(city->wood);
    case 3: return whole(city->rock);
    case 4: return whole(city->iron);
    case kPeopleKey:
        // Widened first so that the difference is taken in long long. It is negative when more
        // people are busy than exist, which countMax raises to 0.
        if (!m_isWall) return static_cast<long long>(city->people) - city->peopleWorking - city->peopleBuilding;
        if (const ArmyBuildingOwner* owner = ArmyBuildingOwner::find(true)) return owner->getLeftArea();
        return 0;
    default: return 0;
    }
}

// Takes the smallest of owned divided by need, rounded down, over everything that is needed. With
// 100 food at 30 each and 50 wood at 10 each the limits are 3 and 5, so the maximum is 3 if
// nothing else limits it.
int DraftArmyDialog::countMax() {
    // The start value is also the upper bound, which keeps the cast to int at the end in range.
    long long most = INT_MAX;
    for (int type : kResourceLimitOrder) {
        const int need = m_needs[type];
        if (need <= 0) continue;
        const double allowed = std::floor(static_cast<double>(owned(type)) / need);
        if (allowed < static_cast<double>(most)) most = static_cast<long long>(allowed);
    }
    const int people = m_needs[kPeopleKey];
    if (people > 0) {
        const long long allowed = owned(kPeopleKey) / people;
        if (allowed < most) most = allowed;
    }
    if (most < 0) most = 0;
    const int drafts = m_isWall ? DataManager::getInstance()->getDraftDefence() : DataManager::getInstance()->getDraftSoldier();
    // With a draft count of 2 a maximum of 80 becomes 50; with 3 it stays 80.
    if (drafts <= kEarlyDraftCount && most > kEarlyDraftCap) most = kEarlyDraftCap;
    return static_cast<int>(most);
}

// Prices the time by whole minutes, adds a fifth and rounds up to a multiple of ten. 45 seconds
// give 5, then 6, then 10; 15 minutes give 75, then 90; 16 minutes give 70 + 16 * 1.25 = 90, then
// 108, then 110.
int DraftArmyDialog::goldCostByTimeLeftInDraft(int seconds) {
    if (seconds <= 0) return 0;
    double base = 5.0;
    if (seconds > 59) {
        const int minutes = seconds / 60;
        base = minutes <= 15 ? 5.0 * minutes : 70.0 + minutes * (1.0 / std::sqrt(static_cast<double>(minutes)) + 1.0);
    }
    long long price = static_cast<long long>(base * 1.2);
    if (price % 10 != 0) price += 10 - price % 10;
    return price > INT_MAX ? INT_MAX : static_cast<int>(price);
}

void DraftArmyDialog::onCountChanged() {
    // Must precede the gold cost, which is worked out from m_seconds.
    m_seconds = saturatedProduct(m_count, m_army.draftTime);
    m_time->setText(TimeUtil::getDurationStringSeconds(m_seconds));
    m_goldCost = goldCostByTimeLeftInDraft(m_seconds);
    m_cost->setText(std::to_string(m_goldCost));
}

void DraftArmyDialog::updateNeedItems() {
    for (const auto& entry : m_items) {
        const long long have = owned(entry.first);
        entry.second->refresh(saturatedProduct(m_count, m_needs[entry.first]),
                              have > INT_MAX ? INT_MAX : static_cast<int>(have));
    }
    // Recounted because the stocks may have changed since prepareShow.
    m_max = countMax();
    if (m_count <= m_max) m_maxLabel->setText(std::to_string(m_max));
    // Nothing can be drafted now, so the field shows 0 and the choice is turned off below.
    if (m_max <= 0) m_field->setText("0");
    setChoosable(m_max > 0);
}

void DraftArmyDialog::sendDraft(bool now) {
    const MemBuilding* building = DataManager::getInstance()->getBuilding(m_buildingId);
    const int cityId = DataManager::getInstance()->getCurrentCityId();
    const char* type = m_isWall ? "Wall" : "Army";
    const char* action = m_isWall ? (now ? "reinforceQueueImmediately" : "startReinforceQueue")
                                  : (now ? "draftQueueImmediately" : "startDraftQueue");
    // Set before sending, so the owner already knows which reply to expect.
    if (ArmyBuildingOwner* owner = ArmyBuildingOwner::find(m_isWall)) owner->setMessageRespons(type, action);
    if (m_isWall) {
        if (now) BuildingDialogUtil::send(std::make_shared<Protocol::Wall::ReinforceQueueImmediatelyRequest>(cityId, m_army.sid, m_count));
        else BuildingDialogUtil::send(std::make_shared<Protocol::Wall::StartReinforceQueueRequest>(cityId, m_army.sid, m_count));
    } else {
        // Only army requests carry the building's position, which is 0, 0 if the building is not
        // found.
        const int x = building ? building->x : 0;
        const int y = building ? building->y : 0;
        if (now) BuildingDialogUtil::send(std::make_shared<Protocol::Army::DraftQueueImmediatelyRequest>(cityId, x, y, m_army.sid, m_count));
        else BuildingDialogUtil::send(std::make_shared<Protocol::Army::StartDraftQueueRequest>(cityId, x, y, m_army.sid, m_count));
    }
    hideDialog();
}

void DraftArmyDialog::onOwnButton(engine::Ref* sender) {
    if (sender == m_build) {
        sendDraft(false);
    } else if (sender == m_buildNow) {
        // Gold equal to the cost is enough. When it falls short, nothing is sent and this dialog
        // is not hidden.
        if (m_goldCost > DataManager::getInstance()->getUser()->money) {
            ViewController::getInstance()->openDialog(DialogTypes::kNoEnoughGold);
            return;
        }
        sendDraft(true);
    }
}

VH_REGISTER_DIALOG(DraftArmyDialog, DraftArmyDialog::kDialogType)
