#pragma once
// The lottery wheel. Its screens come with their own feature; until then it is the least dialog
// the buttons that open it need.

#include "View/City/Bar/LeastDialog.h"
#include "View/Widget/BaseDialog.h"

class LotterySpinDialog : public LeastDialog<BaseDialog, -49> {
public:
    ENGINE_CREATE_FUNC(LotterySpinDialog)
    void prepareShow();
};
