/*
 * Shows one channel panel at a time under a title bar and three tabs, and keeps the unread badges
 * current. A tab event or prepareShow leads to switchToTab, which replaces the current panel,
 * fills the new one and announces the channel as read. The type of m_current is the only record of
 * the open channel, so badges, tab queries and message routing all test it. prepareShow must run
 * before the per-frame badge refresh starts, while arriving messages come through the triggers
 * registered in onEnter.
 */
#include "View/Social/MainChatDialog.h"

#include "Core/Dialog/DialogRegistry.h"
#include "Core/GameController.h"
#include "Core/Layout/UISoundButton.h"
#include "Core/ViewController.h"
#include "Model/DataManager.h"
#include "Protocol/ChatMessages.h"
#include "Service/LogicMessageController.h"
#include "Service/TriggerArgs.h"
#include "View/Social/BlackListDialog.h"
#include "View/Social/MainChatChannelPanels.h"
#include "View/Social/MainChatPrivatePanel.h"
#include "View/Social/PrivateChatDialog.h"
#include "View/Social/SocialScreens.h"
#include "View/Widget/DialogFrame.h"
#include "View/Widget/GeneralTabGroups.h"
#include "View/Widget/GeneralTitleBar.h"
#include "View/Widget/WidgetLookup.h"
#include "ui/Button.h"
#include "ui/ImageView.h"
#include "ui/Text.h"

namespace {

constexpr int kTitleBarZ = 2;
constexpr int kTabGroupZ = 1;
// Rows follow the ChatTabIndex values, since showBadge is called with those as the index. Each row
// holds the badge's background and then the label inside it.
const char* const kBadgePaths[3][2] = {
    {"pnl_title/img_new_global_back", "pnl_title/img_new_global_back/lbl_new_global"},
    {"pnl_title/img_new_union_back", "pnl_title/img_new_union_back/lbl_new_union"},
    {"pnl_title/img_new_private_back", "pnl_title/img_new_private_back/lbl_new_private"},
};

// False for a null panel too, because dynamic_cast of null gives null; callers need no check
// before the first tab is opened.
template <class Panel> bool shows(engine::ui::Widget* panel) { return dynamic_cast<Panel*>(panel) != nullptr; }

} // namespace

bool MainChatDialog::init() {
    if (!initWithSlideDirection(SlideFromBottom, kDefaultDuration)) return false;
    engine::ui::Widget* root = DialogFrame::addLayout(this, kLayoutFile);
    if (!root) return false;
    m_black = WidgetLookup::widgetAt<engine::ui::Button>(root, "pnl_title/btn_black", kLayoutFile);
    if (!m_black) return false;
    for (int channel = 0; channel < 3; ++channel) {
        m_badgeBacks[channel] = WidgetLookup::widgetAt<engine::ui::ImageView>(root, kBadgePaths[channel][0], kLayoutFile);
        m_badgeLabels[channel] = WidgetLookup::widgetAt<engine::ui::Text>(root, kBadgePaths[channel][1], kLayoutFile);
        if (!m_badgeBacks[channel] || !m_badgeLabels[channel]) return false;
    }

    m_titleBar = GeneralTitleBar::create();
    m_tabs = General3TabGroup::create();
    if (!m_titleBar || !m_tabs) return false;
    m_titleBar->setText(SocialScreens::text("chat_tab_txt_chat"));
    m_titleBar->toggleInAppPurchaseBtn(false);
    m_titleBar->setPositionY(DialogFrame::kDesignHeight - m_titleBar->getSize().height);
    addChild(m_titleBar, kTitleBarZ);
    m_tabs->setText(SocialScreens::text("chat_tab_txt_global"), SocialScreens::text("chat_tab_txt_alliance"),
                    SocialScreens::text("chat_tab_txt_private"));
    m_tabs->setPositionY(m_tabs->getPositionY() + kTabGroupRise);
    addChild(m_tabs, kTabGroupZ);

    m_titleBar->getButtonBack()->addTouchEventListener(this, &MainChatDialog::onButtonClick);
    m_black->setTouchEnabled(true);
    m_black->addTouchEventListener(this, &MainChatDialog::onButtonClick);
    m_tabs->addSwitchTabEventLisntener(this, &MainChatDialog::onTabSwitch);
    return true;
}

void MainChatDialog::onEnter() {
    SlideDialog::onEnter();
    LogicMessageController* events = GameController::getInstance()->getLogicMessageController();
    for (LogicTriggerEvent event : {PrivateChatArrived, UnionChatArrived, GlobalChatArrived})
        events->regTrigger(event, this, &MainChatDialog::onTriggerEvent);
}

void MainChatDialog::prepareShow(ChatTabIndex index) {
    // Scheduled on the first call only, so showing the dialog again does not schedule the update
    // twice.
    if (!m_prepared) scheduleUpdate();
    m_prepared = true;
    m_tabs->selectButton(static_cast<int>(index));
    // Opens the panel whether or not selectButton reports a switch. If it already did, this second
    // call finds the panel's type in place and returns.
    switchToTab(static_cast<int>(index));
    SocialScreens::send(std::make_shared<Protocol::Chat::GetForbidInfoRequest>());
    refreshBadges();
}

void MainChatDialog::onTabSwitch(TabGroup*, int, int newIndex) { switchToTab(newIndex); }

// Choosing the tab already shown returns early, which keeps its panel and its contents and sends
// no read event. An index outside the three tabs changes nothing.
void MainChatDialog::switchToTab(int index) {
    ChatDialogBase* channel = nullptr;
    MainChatPrivatePanel* privatePanel = nullptr;
    switch (index) {
    case ChatTabWorld:
        if (shows<MainChatWorldPanel>(m_current)) return;
        channel = MainChatWorldPanel::create();
        break;
    case ChatTabUnion:
        if (shows<MainChatUnionPanel>(m_current)) return;
        channel = MainChatUnionPanel::create();
        break;
    case ChatTabPrivate:
        if (shows<MainChatPrivatePanel>(m_current)) return;
        privatePanel = MainChatPrivatePanel::create();
        break;
    default:
        return;
    }
    // At most one of the two pointers is set, as the private panel is handled apart from the
    // ChatDialogBase channels. If creation failed both are null, and the old panel stays because
    // it is removed only after this check.
    engine::ui::Widget* next = channel ? static_cast<engine::ui::Widget*>(channel) : privatePanel;
    if (!next) return;
    if (m_current) m_current->removeFromParent();
    addChild(next);
    m_current = next;
    // Filled only once it is attached and stored in m_current.
    if (channel) channel->prepareShow();
    else privatePanel->prepareShow();

    DataManager* data = DataManager::getInstance();
    LogicMessageController* events = GameController::getInstance()->getLogicMessageController();
    // World and union messages count as read as soon as their tab opens. The private tab only
    // lists partners, so nothing is marked in the data here; a row does that for its own partner
    // when its conversation is opened.
    if (index == ChatTabWorld) {
        data->readGlobalMessage();
        events->trigger(GlobalChatRead);
    } else if (index == ChatTabUnion) {
        data->readUnionMessage();
        events->trigger(UnionChatRead);
    } else {
        events->trigger(PrivateChatRead);
    }
}

int MainChatDialog::getCurrentTab() const {
    if (shows<MainChatWorldPanel>(m_current)) return ChatTabWorld;
    if (shows<MainChatUnionPanel>(m_current)) return ChatTabUnion;
    if (shows<MainChatPrivatePanel>(m_current)) return ChatTabPrivate;
    return -1;
}

std::string MainChatDialog::badgeText(int count) { return count > kBadgeMost ? "99+" : std::to_string(count); }

// A count of zero or less hides both parts and leaves the old label text, which is set again
// before the badge is next seen.
void MainChatDialog::showBadge(int channel, int count) {
    const bool shown = count > 0;
    m_badgeBacks[channel]->setVisible(shown);
    m_badgeLabels[channel]->setVisible(shown);
    if (shown) m_badgeLabels[channel]->setText(badgeText(count));
}

void MainChatDialog::refreshBadges() {
    DataManager* data = DataManager::getInstance();
    // An open channel is read as its messages come, so they never count.
    if (shows<MainChatWorldPanel>(m_current)) {
        data->readGlobalMessage();
        showBadge(ChatTabWorld, 0);
    } else {
        showBadge(ChatTabWorld, data->getUnreadGlobalMessageCount());
    }
    if (shows<MainChatUnionPanel>(m_current)) {
        data->readUnionMessage();
        showBadge(ChatTabUnion, 0);
    } else {
        showBadge(ChatTabUnion, data->getUnreadUnionMessageCount());
    }
    // No exception for an open private tab: its messages stay unread until their conversation is
    // opened, so the badge can show while the partner list is on screen.
    showBadge(ChatTabPrivate, data->getUnreadPrivateMessageCount());
}

// Polls the counts every frame, so a badge follows the data without an event for each change.
void MainChatDialog::update(float) {
    if (m_prepared) refreshBadges();
}

// Messages for a channel that is not open are dropped here; its panel loads the stored list when
// the tab is next opened.
void MainChatDialog::onTriggerEvent(LogicTriggerEvent event, int, const TriggerArgs& args) {
    auto* message = args.getPointer<MemChatMessageItem>(0);
    if (!message) return;
    if (event == GlobalChatArrived) {
        if (auto* world = dynamic_cast<MainChatWorldPanel*>(m_current)) world->addMessage(message, true);
    } else if (event == UnionChatArrived) {
        if (auto* unionPanel = dynamic_cast<MainChatUnionPanel*>(m_current)) unionPanel->addMessage(message, true);
    } else if (event == PrivateChatArrived) {
        if (!shows<MainChatPrivatePanel>(m_current)) return;
        // The conversation is a child of the private panel, added under this tag by
        // PrivatePanelItem::openConversation. With only the partner list open there is no such
        // child, and nothing is done.
        if (auto* talk = dynamic_cast<PrivateChatDialog*>(m_current->getChildByTag(kConversationTag)))
            talk->addMessage(message, true);
    }
}

void MainChatDialog::onButtonClick(engine::Ref* sender, engine::ui::TouchEventType event) {
    if (event != engine::ui::TouchEventType::ENDED) return;
    if (sender == m_titleBar->getButtonBack()) {
        hideDialog();
    } else if (sender == m_black) {
        if (BlackListDialog* black = BlackListDialog::create()) {
            black->prepareShow();
            ViewController::getInstance()->showDialog(black);
        }
    }
}

// PrivatePanelItem::openConversation looks the open dialog up by this same type number.
VH_REGISTER_DIALOG(MainChatDialog, MainChatDialog::kDialogType)
