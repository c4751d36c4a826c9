#pragma once
// The city information, on its resources tab. Its screens come with their own feature; until then
// it is the least dialog the buttons that open it need.

#include "Core/Dialog/LeastDialog.h"
#include "Core/Dialog/BaseDialog.h"

class CityInfoDialog : public LeastDialog<BaseDialog, -32> {
public:
    ENGINE_CREATE_FUNC(CityInfoDialog)
    void prepareShowWith(const BundleData&) override { prepareShow(); }
    void prepareShow();
};
