#pragma once
// The list of events. Its screens come with their own feature; until then it is the least dialog
// the buttons that open it need.

#include "Core/Dialog/LeastDialog.h"
#include "Core/Dialog/BaseDialog.h"

class EventDialog : public LeastDialog<BaseDialog, -177> {
public:
    ENGINE_CREATE_FUNC(EventDialog)
    void prepareShowWith(const BundleData&) override { prepareShow(); }
    void prepareShow();
};
