#pragma once
// The leaderboards: players, unions, heroes and cities on four tabs, one rank panel shown at a
// time; coming back to a tab starts it again from page 0.

#include "Core/Dialog/SlideDialog.h"

class GeneralTitleBar;
class General4TabGroup;
class RankPanelBase;
class TabGroup;

enum RankTabIndex {
    RankTabUser = 1,
    RankTabUnion = 2,
    RankTabHero = 3,
    RankTabCity = 4,
};

class RankDialog : public SlideDialog {
public:
    static constexpr int kDialogType = -137;
    static constexpr const char* kLayoutFile = "TarnholtUI/game_main_ui_rank_dialog.json";
    static constexpr float kTitleBarY = 962.f;
    static constexpr float kTabGroupY = 864.f;
    static constexpr int kTabGroupZ = 8;
    static constexpr int kPanelZ = 5;

    ENGINE_CREATE_FUNC(RankDialog)
    bool init() override;
    int getDialogType() override { return kDialogType; }
    bool isNeedMask() override { return false; }
    void prepareShowWith(const BundleData&) override { prepareShow(); }

    // Opens the player tab.
    void prepareShow();
    void switchToTab(RankTabIndex tab);
    void onSwitch(TabGroup* sender, int previous, int index);
    void onButtonClick(engine::Ref* sender, engine::ui::TouchEventType event);

    RankPanelBase* getPanel() const { return m_panel; }
    General4TabGroup* getTabGroup() const { return m_tabGroup; }
    GeneralTitleBar* getTitleBar() const { return m_titleBar; }

private:
    GeneralTitleBar* m_titleBar = nullptr;
    General4TabGroup* m_tabGroup = nullptr;
    RankPanelBase* m_panel = nullptr;
    int m_tab = 0;
};
