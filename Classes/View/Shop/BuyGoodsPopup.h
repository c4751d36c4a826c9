#pragma once
// What the two buy popups share: one shop offer, a typed count of up to five characters and,
// each frame, the total price of that many (in 64 bits). The buy button sends the popup's own
// request; its successful reply closes the popup, an error leaves it open with the same count.

#include <cstdint>
#include <memory>

#include "Core/Dialog/PopupDialog.h"
#include "Core/Overlay/EditText.h"
#include "Model/GoodsRecords.h"

class AppMessage;

namespace engine::ui {
class Button;
class ImageView;
class Text;
} // namespace engine::ui

class BuyGoodsPopup : public PopupDialog {
public:
    static constexpr const char* kLayoutFile = "TarnholtUI/game_main_ui_multi_goods_dialog.json";
    static constexpr int kCountLength = 5;
    static constexpr int kMaxCount = 99999;
    static constexpr int kShopBuyType = 1;

    bool init() override;
    void update(float dt) override;

    // Copies the offer and shows its picture and name.
    virtual void prepareShow(MemShopInfo offer);
    virtual void onButtonClick(engine::Ref* sender, engine::ui::TouchEventType type);
    virtual void onResponse(bool isError, std::shared_ptr<AppMessage> message);

    const MemShopInfo& getShopInfo() const { return m_offer; }
    int getCount() const { return m_count; }
    int64_t getTotal() const { return m_total; }
    EditText* getCountInput() const { return m_input; }
    engine::ui::Text* getTotalLabel() const { return m_totalLabel; }
    engine::ui::Text* getNameLabel() const { return m_name; }
    engine::ui::ImageView* getIcon() const { return m_icon; }
    engine::ui::Button* getBuyButton() const { return m_buy; }
    engine::ui::Button* getCloseButton() const { return m_close; }

protected:
    virtual const char* ownerName() const = 0;
    virtual std::shared_ptr<AppMessage> makeBuyRequest() const = 0;
    virtual bool isOwnReply(const AppMessage& reply) const = 0;

    engine::ui::Widget* m_layout = nullptr;
    MemShopInfo m_offer;
    int m_count = 0;
    int64_t m_total = 0;
    EditText* m_input = nullptr;
    engine::ui::Button* m_close = nullptr;
    engine::ui::Button* m_buy = nullptr;
    engine::ui::ImageView* m_icon = nullptr;
    engine::ui::Text* m_name = nullptr;
    engine::ui::Text* m_totalLabel = nullptr;
};
