#pragma once
// The screen of a player in a union: a title bar, four tabs and one tab panel at a time
// (information, members, relations, shop). The dialog sends nothing; each panel loads its own
// data when shown.

#include "Core/Dialog/SlideDialog.h"

class General4TabGroup;
class GeneralTitleBar;
class TabGroup;

enum UnionTabIndex {
    UnionTabInfo = 0,
    UnionTabMember = 1,
    UnionTabRelation = 2,
    UnionTabShop = 3,
};

class UnionDialog : public SlideDialog {
public:
    static constexpr int kDialogType = -126;
    static constexpr const char* kLayoutFile = "TarnholtUI/game_main_ui_union_dlg.json";

    ENGINE_CREATE_FUNC(UnionDialog)
    ~UnionDialog() override;

    bool init() override;
    void onExit() override;
    int getDialogType() override { return kDialogType; }
    bool isNeedMask() override { return false; }
    void prepareShowWith(const BundleData&) override { prepareShow(); }

    // A player who just joined or founded a union: the join dialog goes, the union dialog
    // comes on its information tab.
    static UnionDialog* showInPlaceOfJoinDialog();

    // The open union dialog's shown tab, or null.
    static engine::ui::Widget* shownPanel();
    // The open union dialog's information tab, when shown, asks its union again.
    static void reloadInfoPanel();

    // Always the information tab.
    void prepareShow();
    // An index outside 0..3, or the tab already shown, changes nothing.
    void switchToPanel(int index);
    void onTabSwitch(TabGroup* sender, int oldIndex, int newIndex);
    void onButtonClick(engine::Ref* sender, engine::ui::TouchEventType event);
    engine::ui::Widget* getCurrentPanel() const { return m_currentPanel; }
    virtual void addTabBtn() {}

    General4TabGroup* getTabGroup() const { return m_tabGroup; }
    GeneralTitleBar* getTitleBar() const { return m_titleBar; }

private:
    GeneralTitleBar* m_titleBar = nullptr;
    General4TabGroup* m_tabGroup = nullptr;
    engine::ui::Widget* m_currentPanel = nullptr;
    // The empty layout shown before the first prepareShow; never in the tree.
    engine::ui::Widget* m_placeholder = nullptr;
};
