#pragma once
// The newcomer targets. Its screens come with their own feature; until then it is the least dialog
// the buttons that open it need.

#include "Core/Dialog/LeastDialog.h"
#include "Core/Dialog/BaseDialog.h"

class TargetDialog : public LeastDialog<BaseDialog, -221> {
public:
    ENGINE_CREATE_FUNC(TargetDialog)
    void prepareShowWith(const BundleData&) override { prepareShow(); }
    void prepareShow();
};
