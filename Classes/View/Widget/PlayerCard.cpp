/*
 * Finds the widgets of a player card in a loaded layout, fills them from a user detail record and
 * lays the values out beside their titles. bind() has to return true first, because showDetail()
 * and placeValues() use the stored pointers without checking them. placeValues() works from the
 * widths at the moment of the call, so it has to run again when a title's text or the nobility
 * icon's size changes. The static helpers need no bound card: they read replies and open dialogs.
 */
#include "View/Widget/PlayerCard.h"

#include "Base/BundleData.h"
#include "Core/ViewController.h"
#include "Protocol/FriendMessages.h"
#include "Protocol/UserMessages.h"
#include "Util/LocalizationManager.h"
#include "Util/ResourceUtil.h"
#include "Util/StringUtil.h"
#include "View/Widget/DialogTypes.h"
#include "View/Widget/NobilityIcon.h"
#include "Core/Overlay/ToastManager.h"
#include "View/Widget/WidgetLookup.h"
#include "ui/Button.h"
#include "ui/ImageView.h"
#include "ui/Text.h"

namespace {

constexpr float kValueGap = 5.f;
constexpr int kToastSuccess = 1;
constexpr int kPrivateChatDialogType = -142;

// The sum is the title's right edge only for an unscaled title anchored at its left, and both
// widgets need the same origin for their positions. A title at x 20 that is 80 wide puts the value
// at 105 with a gap of 5.
void placeAfter(engine::ui::Widget* value, engine::ui::Widget* title, float gap) {
    value->setPositionX(title->getPositionX() + title->getSize().width + gap);
}

} // namespace

bool PlayerCard::bind(engine::ui::Widget* root, const char* owner) {
    auto text = [&](const char* name) {
        return WidgetLookup::widgetAt<engine::ui::Text>(root, std::string("img_back/") + name, owner);
    };
    auto button = [&](const char* name) {
        return WidgetLookup::widgetAt<engine::ui::Button>(root, std::string("img_back/") + name, owner);
    };
    auto image = [&](const char* name) {
        return WidgetLookup::widgetAt<engine::ui::ImageView>(root, std::string("img_back/") + name, owner);
    };
    // The big title is optional: a missing one is skipped and does not affect the result.
    if (engine::ui::Text* title = text("lbl_big_title")) title->setFontStyle(1);
    avatarBack = image("img_avatar");
    avatar = image("img_inavatar");
    nobilityIcon = image("img_nobility");
    user = text("lbl_user");
    unionName = text("lbl_union");
    position = text("lbl_position");
    rank = text("lbl_rank");
    prestige = text("lbl_prestige");
    city = text("lbl_city");
    nobility = text("lbl_nobility");
    hero = text("lbl_hero");
    prestigeTitle = text("lbl_prestige_title");
    cityTitle = text("lbl_city_title");
    nobilityTitle = text("lbl_nobility_title");
    heroTitle = text("lbl_hero_title");
    // The results are dropped, so a missing one of these four titles does not make bind() fail.
    for (const char* title : {"lbl_user_title", "lbl_union_title", "lbl_position_title", "lbl_rank_title"}) text(title);
    close = button("img_close_bg/btn_close");
    mail = button("btn_email");
    whisper = button("btn_whisper");
    friendButton = button("btn_add_friend");
    // Fields found before a failure stay set, so only this result tells whether the card can be
    // used, not a single pointer.
    return avatar && nobilityIcon && user && unionName && position && rank && prestige && city && nobility && hero &&
           prestigeTitle && cityTitle && nobilityTitle && heroTitle && close && mail && whisper && friendButton;
}

// Leaves the user, union and position labels alone; the caller has to fill those.
void PlayerCard::showDetail(const MemUserDetail& detail) {
    rank->setText(StringUtil::formatIntWithComma(detail.rank));
    prestige->setText(StringUtil::formatIntWithComma(detail.prestige));
    city->setText(StringUtil::formatIntWithComma(detail.cityCount));
    hero->setText(StringUtil::formatIntWithComma(detail.heroCount));
    nobility->setText(detail.nobilityName);
    avatar->loadTexture(ResourceUtil::getAvatarIcon(detail.face));
    nobilityIcon->loadTexture(NobilityIcon::path(detail.nobilityId));
}

void PlayerCard::placeValues() {
    placeAfter(prestige, prestigeTitle, kValueGap);
    placeAfter(city, cityTitle, kValueGap);
    placeAfter(hero, heroTitle, kValueGap);
    placeAfter(nobilityIcon, nobilityTitle, kValueGap);
    // Must come after the icon is placed, since it reads the icon's new position. With the title
    // at x 20 and 60 wide, the icon goes to 85, and a 40 wide icon puts the name at 125.
    placeAfter(nobility, nobilityIcon, 0.f);
}

// Both reply classes carry the same user record. For another message, or a null one, detail keeps
// its old value.
bool PlayerCard::takeDetail(AppMessage* message, MemUserDetail& detail) {
    if (auto* byUid = dynamic_cast<Protocol::User::LoadUserDetailRespons*>(message)) {
        detail = byUid->user;
        return true;
    }
    if (auto* byName = dynamic_cast<Protocol::User::LoadUserDetailByNameRespons*>(message)) {
        detail = byName->user;
        return true;
    }
    return false;
}

bool PlayerCard::toastRelationAdded(AppMessage* message) {
    auto* added = dynamic_cast<Protocol::Friend::AddUserRelationRespons*>(message);
    if (!added) return false;
    const int type = added->friendInfo.type;
    // Another relation type has no text: no toast appears, yet the result is still true because
    // the reply was of this kind.
    const char* key = type == kFriendTypeFriend      ? "friend_add_success"
                      : type == kFriendTypeBlackList ? "blacklist_add_success"
                                                     : nullptr;
    if (key) ToastManager::getInstance()->addToast(kToastSuccess, LocalizationManager::getInstance()->getString(key), true);
    return true;
}

void PlayerCard::openWriteMail(const std::string& target) {
    BundleData args;
    args.addString("target", target);
    args.addString("subject", "");
    args.addString("content", "");
    ViewController::getInstance()->openDialog(DialogTypes::kWriteMail, args);
}

void PlayerCard::openPrivateChat(const std::string& name) {
    BundleData args;
    args.addString("name", name);
    ViewController::getInstance()->openDialog(kPrivateChatDialogType, args);
}
