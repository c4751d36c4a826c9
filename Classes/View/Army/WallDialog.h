#pragma once
// The wall's dialog: information, building defences and their queue; it keeps the wall's free
// and whole area.

#include "View/Army/ArmyBuildingDialog.h"
#include "View/Widget/DialogTypes.h"

class WallDialog : public ArmyBuildingDialog<DialogTypes::kWall, true> {
public:
    ENGINE_CREATE_FUNC(WallDialog)
};
