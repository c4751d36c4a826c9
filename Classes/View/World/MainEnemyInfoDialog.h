#pragma once
// The enemy information: the wars declared on the player and the enemy troops coming in, one
// tab each. The dialog's index (0 wars, 1 troops) and the tab group's order (0 troops, 1 wars)
// differ; kEnemyInfoTabs maps one onto the other.

#include "Core/Dialog/SlideDialog.h"
#include "View/Widget/DialogTypes.h"

class TabGroup;

namespace engine::ui {
class Button;
}

enum EnemyInfoTabIndex {
    EnemyInfoTabWars = 0,
    EnemyInfoTabEnemyTroops = 1,
};

// The one mapping between the dialog's indexes and the tab group's buttons.
struct EnemyInfoTab {
    EnemyInfoTabIndex index;
    int tabButton;
};
inline constexpr EnemyInfoTab kEnemyInfoTabs[] = {{EnemyInfoTabWars, 1}, {EnemyInfoTabEnemyTroops, 0}};
int enemyInfoTabButtonOf(EnemyInfoTabIndex index);
EnemyInfoTabIndex enemyInfoIndexOfTabButton(int tabButton);

class MainEnemyInfoDialog : public SlideDialog {
public:
    ENGINE_CREATE_FUNC(MainEnemyInfoDialog)
    static constexpr int kDialogType = DialogTypes::kMainEnemyInfo;
    static constexpr const char* kLayoutFile = "TarnholtUI/game_main_ui_city_top_enemy_infos_dlg.json";

    bool init() override;
    int getDialogType() override { return kDialogType; }
    void onEnter() override;
    void onExit() override;

    void prepareShowWith(const BundleData& args) override;
    void prepareShow(EnemyInfoTabIndex index) { switchTo(index); }
    void switchTo(EnemyInfoTabIndex index);
    virtual void onButtonClick(engine::Ref* sender, engine::ui::TouchEventType type);
    virtual void onSwitchTab(TabGroup* sender, int oldIndex, int newIndex);

    TabGroup* getTabs() const { return m_tabs; }
    engine::ui::Widget* getContent() const { return m_content; }
    engine::ui::Widget* getPanel() const;
    engine::ui::Button* getCloseButton() const { return m_close; }
    int getBuildCount() const { return m_buildCount; }

private:
    TabGroup* m_tabs = nullptr;
    engine::ui::Widget* m_content = nullptr;
    engine::ui::Button* m_close = nullptr;
    int m_buildCount = 0;
};
