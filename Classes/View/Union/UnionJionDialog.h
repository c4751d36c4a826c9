#pragma once
// The union screen of a player in no union: create a union, find one to join, or answer the
// invitations received, one tab panel at a time; a badge counts the waiting invitations.

#include "Core/Dialog/SlideDialog.h"

class General3TabGroup;
class GeneralTitleBar;
class TabGroup;

namespace engine::ui {
class ImageView;
class Text;
} // namespace engine::ui

class UnionJionDialog : public SlideDialog {
public:
    enum MyEnum {
        TabCreate = 0,
        TabJoin = 1,
        TabInvited = 2,
    };

    static constexpr int kDialogType = -163;
    static constexpr const char* kLayoutFile = "TarnholtUI/game_main_ui_union_jion_dlg.json";
    static constexpr float kBadgeSeconds = 0.5f;
    // The bundle key of an opening by type: 1 opens the join tab, anything else the create tab.
    static constexpr const char* kBundleTab = "tab";

    ENGINE_CREATE_FUNC(UnionJionDialog)
    bool init() override;
    void onExit() override;
    int getDialogType() override { return kDialogType; }
    bool isNeedMask() override { return false; }
    void prepareShowWith(const BundleData& args) override;

    // The create tab.
    void prepareShow();
    void switchToJoin();
    void switchToPanel(int index);
    engine::ui::Widget* getCurrentPanel() const { return m_currentPanel; }
    void onTabSwitch(TabGroup* sender, int oldIndex, int newIndex);
    void onButtonClick(engine::Ref* sender, engine::ui::TouchEventType event);
    // The invitation badge.
    void update(float dt) override;

    General3TabGroup* getTabGroup() const { return m_tabGroup; }
    GeneralTitleBar* getTitleBar() const { return m_titleBar; }
    engine::ui::ImageView* getBadge() const { return m_badge; }
    engine::ui::Text* getBadgeLabel() const { return m_badgeLabel; }

private:
    void selectTab(int index);

    GeneralTitleBar* m_titleBar = nullptr;
    General3TabGroup* m_tabGroup = nullptr;
    engine::ui::Widget* m_currentPanel = nullptr;
    engine::ui::ImageView* m_badge = nullptr;
    engine::ui::Text* m_badgeLabel = nullptr;
};
