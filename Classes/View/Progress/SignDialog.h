#pragma once
// The daily sign-in. Its screens come with their own feature; until then it is the least dialog
// the buttons that open it need.

#include "Core/Dialog/LeastDialog.h"
#include "Core/Dialog/BaseDialog.h"

class SignDialog : public LeastDialog<BaseDialog, -174> {
public:
    ENGINE_CREATE_FUNC(SignDialog)
    void prepareShowWith(const BundleData&) override { prepareShow(); }
    void prepareShow();
};
