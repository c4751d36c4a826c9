#pragma once
// The rows of the goods screen, all on one row layout: a shop offer to buy, an own goods to use
// or open, an own quest thing to look at. A tap on a row describes it; goods with a dialog of
// their own open it on use.

#include <memory>

#include "Model/GoodsRecords.h"
#include "View/Widget/ScreenLayout.h"

class AppMessage;
class GoodsFace;

namespace engine::ui {
class Button;
class ImageView;
class Text;
} // namespace engine::ui

// Goods whose use opens a dialog of their own, in the order the use looks them up.
enum SpecialGoodsId {
    SpecialGoodsMarketSpeedUp = 11,
    SpecialGoodsNoWar = 12,
    SpecialGoodsMoveCityNormal = 24,
    SpecialGoodsBuildingQueue = 56,
    SpecialGoodsRenameCard = 63,
    SpecialGoodsCityRename = 73,
    SpecialGoodsMoveCityAdvanced = 82,
    SpecialGoodsHonorMedal = 117,
    SpecialGoodsHonorMedal2 = 124,
};

class MainGoodsItem : public ScreenLayout {
public:
    static constexpr const char* kLayoutFile = "TarnholtUI/game_main_ui_goods_dlg_good_item.json";
    static constexpr const char* kClickSound = "music/click_tab_first.ogg";

    bool init() override;

    engine::ui::Button* getBuyButton() const { return m_buy; }
    engine::ui::Button* getUseButton() const { return m_use; }
    engine::ui::Text* getPriceLabel() const { return m_price; }
    engine::ui::Text* getNameLabel() const { return m_name; }
    engine::ui::Text* getDescriptionLabel() const { return m_description; }
    engine::ui::Text* getCountLabel() const { return m_count; }
    engine::ui::ImageView* getStateBadge() const { return m_state; }
    engine::ui::Text* getStateLabel() const { return m_stateLabel; }
    engine::ui::ImageView* getSaleBadge() const { return m_sale; }
    engine::ui::Text* getSaleLabel() const { return m_saleLabel; }
    GoodsFace* getFace() const { return m_face; }

protected:
    // The description popup for the row, growing from the icon's centre.
    void describe(const std::string& name, const std::string& description, const std::string& special, int count,
                  int id, int kind);
    // Buy, use and both badges.
    void disableAll();

    engine::ui::Button* m_buy = nullptr;
    engine::ui::Text* m_price = nullptr;
    engine::ui::Button* m_use = nullptr;
    engine::ui::Text* m_name = nullptr;
    engine::ui::Text* m_description = nullptr;
    engine::ui::Text* m_count = nullptr;
    engine::ui::ImageView* m_state = nullptr;
    engine::ui::Text* m_stateLabel = nullptr;
    engine::ui::ImageView* m_sale = nullptr;
    engine::ui::Text* m_saleLabel = nullptr;
    GoodsFace* m_face = nullptr;
};

class MainShopGoodsItem : public MainGoodsItem {
public:
    ENGINE_CREATE_FUNC(MainShopGoodsItem)
    bool init() override;
    void prepareShow(const MemShopInfo* offer, int catalog);
    void setOwnCount(int count);
    void onButtonClick(engine::Ref* sender, engine::ui::TouchEventType type);

    // (oriPrice − price) × 100 / oriPrice, cut; 0 without an original price.
    static int discountPercent(int price, int oriPrice);
    // Bought several at a time through the popup.
    static bool isBoughtInNumbers(int gid);

    const MemShopInfo& getShopInfo() const { return m_offer; }
    int getCatalog() const { return m_catalog; }
    int getOwnCount() const { return m_ownCount; }

protected:
    engine::ui::Widget* createCloneInstance() override { return MainShopGoodsItem::create(); }

private:
    MemShopInfo m_offer;
    int m_catalog = 0;
    int m_ownCount = 0;
};

class MainSelfGoodsItem : public MainGoodsItem {
public:
    ENGINE_CREATE_FUNC(MainSelfGoodsItem)
    bool init() override;
    void prepareShow(const MemGood* goods);
    void useGoods();
    void onButtonClick(engine::Ref* sender, engine::ui::TouchEventType type);
    // The use's reply: the goods handler has shown the outcome already.
    void onResponse(bool isError, std::shared_ptr<AppMessage> message);

    // Opens the special goods' own dialog; false for goods without one.
    static bool openSpecialGoodsDialog(int gid);

    const MemGood& getGoods() const { return m_goods; }

protected:
    engine::ui::Widget* createCloneInstance() override { return MainSelfGoodsItem::create(); }

private:
    MemGood m_goods;
};

class MainSelfThingItem : public MainGoodsItem {
public:
    ENGINE_CREATE_FUNC(MainSelfThingItem)
    bool init() override;
    void prepareShow(const MemThing* thing);
    void onButtonClick(engine::Ref* sender, engine::ui::TouchEventType type);

    const MemThing& getThing() const { return m_thing; }

protected:
    engine::ui::Widget* createCloneInstance() override { return MainSelfThingItem::create(); }

private:
    MemThing m_thing;
};
