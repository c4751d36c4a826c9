#pragma once
// The dialog of goods 56, a further building queue for a time: the number owned, and a use
// button while one is owned or a buy button with the shop's price otherwise.

#include <memory>

#include "Core/Dialog/SlideDialog.h"
#include "Model/GoodsRecords.h"
#include "View/Dialog/BuildingDialogUtil.h"

class AppMessage;

namespace engine::ui {
class Button;
class ImageView;
class Text;
} // namespace engine::ui

class MoreBuildingQueueDialog : public SlideDialog {
public:
    ENGINE_CREATE_FUNC(MoreBuildingQueueDialog)

    static constexpr int kDialogType = -114;
    static constexpr int kQueueGoodsId = BuildingDialogUtil::kBuildingQueueGoodsId;
    static constexpr const char* kLayoutFile =
        "TarnholtUI/game_main_ui_bottom_progress_pnl_build_queue_stat_pnl_add_dlg.json";

    bool init() override;
    int getDialogType() override { return kDialogType; }

    // Asks for the goods and its shop offer.
    void prepareShow();
    void prepareShowWith(const BundleData&) override { prepareShow(); }

    // ---- own virtual operations ----
    virtual void onButtonClick(engine::Ref* sender, engine::ui::TouchEventType type);
    virtual void onResponse(bool isError, std::shared_ptr<AppMessage> message);

    const MemGood& getGoods() const { return m_goods; }
    const MemShopInfo& getShopInfo() const { return m_offer; }
    engine::ui::Button* getUseButton() const { return m_confirm; }
    engine::ui::Button* getBuyButton() const { return m_buy; }
    engine::ui::Text* getPriceLabel() const { return m_price; }
    engine::ui::Text* getOwnCountLabel() const { return m_ownCount; }

private:
    void requestGoods();

    MemGood m_goods;
    MemShopInfo m_offer;
    engine::ui::Button* m_close = nullptr;
    engine::ui::Button* m_confirm = nullptr;
    engine::ui::Button* m_buy = nullptr;
    engine::ui::ImageView* m_icon = nullptr;
    engine::ui::Text* m_ownCount = nullptr;
    engine::ui::Text* m_requirement = nullptr;
    engine::ui::Text* m_introduction = nullptr;
    engine::ui::Text* m_price = nullptr;
};
