#pragma once
// The dialog of goods 56, a further building queue for a time: the number owned, and a use
// button while one is owned or a buy button with the shop's price otherwise.

#include "View/Dialog/BuildingDialogUtil.h"
#include "View/Dialog/GoodsUseDialog.h"

namespace engine::ui {
class Button;
class Text;
} // namespace engine::ui

class MoreBuildingQueueDialog : public GoodsUseDialog {
public:
    ENGINE_CREATE_FUNC(MoreBuildingQueueDialog)

    static constexpr int kDialogType = -114;
    static constexpr int kQueueGoodsId = BuildingDialogUtil::kBuildingQueueGoodsId;
    static constexpr const char* kLayoutFile =
        "TarnholtUI/game_main_ui_bottom_progress_pnl_build_queue_stat_pnl_add_dlg.json";

    bool init() override;
    int getDialogType() override { return kDialogType; }

    engine::ui::Button* getUseButton() const { return m_confirm; }

protected:
    // The stock, and the goods' description as the introduction.
    void showStock(const MemGood& goods) override;
    // The queue goes to the current city.
    void onConfirm() override;

private:
    engine::ui::Text* m_introduction = nullptr;
};
