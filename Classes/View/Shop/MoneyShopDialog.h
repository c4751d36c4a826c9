#pragma once
// The gold shop. Its screens come with their own feature; until then it is the least dialog the
// buttons that open it need.

#include "Core/Dialog/LeastDialog.h"
#include "Core/Dialog/BaseDialog.h"

class MoneyShopDialog : public LeastDialog<BaseDialog, -43> {
public:
    ENGINE_CREATE_FUNC(MoneyShopDialog)
};
