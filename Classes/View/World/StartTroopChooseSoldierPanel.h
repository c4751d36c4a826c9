/*
 * Declares the soldier list of a march and its rows. The panel owns the chosen counts, keyed by
 * soldier id, and a row is only a view that is filled when shown and reports changes through
 * setSelect. The getters for speed, food, load and count read those counts, so they also cover
 * kinds whose row is not in view. Soldiers are held as raw pointers and must outlive the list.
 */
#pragma once
// The soldier choice of the troop dispatch: one row per kind the city has, the chosen count of
// each kind, and the troop's speed, march food and load from them and the march technics.

#include <unordered_map>
#include <vector>

#include "Model/MemSoldier.h"
#include "Model/MemTechnic.h"
#include "Protocol/SchoolMessages.h"
#include "View/World/StartTroopCountRow.h"

class ArmyAvatar;
class DynamicAnimateVListView;
class StartTroopChooseSoldierPanel;

namespace engine::ui {
class Text;
}

using StartTroopTechnics = std::unordered_map<int, MemStartTroopTechnic>;

// Inherits the slider, buttons and input field of the count row and adds the soldier's avatar,
// name and owned count.
class ChooseSoldierItem : public StartTroopCountRow {
public:
    ENGINE_CREATE_FUNC(ChooseSoldierItem)
    static constexpr const char* kLayoutFile =
        "TarnholtUI/city_ground_dlg_army_pnl_starttroop_dlg_troops_panel_troop_item.json";

    bool init() override;
    void prepareShow(const MemSoldierOwned* soldier, int chosen, StartTroopChooseSoldierPanel* panel);
    // Called by the base row after each change by button, slider or typing, and by prepareShow; it
    // is the one way a count reaches the panel.
    void updateChooseCount() override;

    int getSid() const { return m_sid; }
    engine::ui::Text* getNameLabel() const { return m_name; }
    engine::ui::Text* getCountLabel() const { return m_count; }
    ArmyAvatar* getAvatar() const { return m_avatar; }

protected:
    // The list clones its model: each clone is a fresh row, filled when it is shown.
    engine::ui::Widget* createCloneInstance() override { return ChooseSoldierItem::create(); }
    // Empty because create already builds the row's children through init; copying those of the
    // model would add them a second time.
    void copyClonedWidgetChildren(engine::ui::Widget*) override {}

private:
    int m_sid = 0;
    const MemSoldierOwned* m_soldier = nullptr;
    StartTroopChooseSoldierPanel* m_panel = nullptr;
    ArmyAvatar* m_avatar = nullptr;
    engine::ui::Text* m_name = nullptr;
    engine::ui::Text* m_count = nullptr;
};

class StartTroopChooseSoldierPanel : public engine::ui::Layout {
public:
    ENGINE_CREATE_FUNC(StartTroopChooseSoldierPanel)
    static constexpr int kScoutSid = 3;
    // Ids looked up in m_technics. A missing entry counts as level 0, which means no bonus.
    static constexpr int kLoadTechnic = 11;
    static constexpr int kFootSpeedTechnic = 12;
    static constexpr int kSpeedTechnic = 13;

    bool init() override;
    void setSize(const engine::Size& size) override;
    void prepareShow(const std::vector<const MemSoldierOwned*>& soldiers, const StartTroopTechnics& technics,
                     StartTroopOrder order);

    // Returns 0 both for a kind never chosen and for one stored with 0.
    int getChoseSoldierCountBySid(int sid) const;
    void setSelect(int sid, int count);
    bool isChooseScout() const;
    bool isChooseOtherSoldier() const;
    const std::unordered_map<int, int>& getChosenCounts() const { return m_chosen; }

    int getTroopSpeed() const;
    int getSpendFood(int seconds) const;
    int getLoad() const;
    int getSoldierCount() const;

    void onListShowEvent(DynamicAnimateVListView* list, int index, engine::ui::Widget* row);

    DynamicAnimateVListView* getListView() const { return m_list; }
    const std::vector<const MemSoldierOwned*>& getShownSoldiers() const { return m_soldiers; }

private:
    int technicLevel(int tid) const;

    DynamicAnimateVListView* m_list = nullptr;
    // Only kinds with a count above 0, in list order: entry i belongs to row i.
    std::vector<const MemSoldierOwned*> m_soldiers;
    // Soldier id to chosen count. Entries of 0 can occur, so test the count and not just whether
    // the key is there.
    std::unordered_map<int, int> m_chosen;
    // The argument is a number of buckets; the map itself starts empty.
    StartTroopTechnics m_technics = StartTroopTechnics(100);
};
