/*
 * Static lookups turn battle ids into picture names, soldier kinds and mirrored results, and keep
 * no changing state. Small target and soldier icons are built from one shared directory plus a
 * number, while action icons and defence cards are named resources. The step log is the exception:
 * it finds a record in the replay and lets the replay parser write its text.
 */
#include "View/Battle/BattleStrategyUtil.h"

#include <sstream>

#include "Util/ResourceName.h"
#include "Util/SoldierKind.h"
#include "View/Battle/BattleReplayInfo.h"
#include "View/Battle/BattleReplayParser.h"

namespace {

const char* const kSmallIconDir = "TarnholtUI/battlecontrol_ui/";

} // namespace

std::string BattleStrategyUtil::getActionIcon(int action) {
    using namespace ResourceName::Image;
    switch (action) {
    case 1: return BATTLECONTROL_UI_SOLDIER_ITEM_ACTION_ICON_FORWARD;
    case 3: return BATTLECONTROL_UI_SOLDIER_ITEM_ACTION_ICON_BACKWARD;
    default: return BATTLECONTROL_UI_SOLDIER_ITEM_ACTION_ICON_DEFENSE;
    }
}

// Soldier kinds are tested first, then the wall, so the last line handles the defences: 13 gives
// picture 13 - 12 = 1 and 17 gives 5.
std::string BattleStrategyUtil::getTargetIconSmall(int target) {
    if (target >= 1 && target <= SoldierKind::kKinds)
        return std::string(kSmallIconDir) + "soldier_gold_icon_small_" + std::to_string(target) + ".png";
    if (target > 17) return ResourceName::Image::DEFENCE_GOLD_ICON_SMALL_WALL;
    // The id is widened before the subtraction so that a value near the int minimum cannot
    // overflow.
    return std::string(kSmallIconDir) + "defence_gold_icon_small_" + std::to_string(static_cast<long long>(target) - 12) + ".png";
}

std::string BattleStrategyUtil::getDefenceCardIcon(int kind) {
    using namespace ResourceName::Image;
    static const char* const kCards[] = {DEFENCE_1_BIG, DEFENCE_2_BIG, DEFENCE_3_BIG, DEFENCE_4_BIG, DEFENCE_5_BIG};
    if (kind >= 1 && kind <= 5) return kCards[kind - 1];
    return DEFENCE_WALL_BIG;
}

std::string BattleStrategyUtil::getSoldierIconSmall(int sid) {
    return std::string(kSmallIconDir) + "soldier_gold_icon_small_" + std::to_string(SoldierKind::wrap(sid)) + ".png";
}

// Both upgraded ranges read the same table through their own offset: 15 and 20 both reach index 2
// and give kind 5.
int BattleStrategyUtil::convertSoldierIdToSoldierType(int sid) {
    // Soldier ids 13 to 22 are the upgraded forms of kinds 2 and 4 to 7.
    static const int kUpgraded[] = {2, 4, 5, 6, 7};
    if (sid >= 1 && sid <= SoldierKind::kKinds) return sid;
    if (sid >= 13 && sid <= 17) return kUpgraded[sid - 13];
    if (sid >= 18 && sid <= 22) return kUpgraded[sid - 18];
    return SoldierKind::wrap(sid);
}

int BattleStrategyUtil::getOppositeResult(int result) {
    if (result == 0) return 1;
    if (result == 1) return 0;
    return result;
}

bool BattleStrategyUtil::getStepLogLine(const BattleReplayInfo& info, int round, int step, std::string& line,
                                        engine::Color3B& colour) {
    // A round number is not a list position, so it is translated first; a negative index must not
    // reach getRoundAtIndex.
    const int index = info.getRoundCorrespondingIndex(round);
    if (index < 0) return false;
    const BattleReplayStepInfo& record = info.getRoundAtIndex(index).getStep(step);
    // Both early returns come before the first write to line or colour, so on false the caller's
    // values are unchanged.
    if (record.side != BattleReplaySideAttack && record.side != BattleReplaySideResist) return false;
    std::ostringstream out;
    BattleReplayParser::generateStepLog(record, out);
    line = out.str();
    colour = record.side == BattleReplaySideAttack ? engine::Color3B(209, 57, 50) : engine::Color3B(146, 199, 222);
    return true;
}
