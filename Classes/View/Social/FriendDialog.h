#pragma once
// The friends. Its screens come with their own feature; until then it is the least dialog the
// buttons that open it need.

#include "Core/Dialog/LeastDialog.h"
#include "Core/Dialog/BaseDialog.h"

class FriendDialog : public LeastDialog<BaseDialog, -141> {
public:
    ENGINE_CREATE_FUNC(FriendDialog)
    void prepareShowWith(const BundleData&) override { prepareShow(); }
    void prepareShow();
};
