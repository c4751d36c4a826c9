#pragma once
// The wall's dialog: information, draft defences and their queue.

#include "View/Dialog/FeatureDialog.h"
#include "View/Widget/DialogTypes.h"

class WallDialog : public FeatureDialog<General3TabGroup, DialogTypes::kWall> {
public:
    ENGINE_CREATE_FUNC(WallDialog)
};
