/*
 * Draws a single right as a row and keeps its badge or countdown current. prepareShow sets the
 * right, value and panel, and the other methods branch on that stored right. Updates then arrive
 * in two ways: a tick every half second for what depends on time or on the help queue, and
 * triggers for new counts, which run prepareShow again. A tap goes back to the panel, except on a
 * share row that is still locked.
 */
#include "View/Union/UnionInfoRightItem.h"

#include <algorithm>

#include "Model/DataManager.h"
#include "Service/LogicMessageController.h"
#include "Util/SaturatingMath.h"
#include "Util/StringUtil.h"
#include "Util/TimeUtil.h"
#include "View/Union/UnionInfoPanel.h"
#include "View/Widget/FaceBase.h"
#include "ui/Button.h"
#include "ui/ImageView.h"
#include "ui/Text.h"

namespace {

const engine::Color3B kCountColour(54, 255, 0);
const engine::Color3B kCountdownColour(255, 0, 0);

int64_t nowSeconds() { return GameController::getInstance()->getCurrentWholeSeconds(); }

// For these rights the value is a count, so prepareShow hides the extra label and uses the badge.
// The gift row's countdown is put back afterwards by its own overload.
bool takesBadge(int right) {
    return right == UnionRightDealApply || right == UnionRightCheckGift || right == UnionRightCheckHelp ||
           right == UnionRightChangeRelation;
}

} // namespace

bool UnionInfoRightItem::init() {
    if (!initWithLayoutFile(kLayoutFile)) return false;
    m_button = child<engine::ui::Button>("btn_change_leader");
    m_title = child<engine::ui::Text>("lvl_right");
    m_extra = child<engine::ui::Text>("lbl_entra");
    m_badge = child<engine::ui::ImageView>("img_count");
    m_badgeLabel = child<engine::ui::Text>("img_count/lbl_count");
    engine::ui::Widget* iconHolder = child<engine::ui::Widget>("pnl_icon");
    if (!m_button || !m_title || !m_extra || !m_badge || !m_badgeLabel || !iconHolder) return false;
    m_badge->setEnabled(false);
    m_icon = FaceBase::create();
    if (!m_icon) return false;
    m_icon->setFaceSize(iconHolder->getSize());
    iconHolder->addChild(m_icon);
    m_button->addTouchEventListener(this, &UnionInfoRightItem::onButtonClick);
    // The tick runs from here on, even before prepareShow; with m_right still -1 it falls to the
    // default case and does nothing.
    schedule(schedule_selector(UnionInfoRightItem::tick), kTickSeconds);
    return true;
}

// Triggers are registered on entering rather than in init, after the base class has done its own
// onEnter.
void UnionInfoRightItem::onEnter() {
    UnionLayout::onEnter();
    LogicMessageController* bus = UnionScreens::bus();
    bus->regTrigger(UnionNoticeCountChanged, this, &UnionInfoRightItem::onTriggerEvent);
    bus->regTrigger(UnionInfoLoaded, this, &UnionInfoRightItem::onTriggerEvent);
}

void UnionInfoRightItem::prepareShow(int right, int value, UnionInfoPanel* panel) {
    m_right = right;
    m_value = value;
    m_panel = panel;
    m_title->setText(UnionUtil::getUnionRightTitle(right));
    m_icon->setFace(UnionUtil::getUnionRightIcon(right));
    // The label follows the title by 20 units, so the title's text must be set before its width is
    // read.
    m_extra->setPositionX(m_title->getPositionX() + m_title->getSize().width + 20);
    if (takesBadge(right)) {
        m_extra->setEnabled(false);
        if (value > 0) {
            showBadge(value);
        } else {
            m_badge->setEnabled(false);
        }
    } else if (right == UnionRightShare && value > nowSeconds()) {
        m_badge->setEnabled(false);
        showCountdownTo(value);
    } else {
        hideBadgeAndExtra();
    }
}

// The shared overload hides the extra label for a gift row, so the countdown is restored
// afterwards. The moment is stored before tick(0), which draws it right away instead of up to half
// a second later.
void UnionInfoRightItem::prepareShow(int right, int giftCount, int earliestGiftTime, UnionInfoPanel* panel) {
    prepareShow(right, giftCount, panel);
    m_giftTime = earliestGiftTime;
    tick(0);
    m_extra->setColor(kCountdownColour);
}

void UnionInfoRightItem::tick(float) {
    switch (m_right) {
    case UnionRightShare:
        showCountdownTo(m_value);
        break;
    case UnionRightCheckHelp: {
        const int count = DataManager::getInstance()->getHelpQueueCount();
        if (count > 0) {
            // The help count is read afresh on each tick and capped: 14 queued requests show as
            // 10, 3 show as 3.
            showBadge(std::min(count, kHelpBadgeMost));
        } else {
            m_badge->setEnabled(false);
        }
        break;
    }
    case UnionRightCheckGift:
        showCountdownTo(m_giftTime);
        break;
    default:
        break;
    }
}

// Each row hears the same events and reacts only if its right matches. A gift event carries the
// count first and the earliest moment second.
void UnionInfoRightItem::onTriggerEvent(LogicTriggerEvent event, int, const TriggerArgs& args) {
    DataManager* data = DataManager::getInstance();
    if (event == UnionNoticeCountChanged) {
        if (m_right == UnionRightDealApply) prepareShow(m_right, data->getApplyMemberCount(), m_panel);
        if (m_right == UnionRightChangeRelation) prepareShow(m_right, data->getApplyRelationCount(), m_panel);
    } else if (event == UnionInfoLoaded && m_right == UnionRightCheckGift) {
        prepareShow(m_right, args.getInt(0), args.getInt(1), m_panel);
    }
}

void UnionInfoRightItem::onButtonClick(engine::Ref* sender, engine::ui::TouchEventType event) {
    if (event != engine::ui::TouchEventType::ENDED || sender != m_button) return;
    // A locked share row answers with a warning and never reaches the panel.
    if (m_right == UnionRightShare && isShareLocked()) {
        UnionScreens::toastFailure(UnionScreens::text("union_info_share_limited_warning"));
        return;
    }
    // The panel is null until prepareShow has run.
    if (m_panel) m_panel->onClick(m_right);
}

void UnionInfoRightItem::showBadge(int count) {
    if (count <= 0) {
        m_badge->setEnabled(false);
        return;
    }
    m_badge->setEnabled(true);
    m_badgeLabel->setText(StringUtil::intToString(count));
    m_badgeLabel->setColor(kCountColour);
}

void UnionInfoRightItem::hideBadgeAndExtra() {
    m_badge->setEnabled(false);
    m_extra->setEnabled(false);
}

void UnionInfoRightItem::showCountdownTo(int moment) {
    // A moment before now counts as now: nothing is left.
    const int64_t left = static_cast<int64_t>(moment) - nowSeconds();
    if (left <= 0) {
        m_extra->setEnabled(false);
        return;
    }
    m_extra->setEnabled(true);
    m_extra->setColor(kCountdownColour);
    m_extra->setText("(" + TimeUtil::formatTimeSecondsToHMS(SaturatingMath::to32(left)) + ")");
}

// Matches the countdown exactly: a value of 1000 is locked at 999 and open at 1000, when the label
// is hidden too.
bool UnionInfoRightItem::isShareLocked() const { return m_value > nowSeconds(); }
