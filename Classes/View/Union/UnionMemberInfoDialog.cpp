#include "View/Union/UnionMemberInfoDialog.h"

#include "Core/Dialog/DialogRegistry.h"
#include "Base/BundleData.h"
#include "Core/ViewController.h"
#include "Model/DataManager.h"
#include "Protocol/FriendMessages.h"
#include "Protocol/UnionMessages.h"
#include "Protocol/UserMessages.h"
#include "Util/CheckedFormat.h"
#include "Util/LocalizationManager.h"
#include "Util/ResourceUtil.h"
#include "Util/UnionUtil.h"
#include "View/Union/UnionDialog.h"
#include "View/Union/UnionMemberPanel.h"
#include "View/Widget/DialogFrame.h"
#include "base/Log.h"
#include "ui/Button.h"
#include "ui/ImageView.h"
#include "ui/Text.h"

namespace {

const char* const kOwner = "UnionMemberInfoDialog";
// The mail and chat dialogs belong to the social screens; they are opened by type.
constexpr int kWriteMailDialogType = -44;
constexpr int kPrivateChatDialogType = -142;
constexpr int kFriendTypeFriend = 0;
constexpr int kRelationBlackList = 1;
constexpr float kValueGap = 5.f;
const engine::Size kContactSize(404, 80);
constexpr float kContactY[3] = {-70.f, -172.f, -274.f};
constexpr const char* kNobilityIcon = "TarnholtUI/nobility_ui/nobilityicon/nobility_ui_icon_%d.png";

struct ChangeRow {
    int target[3];
    bool promote[3];
};
// By the member's position 0..4; the leader's row is never used.
const ChangeRow kChanges[UnionUtil::kPositionCount] = {
    {{2, 3, 4}, {true, true, true}},
    {{0, 0, 0}, {false, false, false}},
    {{3, 4, 0}, {false, false, false}},
    {{2, 4, 0}, {true, false, false}},
    {{2, 3, 0}, {true, true, false}},
};

std::string positionName(int position) {
    if (position < 0 || position >= UnionUtil::kPositionCount) {
        engine::log("union card: position %d has no name", position);
        return std::string();
    }
    return UnionScreens::text("union_position", position);
}

UnionMemberPanel* shownMemberPanel() { return dynamic_cast<UnionMemberPanel*>(UnionDialog::shownPanel()); }

void placeRightOf(engine::ui::Widget* value, engine::ui::Widget* title) {
    value->setPositionX(title->getPositionX() + title->getSize().width + kValueGap);
}

} // namespace

bool UnionMemberInfoDialog::init() {
    if (!initWithSlideDirection(SlideFromBottom, kDefaultDuration)) return false;
    engine::ui::Widget* root = DialogFrame::addLayout(this, kLayoutFile);
    if (!root) return false;
    auto text = [root](const char* path) { return WidgetLookup::widgetAt<engine::ui::Text>(root, path, kOwner); };
    auto button = [root](const char* path) { return WidgetLookup::widgetAt<engine::ui::Button>(root, path, kOwner); };
    if (engine::ui::Text* title = text("img_back/lbl_big_title")) title->setFontStyle(1);
    WidgetLookup::childAt(root, "img_back/img_avatar", kOwner);
    m_avatar = WidgetLookup::widgetAt<engine::ui::ImageView>(root, "img_back/img_inavatar", kOwner);
    m_nobilityIcon = WidgetLookup::widgetAt<engine::ui::ImageView>(root, "img_back/img_nobility", kOwner);
    m_user = text("img_back/lbl_user");
    m_union = text("img_back/lbl_union");
    m_position = text("img_back/lbl_position");
    m_rank = text("img_back/lbl_rank");
    m_prestige = text("img_back/lbl_prestige");
    m_city = text("img_back/lbl_city");
    m_nobility = text("img_back/lbl_nobility");
    m_hero = text("img_back/lbl_hero");
    m_prestigeTitle = text("img_back/lbl_prestige_title");
    m_cityTitle = text("img_back/lbl_city_title");
    m_nobilityTitle = text("img_back/lbl_nobility_title");
    m_heroTitle = text("img_back/lbl_hero_title");
    for (const char* title : {"img_back/lbl_user_title", "img_back/lbl_union_title", "img_back/lbl_position_title",
                              "img_back/lbl_rank_title"})
        text(title);
    m_close = button("img_back/img_close_bg/btn_close");
    m_mail = button("img_back/btn_email");
    m_whisper = button("img_back/btn_whisper");
    m_friend = button("img_back/btn_add_friend");
    m_change[0] = button("img_back/btn_change_0");
    m_change[1] = button("img_back/btn_change_1");
    m_change[2] = button("img_back/btn_change_2");
    m_fire = button("img_back/btn_fire");
    if (!m_avatar || !m_nobilityIcon || !m_user || !m_union || !m_position || !m_rank || !m_prestige || !m_city ||
        !m_nobility || !m_hero || !m_prestigeTitle || !m_cityTitle || !m_nobilityTitle || !m_heroTitle || !m_close ||
        !m_mail || !m_whisper || !m_friend || !m_change[0] || !m_change[1] || !m_change[2] || !m_fire)
        return false;
    m_union->setHtmlEnabled(true);
    for (engine::ui::Button* b : {m_close, m_mail, m_whisper, m_friend, m_change[0], m_change[1], m_change[2], m_fire})
        b->addTouchEventListener(this, &UnionMemberInfoDialog::onButtonClick);
    return true;
}

void UnionMemberInfoDialog::prepareShowWith(const BundleData& args) {
    prepareShow(args.getInt("uid"));
    if (args.getString("name").empty()) return;
    dealChangePositionOption(args.getString("name"), args.getInt("position"));
}

void UnionMemberInfoDialog::prepareShow(int uid) {
    m_uid = uid;
    placeRightOf(m_prestige, m_prestigeTitle);
    placeRightOf(m_city, m_cityTitle);
    placeRightOf(m_hero, m_heroTitle);
    placeRightOf(m_nobilityIcon, m_nobilityTitle);
    m_nobility->setPositionX(m_nobilityIcon->getPositionX() + m_nobilityIcon->getSize().width);
    UnionScreens::ask(this, std::make_shared<Protocol::User::LoadUserDetailRequest>(uid), &UnionMemberInfoDialog::onResponse);
}

void UnionMemberInfoDialog::dealChangePositionOption(const std::string& name, int position) {
    m_memberName = name;
    m_memberPosition = position;
    engine::ui::Button* guarded[] = {m_change[0], m_change[1], m_change[2], m_fire};
    for (engine::ui::Button* b : guarded) {
        b->setVisible(true);
        b->setEnabled(true);
        WidgetLookup::setLit(b, true);
    }
    const MemUser* user = DataManager::getInstance()->getUser();
    const bool own = name == user->name;
    WidgetLookup::setLit(m_whisper, !own);
    if (own || position == UnionPositionLeader) {
        stackContactButtons();
        return;
    }
    if (position < 0 || position >= UnionUtil::kPositionCount) {
        // A position no table knows offers no change.
        engine::log("union card: member position %d is unknown", position);
        for (engine::ui::Button* b : guarded) WidgetLookup::setLit(b, false);
        return;
    }
    const ChangeRow& row = kChanges[position];
    for (int i = 0; i < kChangeCount; ++i) {
        m_targets[i] = row.target[i];
        m_change[i]->setTitleText(LocalizationManager::getInstance()->formatString(
            row.promote[i] ? "union_ui_member_promote_to" : "union_ui_member_demote_to", {positionName(row.target[i])}));
    }
    const int mine = user->unionPos;
    if (UnionUtil::compareUnionPosition(mine, position) != 1) {
        for (engine::ui::Button* b : guarded) WidgetLookup::setLit(b, false);
    }
    for (int i = 0; i < kChangeCount; ++i)
        if (UnionUtil::compareUnionPosition(mine, m_targets[i]) != 1) WidgetLookup::setLit(m_change[i], false);
}

void UnionMemberInfoDialog::stackContactButtons() {
    for (engine::ui::Button* b : {m_change[0], m_change[1], m_change[2], m_fire}) b->setEnabled(false);
    engine::ui::Button* contacts[] = {m_friend, m_mail, m_whisper};
    for (int i = 0; i < 3; ++i) {
        contacts[i]->setSize(kContactSize);
        contacts[i]->setPosition(engine::Point(0, kContactY[i]));
    }
}

void UnionMemberInfoDialog::refresh() {
    UnionScreens::setOuterText(m_user, m_detail.name);
    UnionScreens::setOuterText(m_union, m_detail.unionName.empty() ? std::string("--") : m_detail.unionName);
    m_union->ignoreContentAdaptWithSize(true);
    m_rank->setText(UnionScreens::withCommas(m_detail.rank));
    m_prestige->setText(UnionScreens::withCommas(m_detail.prestige));
    m_city->setText(UnionScreens::withCommas(m_detail.cityCount));
    m_hero->setText(UnionScreens::withCommas(m_detail.heroCount));
    m_nobility->setText(m_detail.nobilityName);
    m_avatar->loadTexture(ResourceUtil::getAvatarIcon(m_detail.face));
    const int nobility = m_detail.nobilityId >= 0 && m_detail.nobilityId < kNobilityCount ? m_detail.nobilityId : 0;
    m_nobilityIcon->loadTexture(formatChecked(kNobilityIcon, {nobility}));
    m_position->setText(positionName(m_detail.unionPos));
    dealChangePositionOption(m_detail.name, m_detail.unionPos);
}

void UnionMemberInfoDialog::onResponse(bool isError, std::shared_ptr<AppMessage> message) {
    if (isError) return;
    if (auto* detail = dynamic_cast<Protocol::User::LoadUserDetailRespons*>(message.get())) {
        m_detail = detail->user;
        refresh();
    } else if (auto* byName = dynamic_cast<Protocol::User::LoadUserDetailByNameRespons*>(message.get())) {
        m_detail = byName->user;
        refresh();
    } else if (auto* added = dynamic_cast<Protocol::Friend::AddUserRelationRespons*>(message.get())) {
        const int type = added->friendInfo.type;
        if (type == kFriendTypeFriend) UnionScreens::toastSuccess(UnionScreens::text("friend_add_success"));
        if (type == kRelationBlackList) UnionScreens::toastSuccess(UnionScreens::text("blacklist_add_success"));
    } else if (dynamic_cast<Protocol::Union::SetUnionProvicyRespons*>(message.get())) {
        if (UnionMemberPanel* panel = shownMemberPanel()) panel->changePosition(m_uid, 0);
        hideDialog();
    }
}

void UnionMemberInfoDialog::fire() {
    if (m_memberPosition != UnionPositionMember) {
        UnionScreens::toastFailure(UnionScreens::text("union_member_kick_member_fail"));
        return;
    }
    if (UnionMemberPanel* panel = shownMemberPanel()) {
        panel->kickMember(m_memberName);
        hideDialog();
    }
}

void UnionMemberInfoDialog::onButtonClick(engine::Ref* sender, engine::ui::TouchEventType event) {
    if (event != engine::ui::TouchEventType::ENDED) return;
    ViewController* view = ViewController::getInstance();
    if (sender == m_close) {
        hideDialog();
    } else if (sender == m_mail) {
        BundleData args;
        args.addString("target", m_memberName);
        args.addString("subject", "");
        args.addString("content", "");
        view->openDialog(kWriteMailDialogType, args);
    } else if (sender == m_whisper) {
        BundleData args;
        args.addString("name", m_memberName);
        view->openDialog(kPrivateChatDialogType, args);
    } else if (sender == m_friend) {
        UnionScreens::ask(this, std::make_shared<Protocol::Friend::AddUserRelationRequest>(m_memberName, kFriendTypeFriend), &UnionMemberInfoDialog::onResponse);
    } else if (sender == m_fire) {
        fire();
    } else {
        for (int i = 0; i < kChangeCount; ++i) {
            if (sender != m_change[i]) continue;
            UnionScreens::ask(this, std::make_shared<Protocol::Union::SetUnionProvicyRequest>(m_uid, m_targets[i]), &UnionMemberInfoDialog::onResponse);
        }
    }
}

VH_REGISTER_SHARED_DIALOG(UnionMemberInfoDialog, UnionMemberInfoDialog::kDialogType)
