#pragma once
// What the goods rows of the hero dialogs share (experience books, buffer goods): the boost-item
// layout with icon, name, description, owned count, use button and buy button with its price,
// and the city and hero they act for.

#include "ui/Layout.h"

namespace engine::ui {
class Button;
class ImageView;
class Text;
}

class GoodsOfferRow : public engine::ui::Layout {
public:
    static constexpr const char* kLayoutFile = "TarnholtUI/game_cityinfo_ui_resource_boost_dlg_boost_item.json";

    engine::ui::Button* getUseButton() const { return m_use; }
    engine::ui::Button* getBuyButton() const { return m_buy; }
    engine::ui::Text* getCostLabel() const { return m_cost; }
    engine::ui::Text* getCountLabel() const { return m_count; }
    engine::ui::ImageView* getIcon() const { return m_icon; }

protected:
    bool initRow(const char* owner);
    // Name, description and owned count; the goods icon, or the silver icon for goods id 0.
    void showGoods(int gid, const std::string& name, const std::string& description, int count);
    // Buy shown and use hidden, or the reverse.
    void showBuy(bool buy);
    virtual void onButtonClick(engine::Ref* sender, engine::ui::TouchEventType event) = 0;

    int m_cityId = 0;
    int m_heroId = 0;
    engine::ui::ImageView* m_icon = nullptr;
    engine::ui::Text* m_name = nullptr;
    engine::ui::Text* m_description = nullptr;
    engine::ui::Text* m_count = nullptr;
    engine::ui::Button* m_use = nullptr;
    engine::ui::Button* m_buy = nullptr;
    engine::ui::Text* m_cost = nullptr;

private:
    void onTouch(engine::Ref* sender, engine::ui::TouchEventType event) { onButtonClick(sender, event); }
};
