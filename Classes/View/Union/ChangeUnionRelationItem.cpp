/*
 * Shows one union in one of three panels and turns taps on it into requests. prepareShow fills the
 * card, then dealApplyItem looks up the union's pending request in the dialog and setState shows
 * the matching panel. Taps arrive in onButtonClick, which opens or closes the relation chooser or
 * sends a request whose reply the dialog handles. show and hide only set the direction of the
 * chooser; updateShow, scheduled while the row is on the stage, does the moving.
 */
#include "View/Union/ChangeUnionRelationItem.h"

#include "Core/ViewController.h"
#include "Protocol/UnionMessages.h"
#include "View/Union/ChangeUnionRelationDialog.h"
#include "View/Widget/UnionDetailManager.h"
#include "ui/Button.h"
#include "ui/ImageView.h"
#include "ui/Text.h"

namespace {
// Same order as ChangRelationItemState, because setState uses the state as the index.
const char* const kStatePanels[3] = {"pnl_normal", "pnl_apply", "pnl_deal_apply"};
// The position here is the relation itself: onButtonClick casts the index of the tapped choice to
// UnionRelationType, so reordering the paths would change what is requested.
const char* const kChoices[3] = {"pnl_normal/pnl_combo/pnl_friend", "pnl_normal/pnl_combo/pnl_neutrul",
                                 "pnl_normal/pnl_combo/pnl_jostile"};
// These positions belong to kComboHeight: opening downward ends at 59 - 156 = -97, so position
// plus height is 59 both when shut and when open. Change one and the others must follow.
constexpr float kDownwardY = 59.f;
constexpr float kUpwardY = 106.f;
constexpr float kOpenDownwardY = -97.f;
// Just under the full height of 156 and above the last partial height of 150, so the animation
// stops only once the final size is set.
constexpr float kOpenEnough = 155.f;

ChangeUnionRelationDialog* dialog() {
    return ViewController::getInstance()->getDialogOf<ChangeUnionRelationDialog>(ChangeUnionRelationDialog::kDialogType);
}

// The rows' replies go to their dialog, which outlives the rows it refills.
void askForDialog(std::shared_ptr<AppMessage> request) {
    if (ChangeUnionRelationDialog* owner = dialog())
        return UnionScreens::ask(owner, std::move(request), &ChangeUnionRelationDialog::onResponse);
    // With no dialog up there is nobody to take the reply, so the request goes out without a
    // handler.
    UnionScreens::send(std::move(request));
}
} // namespace

bool ChangeUnionRelationItem::init() {
    if (!initCard(kLayoutFile)) return false;
    for (int i = 0; i < 3; ++i) {
        m_panels[i] = child<engine::ui::Widget>(kStatePanels[i]);
        m_choices[i] = child<engine::ui::Widget>(kChoices[i]);
        // A missing panel or choice fails the whole row, which lets the later code use both arrays
        // without null checks.
        if (!m_panels[i] || !m_choices[i]) return false;
        UnionRelationRows::showRelationName(child<engine::ui::Text>(std::string(kChoices[i]) + "/lbl_relation"), i);
        m_choices[i]->setTouchEnabled(true);
        m_choices[i]->addTouchEventListener(this, &ChangeUnionRelationItem::onButtonClick);
    }
    m_show = child<engine::ui::ImageView>("pnl_normal/img_select_back/lbl_show");
    m_selectIcon = child<engine::ui::ImageView>("pnl_normal/img_select_back/img_select_icon");
    m_selectRelation = child<engine::ui::Text>("pnl_normal/img_select_back/lbl_selsect_relation");
    m_combo = child<engine::ui::Widget>("pnl_normal/pnl_combo");
    m_cancel = child<engine::ui::Widget>("pnl_apply/img_relation_back/lbl_cancel");
    m_now = child<engine::ui::Text>("pnl_apply/img_relation_back/lbl_now");
    m_to = child<engine::ui::Text>("pnl_apply/img_relation_back/lbl_to");
    m_wait = child<engine::ui::Text>("pnl_apply/lbl_wait");
    m_dealIcon = child<engine::ui::ImageView>("pnl_deal_apply/img_relation_icon");
    m_dealRelation = child<engine::ui::Text>("pnl_deal_apply/lbl_relation");
    m_dealDescription = child<engine::ui::Text>("pnl_deal_apply/lbl_apply_des");
    m_allow = child<engine::ui::Button>("pnl_deal_apply/btn_allow");
    m_reject = child<engine::ui::Button>("pnl_deal_apply/btn_reject");
    if (!m_show || !m_selectIcon || !m_selectRelation || !m_combo || !m_cancel || !m_now || !m_to || !m_wait ||
        !m_dealIcon || !m_dealRelation || !m_dealDescription || !m_allow || !m_reject)
        return false;
    // Must follow the null check, as it uses m_combo and m_show.
    closeCombo();
    // The row listens to itself too: a tap on the card, outside its controls, opens the union's
    // details.
    addTouchEventListener(this, &ChangeUnionRelationItem::onButtonClick);
    for (engine::ui::Widget* target : {static_cast<engine::ui::Widget*>(m_show), m_cancel,
                                       static_cast<engine::ui::Widget*>(m_allow), static_cast<engine::ui::Widget*>(m_reject)}) {
        target->setTouchEnabled(true);
        target->addTouchEventListener(this, &ChangeUnionRelationItem::onButtonClick);
    }
    return true;
}

// Only rows on the stage animate: the list's model row never ticks.
void ChangeUnionRelationItem::onEnter() {
    UnionRelationCardRow::onEnter();
    schedule(schedule_selector(ChangeUnionRelationItem::updateShow));
}

void ChangeUnionRelationItem::onExit() {
    unschedule(schedule_selector(ChangeUnionRelationItem::updateShow));
    UnionRelationCardRow::onExit();
}

// Shuts the chooser at once, without the animation that hide starts. Its enabled flag is what
// updateShow and the arrow button test, so it must be cleared together with the height.
void ChangeUnionRelationItem::closeCombo() {
    m_opening = false;
    m_combo->setSize(engine::Size(kComboWidth, 0));
    m_combo->setEnabled(false);
    m_show->loadTexture(kComboDown);
}

void ChangeUnionRelationItem::prepareShow(const MemUnionRelationItem& record) {
    fillCard(record);
    UnionRelationRows::showRelation(m_selectIcon, m_selectRelation, m_relationType);
    dealApplyItem();
}

// The player's own request is looked up first and wins if both exist. With no dialog both lookups
// count as empty and the row falls back to the chooser.
void ChangeUnionRelationItem::dealApplyItem() {
    ChangeUnionRelationDialog* owner = dialog();
    const MemUnionRelationApplyItem* found = owner ? owner->getMyApply(m_record.id) : nullptr;
    if (found) {
        m_apply = *found;
        return setState(ChangRelationItemStateApplied);
    }
    found = owner ? owner->getDealApply(m_record.id) : nullptr;
    if (found) {
        m_apply = *found;
        return setState(ChangRelationItemStateToAnswer);
    }
    setState(ChangRelationItemStateNormal);
}

// For the applied and to-answer states m_apply must be filled beforehand, since their panels are
// drawn from it. The normal state leaves the old m_apply in place, unused.
void ChangeUnionRelationItem::setState(ChangRelationItemState state) {
    m_state = state;
    for (engine::ui::Widget* panel : m_panels) panel->setEnabled(false);
    m_panels[state]->setEnabled(true);
    switch (state) {
    case ChangRelationItemStateNormal: closeCombo(); break;
    case ChangRelationItemStateApplied:
        UnionRelationRows::showRelationName(m_now, m_apply.relation);
        UnionRelationRows::showRelationName(m_to, m_apply.toRelation);
        m_wait->setColor(UnionUtil::getUnionRelationColor(m_apply.toRelation));
        break;
    case ChangRelationItemStateToAnswer:
        UnionRelationRows::showRelation(m_dealIcon, m_dealRelation, m_apply.relation);
        UnionRelationRows::showRequested(m_dealDescription, m_apply.toRelation);
        break;
    }
}

void ChangeUnionRelationItem::chooseRelationType(UnionRelationType type) {
    // Picking the relation already in force sends nothing.
    if (type == m_relationType) return;
    askForDialog(std::make_shared<Protocol::Union::AddUnionRelationRequest>(static_cast<int>(type), m_record.name));
}

// Allow, reject and cancel differ only in the message class; each names the request by its
// relationId, not by the union.
template <class R> void ChangeUnionRelationItem::askAbout() {
    askForDialog(std::make_shared<R>(m_apply.relationId));
}

void ChangeUnionRelationItem::onButtonClick(engine::Ref* sender, engine::ui::TouchEventType event) {
    if (event != engine::ui::TouchEventType::ENDED) return;
    if (sender == this) return UnionDetailManager::getInstance()->showUnion(m_record.unionid);
    if (sender == m_show) {
        // The chooser counts as enabled while opening, open and closing, so a tap in any of these
        // leads to closing. It stays enabled here because updateShow needs that to shrink it, and
        // disables it at the end.
        if (m_combo->isEnabled()) {
            hide();
            m_show->loadTexture(kComboDown);
            return;
        }
        ChangeUnionRelationDialog* owner = dialog();
        if (owner) {
            // The refresh has to come before the chooser is enabled: if it refills this row,
            // setState ends in closeCombo, which would shut a chooser opened earlier.
            owner->refreshAllWithApply();
            owner->refreshListItemsZorder(this);
        }
        m_combo->setEnabled(true);
        m_show->loadTexture(kComboUp);
        // The row's origin in world coordinates picks the direction: at y 300 or higher the list
        // drops down, at 299 it grows upward.
        show(convertToWorldSpace(engine::Point(0, 0)).y >= kDownwardFromY);
        return;
    }
    for (int relation = 0; relation < 3; ++relation) {
        if (sender != m_choices[relation]) continue;
        chooseRelationType(static_cast<UnionRelationType>(relation));
        // The chooser closes whether or not a request went out, and the card keeps its present
        // relation meanwhile.
        return closeCombo();
    }
    if (sender == m_allow) askAbout<Protocol::Union::AllowUnionRelationRequest>();
    if (sender == m_reject) askAbout<Protocol::Union::RejectUnionRelationRequest>();
    if (sender == m_cancel) askAbout<Protocol::Union::CancelUnionRelationQueueRequest>();
}

// Restarts from height 0 at the fixed start position, so whatever position the last closing left
// does not matter.
void ChangeUnionRelationItem::show(bool downward) {
    m_opening = true;
    m_downward = downward;
    m_combo->setEnabled(true);
    m_combo->setSize(engine::Size(m_combo->getSize().width, 0));
    m_combo->setPositionY(downward ? kDownwardY : kUpwardY);
}

void ChangeUnionRelationItem::hide() { m_opening = false; }

// Moves one step per call and ignores the elapsed time, so the speed follows the frame rate.
// Downward, the position shifts against the height to hold one edge still; upward, only the height
// changes.
void ChangeUnionRelationItem::updateShow(float) {
    if (!m_combo->isEnabled()) return;
    const float height = m_combo->getSize().height;
    const float drop = m_downward ? kComboStep : 0.f;
    if (m_opening) {
        if (height >= kOpenEnough) return;
        // Downward the height runs 0, 50, 100, 150 and the position 59, 9, -41, -91. The next step
        // would make 200, more than 156, so the exact end values 156 and -97 are set instead.
        if (height + kComboStep > kComboHeight) {
            m_combo->setSize(engine::Size(kComboWidth, kComboHeight));
            if (m_downward) m_combo->setPositionY(kOpenDownwardY);
        } else {
            m_combo->setSize(engine::Size(m_combo->getSize().width, height + kComboStep));
            m_combo->setPositionY(m_combo->getPositionY() - drop);
        }
        return;
    }
    // From 156 the height falls to 106, 56 and 6; the next step would go below 0, so it is set to
    // 0 and the chooser disabled, which also ends the work in this method.
    if (height - kComboStep < 0) {
        m_combo->setSize(engine::Size(kComboWidth, 0));
        m_combo->setEnabled(false);
    } else {
        m_combo->setSize(engine::Size(m_combo->getSize().width, height - kComboStep));
        m_combo->setPositionY(m_combo->getPositionY() + drop);
    }
}
