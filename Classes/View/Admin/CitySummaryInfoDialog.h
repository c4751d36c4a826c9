#pragma once
// The city summary; it asks its data itself when shown. Its screens come with their own feature;
// until then it is the least dialog the buttons that open it need.

#include "Core/Dialog/LeastDialog.h"
#include "Core/Dialog/BaseDialog.h"

class CitySummaryInfoDialog : public LeastDialog<BaseDialog, -201> {
public:
    ENGINE_CREATE_FUNC(CitySummaryInfoDialog)
};
