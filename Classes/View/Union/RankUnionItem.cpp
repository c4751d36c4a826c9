/*
 * Shows one union of a list and lets the player apply to it or withdraw the application.
 * prepareShow() stores the record and the applied state, and redraw() derives the visible parts
 * from them, so a changed state only needs another redraw(). A tap on a button sends a request
 * with the union's id. The answer comes back to onResponse(), which updates the row and announces
 * the change on the bus.
 */
#include "View/Union/RankUnionItem.h"

#include "Protocol/UnionMessages.h"
#include "Service/LogicMessageController.h"
#include "Util/UnionUtil.h"
#include "View/Union/UnionRowFill.h"
#include "View/Widget/UnionDetailManager.h"
#include "View/Widget/UnionFlagNode.h"
#include "ui/Button.h"
#include "ui/Text.h"

bool RankUnionItem::init() {
    if (!initWithLayoutFile(kLayoutFile)) return false;
    m_rank = child<engine::ui::Text>("lbl_rank");
    m_tag = child<engine::ui::Text>("lbl_tag");
    m_name = child<engine::ui::Text>("lbl_name");
    m_leader = child<engine::ui::Text>("lbl_leader");
    m_member = child<engine::ui::Text>("lbl_member");
    m_language = child<engine::ui::Text>("lbl_language");
    m_rankTitle = child<engine::ui::Text>("lbl_rank_title");
    m_memberTitle = child<engine::ui::Text>("lbl_member_title");
    m_userTitle = child<engine::ui::Text>("lbl_user_title");
    m_languageTitle = child<engine::ui::Text>("lbl_language_title");
    engine::ui::Widget* back = child<engine::ui::Widget>("img_back");
    m_apply = child<engine::ui::Button>("btn_apply");
    m_cancel = child<engine::ui::Button>("btn_cancel");
    engine::ui::Widget* flagHolder = child<engine::ui::Widget>("pnl_flag");
    if (!m_rank || !m_tag || !m_name || !m_leader || !m_member || !m_language || !m_rankTitle || !m_memberTitle ||
        !m_userTitle || !m_languageTitle || !back || !m_apply || !m_cancel || !flagHolder)
        return false;
    m_flag = UnionRowFill::addFlag(flagHolder);
    if (!m_flag) return false;
    // Paired by index, so both arrays must keep the same order. The rank is not among them, as
    // redraw() places it each time.
    engine::ui::Widget* titles[3] = {m_userTitle, m_memberTitle, m_languageTitle};
    engine::ui::Widget* values[3] = {m_leader, m_member, m_language};
    UnionScreens::alignValuesRightOfTitles(titles, values, 3, UnionRowFill::kValueGap);
    setTouchEnabled(true);
    addTouchEventListener(this, &RankUnionItem::onButtonClick);
    m_apply->addTouchEventListener(this, &RankUnionItem::onButtonClick);
    m_cancel->addTouchEventListener(this, &RankUnionItem::onButtonClick);
    return true;
}

// The const_cast lets a const getter call getChildByName() on a non-const row; the result is null
// when the child found is not a Text.
engine::ui::Text* RankUnionItem::getLabel(const char* name) const {
    return dynamic_cast<engine::ui::Text*>(const_cast<RankUnionItem*>(this)->getChildByName(name));
}

void RankUnionItem::prepareShow(const MemSearchUnionListItem& record, bool applied) {
    m_record = record;
    m_unionId = record.id;
    m_applied = applied;
    redraw();
}

void RankUnionItem::redraw() {
    const MemSearchUnionListItem& r = m_record;
    m_flag->setFlagId(r.flag);
    // A rank of 0 shows the no-rank text, while 1500 goes through withCommas().
    m_rank->setText(r.rank < 1 ? UnionScreens::text("union_joinunion_item_rank_no") : UnionScreens::withCommas(r.rank));
    m_rank->setPositionX(m_rankTitle->getPositionX() + m_rankTitle->getSize().width + UnionRowFill::kValueGap);
    UnionRowFill::showTagAndName(m_tag, m_name, r.tag, r.name);
    UnionScreens::setOuterText(m_leader, r.leaderName);
    m_member->setText(UnionRowFill::members(r.member, r.max_member));
    // An empty language shows two dashes instead of being looked up.
    m_language->setText(r.language.empty() ? std::string("--") : UnionUtil::getUnionLanguageByZoneName(r.language));
    // The two flags are opposites, so exactly one of the buttons is enabled at a time.
    m_apply->setEnabled(!m_applied);
    m_cancel->setEnabled(m_applied);
}

void RankUnionItem::onButtonClick(engine::Ref* sender, engine::ui::TouchEventType event) {
    if (event != engine::ui::TouchEventType::ENDED) return;
    // Kept apart from m_unionId, because prepareShow() may give the row another union before the
    // answer arrives.
    if (sender == m_apply || sender == m_cancel) m_sentUnionId = m_unionId;
    if (sender == m_apply) {
        UnionScreens::ask(this, std::make_shared<Protocol::Union::ApplyJionRequest>(m_unionId),
                          &RankUnionItem::onResponse);
    } else if (sender == m_cancel) {
        UnionScreens::ask(this, std::make_shared<Protocol::Union::CancelApplyRequest>(m_unionId),
                          &RankUnionItem::onResponse);
    } else if (sender == this) {
        UnionDetailManager::getInstance()->showUnion(m_unionId);
    }
}

void RankUnionItem::onResponse(bool isError, std::shared_ptr<AppMessage> message) {
    if (isError) return;
    // One handler serves both requests, so the message class decides: an apply answer gives true,
    // a cancel answer gives false, and anything else is ignored.
    const bool applied = dynamic_cast<Protocol::Union::ApplyJionRespons*>(message.get()) != nullptr;
    if (!applied && !dynamic_cast<Protocol::Union::CancelApplyRespons*>(message.get())) return;
    // The list may have refilled this row with another union meanwhile: the answer belongs to
    // the union asked about.
    if (m_sentUnionId == m_unionId) {
        m_applied = applied;
        redraw();
    }
    // Triggered even if the row has moved on, so that listeners still learn of the change. If
    // union 7 was asked about and the row now shows 9, the row keeps its state and the event
    // carries 7.
    UnionScreens::bus()->trigger(applied ? UnionApplied : UnionApplyCancelled, {m_sentUnionId});
}
