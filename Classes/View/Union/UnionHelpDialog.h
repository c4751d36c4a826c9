#pragma once
// The members' help requests. Its screens come with their own feature; until then it is the least
// dialog the buttons that open it need.

#include "Core/Dialog/LeastDialog.h"
#include "Core/Dialog/BaseDialog.h"

class UnionHelpDialog : public LeastDialog<BaseDialog, -220> {
public:
    ENGINE_CREATE_FUNC(UnionHelpDialog)
};
