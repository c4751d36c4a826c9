#pragma once
// One goods item of a buffer kind's detail: what it does, how many are owned, use or buy.

#include <memory>

#include "Model/GoodsRecords.h"
#include "Service/LogicMessageController.h"
#include "ui/Layout.h"

class AppMessage;

namespace engine::ui {
class Button;
class ImageView;
class Text;
} // namespace engine::ui

class BufferGoodItem : public engine::ui::Layout {
public:
    ENGINE_CREATE_FUNC(BufferGoodItem)
    static constexpr const char* kLayoutFile = "TarnholtUI/game_main_ui_buffer_dialog_buffer_panel_good_item.json";
    // Bought through the multi-buy popup instead of one piece at a time.
    static constexpr int kMultiBuyGoodsId = 12;

    bool init() override;
    void onEnter() override;
    void onExit() override;
    void prepareShow(MemGood* goods);
    void refreshPrice();
    void onResponse(bool isError, std::shared_ptr<AppMessage> message);
    void onTriggerEvent(LogicTriggerEvent event, int count, const TriggerArgs& args);
    void onButtonClick(engine::Ref* sender, engine::ui::TouchEventType type);

    MemGood* getGoods() const { return m_goods; }
    const MemShopInfo& getOffer() const { return m_offer; }
    engine::ui::Button* getUseButton() const { return m_use; }
    engine::ui::Button* getBuyButton() const { return m_buy; }
    engine::ui::Text* getOwnLabel() const { return m_own; }

private:
    void request(std::shared_ptr<AppMessage> message, const char* type, const char* action);
    void showCount();
    // The buffer the use reply gained or extended, in the buffers tab.
    void applyUse(const MemGood& used, long long endtime);

    MemGood* m_goods = nullptr;
    MemShopInfo m_offer;
    engine::ui::Text* m_name = nullptr;
    engine::ui::Text* m_intro = nullptr;
    engine::ui::Text* m_own = nullptr;
    engine::ui::Button* m_use = nullptr;
    engine::ui::Button* m_buy = nullptr;
    engine::ui::Text* m_gold = nullptr;
    engine::ui::ImageView* m_icon = nullptr;
};
