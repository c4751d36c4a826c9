#pragma once
// One goods item of a buffer kind's detail: what it does, how many are owned, use or buy. The
// buffers tab and the troop dispatch's buffers each say what a use or a purchase changes.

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

class BufferGoodRow : public engine::ui::Layout {
public:
    static constexpr const char* kLayoutFile = "TarnholtUI/game_main_ui_buffer_dialog_buffer_panel_good_item.json";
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

protected:
    // A use reply for this goods, after the count dropped: the buffer gained or extended.
    virtual void onGoodsUsed(const MemGood& used, long long endtime) = 0;
    // A buy reply for this goods, after the row took it.
    virtual void onGoodsBought(const MemGood& bought) { (void)bought; }
    // The buy button when the row does not send a purchase itself; false: it does.
    virtual bool buyOtherwise() { return false; }
    void request(std::shared_ptr<AppMessage> message, const char* type, const char* action);

private:
    void showCount();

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
