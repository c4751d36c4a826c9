/*
 * Lists the player's private conversations, one row per partner, and opens one on a tap. The panel
 * keeps partner names in row order, and the list view asks for a row's content through onItemShow,
 * which gives the row its name. From then on the row looks up its own messages by that name,
 * listens for new ones and refreshes its age label every frame. An opened conversation becomes a
 * tagged child of the panel, where MainChatDialog finds it to pass messages on.
 */
#include "View/Social/MainChatPrivatePanel.h"

#include "Core/Dialog/BaseDialog.h"
#include "Core/GameController.h"
#include "Core/ViewController.h"
#include "Service/LogicMessageController.h"
#include "Service/TriggerArgs.h"
#include "Util/LocalizationManager.h"
#include "Util/ResourceName.h"
#include "Util/SaturatingMath.h"
#include "Util/TimeUtil.h"
#include "View/Social/ChatEmotionManager.h"
#include "View/Social/MainChatDialog.h"
#include "View/Social/PrivateChatDialog.h"
#include "View/Social/PrivateChatSendDialog.h"
#include "View/Widget/CommonDialogBack.h"
#include "View/Widget/DynamicAnimateVListView.h"
#include "View/Widget/FaceBase.h"
#include "sprites/Animate.h"
#include "sprites/Sprite.h"
#include "ui/Button.h"
#include "ui/ImageView.h"
#include "ui/Text.h"

namespace {

constexpr float kBackHeight = 1280.f;
constexpr int kBackZ = -10;

const std::string& ownName() { return DataManager::getInstance()->getUser()->name; }

// The other side of a private message.
std::string partnerOf(const MemChatMessageItem& m) { return m.userName == ownName() ? m.targetName : m.userName; }

std::string formatted(const char* key, std::initializer_list<FormatArg> args) {
    return LocalizationManager::getInstance()->getFormattedString(key, args);
}

} // namespace

// ---- the partner row ----

bool PrivatePanelItem::init() {
    if (!initWithLayoutFile(kLayoutFile)) return false;
    engine::ui::Widget* facePanel = child<engine::ui::Widget>("pnl_user_face");
    m_title = child<engine::ui::Text>("lbl_name");
    m_message = child<engine::ui::Text>("lbl_message");
    m_time = child<engine::ui::Text>("lbl_time");
    m_check = child<engine::ui::Button>("btn_check");
    m_badge = child<engine::ui::ImageView>("img_new");
    m_badgeLabel = child<engine::ui::Text>("img_new/lbl_new");
    if (!facePanel || !m_title || !m_message || !m_time || !m_check || !m_badge || !m_badgeLabel) return false;
    m_face = UserFace::create();
    m_emotion = engine::Sprite::create();
    if (!m_face || !m_emotion) return false;
    m_face->setFaceSize(facePanel->getSize());
    facePanel->addChild(m_face);
    // Anchored at the middle of its left edge, so addNewMessage can place it by where the text
    // ends.
    m_emotion->setAnchorPoint(engine::Point(0, 0.5f));
    m_emotion->setVisible(false);
    addNode(m_emotion, m_message->getLocalZOrder());
    setTouchEnabled(true);
    addTouchEventListener(this, &PrivatePanelItem::onButtonClick);
    m_check->setTouchEnabled(true);
    m_check->addTouchEventListener(this, &PrivatePanelItem::onButtonClick);
    m_badge->setVisible(false);
    scheduleUpdate();
    return true;
}

void PrivatePanelItem::onEnter() {
    SocialLayout::onEnter();
    LogicMessageController* events = GameController::getInstance()->getLogicMessageController();
    for (LogicTriggerEvent event : {PrivateChatArrived, ChatMessageArrived})
        events->regTrigger(event, this, &PrivatePanelItem::onTriggerEvent);
}

DataManager::ChatList* PrivatePanelItem::getMessageList() const {
    return DataManager::getInstance()->getPrivateChatListByName(m_name);
}

// Binds the row to a partner; the name is stored first because getMessageList and the unread count
// look up by it.
void PrivatePanelItem::prepareShow(const std::string& name) {
    m_name = name;
    m_title->setText(formatted("chat_private_user_title", {name}));
    DataManager::ChatList* list = getMessageList();
    if (!list || list->empty()) return;
    const MemChatMessageItem& last = *list->back();
    // The sender's avatar: the player's own when the player wrote last.
    m_face->refresh(last.face);
    addNewMessage(&last);
}

// Shows the message as the row's preview and updates the badge. A text that matches an emotion is
// replaced by the animated sprite after the sender's name, while shared items get a formatted
// sentence. A share type without a case leaves the preview blank, but the badge is still updated.
void PrivatePanelItem::addNewMessage(const MemChatMessageItem* message) {
    if (!message) return;
    const std::string& sender = message->userName;
    LocalizationManager* strings = LocalizationManager::getInstance();
    MemChatEmotionConfig emotion;
    bool showEmotion = false;
    std::string line;
    switch (message->shareType) {
    case ChatShareText:
        showEmotion = ChatEmotionManager::getInstance()->isMatchEmotion(message->chatMessage, emotion);
        line = showEmotion ? "[" + sender + "]: " : "[" + sender + "]: " + message->chatMessage;
        break;
    case ChatShareReport:
        line = formatted("chat_private_share_report",
                         {sender, strings->getString(ResourceName::StrKey::REPORT_TITLE, message->sharedReport.title)});
        break;
    case ChatShareHero: line = formatted("chat_private_share_hero", {sender, message->sharedHero.name}); break;
    case ChatShareUnion: line = formatted("chat_private_share_union", {sender, message->sharedUnion.name}); break;
    case ChatShareCity:
        line = formatted("chat_private_share_city", {sender, message->sharedX, message->sharedY});
        break;
    default: break;
    }
    m_message->setText(line);
    // Ends the animation of the previous message, which would otherwise go on running on the same
    // sprite.
    m_emotion->stopAllActions();
    m_emotion->setVisible(showEmotion);
    if (showEmotion) {
        // Must come after setText, since it measures the new text: a label at x 100 with 150
        // rendered puts the sprite at 250 plus the gap.
        m_emotion->setPosition(engine::Point(m_message->getPositionX() + m_message->getTextRenderedSize().width + kEmotionGap,
                                             m_message->getPositionY()));
        if (engine::Animation* animation = ChatEmotionManager::getEmotionAnimation(emotion))
            m_emotion->runAction(engine::Animate::create(animation));
    }

    // Counted for the row's partner and not taken from the message, so refilling a row gives the
    // same number.
    const int unread = DataManager::getInstance()->getUnreadNumberByName(m_name);
    m_badge->setVisible(unread >= 1);
    if (unread >= 1) m_badgeLabel->setText(MainChatDialog::badgeText(unread));
}

void PrivatePanelItem::readAllMessage() {
    m_badge->setVisible(false);
    DataManager::getInstance()->readMessage(m_name);
}

// Works out the age from the last stored message on every frame, so the label both grows older and
// starts again when a message is added. With the clock at 1000 and the message at 940, the age is
// 60 seconds.
void PrivatePanelItem::update(float) {
    DataManager::ChatList* list = getMessageList();
    if (!list || list->empty()) return;
    const int64_t now = GameController::getInstance()->getCurrentWholeSeconds();
    m_time->setText(TimeUtil::getTimeAgoString(SaturatingMath::to32(SaturatingMath::subtract(now, list->back()->chatTime))));
}

void PrivatePanelItem::onTriggerEvent(LogicTriggerEvent, int, const TriggerArgs& args) {
    const auto* message = args.getPointer<MemChatMessageItem>(0);
    // A row that has not been given a partner yet has an empty name and must ignore messages.
    if (!message || m_name.empty()) return;
    // A partner's row takes messages in both directions, so a row for Bob accepts Ann to Bob and
    // Bob to Ann. The player's own row needs the stricter test below: Ann's name is on one side of
    // all her conversations, so matching either side would pull them all into it.
    if (m_name != ownName()) {
        if (message->targetName == m_name || message->userName == m_name) addNewMessage(message);
    } else if (message->targetName == message->userName) {
        // Notes to oneself.
        addNewMessage(message);
    }
}

void PrivatePanelItem::onButtonClick(engine::Ref* sender, engine::ui::TouchEventType event) {
    if (event != engine::ui::TouchEventType::ENDED) return;
    // The row and its check button are separate touch targets with the same effect.
    if (sender == this || sender == m_check) openConversation();
}

void PrivatePanelItem::openConversation() {
    auto* chat = ViewController::getInstance()->getDialogOf<MainChatDialog>(MainChatDialog::kDialogType);
    engine::ui::Widget* panel = chat ? chat->getCurrentPanel() : nullptr;
    // An open conversation already holds the tag, so a second tap cannot stack another one over
    // it.
    if (!panel || panel->getChildByTag(MainChatDialog::kConversationTag)) return;
    PrivateChatDialog* talk = PrivateChatDialog::create();
    if (!talk) return;
    talk->prepareShow(m_name, getMessageList(), this);
    // Attached to the panel and not to the row, under the tag by which MainChatDialog looks for
    // it. As a child it also goes away with the panel when the tab changes.
    panel->addChild(talk, ChatDialogBase::kInputZ, MainChatDialog::kConversationTag);
    // Opening the conversation is what marks this partner's messages as read and hides the row's
    // badge.
    readAllMessage();
}

// ---- the partner list ----

bool MainChatPrivatePanel::init() {
    if (!initWithLayoutFile(kLayoutFile)) return false;
    engine::ui::Widget* listArea = child<engine::ui::Widget>("pnl_list_size");
    if (!listArea) return false;
    if (CommonDialogBack* back =
            CommonDialogBack::createWithImgAndHeight(ResourceName::Image::COMMON_UI_BACK_BLACK, kBackHeight))
        addChild(back, kBackZ);
    listArea->setPosition(engine::Point(0, 0));
    // The area grows by kListRaise, and the list and the new message bar both use this enlarged
    // size, so the bar starts exactly at the list area's top edge.
    const engine::Size size(listArea->getSize().width, listArea->getSize().height + kListRaise);
    listArea->setSize(size);

    m_list = DynamicAnimateVListView::createWithConfig(0.05f, 0.1f, 0.f, DAVListStickTop);
    PrivatePanelItem* model = PrivatePanelItem::create();
    if (!m_list || !model) return false;
    m_list->setSize(size);
    m_list->setItemModel(model);
    m_list->addItemShowEventListener(this, &MainChatPrivatePanel::onItemShow);
    listArea->addChild(m_list);

    m_newBar = BaseDialog::loadLayout(kNewMessageLayoutFile);
    if (!m_newBar) return false;
    m_newButton = WidgetLookup::widgetAt<engine::ui::Button>(m_newBar, "btn_back", kNewMessageLayoutFile);
    auto* icon = WidgetLookup::widgetAt<engine::ui::ImageView>(m_newBar, "img_icon", kNewMessageLayoutFile);
    auto* label = WidgetLookup::widgetAt<engine::ui::Text>(m_newBar, "lbl_new", kNewMessageLayoutFile);
    if (!m_newButton || !icon || !label) return false;
    m_newBar->setPosition(engine::Point(0, size.height));
    addChild(m_newBar);
    const float iconWidth = icon->getSize().width;
    const float labelWidth = label->getSize().width;
    // Centres icon, gap and label as one group, with the icon placed by its middle and the label
    // by its left edge. For widths 40 and 100 and a gap of 10 the group is 150 wide: the icon's
    // middle is at centre - 75 + 20 = centre - 55, and the label runs from centre - 25 to centre +
    // 75.
    icon->setPositionX(kCentreX - (iconWidth + labelWidth + kBarGap) / 2 + iconWidth / 2);
    label->setPositionX(icon->getPositionX() + iconWidth / 2 + kBarGap);
    m_newButton->setTouchEnabled(true);
    m_newButton->addTouchEventListener(this, &MainChatPrivatePanel::onButtonClick);
    return true;
}

void MainChatPrivatePanel::onEnter() {
    SocialLayout::onEnter();
    LogicMessageController* events = GameController::getInstance()->getLogicMessageController();
    // Sent messages count as well as arrived ones, because the player may be the first to write to
    // a new partner.
    for (LogicTriggerEvent event : {PrivateChatSent, PrivateChatArrived})
        events->regTrigger(event, this, &MainChatPrivatePanel::onTriggerEvent);
}

void MainChatPrivatePanel::prepareShow() {
    // A reference to the shared map, so the clearing and erasing below change the stored
    // conversations and not a copy.
    DataManager::PrivateChatMap& map = DataManager::getInstance()->getPrivateChatMap();
    for (auto& [name, list] : map) {
        bool anyConfirmed = false;
        for (const auto& m : list) anyConfirmed = anyConfirmed || m->storeLocally;
        // Only copies the server never saw.
        if (!anyConfirmed) list.clear();
    }
    // Erasing is a pass of its own, since removing an entry inside the range loop above would
    // invalidate its iterator. erase returns the next entry, so none is skipped. Conversations
    // that were empty from the start go too.
    for (auto it = map.begin(); it != map.end();) it = it->second.empty() ? map.erase(it) : std::next(it);
    for (const auto& entry : map) addPartner(entry.first);
}

// The name must be stored before the row is pushed, because onItemShow finds it by the row's
// index. Names are only appended, which keeps the indexes of existing rows valid; m_listed holds
// the same names for the duplicate test.
void MainChatPrivatePanel::addPartner(const std::string& name) {
    m_names.push_back(name);
    m_listed.insert(name);
    m_list->pushBackItem();
}

void MainChatPrivatePanel::onResponse(bool, std::shared_ptr<AppMessage>) {}

void MainChatPrivatePanel::onItemShow(DynamicAnimateVListView*, int index, engine::ui::Widget* row) {
    auto* item = dynamic_cast<PrivatePanelItem*>(row);
    if (!item || index < 0 || index >= static_cast<int>(m_names.size())) return;
    item->prepareShow(m_names[index]);
}

void MainChatPrivatePanel::onTriggerEvent(LogicTriggerEvent, int, const TriggerArgs& args) {
    const auto* message = args.getPointer<MemChatMessageItem>(0);
    if (!message) return;
    // The target if the player wrote the message, otherwise the writer; a note to oneself gives
    // the player's own name and so gets a row as well.
    const std::string partner = partnerOf(*message);
    // Only an unknown partner needs work here, as existing rows take arriving messages through
    // their own triggers.
    if (!m_listed.count(partner)) addPartner(partner);
}

void MainChatPrivatePanel::onButtonClick(engine::Ref* sender, engine::ui::TouchEventType event) {
    if (event != engine::ui::TouchEventType::ENDED || sender != m_newButton) return;
    if (PrivateChatSendDialog* send = PrivateChatSendDialog::create()) {
        ViewController::getInstance()->showDialog(send);
        send->prepareShow("");
    }
}
