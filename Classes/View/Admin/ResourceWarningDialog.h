#pragma once
// The resources above their maximum. Its screens come with their own feature; until then it is the
// least dialog the buttons that open it need.

#include "Core/Dialog/LeastDialog.h"
#include "Core/Dialog/PopupDialog.h"

class ResourceWarningDialog : public LeastDialog<PopupDialog, -202> {
public:
    ENGINE_CREATE_FUNC(ResourceWarningDialog)
    void prepareShowWith(const BundleData&) override { prepareShow(); }
    void prepareShow();
};
