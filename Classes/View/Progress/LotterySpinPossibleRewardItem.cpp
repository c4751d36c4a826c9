/*
 * Shows one prize of the ring with parts that are built once and then switched on and off.
 * prepareShow picks the bright edge that getLight hands to the wheel, and until then that pointer
 * is null. loadGood can run again for each new set of prizes, while focus, unfocus and itemLight
 * touch only the frame and the star.
 */
#include "View/Progress/LotterySpinPossibleRewardItem.h"

#include "Util/StringUtil.h"
#include "View/Progress/SweepLight.h"
#include "View/Widget/GoodsFace.h"
#include "spine/SkeletonAnimation.h"
#include "ui/ImageView.h"
#include "ui/Text.h"

namespace {
// The order must match the direction enum (top, bottom, left, right), because prepareShow uses the
// direction as an index into the widgets found through these paths.
constexpr const char* kBrightPaths[] = {"img_item/img_bright_top", "img_item/img_bright_bottom", "img_item/img_bright_left",
                                        "img_item/img_bright_right"};
} // namespace

// A missing layout widget makes the slot fail, and the dialog with it. The goods face and the star
// are optional.
bool LotterySpinPossibleRewardItem::init() {
    if (!initWithLayoutFile(kLayoutFile)) return false;
    auto* item = child<engine::ui::ImageView>("img_item");
    for (int i = 0; i < 4; ++i) m_brights[i] = child<engine::ui::ImageView>(kBrightPaths[i]);
    m_goodsPanel = child<engine::ui::Widget>("img_item/pnl_initem");
    m_border = child<engine::ui::ImageView>("img_item/img_border_light");
    m_count = child<engine::ui::Text>("img_item/font_count");
    if (!item || !m_goodsPanel || !m_border || !m_count) return false;
    for (engine::ui::ImageView* bright : m_brights) {
        if (!bright) return false;
        bright->setVisible(false);
    }
    // The goods panel stays hidden until loadGood has something to show.
    m_goodsPanel->setVisible(false);
    m_border->setVisible(false);
    m_count->setVisible(false);
    m_face = GoodsFace::create();
    if (m_face) {
        m_face->setFaceSize(m_goodsPanel->getSize());
        m_goodsPanel->addChild(m_face);
    }
    m_star = SweepLight::addSkeleton(item, "Animation/star.json", "Animation/star.atlas", engine::Point(82, 75), 10);
    if (m_star) {
        m_star->setSkin("default");
        m_star->setOpacity(150);
    }
    return true;
}

void LotterySpinPossibleRewardItem::prepareShow(LotterySpinPossibleRewardItemDirection direction, int slotNumber) {
    m_slot = slotNumber;
    m_direction = direction;
    // A direction outside the four shows the top edge.
    const int index = direction >= LotterySpinDirectionTop && direction <= LotterySpinDirectionRight ? direction : 0;
    m_light = m_brights[index];
    m_light->setVisible(true);
}

void LotterySpinPossibleRewardItem::loadGood(const MemGood& goods) {
    m_goods = goods;
    if (m_face) {
        if (goods.gid == kSpinGoodsId)
            m_face->refreshSpin(goods.name, goods.description, goods.special, goods.count);
        else
            m_face->refresh(goods.name, goods.description, goods.special, goods.count, goods.gid, false);
    }
    // Set on each load, so a count left from a lucky-spin prize disappears when the slot gets
    // other goods.
    m_count->setVisible(goods.gid == kSpinGoodsId);
    if (goods.gid == kSpinGoodsId) m_count->setText(StringUtil::formatIntWithComma(goods.count));
    m_goodsPanel->setVisible(true);
}

void LotterySpinPossibleRewardItem::focus() { m_border->setVisible(true); }

void LotterySpinPossibleRewardItem::unfocus() { m_border->setVisible(false); }

bool LotterySpinPossibleRewardItem::isFocused() const { return m_border->isVisible(); }

void LotterySpinPossibleRewardItem::itemLight() { SweepLight::playOnce(m_star); }
