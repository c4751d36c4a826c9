/*
 * Shows the last two chat lines of one channel, with blinking marks for channels that have
 * something new. An arriving message is turned into markup by formatLine, pushed into its
 * channel's pair of lines in m_channels, and seen at once if that channel is the one in m_shown.
 * init seeds the pairs from stored messages; live events start with onEnter. The switch button
 * steps through the channels, and a tap elsewhere on the bar opens the chat dialog at the shown
 * one.
 */
#include "View/Social/MainChatBar.h"

#include "Core/GameController.h"
#include "Core/Layout/UISoundButton.h"
#include "Core/ViewController.h"
#include "Model/DataManager.h"
#include "Service/LogicMessageController.h"
#include "Service/TriggerArgs.h"
#include "Util/LocalizationManager.h"
#include "Util/MarkupEscape.h"
#include "Util/ResourceName.h"
#include "View/Social/ChatEmotionManager.h"
#include "View/Social/ChatUtil.h"
#include "View/Social/MainChatDialog.h"
#include "actions/ActionComposite.h"
#include "actions/ActionInterval.h"
#include "sprites/Animate.h"
#include "sprites/Sprite.h"
#include "ui/Button.h"
#include "ui/ImageView.h"
#include "ui/Text.h"

namespace {

// Space between a line's end and its emotion picture, and the picture's lift above the label's
// position.
constexpr float kEmotionGap = 5.f;
constexpr float kEmotionRise = 3.f;
// Indexed by channel number, like kMarkPaths, m_channels and m_marks, so the order must be world,
// union, private in all of them.
const char* const kSwitchTextures[MainChatBar::kChannelCount] = {
    "TarnholtUI/main_ui/main_ui_bottom_chat_global.png",
    "TarnholtUI/main_ui/main_ui_bottom_chat_union.png",
    "TarnholtUI/main_ui/main_ui_bottom_chat_personal.png",
};
const char* const kMarkPaths[MainChatBar::kChannelCount] = {
    "imageview_bg/btn_switch_channel/img_new_msg_global",
    "imageview_bg/btn_switch_channel/img_new_msg_union",
    "imageview_bg/btn_switch_channel/img_new_msg_private",
};

std::string fontOpen(const char* colour) { return std::string("<font color='") + colour + "'>"; }

// Text after the sender's name for shared items. Names and titles are escaped because the result
// goes into an HTML label. Types without a detail give an empty string.
std::string detailOf(const MemChatMessageItem& m) {
    LocalizationManager* strings = LocalizationManager::getInstance();
    switch (m.shareType) {
    case ChatShareReport:
        return strings->getFormattedString(
            "chat_share_detail_report",
            {MarkupEscape::escape(strings->getString(ResourceName::StrKey::REPORT_TITLE, m.sharedReport.title))});
    case ChatShareHero:
        return strings->getFormattedString("chat_share_detail_hero", {MarkupEscape::escape(m.sharedHero.name)});
    case ChatShareUnion:
        return strings->getFormattedString("chat_share_detail_union", {MarkupEscape::escape(m.sharedUnion.name)});
    case ChatShareCity: return strings->getFormattedString("chat_share_detail_city", {m.sharedX, m.sharedY});
    case ChatShareUnionRequest:
        return MarkupEscape::escape(strings->getString(m.unionRequest.helpType != 0
                                                           ? "chat_ui_union_request_army"
                                                           : "chat_ui_union_request_resource_main_bottom"));
    default: return std::string();
    }
}

} // namespace

bool MainChatBar::init() {
    if (!initWithLayoutFile(kLayoutFile)) return false;
    m_switch = child<engine::ui::Button>("imageview_bg/btn_switch_channel");
    m_chat = child<engine::ui::Button>("imageview_bg/btn_chat");
    m_scroll = child<engine::ui::Widget>("imageview_bg/scr_msg");
    m_top = child<engine::ui::Text>("imageview_bg/scr_msg/text_chat_top");
    m_bottom = child<engine::ui::Text>("imageview_bg/scr_msg/text_chat_bottom");
    if (!m_switch || !m_chat || !m_scroll || !m_top || !m_bottom) return false;
    for (int i = 0; i < kChannelCount; ++i) {
        m_marks[static_cast<std::size_t>(i)] = child<engine::ui::ImageView>(kMarkPaths[i]);
        if (!m_marks[static_cast<std::size_t>(i)]) return false;
    }
    if (auto* sounding = dynamic_cast<UISoundButton*>(m_switch)) sounding->setClickSound(kSwitchSound);
    // formatLine builds font tags and character data sections, so both labels must read HTML.
    for (engine::ui::Text* label : {m_top, m_bottom}) {
        label->setHtmlEnabled(true);
        label->setTextAreaSize(engine::Size(0, 0));
    }
    for (engine::Sprite*& emotion : m_emotions) {
        emotion = engine::Sprite::create();
        if (!emotion) return false;
        // The picture hangs from its top left corner and shares the labels' parent, so showEmotion
        // can place it from label coordinates.
        emotion->setAnchorPoint(engine::Point(0, 1));
        emotion->setVisible(false);
        m_scroll->addNode(emotion);
    }
    // The blinking runs for good, one fade out and one fade in per round; showing a mark is a
    // matter of visibility alone.
    for (engine::ui::ImageView* mark : m_marks)
        mark->runAction(engine::RepeatForever::create(engine::Sequence::create(
            engine::FadeOut::create(kBlinkSeconds), engine::FadeIn::create(kBlinkSeconds), nullptr)));

    for (engine::ui::Widget* touched : {static_cast<engine::ui::Widget*>(m_switch), static_cast<engine::ui::Widget*>(m_chat),
                                        static_cast<engine::ui::Widget*>(this)}) {
        touched->setTouchEnabled(true);
        touched->addTouchEventListener(this, &MainChatBar::onButtonClick);
    }

    switchToChannel(ChatChannelWorld);
    m_channels = {};
    DataManager* data = DataManager::getInstance();
    // Older message first, since refresh puts the newest at the bottom. A list of one fills just
    // the bottom line.
    auto lastTwo = [this](const DataManager::ChatList& list, LogicTriggerEvent event) {
        if (list.size() >= 2) refresh(event, std::prev(list.end(), 2)->get());
        if (!list.empty()) refresh(event, list.back().get());
    };
    lastTwo(data->getGlobalChatList(), GlobalChatArrived);
    lastTwo(data->getUnionChatList(), UnionChatArrived);
    MemChatMessageItem newest;
    MemChatMessageItem second;
    ChatUtil::getInitMainBottomMessage(newest, second);
    // A negative shareType is taken as no message.
    if (second.shareType >= 0) refresh(PrivateChatArrived, &second);
    if (newest.shareType >= 0) refresh(PrivateChatArrived, &newest);
    // Seeding takes the same path as live messages and may light marks, but stored history does
    // not count as new.
    for (engine::ui::ImageView* mark : m_marks) mark->setVisible(false);
    switchToChannel(ChatChannelWorld);
    return true;
}

void MainChatBar::onEnter() {
    SocialLayout::onEnter();
    LogicMessageController* events = GameController::getInstance()->getLogicMessageController();
    for (LogicTriggerEvent event : {PrivateChatArrived, UnionChatArrived, GlobalChatArrived, ChatMessageArrived,
                                    PrivateChatRead, UnionChatRead, GlobalChatRead})
        events->regTrigger(event, this, &MainChatBar::onTriggerEvent);
}

std::string MainChatBar::trimMessage(const std::string& text) {
    std::size_t leading = 0;
    while (leading < text.size() && (text[leading] == ' ' || text[leading] == '\n')) ++leading;
    std::string out = text.substr(leading);
    // Leading blanks and breaks are gone by now and inner breaks become spaces: " \nhi\nyou" gives
    // "hi you". Trailing blanks stay, and a text of blanks alone gives an empty string.
    for (char& c : out)
        if (c == '\n') c = ' ';
    return out;
}

// Gives the markup for one line, and in emotion the emotion's name, or a single space when the
// line has none. The player's own lines and those of union members get kOwnColour.
std::string MainChatBar::formatLine(const MemChatMessageItem& m, std::string& emotion) {
    const std::string text = trimMessage(m.chatMessage);
    DataManager* data = DataManager::getInstance();
    const MemUnionIntro* own = data->getUnionInfo();
    const bool ownLine = m.userName == data->getUser()->name;
    // Union ids below 1 are taken as no union, so two players without one do not pass for fellow
    // members.
    const bool sameUnion = m.unionId >= 1 && own && m.unionId == own->id;
    const char* colour = ownLine || sameUnion ? kOwnColour : kOtherColour;
    const bool tagged = !m.unionTag.empty();
    // Names, tags and shared details come from other players: escaped, or kept in a section.
    const std::string name = MarkupEscape::escape(m.userName);
    const std::string tag = MarkupEscape::escape(m.unionTag);
    emotion = " ";
    switch (m.shareType) {
    case ChatShareText: {
        MemChatEmotionConfig config;
        const bool isEmotion = ChatEmotionManager::getInstance()->isMatchEmotion(m.chatMessage, config);
        if (isEmotion) emotion = config.name;
        // The raw name goes in here, not the escaped one: inside a section entities are not
        // decoded and would show as written.
        const std::string sender = MarkupEscape::cdata(tagged ? "[" + m.unionTag + "]" + m.userName : m.userName);
        std::string line = fontOpen(colour) + sender + "</font>: ";
        if (!isEmotion) line += MarkupEscape::cdata(text);
        return line;
    }
    case ChatShareReport:
    case ChatShareHero:
    case ChatShareUnion:
    case ChatShareCity:
        return fontOpen(colour) + (tagged ? "[" + tag + "]" : std::string()) + name + "</font>: " + detailOf(m);
    case ChatShareNotice: return fontOpen(kSystemColour) + MarkupEscape::escape(m.sharedText) + "</font>";
    case ChatShareUnionRequest: return fontOpen(colour) + "[" + tag + "]" + name + "</font>: " + detailOf(m);
    case ChatShareSystem: return fontOpen(kSystemColour) + name + "</font>: " + MarkupEscape::escape(text);
    default: return std::string();
    }
}

// Gives the channel of an arrival event and ChatChannelNone for the rest, which makes refresh
// redraw without storing a line.
int MainChatBar::channelOfEvent(LogicTriggerEvent event) {
    switch (event) {
    case GlobalChatArrived: return ChatChannelWorld;
    case UnionChatArrived: return ChatChannelUnion;
    case PrivateChatArrived: return ChatChannelPrivate;
    default: return ChatChannelNone;
    }
}

void MainChatBar::refresh(LogicTriggerEvent event, const MemChatMessageItem* message) {
    if (!message) return;
    std::string emotion;
    const std::string line = formatLine(*message, emotion);
    const int channel = channelOfEvent(event);
    if (channel != ChatChannelNone) {
        ChannelLines& kept = m_channels[static_cast<std::size_t>(channel)];
        // Moves the pair up by one: {a, b} with a new c becomes {b, c}. Emotions shift along with
        // the lines so that their indexes stay matched.
        kept.lines = {kept.lines[1], line};
        kept.emotions = {kept.emotions[1], emotion};
        auto* dialog = ViewController::getInstance()->getDialogOf<MainChatDialog>(MainChatDialog::kDialogType);
        // No mark when the player already has the channel in view, in the strip or in the chat
        // dialog; tab and channel numbers must agree for this test.
        const bool openThere = dialog && dialog->getCurrentTab() == channel;
        if (channel != m_shown && !openThere) m_marks[static_cast<std::size_t>(channel)]->setVisible(true);
    }
    refresh();
}

void MainChatBar::refresh() {
    const std::size_t shown = static_cast<std::size_t>(clamp(m_shown));
    m_switch->loadTextureNormal(kSwitchTextures[shown]);
    // Texts go in before the emotions, because showEmotion measures the drawn width of its label.
    m_top->setText(m_channels[shown].lines[0]);
    m_bottom->setText(m_channels[shown].lines[1]);
    m_marks[shown]->setVisible(false);
    showEmotion(0);
    showEmotion(1);
}

void MainChatBar::showEmotion(int index) {
    engine::Sprite* picture = m_emotions[static_cast<std::size_t>(index)];
    engine::ui::Text* label = index == 0 ? m_top : m_bottom;
    const std::string& name = m_channels[static_cast<std::size_t>(clamp(m_shown))].emotions[static_cast<std::size_t>(index)];
    MemChatEmotionConfig config;
    // Names are kept without brackets, so these are put back for the lookup; the single space of a
    // plain line becomes "[ ]".
    const bool isEmotion = ChatEmotionManager::getInstance()->isMatchEmotion("[" + name + "]", config);
    // Ends the previous animation, which would otherwise keep changing the picture under the new
    // one.
    picture->stopAllActions();
    picture->setVisible(isEmotion);
    if (!isEmotion) return;
    // With a label at x 10 and a text 120 wide, the picture starts at 10 + 120 + 5 = 135.
    picture->setPosition(engine::Point(label->getPositionX() + label->getTextRenderedSize().width + kEmotionGap,
                                       label->getPositionY() + kEmotionRise));
    if (engine::Animation* animation = ChatEmotionManager::getEmotionAnimation(config))
        picture->runAction(engine::Animate::create(animation));
}

void MainChatBar::switchToChannel(ChatChannelType channel) {
    // Clamping keeps m_shown usable as an index; the redraw also puts out the new channel's mark.
    m_shown = static_cast<ChatChannelType>(clamp(channel));
    refresh();
}

void MainChatBar::setReadChannel(ChatChannelType channel) {
    m_marks[static_cast<std::size_t>(clamp(channel))]->setVisible(false);
}

void MainChatBar::onTriggerEvent(LogicTriggerEvent event, int, const TriggerArgs& args) {
    switch (event) {
    case PrivateChatArrived:
    case UnionChatArrived:
    case GlobalChatArrived: refresh(event, args.getPointer<MemChatMessageItem>(0)); break;
    case ChatMessageArrived: {
        // The server's echo of the player's own message: only now does the strip show it.
        const auto* echo = args.getPointer<MemChatMessageItem>(0);
        if (!echo) return;
        // The echo carries a channel number, mapped here to the matching arrival event so that it
        // takes the same path as other messages. The order follows the channel numbers; the range
        // test guards the array, and an echo outside it leaves the stored lines as they are.
        static const LogicTriggerEvent kByChannel[] = {GlobalChatArrived, UnionChatArrived, PrivateChatArrived};
        if (echo->channel >= 0 && echo->channel < kChannelCount) {
            refresh(kByChannel[echo->channel], echo);
        } else {
            std::string emotion;
            formatLine(*echo, emotion);
            refresh();
        }
        break;
    }
    case PrivateChatRead: setReadChannel(ChatChannelPrivate); break;
    case UnionChatRead: setReadChannel(ChatChannelUnion); break;
    case GlobalChatRead: setReadChannel(ChatChannelWorld); break;
    default: break;
    }
}

void MainChatBar::onButtonClick(engine::Ref* sender, engine::ui::TouchEventType event) {
    if (event != engine::ui::TouchEventType::ENDED) return;
    if (sender == m_switch) {
        // Steps 0, 1, 2 and back to 0.
        switchToChannel(static_cast<ChatChannelType>((m_shown + 1) % kChannelCount));
    } else if (sender == m_chat || sender == this) {
        ViewController* view = ViewController::getInstance();
        // Closing everything must come before the new dialog is shown, or that one would be closed
        // as well. The shown channel then serves as the tab number.
        view->removeAllDialogs();
        if (MainChatDialog* dialog = MainChatDialog::create()) {
            view->showDialog(dialog);
            dialog->prepareShow(static_cast<ChatTabIndex>(m_shown));
        }
    }
}
