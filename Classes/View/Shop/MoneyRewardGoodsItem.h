#pragma once
// One entry of a gold pack's reward column: an extra goods with its count, the pack's union gift,
// or only the "more" label when the column has no room left.

#include "Model/GoodsRecords.h"
#include "ui/Layout.h"

namespace engine::ui {
class ImageView;
class Text;
} // namespace engine::ui

class MoneyRewardGoodsItem : public engine::ui::Layout {
public:
    ENGINE_CREATE_FUNC(MoneyRewardGoodsItem)

    static constexpr const char* kLayoutFile = "TarnholtUI/game_main_ui_reward_good_item.json";

    bool init() override;
    void prepareShow(const MemGood* goods, bool separator);
    void showMore();
    // Gift levels 1 to 5; another level shows "x1" without picture or name.
    void showGold(int giftType);

    engine::ui::Text* getNameLabel() const { return m_name; }
    engine::ui::Text* getCountLabel() const { return m_count; }
    engine::ui::Text* getMoreLabel() const { return m_more; }
    engine::ui::ImageView* getIcon() const { return m_icon; }
    engine::ui::ImageView* getSeparator() const { return m_separator; }

private:
    void enableContent();

    engine::ui::Text* m_name = nullptr;
    engine::ui::Text* m_count = nullptr;
    engine::ui::Text* m_more = nullptr;
    engine::ui::ImageView* m_icon = nullptr;
    engine::ui::ImageView* m_separator = nullptr;
};
