/*
 * Builds the rows for friends and search results, fills them from a record and routes their
 * touches. The row and its buttons share one listener, which opens the player's card when the
 * sender is the row itself and passes a button on to the subclass. The subclass tells buttons
 * apart by name, so the names used to find them also decide the action. Adding and removing are
 * left to the friends dialog and do nothing when it isn't found.
 */
#include "View/Social/FriendItems.h"

#include "Core/ViewController.h"
#include "Util/ResourceUtil.h"
#include "View/Social/FriendDialog.h"
#include "View/Social/UserRankInfoDialog.h"
#include "ui/ImageView.h"
#include "ui/Text.h"

namespace {

// The order counts: initRow binds the first buttonCount names, so a count of 1 binds btn_mail
// alone, and the onButton overrides pick their action by index.
const char* const kButtons[] = {"btn_mail", "btn_del"};

FriendDialog* openFriendDialog() {
    return ViewController::getInstance()->getDialogOf<FriendDialog>(FriendDialog::kDialogType);
}

} // namespace

bool FriendRowBase::initRow(const char* layoutFile, int buttonCount) {
    if (!initWithLayoutFile(layoutFile)) return false;
    setTouchEnabled(true);
    addTouchEventListener(this, &FriendRowBase::onButtonClick);
    for (int i = 0; i < buttonCount; ++i) {
        auto* button = child<engine::ui::Widget>(kButtons[i]);
        if (!button) return false;
        button->setTouchEnabled(true);
        button->addTouchEventListener(this, &FriendRowBase::onButtonClick);
    }
    return true;
}

void FriendRowBase::show(const MemFriendInfo& info) {
    // Later touches read this copy for the card, the mail, adding and removing, so a reused row
    // acts on the record of its last show().
    m_info = info;
    if (auto* avatar = child<engine::ui::ImageView>("img_inavatar"))
        avatar->loadTexture(ResourceUtil::getAvatarIcon(info.face));
    const std::string unionText =
        info.unionName.empty() ? std::string("--") : SocialScreens::tagged(info.unionTag, info.unionName);
    const struct {
        const char* value;
        const char* title;
        std::string text;
    } lines[] = {{"lbl_user", "lbl_user_title", info.tname},
                 {"lbl_nobility", "lbl_nobility_title", info.nobility.empty() ? std::string("--") : info.nobility},
                 {"lbl_union", "lbl_union_title", unionText}};
    for (const auto& line : lines) {
        auto* value = child<engine::ui::Text>(line.value);
        SocialScreens::setOuterText(value, line.text);
        SocialScreens::placeAfter(value, child<engine::ui::Widget>(line.title), 0.f);
    }
}

void FriendRowBase::onButtonClick(engine::Ref* sender, engine::ui::TouchEventType event) {
    if (event != engine::ui::TouchEventType::ENDED) return;
    if (sender == this) {
        openCard();
    } else if (auto* button = dynamic_cast<engine::ui::Widget*>(sender)) {
        onButton(button);
    }
}

void FriendRowBase::openCard() {
    UserRankInfoDialog* card = UserRankInfoDialog::create();
    if (!card) return;
    card->prepareShow(m_info.tname);
    ViewController::getInstance()->showDialog(card);
}

bool FriendItem::init() { return initRow(kLayoutFile, 2); }

void FriendItem::onButton(engine::ui::Widget* button) {
    if (button->getName() == kButtons[0]) {
        SocialScreens::openWriteMail(m_info.tname);
    } else if (button->getName() == kButtons[1]) {
        if (FriendDialog* dialog = openFriendDialog()) dialog->removeFriend(m_info.relationId);
    }
}

bool SearchItem::init() { return initRow(kLayoutFile, 1); }

// In a search result the button named btn_mail adds the player. Adding goes by name, while
// removing a friend goes by relationId.
void SearchItem::onButton(engine::ui::Widget* button) {
    if (button->getName() != kButtons[0]) return;
    if (FriendDialog* dialog = openFriendDialog()) dialog->addFriend(m_info.tname);
}
