/*
 * Draws one goal row in an open or a closed shape and reports taps on it. prepareShow applies the
 * whole look for a goal and keeps a copy, and onButtonClick sends that copy's open flag with the
 * row's order to TargetDialog::refreshPanel. A tap does not change the shape here; the row waits
 * for the dialog to prepare it again.
 */
#include "View/Progress/TargetItem.h"

#include <cmath>

#include "Core/ViewController.h"
#include "base/RealToInt.h"
#include "View/Progress/TargetDialog.h"
#include "ui/ImageView.h"
#include "ui/LoadingBar.h"
#include "ui/Text.h"

namespace {

constexpr const char* kDoneMark = "TarnholtUI/common_ui/common_icon_valid.png";
constexpr const char* kOpenMark = "TarnholtUI/target_ui/target_ui_unfinish_mark.png";
constexpr const char* kBrightBack = "TarnholtUI/target_ui/target_ui_bright_back.png";
constexpr const char* kDarkBack = "TarnholtUI/target_ui/target_ui_dark_back.png";
constexpr const char* kSpreadOdd = "TarnholtUI/target_ui/target_ui_spread_odd.png";
constexpr const char* kSpreadPlus = "TarnholtUI/target_ui/target_ui_spread_plus.png";

// What differs between the two shapes, so prepareShow picks one and sets everything from it. The
// background is 10 less than the row in both, 106 of 116 and 80 of 90, which leaves a gap between
// rows.
struct RowShape {
    float height;
    float backHeight;
    float lineY;
    const char* back;
    const char* spread;
};
constexpr RowShape kExpanded{TargetItem::kExpandedHeight, 106.f, 77.f, kBrightBack, kSpreadOdd};
constexpr RowShape kCollapsed{TargetItem::kCollapsedHeight, 80.f, 45.f, kDarkBack, kSpreadPlus};
constexpr float kSpreadX = 35.f;
constexpr float kMarkX = 499.f;
constexpr float kTextX = 68.f;

} // namespace

bool TargetItem::init() {
    if (!initWithLayoutFile(kLayoutFile)) return false;
    m_spread = child<engine::ui::ImageView>("img_spread");
    m_mark = child<engine::ui::ImageView>("img_mark");
    m_back = child<engine::ui::ImageView>("img_back");
    m_target = child<engine::ui::Text>("lbl_target");
    m_progressText = child<engine::ui::Text>("loading_back/loading_lbl_target");
    m_progressBar = child<engine::ui::LoadingBar>("loading_back/loading_target");
    m_progressBack = child<engine::ui::Widget>("loading_back");
    if (!m_spread || !m_mark || !m_back || !m_target || !m_progressText || !m_progressBar || !m_progressBack)
        return false;
    // Without this, loading a texture would resize the background to the picture and undo the
    // height set in prepareShow.
    m_back->ignoreContentAdaptWithSize(false);
    setTouchEnabled(true);
    addTouchEventListener(this, &TargetItem::onButtonClick);
    return true;
}

int TargetItem::percentOf(int current, int target) {
    if (target <= 0) return current >= target ? 100 : 0;
    // 3 of 8 is 37.5, cut to 37, and results outside 0 to 100 are clamped. The multiplication is
    // done in double, so a large count cannot overflow an int.
    return engine::realToIntClamped(static_cast<double>(current) * 100.0 / static_cast<double>(target), 0, 100);
}

void TargetItem::prepareShow(const MemTargetGoal& goal) {
    m_goal = goal;
    m_target->setText(goal.description);
    const int target = goal.progressTarget();
    int current = goal.progressCurrent();
    // Caps what is shown: 7 of 5 reads 5/5.
    if (current >= target) current = target;
    m_mark->loadTexture(goal.isDone() ? kDoneMark : kOpenMark);

    const RowShape& shape = goal.expanded ? kExpanded : kCollapsed;
    setSize(engine::Size(kWidth, shape.height));
    m_back->setSize(engine::Size(kWidth, shape.backHeight));
    m_back->loadTexture(shape.back);
    m_spread->setPosition(engine::Point(kSpreadX, shape.lineY));
    m_spread->loadTexture(shape.spread);
    m_mark->setPosition(engine::Point(kMarkX, shape.lineY));
    m_target->setPosition(engine::Point(kTextX, shape.lineY));
    // A closed row's progress is switched off, so its text and bar are left as they were until it
    // opens.
    m_progressBack->setEnabled(goal.expanded);
    if (goal.expanded) {
        m_progressText->setText(std::to_string(current) + "/" + std::to_string(target));
        m_progressBar->setPercent(percentOf(current, target));
    }
}

void TargetItem::onButtonClick(engine::Ref* sender, engine::ui::TouchEventType event) {
    if (event != engine::ui::TouchEventType::ENDED || sender != this) return;
    if (auto* dialog = ViewController::getInstance()->getDialogOf<TargetDialog>(TargetDialog::kDialogType))
        dialog->refreshPanel(m_order, m_goal.expanded);
}
