#pragma once
// The honor medal: raises the nobility for a time. Always uses goods 117, also when the goods
// list opened it for the other medal, and toasts the nobility reached and its time left.

#include "View/Dialog/GoodsUseDialog.h"
#include "View/Widget/DialogTypes.h"

class NobilityAddDialog : public GoodsUseDialog {
public:
    ENGINE_CREATE_FUNC(NobilityAddDialog)
    static constexpr int kDialogType = DialogTypes::kNobilityAdd;
    static constexpr int kMedalGoodsId = 117;
    static constexpr const char* kLayoutFile = "TarnholtUI/goods_special_ui_medal_honor.json";

    bool init() override;
    int getDialogType() override { return kDialogType; }

    engine::ui::Text* getIntroductionLabel() const { return m_introduction; }

protected:
    void showStock(const MemGood& goods) override;
    void onUsed(AppMessage& reply) override;

private:
    engine::ui::Text* m_introduction = nullptr;
};
