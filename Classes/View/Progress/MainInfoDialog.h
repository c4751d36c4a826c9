#pragma once
// The player's profile. Its screens come with their own feature; until then it is the least dialog
// the buttons that open it need.

#include "Core/Dialog/LeastDialog.h"
#include "Core/Dialog/BaseDialog.h"

class MainInfoDialog : public LeastDialog<BaseDialog, -31> {
public:
    ENGINE_CREATE_FUNC(MainInfoDialog)
    void prepareShowWith(const BundleData&) override { prepareShow(); }
    void prepareShow();
};
