#pragma once
// The friends. Its screens come with their own feature; until then it is the least dialog the
// buttons that open it need.

#include "View/City/Bar/LeastDialog.h"
#include "View/Widget/BaseDialog.h"

class FriendDialog : public LeastDialog<BaseDialog, -141> {
public:
    ENGINE_CREATE_FUNC(FriendDialog)
    void prepareShow();
};
