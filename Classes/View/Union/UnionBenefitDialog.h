#pragma once
// What joining a union brings. Its screens come with their own feature; until then it is the least
// dialog the buttons that open it need.

#include "Core/Dialog/LeastDialog.h"
#include "Core/Dialog/BaseDialog.h"

class UnionBenefitDialog : public LeastDialog<BaseDialog, -176> {
public:
    ENGINE_CREATE_FUNC(UnionBenefitDialog)
    void prepareShowWith(const BundleData&) override { prepareShow(); }
    void prepareShow();
};
