#pragma once
// The wall's dialog: information, draft defences and their queue.

#include "View/BuildingDialog/FeatureDialog.h"

class WallDialog : public FeatureDialog<General3TabGroup, -21> {
public:
    ENGINE_CREATE_FUNC(WallDialog)
};
