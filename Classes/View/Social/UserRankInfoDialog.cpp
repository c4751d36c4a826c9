#include "View/Social/UserRankInfoDialog.h"

#include "Base/BundleData.h"
#include "Core/Dialog/DialogRegistry.h"
#include "Core/ViewController.h"
#include "Model/DataManager.h"
#include "Protocol/FriendMessages.h"
#include "Protocol/UnionMessages.h"
#include "Protocol/UserMessages.h"
#include "Util/CheckedFormat.h"
#include "Util/LocalizationManager.h"
#include "Util/ResourceName.h"
#include "Util/ResourceUtil.h"
#include "Util/UnionUtil.h"
#include "View/Social/SocialScreens.h"
#include "View/Widget/DialogFrame.h"
#include "View/Widget/DialogTypes.h"
#include "base/Log.h"
#include "ui/Button.h"
#include "ui/ImageView.h"
#include "ui/Text.h"

namespace {

const char* const kOwner = "UserRankInfoDialog";
// The mail and private message dialogs are opened by type with their arguments.
constexpr int kPrivateChatDialogType = -142;
constexpr int kFriendTypeFriend = 0;
constexpr int kFriendTypeBlackList = 1;

} // namespace

bool UserRankInfoDialog::init() {
    if (!PopupDialog::init()) return false;
    m_root = DialogFrame::addLayout(this, kLayoutFile);
    if (!m_root) return false;
    auto text = [this](const char* name) {
        return WidgetLookup::widgetAt<engine::ui::Text>(m_root, std::string("img_back/") + name, kOwner);
    };
    auto button = [this](const char* name) {
        return WidgetLookup::widgetAt<engine::ui::Button>(m_root, std::string("img_back/") + name, kOwner);
    };
    auto image = [this](const char* name) {
        return WidgetLookup::widgetAt<engine::ui::ImageView>(m_root, std::string("img_back/") + name, kOwner);
    };
    if (engine::ui::Text* title = text("lbl_big_title")) title->setFontStyle(1);
    m_avatarBack = image("img_avatar");
    m_avatar = image("img_inavatar");
    m_nobilityIcon = image("img_nobility");
    m_user = text("lbl_user");
    m_union = text("lbl_union");
    m_position = text("lbl_position");
    m_rank = text("lbl_rank");
    m_prestige = text("lbl_prestige");
    m_city = text("lbl_city");
    m_nobility = text("lbl_nobility");
    m_hero = text("lbl_hero");
    m_prestigeTitle = text("lbl_prestige_title");
    m_cityTitle = text("lbl_city_title");
    m_nobilityTitle = text("lbl_nobility_title");
    m_heroTitle = text("lbl_hero_title");
    for (const char* title : {"lbl_user_title", "lbl_union_title", "lbl_position_title", "lbl_rank_title"}) text(title);
    m_close = button("img_close_bg/btn_close");
    m_mail = button("btn_email");
    m_whisper = button("btn_whisper");
    m_friend = button("btn_add_friend");
    m_invite = button("btn_invite");
    m_blackList = button("btn_blacklist");
    m_report = button("btn_report");
    if (!m_avatarBack || !m_avatar || !m_nobilityIcon || !m_user || !m_union || !m_position || !m_rank ||
        !m_prestige || !m_city || !m_nobility || !m_hero || !m_prestigeTitle || !m_cityTitle || !m_nobilityTitle ||
        !m_heroTitle || !m_close || !m_mail || !m_whisper || !m_friend || !m_invite || !m_blackList || !m_report)
        return false;
    for (engine::ui::Button* b : {m_close, m_mail, m_whisper, m_friend, m_invite, m_blackList, m_report})
        b->addTouchEventListener(this, &UserRankInfoDialog::onButtonClick);
    for (engine::ui::Widget* w : std::initializer_list<engine::ui::Widget*>{
             m_avatar, m_avatarBack, m_nobilityIcon, m_nobility, m_city, m_prestige, m_hero})
        w->setVisible(false);
    return true;
}

void UserRankInfoDialog::prepareShowWith(const BundleData& args) {
    if (!args.isMember("uid") && !args.getString("name").empty()) return prepareShow(args.getString("name"));
    prepareShow(args.getInt("uid"));
}

void UserRankInfoDialog::prepareShow(int uid) {
    m_uid = uid;
    SocialScreens::ask(this, std::make_shared<Protocol::User::LoadUserDetailRequest>(uid),
                       &UserRankInfoDialog::onResponse);
}

void UserRankInfoDialog::prepareShow(const std::string& name) {
    SocialScreens::ask(this, std::make_shared<Protocol::User::LoadUserDetailByNameRequest>(name),
                       &UserRankInfoDialog::onResponse);
}

void UserRankInfoDialog::refresh() {
    using SocialScreens::withCommas;
    m_user->setText(m_detail.name);
    const bool inUnion = !m_detail.unionName.empty();
    if (inUnion) {
        m_union->setHtmlEnabled(true);
        SocialScreens::setOuterText(m_union, SocialScreens::tagged(m_detail.unionTag, m_detail.unionName));
        m_union->ignoreContentAdaptWithSize(true);
        const int position = m_detail.unionPos;
        if (position >= 0 && position < UnionUtil::kPositionCount) {
            m_position->setText(LocalizationManager::getInstance()->getString(ResourceName::StrKey::UNION_POSITION, position));
        } else {
            engine::log("player card: union position %d has no name", position);
            m_position->setText("");
        }
    } else {
        m_union->setText("--");
        m_position->setText("--");
    }
    WidgetLookup::setLit(m_invite, !inUnion);
    m_rank->setText(withCommas(m_detail.rank));
    m_prestige->setText(withCommas(m_detail.prestige));
    m_city->setText(withCommas(m_detail.cityCount));
    m_hero->setText(withCommas(m_detail.heroCount));
    m_nobility->setText(m_detail.nobilityName);
    m_avatar->loadTexture(ResourceUtil::getAvatarIcon(m_detail.face));
    int nobility = m_detail.nobilityId;
    if (nobility < 0 || nobility >= kNobilityCount) {
        engine::log("player card: nobility %d has no icon", nobility);
        nobility = 0;
    }
    m_nobilityIcon->loadTexture(formatChecked(kNobilityIcon, {nobility}));
    WidgetLookup::setLit(m_whisper, m_detail.name != DataManager::getInstance()->getUser()->name);
    SocialScreens::placeAfter(m_prestige, m_prestigeTitle);
    SocialScreens::placeAfter(m_city, m_cityTitle);
    SocialScreens::placeAfter(m_hero, m_heroTitle);
    SocialScreens::placeAfter(m_nobilityIcon, m_nobilityTitle);
    SocialScreens::placeAfter(m_nobility, m_nobilityIcon, 0.f);
    for (engine::ui::Widget* w : std::initializer_list<engine::ui::Widget*>{
             m_avatar, m_avatarBack, m_nobilityIcon, m_nobility, m_city, m_prestige, m_hero})
        w->setVisible(true);
}

void UserRankInfoDialog::onResponse(bool isError, std::shared_ptr<AppMessage> message) {
    if (isError) return;
    if (auto* detail = dynamic_cast<Protocol::User::LoadUserDetailRespons*>(message.get())) {
        m_detail = detail->user;
        refresh();
    } else if (auto* byName = dynamic_cast<Protocol::User::LoadUserDetailByNameRespons*>(message.get())) {
        m_detail = byName->user;
        refresh();
    } else if (auto* added = dynamic_cast<Protocol::Friend::AddUserRelationRespons*>(message.get())) {
        const int type = added->friendInfo.type;
        if (type == kFriendTypeFriend) SocialScreens::toast(SocialScreens::kToastSuccess, "friend_add_success");
        if (type == kFriendTypeBlackList) SocialScreens::toast(SocialScreens::kToastSuccess, "blacklist_add_success");
    }
}

void UserRankInfoDialog::addRelation(int friendType) {
    SocialScreens::ask(this, std::make_shared<Protocol::Friend::AddUserRelationRequest>(m_detail.name, friendType),
                       &UserRankInfoDialog::onResponse);
}

void UserRankInfoDialog::onButtonClick(engine::Ref* sender, engine::ui::TouchEventType event) {
    if (event != engine::ui::TouchEventType::ENDED) return;
    ViewController* view = ViewController::getInstance();
    if (sender == m_close) {
        hideDialog();
    } else if (sender == m_mail) {
        SocialScreens::openWriteMail(m_detail.name);
    } else if (sender == m_whisper) {
        BundleData args;
        args.addString("name", m_detail.name);
        view->openDialog(kPrivateChatDialogType, args);
    } else if (sender == m_friend) {
        addRelation(kFriendTypeFriend);
    } else if (sender == m_blackList) {
        addRelation(kFriendTypeBlackList);
    } else if (sender == m_invite) {
        // The union handler answers with its own toast.
        SocialScreens::send(std::make_shared<Protocol::Union::InviteUserRequest>(m_detail.name));
    } else if (sender == m_report) {
        BundleData args;
        args.addInt(DialogTypes::kReportUserUidKey, m_detail.uid);
        args.addString(DialogTypes::kReportUserNameKey, m_detail.name);
        args.addString(DialogTypes::kReportUserTextKey, "");
        view->openDialog(DialogTypes::kReportUser, args);
    }
}

engine::ui::Text* UserRankInfoDialog::getLabel(const std::string& name) const {
    return WidgetLookup::widgetAt<engine::ui::Text>(m_root, "img_back/" + name, kOwner);
}

engine::ui::Button* UserRankInfoDialog::getButton(const std::string& name) const {
    return WidgetLookup::widgetAt<engine::ui::Button>(m_root, "img_back/" + name, kOwner);
}

VH_REGISTER_SHARED_DIALOG(UserRankInfoDialog, UserRankInfoDialog::kDialogType)
