#pragma once
// The items the city summary offers: the morale item (goods 58) and the population item
// (goods 57), each used or bought in its own dialog, and the introduction to the city's figures.

#include "Core/Dialog/SlideDialog.h"
#include "View/Dialog/GoodsUseDialog.h"

namespace engine::ui {
class Button;
class Text;
} // namespace engine::ui

// One goods: use while one is owned, else buy at the shop's price; closes after a use.
class CityGoodsItemDialog : public GoodsUseDialog {
public:
    bool init() override;

    engine::ui::Button* getUseButton() const { return m_confirm; }
    engine::ui::Text* getCountLabel() const { return m_ownCount; }

protected:
    CityGoodsItemDialog(int goodsId, const char* layoutFile) : m_layoutFile(layoutFile) { m_goodsId = goodsId; }

    // The count, the goods' name and description, then use or buy.
    void showStock(const MemGood& goods) override;

private:
    const char* m_layoutFile;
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
