#pragma once
// The barrack's dialog: information, draft and training queue.

#include "View/BuildingDialog/FeatureDialog.h"

class BarrackDialog : public FeatureDialog<General3TabGroup, -10> {
public:
    ENGINE_CREATE_FUNC(BarrackDialog)
};
