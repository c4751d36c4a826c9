/*
 * Turns the numbers stored in tactic records into image names and texts. The icon functions are
 * plain lookups that keep no state. Targets share one set of numbers, in which soldier kinds count
 * from 1 and the tower and the wall have values of their own. name also takes the kind of choice,
 * because the same number means different things as an order, a join order or a target.
 */
#include "View/Army/TacticImages.h"

#include "Model/DataManager.h"
#include "Util/LocalizationManager.h"
#include "Util/ResourceName.h"
#include "View/Army/TacticTypes.h"

namespace {
using namespace ResourceName::Image;

// Entry 0 belongs to soldier kind 1, so the entries must stay in the order of the kinds, here and
// in kSmall.
const char* const kBig[kSoldierKindCount] = {
    SOLDIER_GOLD_ICON_BIG_1, SOLDIER_GOLD_ICON_BIG_2,  SOLDIER_GOLD_ICON_BIG_3,  SOLDIER_GOLD_ICON_BIG_4,
    SOLDIER_GOLD_ICON_BIG_5, SOLDIER_GOLD_ICON_BIG_6,  SOLDIER_GOLD_ICON_BIG_7,  SOLDIER_GOLD_ICON_BIG_8,
    SOLDIER_GOLD_ICON_BIG_9, SOLDIER_GOLD_ICON_BIG_10, SOLDIER_GOLD_ICON_BIG_11, SOLDIER_GOLD_ICON_BIG_12,
};
const char* const kSmall[kSoldierKindCount] = {
    SOLDIER_GOLD_ICON_SMALL_1, SOLDIER_GOLD_ICON_SMALL_2,  SOLDIER_GOLD_ICON_SMALL_3,  SOLDIER_GOLD_ICON_SMALL_4,
    SOLDIER_GOLD_ICON_SMALL_5, SOLDIER_GOLD_ICON_SMALL_6,  SOLDIER_GOLD_ICON_SMALL_7,  SOLDIER_GOLD_ICON_SMALL_8,
    SOLDIER_GOLD_ICON_SMALL_9, SOLDIER_GOLD_ICON_SMALL_10, SOLDIER_GOLD_ICON_SMALL_11, SOLDIER_GOLD_ICON_SMALL_12,
};
// Entry of "common_building_name" that names the wall.
constexpr int kWallNameIndex = 19;
constexpr int kTowerDefenceKind = 3;
} // namespace

namespace TacticImages {

const char* actionIcon(int action) {
    switch (action) {
    case TacticActionForward: return SCHOOL_UI_TANTIC_ACTION_FORWARD_SMALL;
    case TacticActionDefend: return SCHOOL_UI_TANTIC_ACTION_DEFENCE_SMALL;
    case TacticActionBackward: return SCHOOL_UI_TANTIC_ACTION_BACK_SMALL;
    default: return nullptr;
    }
}

const char* targetIconBig(int target) {
    // The soldier range is tested first, so the tower and wall values must lie outside it to be
    // reached. Target 12 reads entry 11, and 0 fails the lower bound instead of reading entry -1.
    if (target >= 1 && target <= kSoldierKindCount) return kBig[target - 1];
    if (target == kTacticTargetTower) return DEFENCE_GOLD_ICON_BIG_3;
    if (target == kTacticTargetWall) return DEFENCE_GOLD_ICON_BIG_WALL;
    return nullptr;
}

const char* targetIconSmall(int target) {
    if (target >= 1 && target <= kSoldierKindCount) return kSmall[target - 1];
    if (target == kTacticTargetTower) return DEFENCE_GOLD_ICON_SMALL_3;
    if (target == kTacticTargetWall) return DEFENCE_GOLD_ICON_SMALL_WALL;
    return nullptr;
}

const char* joinIcon(int join) {
    switch (join) {
    case 0: return SCHOOL_UI_TANTIC_ORDER_STAY_SMALL;
    case 1: return SCHOOL_UI_TANTIC_ORDER_FORWARD_SMALL;
    default: return nullptr;
    }
}

std::string name(int chooseType, int value) {
    LocalizationManager* strings = LocalizationManager::getInstance();
    switch (chooseType) {
    // Orders count from 1 but their strings from 0, so order 1 asks for index 0; join orders start
    // at 0 and are passed as they are.
    case TacticChooseAction: return strings->getString("army_tactic_action", value - 1);
    case TacticChooseJoin: return strings->getString("army_tactic_jion", value);
    case TacticChooseTarget:
        if (value >= 1 && value <= kSoldierKindCount) {
            const MemSoldierInfo* info = DataManager::getInstance()->getSoldierInfo(value);
            return info ? info->name : "";
        }
        if (value == kTacticTargetTower) {
            const MemDefenceInfo* info = DataManager::getInstance()->getDefenceInfo(kTowerDefenceKind);
            return info ? info->name : "";
        }
        if (value == kTacticTargetWall) return strings->getString("common_building_name", kWallNameIndex);
        return "";
    default: return "";
    }
}

} // namespace TacticImages
