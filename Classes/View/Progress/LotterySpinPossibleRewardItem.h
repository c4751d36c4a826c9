#pragma once
// One prize slot of the lottery ring: its goods, the bright edge on the side the highlight
// comes from (its light), the focus mark, and a star that flashes as the highlight passes.

#include "Model/GoodsRecords.h"
#include "View/Progress/EventScreens.h"

class GoodsFace;

namespace engine {
class SkeletonAnimation;
}
namespace engine::ui {
class ImageView;
class Text;
} // namespace engine::ui

// Sized as an int, so that any number cast to it is a direction the slot can refuse.
enum LotterySpinPossibleRewardItemDirection : int {
    LotterySpinDirectionTop = 0,
    LotterySpinDirectionBottom = 1,
    LotterySpinDirectionLeft = 2,
    LotterySpinDirectionRight = 3,
};

class LotterySpinPossibleRewardItem : public EventLayout {
public:
    static constexpr const char* kLayoutFile = "TarnholtUI/game_main_ui_lottery_item_dialog.json";
    // The lucky-spin prize, whose count is the number of spins.
    static constexpr int kSpinGoodsId = 999903;

    ENGINE_CREATE_FUNC(LotterySpinPossibleRewardItem)
    bool init() override;
    void prepareShow(LotterySpinPossibleRewardItemDirection direction, int slotNumber);
    // Keeps a copy of the goods and shows them.
    void loadGood(const MemGood& goods);
    const MemGood& getGood() const { return m_goods; }
    void focus();
    void unfocus();
    bool isFocused() const;
    void itemLight();

    int getSlotNumber() const { return m_slot; }
    LotterySpinPossibleRewardItemDirection getDirection() const { return m_direction; }
    // The bright edge of the slot's direction.
    engine::ui::ImageView* getLight() const { return m_light; }
    engine::ui::Text* getCountLabel() const { return m_count; }
    GoodsFace* getFace() const { return m_face; }
    engine::SkeletonAnimation* getStar() const { return m_star; }

private:
    engine::ui::ImageView* m_brights[4] = {};
    engine::ui::ImageView* m_light = nullptr;
    engine::ui::Widget* m_goodsPanel = nullptr;
    engine::ui::ImageView* m_border = nullptr;
    engine::ui::Text* m_count = nullptr;
    GoodsFace* m_face = nullptr;
    engine::SkeletonAnimation* m_star = nullptr;
    MemGood m_goods;
    int m_slot = 0;
    LotterySpinPossibleRewardItemDirection m_direction = LotterySpinDirectionTop;
};
