#pragma once
// The barrack's dialog: information, draft and training queue.

#include "View/City/Dialog/FeatureDialog.h"

class BarrackDialog : public FeatureDialog<General3TabGroup, -10> {
public:
    ENGINE_CREATE_FUNC(BarrackDialog)
};
