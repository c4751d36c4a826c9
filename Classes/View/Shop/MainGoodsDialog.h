#pragma once
// The goods: shop tab 0 with its catalogues, and the player's goods. Its screens come with their
// own feature; until then it is the least dialog the buttons that open it need.

#include "Core/Dialog/LeastDialog.h"
#include "Core/Dialog/BaseDialog.h"

class MainGoodsDialog : public LeastDialog<BaseDialog, -34> {
public:
    ENGINE_CREATE_FUNC(MainGoodsDialog)
    void prepareShowWith(const BundleData& args) override { prepareShow(args.getInt("tab"), args.getInt("catalog")); }
    void prepareShow(int tab, int catalog);
};
