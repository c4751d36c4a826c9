#pragma once
// One row of the goods-received list: an icon (or the population picture), a name and "x"
// with the amount.

#include "Model/GoodsRecords.h"
#include "ui/Layout.h"

namespace engine::ui {
class ImageView;
class Text;
}

class GetGoodsItem : public engine::ui::Layout {
public:
    ENGINE_CREATE_FUNC(GetGoodsItem)
    static constexpr const char* kLayoutFile = "TarnholtUI/game_main_ui_getgoods_item.json";
    static constexpr const char* kExperienceIcon = "TarnholtUI/common_ui/common_ui_icon_exp.png";

    bool init() override;
    // The index is the row's place in the list; it changes nothing.
    void prepareShow(int index, const MemGood* goods);
    void prepareShow(int index, const MemResourceGood* resource);
    void prepareShowGift(int index, int giftLevel);
    void prepareShow(int index, int experience);

    const MemGood& getGoods() const { return m_goods; }
    engine::ui::ImageView* getIcon() const { return m_icon; }
    engine::ui::ImageView* getPopulationImage() const { return m_population; }
    engine::ui::Text* getNameLabel() const { return m_name; }
    engine::ui::Text* getCountLabel() const { return m_count; }

protected:
    // A clone is a fresh row without contents.
    engine::ui::Widget* createCloneInstance() override { return GetGoodsItem::create(); }
    void copyClonedWidgetChildren(engine::ui::Widget*) override {}

private:
    void showIcon(const std::string& path);
    void show(const std::string& name, int amount);

    engine::ui::ImageView* m_icon = nullptr;
    engine::ui::ImageView* m_population = nullptr;
    engine::ui::Text* m_name = nullptr;
    engine::ui::Text* m_count = nullptr;
    MemGood m_goods;
};
