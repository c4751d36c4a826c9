/*
 * Loads a player's detail from the server by uid or name and shows it as a card with social
 * actions. prepareShow sends the request, onResponse stores the reply in m_detail, and refresh
 * fills the widgets and reveals the values that init had hidden. The buttons then work from
 * m_detail, not from the arguments the card was opened with. Relation requests answer to the same
 * onResponse, which tells the replies apart by their message.
 */
#include "View/Social/UserRankInfoDialog.h"

#include "Base/BundleData.h"
#include "Core/Dialog/DialogRegistry.h"
#include "Core/ViewController.h"
#include "Model/DataManager.h"
#include "Protocol/FriendMessages.h"
#include "Protocol/UnionMessages.h"
#include "Protocol/UserMessages.h"
#include "Util/LocalizationManager.h"
#include "Util/ResourceName.h"
#include "Util/UnionUtil.h"
#include "View/Social/SocialScreens.h"
#include "View/Widget/DialogFrame.h"
#include "View/Widget/DialogTypes.h"
#include "View/Widget/NobilityIcon.h"
#include "base/Log.h"
#include "ui/Button.h"
#include "ui/ImageView.h"
#include "ui/Text.h"

namespace {

const char* const kOwner = "UserRankInfoDialog";

} // namespace

bool UserRankInfoDialog::init() {
    if (!PopupDialog::init()) return false;
    m_root = DialogFrame::addLayout(this, kLayoutFile);
    if (!m_root) return false;
    auto button = [this](const char* name) {
        return WidgetLookup::widgetAt<engine::ui::Button>(m_root, std::string("img_back/") + name, kOwner);
    };
    // The result is kept while the card's own three buttons are looked up, then everything is
    // judged in one test.
    const bool bound = m_card.bind(m_root, kOwner);
    m_invite = button("btn_invite");
    m_blackList = button("btn_blacklist");
    m_report = button("btn_report");
    // avatarBack is tested by name because showValues calls setVisible on it without a null check.
    if (!bound || !m_card.avatarBack || !m_invite || !m_blackList || !m_report) return false;
    for (engine::ui::Button* b : {m_card.close, m_card.mail, m_card.whisper, m_card.friendButton, m_invite, m_blackList,
                                  m_report})
        b->addTouchEventListener(this, &UserRankInfoDialog::onButtonClick);
    // Hides what only the reply can fill, so the layout's placeholder values are not seen while
    // the request is under way.
    showValues(false);
    return true;
}

// The list names its element type because the widgets have different classes, which a plain braced
// list could not deduce.
void UserRankInfoDialog::showValues(bool shown) {
    for (engine::ui::Widget* w : std::initializer_list<engine::ui::Widget*>{
             m_card.avatar, m_card.avatarBack, m_card.nobilityIcon, m_card.nobility, m_card.city, m_card.prestige,
             m_card.hero})
        w->setVisible(shown);
}

void UserRankInfoDialog::prepareShowWith(const BundleData& args) {
    // A uid wins when both are given: uid 7 with a name loads player 7. The name is used only if
    // there is no uid key and the name is not empty; in all other cases the uid is read.
    if (!args.isMember("uid") && !args.getString("name").empty()) return prepareShow(args.getString("name"));
    prepareShow(args.getInt("uid"));
}

void UserRankInfoDialog::prepareShow(int uid) {
    m_uid = uid;
    SocialScreens::ask(this, std::make_shared<Protocol::User::LoadUserDetailRequest>(uid),
                       &UserRankInfoDialog::onResponse);
}

// Leaves m_uid alone, since the uid is not known yet; after the reply it is in m_detail.uid.
void UserRankInfoDialog::prepareShow(const std::string& name) {
    SocialScreens::ask(this, std::make_shared<Protocol::User::LoadUserDetailByNameRequest>(name),
                       &UserRankInfoDialog::onResponse);
}

void UserRankInfoDialog::refresh() {
    m_card.user->setText(m_detail.name);
    // An empty union name stands for having no union, and the same flag later decides whether the
    // invitation button is lit.
    const bool inUnion = !m_detail.unionName.empty();
    if (inUnion) {
        // Markup has to be on before setOuterText, which goes by the label's mode when it decides
        // whether to escape the tag and name.
        m_card.unionName->setHtmlEnabled(true);
        SocialScreens::setOuterText(m_card.unionName, SocialScreens::tagged(m_detail.unionTag, m_detail.unionName));
        m_card.unionName->ignoreContentAdaptWithSize(true);
        const int position = m_detail.unionPos;
        // Valid positions run from 0 to kPositionCount - 1. Anything else is logged and shown as
        // blank, so no text is looked up for a position that has none.
        if (position >= 0 && position < UnionUtil::kPositionCount) {
            m_card.position->setText(
                LocalizationManager::getInstance()->getString(ResourceName::StrKey::UNION_POSITION, position));
        } else {
            engine::log("player card: union position %d has no name", position);
            m_card.position->setText("");
        }
    } else {
        m_card.unionName->setText("--");
        m_card.position->setText("--");
    }
    WidgetLookup::setLit(m_invite, !inUnion);
    // An unknown nobility is only logged; the rest of the card is still filled.
    if (!NobilityIcon::isKnown(m_detail.nobilityId))
        engine::log("player card: nobility %d has no icon", m_detail.nobilityId);
    m_card.showDetail(m_detail);
    // The player's own card is recognised by name, and private messages to oneself are turned off
    // there.
    WidgetLookup::setLit(m_card.whisper, m_detail.name != DataManager::getInstance()->getUser()->name);
    m_card.placeValues();
    // Comes last, so the values appear only once they are filled and placed.
    showValues(true);
}

void UserRankInfoDialog::onResponse(bool isError, std::shared_ptr<AppMessage> message) {
    if (isError) return;
    // takeDetail fills m_detail and returns true for a detail reply. Any other reply goes to the
    // relation toast and leaves the card unchanged.
    if (PlayerCard::takeDetail(message.get(), m_detail)) {
        refresh();
    } else {
        PlayerCard::toastRelationAdded(message.get());
    }
}

// Serves both the friend and the black list button; only friendType differs. The player is named
// by m_detail.name, so the detail has to be loaded first.
void UserRankInfoDialog::addRelation(int friendType) {
    SocialScreens::ask(this, std::make_shared<Protocol::Friend::AddUserRelationRequest>(m_detail.name, friendType),
                       &UserRankInfoDialog::onResponse);
}

void UserRankInfoDialog::onButtonClick(engine::Ref* sender, engine::ui::TouchEventType event) {
    if (event != engine::ui::TouchEventType::ENDED) return;
    if (sender == m_card.close) {
        hideDialog();
    } else if (sender == m_card.mail) {
        PlayerCard::openWriteMail(m_detail.name);
    } else if (sender == m_card.whisper) {
        PlayerCard::openPrivateChat(m_detail.name);
    } else if (sender == m_card.friendButton) {
        addRelation(PlayerCard::kFriendTypeFriend);
    } else if (sender == m_blackList) {
        addRelation(PlayerCard::kFriendTypeBlackList);
    } else if (sender == m_invite) {
        // The union handler answers with its own toast.
        SocialScreens::send(std::make_shared<Protocol::Union::InviteUserRequest>(m_detail.name));
    } else if (sender == m_report) {
        // The report dialog gets the uid and name from the loaded detail, which also holds the uid
        // when the card was opened by name. The text starts empty.
        BundleData args;
        args.addInt(DialogTypes::kReportUserUidKey, m_detail.uid);
        args.addString(DialogTypes::kReportUserNameKey, m_detail.name);
        args.addString(DialogTypes::kReportUserTextKey, "");
        ViewController::getInstance()->openDialog(DialogTypes::kReportUser, args);
    }
}

// Searches below img_back, so callers pass names without that prefix.
engine::ui::Text* UserRankInfoDialog::getLabel(const std::string& name) const {
    return WidgetLookup::widgetAt<engine::ui::Text>(m_root, "img_back/" + name, kOwner);
}

engine::ui::Button* UserRankInfoDialog::getButton(const std::string& name) const {
    return WidgetLookup::widgetAt<engine::ui::Button>(m_root, "img_back/" + name, kOwner);
}

VH_REGISTER_SHARED_DIALOG(UserRankInfoDialog, UserRankInfoDialog::kDialogType)
