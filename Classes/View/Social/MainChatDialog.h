#pragma once
// The chat dialog: world, union and private tabs, one channel panel at a time, unread badges per
// channel, and the new messages of others handed to the panel that shows their channel.

#include <string>

#include "Core/Dialog/SlideDialog.h"
#include "Service/LogicTriggerEvent.h"

class General3TabGroup;
class GeneralTitleBar;
class TabGroup;
class TriggerArgs;

namespace engine::ui {
class Button;
class ImageView;
class Text;
class Widget;
} // namespace engine::ui

enum ChatTabIndex {
    ChatTabWorld = 0,
    ChatTabUnion = 1,
    ChatTabPrivate = 2,
};

class MainChatDialog : public SlideDialog {
public:
    static constexpr int kDialogType = -38;
    static constexpr const char* kLayoutFile = "TarnholtUI/game_main_ui_chat_dlg_tab.json";
    static constexpr const char* kTabKey = "tab";
    static constexpr float kTabGroupRise = 220.f;
    // The tag of the open private conversation inside the private panel.
    static constexpr int kConversationTag = -2;
    static constexpr int kBadgeMost = 99;

    ENGINE_CREATE_FUNC(MainChatDialog)
    bool init() override;
    int getDialogType() override { return kDialogType; }
    void prepareShowWith(const BundleData& args) override {
        prepareShow(static_cast<ChatTabIndex>(args.getInt(kTabKey)));
    }
    void onEnter() override;
    void update(float dt) override;

    void prepareShow(ChatTabIndex index);
    void switchToTab(int index);
    engine::ui::Widget* getCurrentPanel() const { return m_current; }
    // The tab the current panel shows, or -1 before the first.
    int getCurrentTab() const;
    void onTabSwitch(TabGroup* sender, int oldIndex, int newIndex);
    void onButtonClick(engine::Ref* sender, engine::ui::TouchEventType event);
    void onTriggerEvent(LogicTriggerEvent event, int, const TriggerArgs& args);

    // The count in decimal, or "99+" past 99.
    static std::string badgeText(int count);

    General3TabGroup* getTabGroup() const { return m_tabs; }
    GeneralTitleBar* getTitleBar() const { return m_titleBar; }
    engine::ui::Button* getBlackListButton() const { return m_black; }
    engine::ui::ImageView* getBadge(int channel) const { return channel >= 0 && channel < 3 ? m_badgeBacks[channel] : nullptr; }
    engine::ui::Text* getBadgeLabel(int channel) const { return channel >= 0 && channel < 3 ? m_badgeLabels[channel] : nullptr; }

private:
    void refreshBadges();
    void showBadge(int channel, int count);

    GeneralTitleBar* m_titleBar = nullptr;
    General3TabGroup* m_tabs = nullptr;
    engine::ui::Button* m_black = nullptr;
    engine::ui::ImageView* m_badgeBacks[3] = {};
    engine::ui::Text* m_badgeLabels[3] = {};
    engine::ui::Widget* m_current = nullptr;
    bool m_prepared = false;
};
