/*
 * Declares a row that keeps its own copies of the largess offer and the shop record, so it depends
 * on neither source after prepareShow and setCorrespondsShopInfo return. The widget pointers are
 * set by init and must be there before either call.
 */
#pragma once
// One largess offer of the reward dialog: silver or a goods with the owned count; its use button
// rewards the hero. Buying is not offered here.

#include "Model/GoodsRecords.h"
#include "Model/MemHero.h"
#include "ui/Layout.h"

namespace engine::ui {
class Button;
class ImageView;
class Text;
}

class LargessGoodsItem : public engine::ui::Layout {
public:
    ENGINE_CREATE_FUNC(LargessGoodsItem)
    static constexpr const char* kLayoutFile = "TarnholtUI/game_cityinfo_ui_resource_boost_dlg_boost_item.json";

    bool init() override;
    // Gives a fresh, empty row; the offer isn't carried over, so a clone needs its own
    // prepareShow.
    engine::ui::Widget* createCloneInstance() override { return LargessGoodsItem::create(); }

    void prepareShow(int cityId, int heroId, const MemLargessInfo* info);
    void setCorrespondsShopInfo(const MemShopInfo* offer);

    const MemLargessInfo& getInfo() const { return m_info; }
    engine::ui::Button* getUseButton() const { return m_use; }
    engine::ui::Button* getBuyButton() const { return m_buy; }
    engine::ui::Widget* getOwnCountGroup() const { return m_ownGroup; }
    engine::ui::ImageView* getIcon() const { return m_icon; }

    void onButtonClick(engine::Ref* sender, engine::ui::TouchEventType event);

private:

    // City and hero go unchanged from prepareShow into the request.
    int m_cityId = 0;
    int m_heroId = 0;
    MemLargessInfo m_info;
    MemShopInfo m_offer;
    engine::ui::ImageView* m_icon = nullptr;
    engine::ui::Text* m_name = nullptr;
    engine::ui::Text* m_description = nullptr;
    engine::ui::Text* m_count = nullptr;
    // Holds the count label, so hiding it for silver hides the number too.
    engine::ui::Widget* m_ownGroup = nullptr;
    engine::ui::Button* m_use = nullptr;
    engine::ui::Button* m_buy = nullptr;
};
