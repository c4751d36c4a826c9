#pragma once
// The items the city summary offers: the morale item (goods 58) and the population item
// (goods 57), each used or bought in its own dialog, and the introduction to the city's figures.

#include <memory>

#include "Core/Dialog/SlideDialog.h"
#include "Model/GoodsRecords.h"

class AppMessage;

namespace engine::ui {
class Button;
class ImageView;
class Text;
} // namespace engine::ui

// One goods: use while one is owned, else buy at the shop's price; closes after a use.
class CityGoodsItemDialog : public SlideDialog {
public:
    bool init() override;
    void onEnter() override;
    void onExit() override;

    // Asks for the goods and its shop offer.
    void prepareShow();
    void prepareShowWith(const BundleData&) override { prepareShow(); }

    // ---- own virtual operations ----
    virtual void onButtonClick(engine::Ref* sender, engine::ui::TouchEventType event);
    virtual void onResponse(bool isError, std::shared_ptr<AppMessage> message);

    int getGoodsId() const { return m_goodsId; }
    const MemGood& getGoods() const { return m_goods; }
    const MemShopInfo& getShopInfo() const { return m_offer; }
    engine::ui::Button* getUseButton() const { return m_use; }
    engine::ui::Button* getBuyButton() const { return m_buy; }
    engine::ui::Button* getCloseButton() const { return m_close; }
    engine::ui::Text* getPriceLabel() const { return m_price; }
    engine::ui::Text* getCountLabel() const { return m_count; }

protected:
    CityGoodsItemDialog(int goodsId, const char* layoutFile) : m_goodsId(goodsId), m_layoutFile(layoutFile) {}

private:
    void requestGoods();

    int m_goodsId;
    const char* m_layoutFile;
    MemGood m_goods;
    MemShopInfo m_offer;
    engine::ui::Button* m_close = nullptr;
    engine::ui::Button* m_use = nullptr;
    engine::ui::Button* m_buy = nullptr;
    engine::ui::ImageView* m_icon = nullptr;
    engine::ui::Text* m_price = nullptr;
    engine::ui::Text* m_count = nullptr;
    engine::ui::Text* m_name = nullptr;
    engine::ui::Text* m_description = nullptr;
};

#define VH_CITY_GOODS_ITEM_DIALOG(Class, type, goods, layout)                       \
    class Class : public CityGoodsItemDialog {                                      \
    public:                                                                         \
        ENGINE_CREATE_FUNC(Class)                                                   \
        static constexpr int kDialogType = type;                                    \
        static constexpr int kGoodsId = goods;                                      \
        static constexpr const char* kLayoutFile = layout;                          \
        Class() : CityGoodsItemDialog(kGoodsId, kLayoutFile) {}                     \
        int getDialogType() override { return kDialogType; }                        \
    };

VH_CITY_GOODS_ITEM_DIALOG(IncreaseMoraleDialog, -183, 58, "TarnholtUI/game_cityinfo_ui_increase_morale.json")
VH_CITY_GOODS_ITEM_DIALOG(AddPopulationDialog, -184, 57, "TarnholtUI/game_cityinfo_ui_add_population.json")

class IntroductionDialog : public SlideDialog {
public:
    ENGINE_CREATE_FUNC(IntroductionDialog)

    static constexpr int kDialogType = -187;
    static constexpr const char* kLayoutFile = "TarnholtUI/game_cityinfo_ui_resource_detail.json";
    static constexpr int kParagraphs = 8;

    bool init() override;
    int getDialogType() override { return kDialogType; }
    void onEnter() override;
    void onExit() override;

    // ---- own virtual operations ----
    virtual void onButtonClick(engine::Ref* sender, engine::ui::TouchEventType event);

    engine::ui::Button* getCloseButton() const { return m_close; }
    engine::ui::Text* getParagraph(int index) const {
        return index >= 0 && index < kParagraphs ? m_paragraphs[index] : nullptr;
    }

private:
    engine::ui::Button* m_close = nullptr;
    engine::ui::Text* m_paragraphs[kParagraphs] = {};
};
