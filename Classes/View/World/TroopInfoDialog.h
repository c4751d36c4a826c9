/*
 * Declares the troop dialog and its introduction popup, both sliding dialogs identified by a type
 * number. A caller gives the first a tab index, directly or in a bundle, and switchTo turns it
 * into a panel placed in m_content. The tab group, title bar and buttons are set up once in init,
 * while the panel is replaced at each change of tab.
 */
#pragma once
// The player's troops in three tabs: 0 on the way or fighting, 1 stationed on a tile, 2 union
// members' troops with the player. Only the shown tab's panel lives.

#include "Core/Dialog/SlideDialog.h"
#include "View/Widget/DialogTypes.h"

class GeneralTitleBar;
class TabGroup;
class TroopInfoTabPanel;

namespace engine::ui {
class Button;
}

enum TroopInfoTabIndex {
    TroopInfoTabAttacks = 0,
    TroopInfoTabGuards = 1,
    TroopInfoTabUnion = 2,
    // Lies just past the real tabs, so the range checks in prepareShow and onTabSwitch reject it
    // and switchTo builds no panel for it.
    TroopInfoTabNone = 3,
};

class TroopInfoDialog : public SlideDialog {
public:
    ENGINE_CREATE_FUNC(TroopInfoDialog)
    static constexpr int kDialogType = DialogTypes::kTroopInfo;
    static constexpr const char* kLayoutFile = "TarnholtUI/game_main_ui_troopinfo_dlg.json";

    bool init() override;
    int getDialogType() override { return kDialogType; }
    bool isNeedMask() override { return false; }
    void onEnter() override;
    void onExit() override;

    // A bundle with tab 2 opens the union troops; a value outside 0 to 2 leaves the shown tab as
    // it is.
    void prepareShowWith(const BundleData& args) override { prepareShow(args.getInt("tab")); }
    void prepareShow(int tab);
    void switchTo(TroopInfoTabIndex index);
    void onTabSwitch(TabGroup* sender, int oldIndex, int tab);
    void onButtonClick(engine::Ref* sender, engine::ui::TouchEventType type);

    int getShownTab() const { return m_shown; }
    TroopInfoTabPanel* getPanel() const { return m_panel; }
    TabGroup* getTabs() const { return m_tabs; }
    GeneralTitleBar* getTitleBar() const { return m_titleBar; }
    engine::ui::Button* getIntroButton() const { return m_intro; }
    // How many tab panels were built.
    int getBuildCount() const { return m_buildCount; }

private:
    void sendUnionTroopCount();

    int m_shown = TroopInfoTabNone;
    int m_buildCount = 0;
    // Child of m_content, which keeps it alive; null until the first switch has built a panel.
    TroopInfoTabPanel* m_panel = nullptr;
    TabGroup* m_tabs = nullptr;
    GeneralTitleBar* m_titleBar = nullptr;
    engine::ui::Widget* m_content = nullptr;
    engine::ui::Button* m_intro = nullptr;
};

// What the troop information shows, in a popup with its close button.
class TroopInfoIntroductionDialog : public SlideDialog {
public:
    ENGINE_CREATE_FUNC(TroopInfoIntroductionDialog)
    static constexpr int kDialogType = -217;
    static constexpr const char* kLayoutFile = "TarnholtUI/game_main_ui_troopinfo_detail_dlg.json";
    bool init() override;
    int getDialogType() override { return kDialogType; }
    void prepareShow() {}
    void onButtonClick(engine::Ref* sender, engine::ui::TouchEventType type);
    engine::ui::Button* getCloseButton() const { return m_close; }

private:
    engine::ui::Button* m_close = nullptr;
};
