#pragma once
// The nobility ranks and their reward. Its screens come with their own feature; until then it is
// the least dialog the buttons that open it need.

#include "Core/Dialog/LeastDialog.h"
#include "Core/Dialog/BaseDialog.h"

class NobilityDialog : public LeastDialog<BaseDialog, -147> {
public:
    ENGINE_CREATE_FUNC(NobilityDialog)
};
