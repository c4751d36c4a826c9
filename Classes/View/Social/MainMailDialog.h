#pragma once
// The mail box on a tab (1 the reports). Its screens come with their own feature; until then it is
// the least dialog the buttons that open it need.

#include "Core/Dialog/LeastDialog.h"
#include "Core/Dialog/BaseDialog.h"

class MainMailDialog : public LeastDialog<BaseDialog, -35> {
public:
    ENGINE_CREATE_FUNC(MainMailDialog)
    void prepareShowWith(const BundleData& args) override { prepareShow(args.getInt("tab")); }
    void prepareShow(int tab);
};
