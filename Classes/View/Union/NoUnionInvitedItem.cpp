/*
 * Shows one invitation and passes on the player's answer. init() looks up the widgets and connects
 * three touch sources, the row itself and its two buttons, to one handler. prepareShow() then
 * fills the row from a record and keeps a copy, whose id the handler uses for accepting, denying
 * or opening the union's card. The answers go through the invite panel of the open join dialog,
 * not straight from the row.
 */
#include "View/Union/NoUnionInvitedItem.h"

#include "Core/ViewController.h"
#include "Util/UnionUtil.h"
#include "View/Union/InviteUnionPanel.h"
#include "View/Union/UnionJionDialog.h"
#include "View/Union/UnionRowFill.h"
#include "View/Widget/UnionDetailManager.h"
#include "View/Widget/UnionFlagNode.h"
#include "ui/Button.h"
#include "ui/Text.h"

bool NoUnionInvitedItem::init() {
    if (!initWithLayoutFile(kLayoutFile)) return false;
    m_name = child<engine::ui::Text>("lbl_name");
    m_tag = child<engine::ui::Text>("lbl_tag");
    m_leader = child<engine::ui::Text>("lbl_leader");
    m_language = child<engine::ui::Text>("lbl_language");
    m_member = child<engine::ui::Text>("lbl_member");
    m_rank = child<engine::ui::Text>("lbl_rank");
    m_rankTitle = child<engine::ui::Text>("lbl_rank_title");
    auto* leaderTitle = child<engine::ui::Text>("lbl_leader_title");
    auto* languageTitle = child<engine::ui::Text>("lbl_language_title");
    auto* memberTitle = child<engine::ui::Text>("lbl_member_title");
    m_accept = child<engine::ui::Button>("btn_accept");
    m_deny = child<engine::ui::Button>("btn_deny");
    engine::ui::Widget* flagHolder = child<engine::ui::Widget>("pnl_flag");
    // A single missing widget fails init(), which is why the later methods use these pointers
    // without null checks.
    if (!m_name || !m_tag || !m_leader || !m_language || !m_member || !m_rank || !m_rankTitle || !leaderTitle ||
        !languageTitle || !memberTitle || !m_accept || !m_deny || !flagHolder)
        return false;
    m_flag = UnionRowFill::addFlag(flagHolder);
    if (!m_flag) return false;
    // Titles and values pair up by index, leaderTitle with m_leader and so on, so both arrays must
    // keep the same order and the 3 must match their length.
    engine::ui::Widget* titles[3] = {leaderTitle, languageTitle, memberTitle};
    engine::ui::Widget* values[3] = {m_leader, m_language, m_member};
    UnionScreens::alignValuesRightOfTitles(titles, values, 3, UnionRowFill::kValueGap);
    // The rank is placed by hand: with its title at x 100 and 60 wide, it starts at 160 plus
    // kValueGap.
    m_rank->setPositionX(m_rankTitle->getPositionX() + m_rankTitle->getSize().width + UnionRowFill::kValueGap);
    setTouchEnabled(true);
    addTouchEventListener(this, &NoUnionInvitedItem::onButtonClick);
    m_accept->addTouchEventListener(this, &NoUnionInvitedItem::onButtonClick);
    m_deny->addTouchEventListener(this, &NoUnionInvitedItem::onButtonClick);
    return true;
}

void NoUnionInvitedItem::prepareShow(const MemNoUnionInviteItem& record) {
    m_record = record;
    UnionRowFill::showTagAndName(m_tag, m_name, record.tag, record.name);
    UnionScreens::setOuterText(m_leader, record.leaderName);
    m_language->setText(UnionUtil::getUnionLanguageByZoneName(record.language));
    m_member->setText(UnionRowFill::members(record.member, record.max_member));
    m_flag->setFlagId(record.flag);
    // Ranks count from 1, so 0 or less means unranked. Both widgets are set either way, because a
    // reused row may still carry the state of its previous record.
    const bool ranked = record.rank >= 1;
    m_rankTitle->setEnabled(ranked);
    m_rank->setEnabled(ranked);
    if (ranked) m_rank->setText(std::to_string(record.rank));
}

void NoUnionInvitedItem::onButtonClick(engine::Ref* sender, engine::ui::TouchEventType event) {
    if (event != engine::ui::TouchEventType::ENDED) return;
    if (sender == m_accept || sender == m_deny) {
        auto* join = ViewController::getInstance()->getDialogOf<UnionJionDialog>(UnionJionDialog::kDialogType);
        // The join dialog may be closed or on another panel; the result is then null and the tap
        // does nothing.
        auto* panel = join ? dynamic_cast<InviteUnionPanel*>(join->getCurrentPanel()) : nullptr;
        if (!panel) return;
        if (sender == m_accept) {
            panel->acceptInvite(m_record.id);
        } else {
            panel->rejectInvite(m_record.id);
        }
    } else if (sender == this) {
        UnionDetailManager::getInstance()->showUnion(m_record.id);
    }
}
