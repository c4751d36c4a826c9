/*
 * Draws one chat message as a row and reacts to its buttons. prepareShow takes the message handle,
 * fills in name, time and face, then branches: notices get a fixed layout, union requests their
 * own content, and the rest go through refreshContent and refresh. refreshContent sets and
 * measures the text, and refresh builds the geometry from that measure, so they run in that order.
 * Translations come back as events matched by message id, after which the row is laid out again
 * and tells its list how much its height changed. A timer refreshes age and delivery state once a
 * second.
 */
#include "View/Social/ChatMessagePanel.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "Base/BundleData.h"
#include "Core/Dialog/ListenerCleanup.h"
#include "Core/BaseSubScene.h"
#include "Core/GameController.h"
#include "Core/Layout/MyGUIReader.h"
#include "Core/SubSceneRoles.h"
#include "Core/ViewController.h"
#include "Model/DataManager.h"
#include "Model/MemUser.h"
#include "Model/ServerItem.h"
#include "Model/SocialRecords.h"
#include "Service/LogicMessageController.h"
#include "Service/NetHttpManager.h"
#include "Service/RecruitUtil.h"
#include "Service/TriggerArgs.h"
#include "Util/LocalizationManager.h"
#include "Util/MarkupEscape.h"
#include "Util/ResourceName.h"
#include "Util/ResourceUtil.h"
#include "Util/SaturatingMath.h"
#include "Util/StringUtil.h"
#include "Util/TimeUtil.h"
#include "Util/UnionUtil.h"
#include "View/Social/ChatEmotionManager.h"
#include "View/Social/ChatMessageListView.h"
#include "View/Social/ChatUnionRequestResourceItem.h"
#include "View/Social/HeroRankInfoDialog.h"
#include "View/Social/UserRankInfoDialog.h"
#include "View/Widget/DialogTypes.h"
#include "View/Widget/FaceBase.h"
#include "View/Widget/ReportRecordView.h"
#include "View/Widget/UnionDetailManager.h"
#include "View/Widget/WidgetLookup.h"
#include "actions/ActionComposite.h"
#include "actions/ActionInterval.h"
#include "base/Log.h"
#include "sprites/Animate.h"
#include "sprites/Sprite.h"
#include "sprites/SpriteFrameCache.h"
#include "ui/Button.h"
#include "ui/ImageView.h"
#include "ui/Text.h"

namespace {

const engine::Color3B kOwnColour(68, 100, 153);
const engine::Color3B kOtherColour(120, 76, 60);
const engine::Color3B kNoticeColour(200, 200, 200);
const engine::Color3B kWhite(255, 255, 255);
constexpr int kChatDialogType = -38;
// The bubble minimums pair with the row minimums below: a bubble of 136 needs a row of 140, raised
// to 150, and a translatable share's 186 needs 190, raised to 200.
constexpr float kBubbleMin = 136;
constexpr float kBubbleMinTranslated = 186;
constexpr float kRowMin = 150;
constexpr float kRowMinTranslated = 200;
constexpr float kOwnAvatarX = 632;
constexpr float kOtherAvatarX = 24;
constexpr float kEmotionScale = 1.7f;
constexpr float kLoadingScale = 0.5f;
constexpr int kTopZ = 100;
constexpr float kRequestItemScale = 0.8f;
constexpr float kOtherRequestOffset = 130;
const char* const kSystemName = "System";
// The troop dispatch's orders.
constexpr int kOrderTransfer = 0;
// Sent when a union request asks for something other than resources; a resource request sends
// kOrderTransfer.
constexpr int kOrderDispatch = 1;

std::string text(const char* key) { return LocalizationManager::getInstance()->getString(key); }

// A spin of a step every interval, forever.
engine::Action* spin(float interval, float degrees) {
    // One turn takes 360 / degrees steps: 0.02 seconds for 8 degrees makes 45 steps, or 0.9
    // seconds.
    return engine::RepeatForever::create(engine::RotateBy::create(interval, degrees));
}

// The index comes with the message, so it is checked against the titles of the current language. A
// missing array or an index outside it is logged and gives an empty title, and the rest of the row
// still appears.
std::string reportTitle(int title) {
    const std::vector<std::string>* titles =
        LocalizationManager::getInstance()->getStringArray(ResourceName::StrKey::REPORT_TITLE);
    if (!titles || title < 0 || title >= static_cast<int>(titles->size())) {
        engine::log("chat row: report title %d outside the titles", title);
        return std::string();
    }
    return (*titles)[title];
}

} // namespace

// Once this has returned true, the widgets, the face and both sprites are not null, and the other
// methods rely on that without checks.
bool ChatMessagePanel::init() {
    if (!Layout::init()) return false;
    if (!MyGUIReader::shareReader()->initWidgetFromJsonFile(this, kLayoutFile)) {
        engine::log("chat row: layout %s cannot be read", kLayoutFile);
        return false;
    }
    m_avatarPanel = WidgetLookup::childAt(this, "pnl_user_avatar", kLayoutFile);
    m_bubble = WidgetLookup::widgetAt<engine::ui::ImageView>(this, "img_back", kLayoutFile);
    m_name = WidgetLookup::widgetAt<engine::ui::Text>(this, "lbl_name", kLayoutFile);
    m_time = WidgetLookup::widgetAt<engine::ui::Text>(this, "lbl_time", kLayoutFile);
    m_option = WidgetLookup::widgetAt<engine::ui::Button>(this, "btn_option", kLayoutFile);
    m_translate = WidgetLookup::widgetAt<engine::ui::Button>(this, "btn_translate", kLayoutFile);
    m_translateLoad = WidgetLookup::widgetAt<engine::ui::ImageView>(this, "btn_translate/img_load", kLayoutFile);
    m_transShadow = WidgetLookup::widgetAt<engine::ui::ImageView>(this, "img_trans_shadow", kLayoutFile);
    m_unionIcon = WidgetLookup::widgetAt<engine::ui::ImageView>(this, "img_union_icon", kLayoutFile);
    m_content = WidgetLookup::widgetAt<engine::ui::Text>(this, "lbl_content", kLayoutFile);
    if (!m_avatarPanel || !m_bubble || !m_name || !m_time || !m_option || !m_translate || !m_translateLoad ||
        !m_transShadow || !m_unionIcon || !m_content)
        return false;
    m_content->setHtmlEnabled(true);
    m_face = UserFace::create();
    if (!m_face) return false;
    m_face->setFaceSize(m_avatarPanel->getSize());
    m_face->setTouchEnabled(true);
    m_face->addTouchEventListener(this, &ChatMessagePanel::onButtonClick);
    m_avatarPanel->addChild(m_face);
    m_bubble->setTouchEnabled(true);
    m_option->addTouchEventListener(this, &ChatMessagePanel::onButtonClick);
    m_translate->addTouchEventListener(this, &ChatMessagePanel::onButtonClick);

    engine::SpriteFrame* loading =
        engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(ResourceName::Frame::COMMON_UI_ICON_LOADING_1);
    // Without the loading frame an empty sprite stands in, so the row still works but shows no
    // spinner.
    m_loadingSprite = loading ? engine::Sprite::createWithSpriteFrame(loading) : engine::Sprite::create();
    m_emotion = engine::Sprite::create();
    if (!m_loadingSprite || !m_emotion) return false;
    m_loadingSprite->setScale(kLoadingScale);
    m_loadingSprite->runAction(spin(0.02f, -8.f));
    m_loadingSprite->setVisible(false);
    addNode(m_loadingSprite, kTopZ);
    m_emotion->setScale(kEmotionScale);
    m_emotion->setVisible(false);
    addNode(m_emotion, kTopZ);
    // Calls update once a second, which is as often as the age text needs.
    schedule(schedule_selector(ChatMessagePanel::update), 1.0f);
    return true;
}

// Listens only while the row is on stage; onExit takes the listeners off again.
void ChatMessagePanel::onEnter() {
    Layout::onEnter();
    LogicMessageController* events = GameController::getInstance()->getLogicMessageController();
    for (LogicTriggerEvent event : {ChatShowTranslation, ChatShowOriginal, ChatMessageArrived})
        events->regTrigger(event, this, &ChatMessagePanel::onTriggerEvent);
}

void ChatMessagePanel::onExit() {
    // The cast to const void* gives the address of the complete object, whichever base class the
    // pointer came through, so the row is known by one address.
    ListenerCleanup::removeAllListenersOf(dynamic_cast<const void*>(this));
    Layout::onExit();
}

// Compares user ids and decides the side of the row, whether it can be translated and whether a
// request can be answered. Colours and text width follow the name test below instead.
bool ChatMessagePanel::isOwn() const {
    return getMessage().uid == DataManager::getInstance()->getUser()->uid;
}

bool ChatMessagePanel::isSentUnderOwnName() const {
    return getMessage().userName == DataManager::getInstance()->getUser()->name;
}

// An id of 0 means no union; without the first test, two players outside any union would count as
// members of the same one.
bool ChatMessagePanel::isOwnUnion() const {
    const int unionId = getMessage().unionId;
    return unionId != 0 && unionId == DataManager::getInstance()->getUser()->unionId;
}

// Union requests count as shares here too, so their translatable text is inviteContent.
bool ChatMessagePanel::isShare() const { return m_shareType != ChatShareText && m_shareType != ChatShareSystem; }

// A null message leaves the row as it was.
void ChatMessagePanel::prepareShow(MemChatMessageItem* message, int unused) {
    m_unused = unused;
    if (!message) return;
    prepareShow(ChatMessageHandle(message));
}

// Resets what an earlier message left behind, such as request items, translation state and the
// spinning icon, before choosing a layout.
void ChatMessagePanel::prepareShow(const ChatMessageHandle& handle) {
    m_handle = handle;
    // Refers into the row's own handle and not the caller's, which the list lets go once the row
    // is made.
    const MemChatMessageItem& m = m_handle.message();
    m_shareType = m.shareType;
    m_senderName = m.userName;
    m_chatTime = m.chatTime;
    clearRequest();

    // Tags and names come from other players; the label may read markup.
    std::string name = m.userName;
    // Outside the union channel the tag goes in front, as in "[ABC]Mira"; inside it the name
    // stands alone.
    if (!m.unionTag.empty() && m.channel != ChatChannelUnion) name = "[" + m.unionTag + "]" + m.userName;
    m_name->setText(name);
    m_name->setColor(isSentUnderOwnName() || isOwnUnion() ? kOwnColour : kOtherColour);
    const int64_t now = GameController::getInstance()->getCurrentWholeSeconds();
    // The saturating steps keep an extreme chatTime from overflowing, both in the subtraction and
    // in the narrowing to 32 bits.
    m_time->setText(TimeUtil::getTimeAgoString(SaturatingMath::to32(SaturatingMath::subtract(now, m_chatTime))));
    if (m_shareType == ChatShareSystem) m_face->setFace(kSystemAvatar);
    else m_face->refresh(m.face);

    // The row starts with the original text even if a translation is already stored; the button
    // can then show that one without a new request.
    m_translationShown = false;
    m_translate->loadTextureNormal(kTranslateTexture);
    stopTranslateSpin(true);
    setIsLoading(!m.storeLocally);

    // Returns before refresh, which would replace the notice's fixed geometry and bring its
    // content back under the ordinary rules.
    if (m_shareType == ChatShareNotice) {
        layoutNotice();
        return;
    }
    // Has to come before refresh, which moves the name aside only when the union icon is visible.
    showUnionMark();
    if (m_shareType == ChatShareUnionRequest) {
        layoutRequest();
        return;
    }
    refreshContent();
    refresh();
}

void ChatMessagePanel::showUnionMark() {
    const MemChatMessageItem& m = getMessage();
    m_unionIcon->setVisible(true);
    if (m.channel == ChatChannelUnion) {
        m_unionIcon->loadTexture(UnionUtil::getUnionPositionIcon(m.unionPos));
        m_unionIcon->setColor(kWhite);
    } else if (m.unionId > 0) {
        // Picks the hundreds and thousands digits of the flag number: 31205 gives 312 after the
        // division and 12 after the remainder.
        m_unionIcon->loadTexture(UnionUtil::getUnionFlagIcon(m.unionFlag / 100 % 100));
        m_unionIcon->getVirtualRenderer()->setColor(kWhite);
        m_unionIcon->setColor(isSentUnderOwnName() || isOwnUnion() ? kOwnColour : kOtherColour);
    } else {
        m_unionIcon->setVisible(false);
    }
}

// Chooses the text, formats it by share type and leaves the label at its measured size for
// refresh. A shown translation wins if there is one; otherwise shares use inviteContent and other
// messages chatMessage.
void ChatMessagePanel::refreshContent() {
    const MemChatMessageItem& m = getMessage();
    const bool shared = isShare();
    float width = shared ? kShareTextWidth : (isSentUnderOwnName() ? kOwnTextWidth : kOtherTextWidth);
    std::string base;
    if (m_translationShown && !m.extraText.empty()) base = m.extraText;
    else if (shared) base = m.inviteContent;
    else base = m.chatMessage;

    LocalizationManager* strings = LocalizationManager::getInstance();
    // The escaped copy goes into the share bodies below, which are shown with markup on, so that
    // brackets or tags typed by a player are not read as formatting.
    const std::string words = MarkupEscape::escape(base);
    std::string body;
    switch (m_shareType) {
    case ChatShareReport:
        body = strings->getFormattedString("chat_share_detail_report",
                                           {MarkupEscape::escape(reportTitle(m.sharedReport.title))}) +
               "\n\n" + words;
        break;
    case ChatShareHero:
        body = strings->getFormattedString("chat_share_detail_hero", {MarkupEscape::escape(m.sharedHero.name)}) +
               "\n\n" + words;
        break;
    case ChatShareUnion:
        body = strings->getFormattedString("chat_share_detail_union", {MarkupEscape::escape(m.sharedUnion.name)});
        // The prestige line appears only when the union's setting is 1, and then names the least
        // prestige asked for.
        if (m.sharedUnion.leastprestigesetting == 1)
            body += " \n" + strings->formatString("chat_share_detail_union_prestige",
                                                  {std::to_string(m.sharedUnion.leastprestige)});
        body += " \n\n" + words;
        break;
    case ChatShareCity:
        body = strings->getFormattedString("chat_share_detail_city", {m.sharedX, m.sharedY}) + "\n\n" + words;
        break;
    default:
        // Plain text and system lines show as they are, without markup.
        body = base;
        break;
    }
    // Markup mode and width must be set before the text is measured. The area has a fixed width
    // and a height of 0, so the text wraps and its rendered height is free to grow.
    m_content->setHtmlEnabled(shared);
    m_content->setTextAreaSize(engine::Size(width, 0));
    m_content->setText(body);
    m_content->setSize(m_content->getTextRenderedSize());
}

// Places everything in the row from the label's current size, so the text must be set and measured
// first. It can run again for the same message, for example after a translation.
void ChatMessagePanel::refresh() {
    const MemChatMessageItem& m = getMessage();
    const bool own = isOwn();
    const bool shared = isShare();
    // The player's own lines get no translate button, and neither does a share that came without
    // any words.
    const bool translatable = !own && (!shared || !m.inviteContent.empty());
    m_translate->setEnabled(translatable);
    m_translate->setVisible(translatable);
    m_transShadow->setVisible(translatable);

    const float contentHeight = m_content->getSize().height;
    // With content 40, name 28 and time 22 the sum is 120, so the bubble becomes 136 and the row
    // 150. Content of 200 gives a bubble of 280 and a row of 284.
    float bubbleHeight = std::max(contentHeight + m_name->getSize().height + m_time->getSize().height + 30, kBubbleMin);
    float rowHeight = bubbleHeight + 4;
    if (translatable && shared) {
        bubbleHeight = std::max(bubbleHeight, kBubbleMinTranslated);
        rowHeight = std::max(bubbleHeight + 4, kRowMinTranslated);
    }
    rowHeight = std::max(rowHeight, kRowMin);
    // Kept apart from the widget's size so that applyTranslation can compare the heights before
    // and after.
    m_rowHeight = rowHeight;
    m_bubble->setSize(engine::Size(m_bubble->getSize().width, bubbleHeight));

    MemChatEmotionConfig emotion;
    // Matches the label's whole string, such as the "[name]" that the input panel sends for an
    // emotion. The hidden label still counts in the heights above.
    const bool isEmotion = ChatEmotionManager::getInstance()->isMatchEmotion(m_content->getStringValue(), emotion);
    m_content->setVisible(!isEmotion);
    m_emotion->setVisible(isEmotion);
    // Stops the previous animation first, since refresh may run again on the same row.
    m_emotion->stopAllActions();
    if (isEmotion) {
        // Overrides the translate state set earlier, so it has to stay below it.
        m_translate->setEnabled(false);
        m_translate->setVisible(false);
        m_transShadow->setVisible(false);
        if (engine::Animation* animation = ChatEmotionManager::getEmotionAnimation(emotion))
            m_emotion->runAction(engine::Animate::create(animation));
    }

    const float w = m_bubble->getSize().width;
    const float h = bubbleHeight;
    const float inset = own ? 20 : 35;
    float bx;
    if (own) {
        m_avatarPanel->setPositionX(kOwnAvatarX);
        // bx is the middle of the bubble. With a width of 500, an own bubble is centred at 632 -
        // 20 - 250 = 362; another player's, with an avatar 80 wide, at 24 + 80 + 20 + 250 = 374.
        bx = kOwnAvatarX - 20 - w / 2;
        m_bubble->setFlipX(true);
        m_bubble->loadTexture(ResourceName::Image::CHAT_UI_MESSAGE_BACK_ME);
    } else {
        m_avatarPanel->setPositionX(kOtherAvatarX);
        bx = kOtherAvatarX + m_avatarPanel->getSize().width + 20 + w / 2;
        m_bubble->setFlipX(false);
        m_bubble->loadTexture(ResourceName::Image::CHAT_UI_MESSAGE_BACK);
    }
    const float by = m_bubble->getPositionY();
    m_bubble->setPositionX(bx);
    float nameX = bx - w / 2 + inset;
    const float nameY = by + h - 15;
    const float nameHeight = m_name->getSize().height;
    if (m_unionIcon->isVisible()) {
        // Makes room for the union icon, which then sits 21 left of where the name begins.
        nameX += 35;
        const float lift = getMessage().channel == ChatChannelUnion ? 9 : 4;
        m_unionIcon->setPosition(engine::Point(nameX - 21, nameY - nameHeight / 2 + lift));
    }
    m_name->setPosition(engine::Point(nameX, nameY));
    const float timeX = bx + w / 2 - (own ? 35 : 20);
    m_time->setPosition(engine::Point(timeX, nameY - m_time->getSize().height));
    const float contentX = bx - w / 2 + inset;
    // The middle of the text, below the name. With by at 0, a bubble of 136, a name of 28 and
    // content of 40, nameY is 121 and the text is centred at 121 - 28 - 20 - 7 = 66.
    const float contentY = nameY - nameHeight - contentHeight / 2 - 7;
    m_content->setPosition(engine::Point(contentX, contentY));
    m_option->setPosition(engine::Point(timeX - m_option->getSize().width / 2, contentY));
    const engine::Size sprite = m_loadingSprite->getContentSize();
    // Half the scaled height lifts the spinner so that it rests on the bubble's lower edge, near
    // its right end.
    m_loadingSprite->setPosition(engine::Point(bx + (w - sprite.width) / 2, by + sprite.height * 0.5f * kLoadingScale));
    // Own rows hide the translate button, so it needs no position there.
    if (!own) {
        const engine::Point at(timeX - m_translate->getSize().width / 2, by + m_translate->getSize().height / 2 + 10);
        m_translate->setPosition(at);
        m_transShadow->setPosition(at);
    }
    m_emotion->setPosition(engine::Point(contentX + m_emotion->getContentSize().width * kEmotionScale / 2 + 20,
                                         contentY - 15));
    // The list adds up these sizes for its content height, so the row must have its final height
    // here.
    setSize(engine::Size(getSize().width, rowHeight));

    bool action = false;
    switch (m_shareType) {
    case ChatShareReport:
    case ChatShareHero:
    case ChatShareUnion:
        action = true;
        m_option->setTitleText(text("chat_item_option_btn_check"));
        break;
    case ChatShareCity:
        action = true;
        m_option->setTitleText(text("chat_item_option_btn_jump"));
        break;
    case ChatShareUnionRequest:
        // Players cannot answer their own request, so the button appears on other players' rows
        // alone.
        action = !own;
        // Uses the same test as act, so the label agrees with the order that a tap will open.
        m_option->setTitleText(text(m.unionRequest.helpType != RequestReinforceResource
                                        ? "chat_item_option_btn_dispatch"
                                        : "chat_item_option_btn_transport"));
        break;
    default:
        break;
    }
    m_option->setEnabled(action);
    m_option->setVisible(action);
    GameController::getInstance()->getLogicMessageController()->trigger(ChatPanelRefreshed);
}

// Sets a fixed layout for a centred line without sender, time or buttons. The text is shown with
// markup off.
void ChatMessagePanel::layoutNotice() {
    for (engine::Node* hidden : std::initializer_list<engine::Node*>{m_avatarPanel, m_name, m_time, m_option,
                                                                     m_translate, m_transShadow, m_unionIcon})
        hidden->setVisible(false);
    m_option->setEnabled(false);
    m_translate->setEnabled(false);
    m_emotion->setVisible(false);
    m_content->setVisible(true);
    m_bubble->loadTexture(kNoticeBack);
    m_bubble->setFlipX(false);
    m_bubble->setSize(engine::Size(564, 66));
    m_bubble->setPosition(engine::Point(360, 20));
    m_content->setHtmlEnabled(false);
    m_content->setTextAreaSize(engine::Size(kOtherTextWidth, 0));
    m_content->setTextHorizontalAlignment(1);
    m_content->setTextVerticalAlignment(1);
    m_content->setAnchorPoint(engine::Point(0.5f, 0.5f));
    m_content->setColor(kNoticeColour);
    m_content->setText(getMessage().sharedText);
    m_content->setSize(m_content->getTextRenderedSize());
    // The middle of the bubble, whose bottom edge is at 20 and whose height is 66: 20 + 33 = 53.
    // The row height of 106 leaves another 20 above it.
    m_content->setPosition(engine::Point(360, 53));
    m_rowHeight = 106;
    setSize(engine::Size(getSize().width, m_rowHeight));
}

void ChatMessagePanel::clearRequest() {
    for (ChatUnionRequestResourceItem* item : m_requestItems) item->removeFromParent();
    // The pointers are dropped as soon as the items have left the row, since removal may free
    // them.
    m_requestItems.clear();
    if (m_requestLabel) m_requestLabel->removeFromParent();
    m_requestLabel = nullptr;
}

// A request for troops is one line of text; a request for resources gets one item for each type
// and a caption. Both end in refresh, which places the shared parts of the row.
void ChatMessagePanel::layoutRequest() {
    const MemChatUnionRequestItem& request = getMessage().unionRequest;
    if (request.helpType != RequestReinforceResource) {
        m_content->setHtmlEnabled(false);
        m_content->setTextAreaSize(engine::Size(isSentUnderOwnName() ? kOwnTextWidth : kOtherTextWidth, 0));
        m_content->setText(text("chat_ui_union_request_army"));
        m_content->setSize(m_content->getTextRenderedSize());
        refresh();
        return;
    }
    std::unordered_map<int, int> amounts;
    StringUtil::splitStringToHashmap(",", request.resNeed, amounts);
    // One item per resource type the game knows (the map holds one amount a type), so the
    // game's own types bound the row.
    std::vector<std::pair<int, int>> wanted;
    std::size_t unknown = 0;
    for (const auto& entry : amounts) {
        if (ResourceUtil::isResourceType(entry.first)) wanted.push_back(entry);
        else ++unknown;
    }
    if (unknown > 0) engine::log("ChatMessagePanel: %zu unknown resource types skipped", unknown);
    // The hash map has no set order; sorting by type keeps the items in the same order each time
    // the row is built.
    std::sort(wanted.begin(), wanted.end());
    const float offset = isOwn() ? 0 : kOtherRequestOffset;
    for (const auto& [type, amount] : wanted) {
        if (amount <= 0) continue;
        ChatUnionRequestResourceItem* item = ChatUnionRequestResourceItem::create();
        if (!item) continue;
        item->prepareShow(type, amount);
        item->setScale(kRequestItemScale);
        // Counts the items made so far, so skipped types leave no gap. With items 100 wide, the
        // third stands at 20 + 2 * 80 = 180, or at 310 on another player's row.
        const float x = 20 + static_cast<float>(m_requestItems.size()) * item->getSize().width * kRequestItemScale + offset;
        item->setPosition(engine::Point(x, 26));
        addChild(item, 3);
        m_requestItems.push_back(item);
    }
    // The width stays, while refresh below replaces the height with its own.
    setSize(engine::Size(720, 170));
    m_content->setText("");
    // The label is blank but keeps a height of 80, which refresh counts as content and so leaves
    // room in the bubble for the resource items.
    m_content->setSize(engine::Size(100, 80));
    m_requestLabel = engine::ui::Text::create();
    m_requestLabel->setFontSize(m_content->getFontSize());
    m_requestLabel->setAnchorPoint(engine::Point(0, 0.5f));
    m_requestLabel->setText(text("chat_ui_union_request_resource"));
    m_requestLabel->setPosition(engine::Point(offset + 32, 92));
    addChild(m_requestLabel);
    refresh();
}

void ChatMessagePanel::setIsLoading(bool loading) {
    m_loading = loading;
    m_loadingSprite->setVisible(loading);
}

// Does nothing while the list has the row hidden, or when it has neither a sender nor text. The
// confirmation is synced before storeLocally is read, so the spinner goes out in the same tick.
void ChatMessagePanel::update(float) {
    if (!isVisible() || (m_senderName.empty() && getMessage().chatMessage.empty())) return;
    m_handle.syncConfirmation();
    setIsLoading(!getMessage().storeLocally);
    const int64_t now = GameController::getInstance()->getCurrentWholeSeconds();
    m_time->setText(TimeUtil::getTimeAgoString(SaturatingMath::to32(SaturatingMath::subtract(now, m_chatTime))));
}

void ChatMessagePanel::stopTranslateSpin(bool showLoad) {
    m_translateLoad->stopAllActions();
    // The spin can stop at any angle, so the icon is turned upright again.
    m_translateLoad->setRotation(0);
    m_translateLoad->setVisible(showLoad);
}

// Sends the request and returns at once; the spin runs until applyTranslation stops it or the row
// is prepared again. Stopping the old action first keeps repeated taps from adding spins on top of
// each other.
void ChatMessagePanel::askTranslation() {
    const MemChatMessageItem& m = getMessage();
    m_translateLoad->stopAllActions();
    m_translateLoad->runAction(spin(0.03f, -20.f));
    NetHttpManager::getInstance()->getTranslate(m.id, isShare() ? m.inviteContent : m.chatMessage,
                                                LocalizationManager::getInstance()->getCurrentLocaleString());
}

void ChatMessagePanel::onButtonClick(engine::Ref* sender, engine::ui::TouchEventType event) {
    if (event != engine::ui::TouchEventType::ENDED) return;
    const MemChatMessageItem& m = getMessage();
    if (sender == m_face) {
        // System lines have no player behind them, so there is no card to open.
        if (m.userName == kSystemName) return;
        if (UserRankInfoDialog* card = UserRankInfoDialog::create()) {
            card->prepareShow(m.uid);
            ViewController::getInstance()->showDialog(card);
        }
    } else if (sender == m_option) {
        act();
    } else if (sender == m_translate) {
        LogicMessageController* events = GameController::getInstance()->getLogicMessageController();
        // Asks the server only when no translation is stored. Otherwise the button switches
        // between the two texts through the same events that a server answer uses.
        if (!m_translationShown && m.extraText.empty()) {
            askTranslation();
        } else {
            ChatTranslateItem cached;
            cached.retCode = 0;
            cached.id = m.id;
            cached.text = m.extraText;
            // The event carries a pointer to a local object, so listeners must read it during the
            // call and not keep it. Its text is a copy, which stays valid while the row rewrites
            // its stored translation.
            events->trigger(m_translationShown ? ChatShowOriginal : ChatShowTranslation, {&cached});
        }
    }
}

void ChatMessagePanel::act() {
    const MemChatMessageItem& m = getMessage();
    ViewController* view = ViewController::getInstance();
    switch (m_shareType) {
    case ChatShareReport:
        // The cast gives null if the dialog did not open or has another type, and then nothing is
        // filled in.
        if (auto* detail = dynamic_cast<ReportRecordView*>(
                view->openDialogThenPrepare(DialogTypes::kReportDetail, BundleData())))
            detail->prepareShow(0, 1, m.sharedReport, false, false, true);
        break;
    case ChatShareHero:
        if (HeroRankInfoDialog* card = HeroRankInfoDialog::create()) {
            // The rank card takes another record type, so the hero is copied over field by field,
            // with the sums worked out by RecruitUtil and the id saturated to 32 bits.
            MemRankHeroItem hero;
            hero.hid = SaturatingMath::to32(m.sharedHero.hid);
            hero.level = m.sharedHero.level;
            hero.name = m.sharedHero.name;
            hero.affairs = RecruitUtil::sumAffairs(m.sharedHero);
            hero.bravery = RecruitUtil::sumBravery(m.sharedHero);
            hero.wisdom = RecruitUtil::sumWisdom(m.sharedHero);
            card->prepareShow(hero);
            view->showDialog(card);
        }
        break;
    case ChatShareUnion:
        UnionDetailManager::getInstance()->showUnion(m.sharedUnion.id);
        break;
    case ChatShareCity: {
        // Copied before the chat closes, because hiding the dialog may free this row and the
        // message with it. Nothing below reads the row's own data.
        const int tile = m.sharedTileId;
        if (BaseDialog* chat = view->getDialog(kChatDialogType)) chat->hideDialog();
        // From the city ground the world is loaded first, so that the move to the tile comes after
        // it.
        if (auto* city = dynamic_cast<CityGroundSubScene*>(view->getCurrentSubScene())) city->loadWorld();
        GameController::getInstance()->getLogicMessageController()->trigger(WorldMoveToTile, {tile});
        break;
    }
    case ChatShareUnionRequest:
    {
        BundleData args;
        // The troops start from the player's current city and go to the city named in the request.
        args.addInt(DialogTypes::kStartTroopSourceKey, DataManager::getInstance()->getCurrentCityId());
        args.addInt(DialogTypes::kStartTroopOrderKey,
                    m.unionRequest.helpType != RequestReinforceResource ? kOrderDispatch : kOrderTransfer);
        args.addInt(DialogTypes::kStartTroopTargetKey, m.unionRequest.cityId);
        view->openDialog(DialogTypes::kStartTroop, args);
        break;
    }
    default:
        break;
    }
}

// Every row on stage hears the event, so the id picks out the right one; a row whose message has
// no id yet ignores it, as it would otherwise match an answer without an id.
void ChatMessagePanel::applyTranslation(const TriggerArgs& args, bool show) {
    const ChatTranslateItem* item = args.getPointer<ChatTranslateItem>(0);
    if (!item || item->id != getMessage().id || getMessage().id.empty()) return;
    if (show && item->retCode != 0) {
        // A failed translation leaves the original and is not kept.
        stopTranslateSpin(true);
        return;
    }
    // Read before refresh overwrites it; a row that grows from 150 to 210 reports 60 to the list.
    const float before = m_rowHeight;
    // Must come before refreshContent, which reads the translation back from the message.
    if (show) m_handle.cacheTranslation(item->text);
    m_translationShown = show;
    m_translate->loadTextureNormal(show ? kTranslateCancelTexture : kTranslateTexture);
    stopTranslateSpin(!show);
    refreshContent();
    refresh();
    // A row used outside a list has no target and simply keeps its new height.
    if (m_targetList) m_targetList->onChildrenHeightChanged(m_rowHeight - before);
}

void ChatMessagePanel::onTriggerEvent(LogicTriggerEvent event, int, const TriggerArgs& args) {
    if (event == ChatShowTranslation) applyTranslation(args, true);
    else if (event == ChatShowOriginal) applyTranslation(args, false);
    // ChatMessageArrived: the store confirms the oldest pending copy after the event; the
    // next second's update reads that, so two equal lines are never confirmed by one echo.
}
