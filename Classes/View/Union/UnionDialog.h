#pragma once
// The player's union. Its screens come with their own feature; until then it is the least dialog
// the buttons that open it need.

#include "Core/Dialog/LeastDialog.h"
#include "Core/Dialog/BaseDialog.h"

class UnionDialog : public LeastDialog<BaseDialog, -126> {
public:
    ENGINE_CREATE_FUNC(UnionDialog)
    void prepareShowWith(const BundleData&) override { prepareShow(); }
    void prepareShow();
};
