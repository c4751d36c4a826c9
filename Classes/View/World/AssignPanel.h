/*
 * Declares a panel that keeps the city list, the two chosen ends and the widgets drawn from them.
 * Its data arrives through onResponse for both server replies and through onTriggerEvent for a
 * picked city. The public setters change a slot together with the candidates and the buttons,
 * while the remove methods leave the candidates to the caller. The widget pointers are set by
 * init, and the other methods rely on its success.
 */
#pragma once
// The dispatch tab of the city switch: the own cities with the highlighted one's soldiers and
// resources, a source and a target slot that can be swapped, and the transfer and dispatch buttons.

#include <memory>
#include <vector>

#include "Model/CityAdminRecords.h"
#include "Model/MemCity.h"
#include "Model/MemSoldier.h"
#include "Service/LogicTriggerEvent.h"
#include "View/World/WorldLayout.h"

class AppMessage;
class CityAssignSelectItem;
class CityCarryItem;
class TriggerArgs;

namespace engine::ui {
class Button;
class ListView;
} // namespace engine::ui

class AssignPanel : public WorldLayout {
public:
    ENGINE_CREATE_FUNC(AssignPanel)
    static constexpr const char* kLayoutFile = "TarnholtUI/switchcity_dialog_assign_pnl.json";
    // Kinds run from 1 to this number, so the soldier panel gets 12 cells, three rows of four.
    static constexpr int kSoldierKinds = 12;
    static constexpr int kCellsPerRow = 4;
    // The step from one cell to the next, not the size of a cell: a full row spans 4 * 130 = 520.
    static constexpr float kCellWidth = 130.f;
    static constexpr float kCellHeight = 80.f;

    bool init() override;
    void onEnter() override;
    void onExit() override;
    void prepareShow();
    void selectCityItemByIndex(int index);
    void refreshCityDetailPanel(int cid);
    void setSourceCityItem(const MemCityShortInfo* city);
    void setTargetCityItem(const MemCityShortInfo* city);
    void removeSourceCityItem();
    void removeTargetCityItem();
    void reverseCityTargets();
    void freshTwoCities();
    void updateConfirmButtonState();
    void clearDetailPanel();
    void addSoldiersDetail(const std::vector<MemSoldierOwned>& soldiers);
    void addResourceDetail(const MemCityResource& resource);
    void addSoldierItemToDetailPanel(int kind, int count);
    void addResourceItemToDetailPanel(int type, int count);
    // Static, as it needs nothing but the list passed in.
    static int getSoldierCount(int kind, const std::vector<MemSoldierOwned>& soldiers);
    void onButtonClick(engine::Ref* sender, engine::ui::TouchEventType type);
    void onCitySelectItemClick(engine::Ref* sender, engine::ui::TouchEventType type);
    virtual void onResponse(bool isError, std::shared_ptr<AppMessage> message);
    void onTriggerEvent(LogicTriggerEvent event, int count, const TriggerArgs& args);

    const std::vector<MemCityShortInfo>& getCities() const { return m_cities; }
    const std::vector<CityAssignSelectItem*>& getRows() const { return m_rows; }
    const std::vector<MemCityShortInfo>& getCandidates() const { return m_candidates; }
    const std::vector<CityCarryItem*>& getSoldierCells() const { return m_soldierCells; }
    const std::vector<CityCarryItem*>& getResourceCells() const { return m_resourceCells; }
    bool hasSource() const { return m_hasSource; }
    bool hasTarget() const { return m_hasTarget; }
    const MemCityShortInfo& getSource() const { return m_source; }
    const MemCityShortInfo& getTarget() const { return m_target; }
    engine::ui::Button* getButton(const char* name);
    engine::ui::Widget* getSourceSlot() const { return m_sourceSlot; }
    engine::ui::Widget* getTargetSlot() const { return m_targetSlot; }

private:
    void fillSlot(engine::ui::Widget* slot, const MemCityShortInfo* city);
    void emptySlot(engine::ui::Widget* slot);
    void placeCell(engine::ui::Widget* panel, std::vector<CityCarryItem*>& cells, CityCarryItem* cell);

    engine::ui::ListView* m_list = nullptr;
    engine::ui::Widget* m_sourceSlot = nullptr;
    engine::ui::Widget* m_targetSlot = nullptr;
    engine::ui::Widget* m_soldierPanel = nullptr;
    engine::ui::Widget* m_resourcePanel = nullptr;
    std::vector<MemCityShortInfo> m_cities;
    // Raw pointers to widgets held by m_list; they must be cleared whenever the list is emptied.
    std::vector<CityAssignSelectItem*> m_rows;
    // What the picker offers: m_cities without the cities in the slots. It is a copy, so
    // freshTwoCities has to run after a change to either.
    std::vector<MemCityShortInfo> m_candidates;
    // The cells in the order they were placed. Together with m_resourceCells it is cleared along
    // with the panels' children.
    std::vector<CityCarryItem*> m_soldierCells;
    std::vector<CityCarryItem*> m_resourceCells;
    MemCityShortInfo m_source;
    MemCityShortInfo m_target;
    // These flags decide whether m_source and m_target mean anything; the records are not reset
    // when a slot is emptied.
    bool m_hasSource = false;
    bool m_hasTarget = false;
};
