/*
 * Turns troop numbers and tile ids into what a row displays, and carries out the jump to a tile.
 * It keeps no state of its own; the jump works through the current dialogs and sub scene and ends
 * in an event that names the tile.
 */
#include "View/World/TroopInfoUtil.h"

#include "Core/GameController.h"
#include "Core/BaseSubScene.h"
#include "Core/SubSceneRoles.h"
#include "Core/ViewController.h"
#include "Service/LogicMessageController.h"
#include "Util/MarkupEscape.h"
#include "Util/ResourceName.h"
#include "Util/WorldIds.h"
#include "View/Widget/DialogTypes.h"
#include "base/Log.h"

namespace TroopInfoUtil {

// Task 4 and unknown numbers share the occupy icon through the default.
const char* getTroopTypeImage(int task) {
    using namespace ResourceName::Image;
    switch (task) {
    case 0: return TROOPINFO_UI_TYPE_TRANSPORT;
    case 1: return TROOPINFO_UI_TYPE_DISPATCH;
    case 2: return TROOPINFO_UI_TYPE_SCOUT;
    case 3: return TROOPINFO_UI_TYPE_PILLAGE;
    case 5: return TROOPINFO_UI_TYPE_FIGHTBACK;
    case 6: return TROOPINFO_UI_TYPE_REBELLION;
    default: return TROOPINFO_UI_TYPE_OCCUPY;
    }
}

// The gathering flag counts in state 4 alone; state 2 and unknown states show the wait icon.
const char* getTroopStateImage(int state, bool gathering) {
    using namespace ResourceName::Image;
    switch (state) {
    case 0: return TROOPINFO_UI_STATE_FORWARD;
    case 1: return TROOPINFO_UI_STATE_BACK;
    case 3: return TROOPINFO_UI_STATE_BATTLE;
    case 4: return gathering ? TROOPINFO_UI_STATE_GATHER : TROOPINFO_UI_STATE_GUARD;
    default: return TROOPINFO_UI_STATE_WAIT;
    }
}

std::string getTroopLocationJumpStr(const std::string& name, int tileId) {
    // The name is escaped because the label reads HTML, where a "<" in it would be taken as
    // markup. An invalid tile gets "--" and no coordinates.
    if (!WorldIds::isValidTileId(tileId)) return MarkupEscape::escape(name) + "\n--";
    const TilePosition p = WorldIds::positionOfTileId(tileId);
    return MarkupEscape::escape(name) + "\n<font color='#4762a7'>(" + std::to_string(p.x) + "," + std::to_string(p.y) +
           ")</font>";
}

void jumpToWorld(int tileId, bool alsoTroopDetail) {
    if (alsoTroopDetail) {
        jumpToWorld(tileId, {DialogTypes::kTroopDetail, DialogTypes::kTroopInfo});
    } else {
        jumpToWorld(tileId, {DialogTypes::kTroopInfo});
    }
}

void jumpToWorld(int tileId, std::initializer_list<int> dialogTypes) {
    // Checked before anything changes, so a bad id leaves the dialogs open. Otherwise dialogs are
    // hidden in the order given, the city is left for the world, and the move is raised last.
    if (!WorldIds::isValidTileId(tileId)) {
        engine::log("TroopInfoUtil: tile id %d is off the map; the world stays where it is", tileId);
        return;
    }
    ViewController* view = ViewController::getInstance();
    for (int type : dialogTypes)
        if (view->getDialog(type)) view->hideDialog(type);
    if (auto* city = dynamic_cast<CityGroundSubScene*>(view->getCurrentSubScene())) city->loadWorld();
    GameController::getInstance()->getLogicMessageController()->trigger(WorldMoveToTile, {tileId});
}

} // namespace TroopInfoUtil
