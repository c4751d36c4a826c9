#pragma once
// The online-time reward box. Its screens come with their own feature; until then it is the least
// dialog the buttons that open it need.

#include "Core/Dialog/LeastDialog.h"
#include "Core/Dialog/BaseDialog.h"

class OnlineRewardDialog : public LeastDialog<BaseDialog, -173> {
public:
    ENGINE_CREATE_FUNC(OnlineRewardDialog)
    void prepareShowWith(const BundleData&) override { prepareShow(); }
    void prepareShow();
};
