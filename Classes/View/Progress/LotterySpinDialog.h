#pragma once
// The lottery wheel. Its screens come with their own feature; until then it is the least dialog
// the buttons that open it need.

#include "Core/Dialog/LeastDialog.h"
#include "Core/Dialog/BaseDialog.h"

class LotterySpinDialog : public LeastDialog<BaseDialog, -49> {
public:
    ENGINE_CREATE_FUNC(LotterySpinDialog)
    void prepareShowWith(const BundleData&) override { prepareShow(); }
    void prepareShow();
};
