#pragma once
// The barrack's dialog: information, draft and training queue.

#include "View/Dialog/FeatureDialog.h"
#include "View/Widget/DialogTypes.h"

class BarrackDialog : public FeatureDialog<General3TabGroup, DialogTypes::kBarrack> {
public:
    ENGINE_CREATE_FUNC(BarrackDialog)
};
