#include "View/Union/UnionMemberItem.h"

#include "Core/ViewController.h"
#include "Util/TimeUtil.h"
#include "Util/UnionUtil.h"
#include "View/Union/UnionMemberInfoDialog.h"
#include "View/Widget/FaceBase.h"
#include "ui/ImageView.h"
#include "ui/Text.h"
#include "Util/SaturatingMath.h"

namespace {

constexpr float kValueGap = 10.f;

struct PositionLook {
    const char* icon;
    const char* top;
};
// By position 1 to 4.
const PositionLook kLooks[] = {
    {"TarnholtUI/union_ui/union_ui_position_icon_1.png", "TarnholtUI/union_ui/union_ui_member_item_back_leader.png"},
    {"TarnholtUI/union_ui/union_ui_position_icon_2.png",
     "TarnholtUI/union_ui/union_ui_member_item_back_vice_leader.png"},
    {"TarnholtUI/union_ui/union_ui_position_icon_3.png", "TarnholtUI/union_ui/union_ui_member_item_back_elder.png"},
    {"TarnholtUI/union_ui/union_ui_position_icon_4.png", "TarnholtUI/union_ui/union_ui_member_item_back_officer.png"},
};

} // namespace

UnionMemberItem* UnionMemberItem::createWithPosition(int position) {
    auto* item = new (std::nothrow) UnionMemberItem();
    if (item && item->initWithPosition(position)) {
        item->autorelease();
        return item;
    }
    delete item;
    return nullptr;
}

bool UnionMemberItem::initWithPosition(int position) {
    if (!initWithLayoutFile(kLayoutFile)) return false;
    m_leaderIcon = child<engine::ui::ImageView>("img_leader_icon");
    m_positionTop = child<engine::ui::ImageView>("img_position_top");
    m_name = child<engine::ui::Text>("lbl_name");
    m_city = child<engine::ui::Text>("lbl_city");
    m_prestige = child<engine::ui::Text>("lbl_prestige");
    m_online = child<engine::ui::Text>("lbl_online");
    m_pos = child<engine::ui::Text>("lbl_pos");
    auto* nameTitle = child<engine::ui::Text>("lbl_name_title");
    auto* cityTitle = child<engine::ui::Text>("lbl_city_title");
    auto* prestigeTitle = child<engine::ui::Text>("lbl_prestige_title");
    auto* onlineTitle = child<engine::ui::Text>("lbl_online_title");
    auto* faceHolder = child<engine::ui::Widget>("pnl_face");
    if (!m_leaderIcon || !m_positionTop || !m_name || !m_city || !m_prestige || !m_online || !m_pos || !nameTitle ||
        !cityTitle || !prestigeTitle || !onlineTitle || !faceHolder)
        return false;
    showPosition(position);

    engine::ui::Widget* titles[3] = {nameTitle, prestigeTitle, cityTitle};
    engine::ui::Widget* values[3] = {m_name, m_prestige, m_city};
    UnionScreens::alignValuesRightOfTitles(titles, values, 3, kValueGap);
    m_online->setPosition(
        engine::Point(onlineTitle->getPositionX() + onlineTitle->getSize().width + kValueGap, onlineTitle->getPositionY()));

    setTouchEnabled(true);
    addTouchEventListener(this, &UnionMemberItem::onButtonClick);
    m_face = UnionScreens::addUserFace(faceHolder, nullptr);
    return m_face != nullptr;
}

void UnionMemberItem::showPosition(int position) {
    const bool named = position != UnionPositionMember;
    m_pos->setVisible(named);
    if (named) m_pos->setText(UnionUtil::getUnionPositionName(position));
}

void UnionMemberItem::prepareShow(const MemUnionMemberInfo* member) {
    m_member = member;
    if (!member) return;
    const int position = member->union_pos;
    const bool ranked = position >= UnionPositionLeader && position <= UnionPositionOfficer;
    m_leaderIcon->setVisible(ranked);
    m_positionTop->setVisible(ranked);
    if (ranked) {
        m_leaderIcon->loadTexture(kLooks[position - 1].icon);
        m_positionTop->loadTexture(kLooks[position - 1].top);
    }
    setSize(engine::Size(getSize().width, ranked ? kRankedHeight : kMemberHeight));

    UnionScreens::setOuterText(m_name, member->name);
    m_face->refresh(member->face);
    m_prestige->setText(UnionScreens::withCommas(member->prestige));
    m_city->setText(std::to_string(member->cityCount));
    if (member->lastupdate < 1) {
        m_online->setText(UnionScreens::text("union_ui_memer_state_online"));
    } else {
        const int64_t now = GameController::getInstance()->getCurrentWholeSeconds();
        m_online->setText(TimeUtil::getTimeAgoString(SaturatingMath::to32(SaturatingMath::subtract(now, member->lastupdate))));
    }
    showPosition(position);
}

void UnionMemberItem::onButtonClick(engine::Ref* sender, engine::ui::TouchEventType event) {
    if (sender != this || event != engine::ui::TouchEventType::ENDED || !m_member) return;
    UnionMemberInfoDialog* card = UnionMemberInfoDialog::create();
    if (!card) return;
    card->prepareShow(m_member->uid);
    card->dealChangePositionOption(m_member->name, m_member->union_pos);
    ViewController::getInstance()->showDialog(card, nullptr);
}
