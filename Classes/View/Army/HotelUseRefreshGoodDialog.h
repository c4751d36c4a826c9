#pragma once
// Renews the hotel's heroes at once with a refresh item (goods 23), or buys one when none is
// owned. The renewal's reply goes to the open hotel dialog, which closes this one.

#include "View/Dialog/GoodsUseDialog.h"

namespace engine::ui {
class Text;
}

class HotelUseRefreshGoodDialog : public GoodsUseDialog {
public:
    ENGINE_CREATE_FUNC(HotelUseRefreshGoodDialog)
    static constexpr int kDialogType = -160;
    static constexpr int kRefreshGoodsId = 23;
    static constexpr const char* kLayoutFile = "TarnholtUI/goods_special_ui_refresh_hero.json";

    bool init() override;
    int getDialogType() override { return kDialogType; }
    // The recruit panel asks the stock itself once the dialog is shown.
    void prepareShowWith(const BundleData&) override {}

    engine::ui::Text* getCostLabel() const { return m_price; }

protected:
    // Renews the open hotel's heroes; its dialog gets the reply and closes this one.
    void onConfirm() override;
};
