/*
 * Declares the list rows, slot contents and carry cells, each a WorldLayout that names its own
 * layout file. An item comes from its create function, which runs init, and the items that show
 * data are then filled through a prepareShow method. The empty slot has no such method, because
 * its layout is all it needs.
 */
#pragma once
// The small widgets of the dispatch tab: a row of the city list, the two slot contents (empty and
// chosen) and one soldier or resource cell.

#include "Model/CityAdminRecords.h"
#include "View/World/WorldLayout.h"

class CityAssignSelectItem : public WorldLayout {
public:
    ENGINE_CREATE_FUNC(CityAssignSelectItem)
    static constexpr const char* kLayoutFile = "TarnholtUI/switchcity_dialog_assign_city_list_item.json";
    bool init() override;
    void prepareShow(const MemCityShortInfo* city);
    void toSelectState();
    void toNormalState();
    bool isSelected() const { return m_selected; }

private:
    // Read through isSelected; a new row starts unselected.
    bool m_selected = false;
};

class CityAssignTargetEmptyItem : public WorldLayout {
public:
    ENGINE_CREATE_FUNC(CityAssignTargetEmptyItem)
    static constexpr const char* kLayoutFile = "TarnholtUI/switchcity_dialog_assign_pnl_city_empty_item.json";
    bool init() override { return initWithLayoutFile(kLayoutFile); }
};

class CityAssignTargetSelectItem : public WorldLayout {
public:
    ENGINE_CREATE_FUNC(CityAssignTargetSelectItem)
    static constexpr const char* kLayoutFile = "TarnholtUI/switchcity_dialog_assign_pnl_city_select_item.json";
    bool init() override;
    void prepareShow(const MemCityShortInfo* city);
    // Refers to the item's own member, so copy it if it must outlive the item.
    const MemCityShortInfo& getCityInfo() const { return m_city; }

private:
    // Held by value, so the item does not depend on the lifetime of the record passed to
    // prepareShow.
    MemCityShortInfo m_city;
};

class CityCarryItem : public WorldLayout {
public:
    ENGINE_CREATE_FUNC(CityCarryItem)
    static constexpr const char* kLayoutFile = "TarnholtUI/switchcity_dialog_assign_pnl_carry_item.json";
    bool init() override;
    void prepareShowSoldier(int kind, int count);
    void prepareShowResource(int type, int count);
    std::string getCountText();

private:
    void show(const std::string& icon, int count);
};
