/*
 * Declares the drop-down's row and the dialog that builds and owns the choice. Names flow from
 * m_viceLeaders into the rows in m_entries, and a tapped row's name flows back into m_chosen.
 */
#pragma once
// Handing the leadership over: the leader picks a vice leader from a drop-down and, after a
// confirmation, makes that player the leader.

#include <memory>
#include <string>
#include <vector>

#include "Core/Dialog/CommonWarningDialog.h"
#include "View/Union/UnionInfoSubDialog.h"
#include "View/Union/UnionScreens.h"

namespace engine::ui {
class Text;
}

// One name in the drop-down. The whole row is the touch target, and the dialog recognises it by
// its pointer.
class ChangeLeaderItem : public UnionLayout {
public:
    static constexpr const char* kLayoutFile = "TarnholtUI/game_main_ui_union_dlg_info_pnl_change_leader_pnl_item.json";
    // Serves both as the distance between rows and as the unit of the panel's height, so a change
    // moves both.
    static constexpr float kHeight = 54.f;

    ENGINE_CREATE_FUNC(ChangeLeaderItem)
    bool init() override;
    void prepareShow(const std::string& name);
    // The vice leader's name (the node's own name is the layout's).
    const std::string& getViceLeaderName() const { return m_name; }

private:
    std::string m_name;
    engine::ui::Text* m_label = nullptr;
};

class ChangeLeaderDialog : public UnionInfoSubDialog {
public:
    static constexpr int kDialogType = -146;
    static constexpr const char* kLayoutFile = "TarnholtUI/game_main_ui_union_dlg_info_pnl_change_leader_pnl.json";
    static constexpr const char* kOpenUp = "TarnholtUI/school_ui/school_ui_combo_btn_up.png";
    static constexpr const char* kOpenDown = "TarnholtUI/school_ui/school_ui_combo_btn_down.png";
    // The sum of the panel's y and its height when it has rows: two rows are 108 high, so y
    // becomes 516.
    static constexpr float kComboBottom = 624.f;

    ENGINE_CREATE_FUNC(ChangeLeaderDialog)
    bool init() override;
    int getDialogType() override { return kDialogType; }
    // Nothing is read from the bundle; the dialog gets its data from the server.
    void prepareShowWith(const BundleData&) override { prepareShow(); }

    // Asks the member list for the vice leaders.
    void prepareShow();
    // Rebuilds the rows from m_viceLeaders without asking the server, and leaves m_chosen alone.
    void refresh();
    void onButtonClick(engine::Ref* sender, engine::ui::TouchEventType event);
    void onChangeWarningEvent(engine::Ref* sender, WarningDialogEventType event);
    void onResponse(bool isError, std::shared_ptr<AppMessage> message);

    const std::string& getChosenName() const { return m_chosen; }
    const std::vector<std::string>& getViceLeaders() const { return m_viceLeaders; }
    const std::vector<ChangeLeaderItem*>& getEntries() const { return m_entries; }
    engine::ui::Widget* getCombo() const { return m_combo; }
    engine::ui::Widget* getNoViceLeaderLabel() const { return m_noViceLeader; }
    engine::ui::Button* getOpenButton() const { return m_open; }
    engine::ui::Button* getOkButton() const { return m_ok; }
    engine::ui::Text* getChosenLabel() const { return m_default; }

private:
    void showCombo(bool shown);

    // Empty until a row is tapped. While it is empty, neither the warning nor the leadership
    // request can go out.
    std::string m_chosen;
    std::vector<std::string> m_viceLeaders;
    // Plain pointers to children of m_combo, to be dropped whenever those rows are removed.
    std::vector<ChangeLeaderItem*> m_entries;
    engine::ui::Button* m_open = nullptr;
    engine::ui::Button* m_ok = nullptr;
    engine::ui::Widget* m_combo = nullptr;
    engine::ui::Widget* m_noViceLeader = nullptr;
    engine::ui::Text* m_default = nullptr;
};
