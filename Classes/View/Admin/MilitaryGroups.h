#pragma once
// The four groups of the city's military tab: soldiers in the city, wall defences, the player's
// soldiers out of the city and union soldiers stationed here. Each lays out one cell per kind,
// four to a row from the top, in a holder whose height follows the rows.

#include <vector>

#include "Model/MemSoldier.h"
#include "ui/Layout.h"

class MilitaryGroupItem : public engine::ui::Layout {
public:
    static constexpr float kCellX = 40.f;
    static constexpr float kCellY = 40.f;
    static constexpr float kColumnStep = 170.f;
    static constexpr float kRowStep = 150.f;
    static constexpr int kColumns = 4;
    static constexpr float kEmptyHolderHeight = 50.f;
    static constexpr float kGroupMargin = 60.f;
    static constexpr int kSoldierKinds = 12;
    static constexpr int kDefenceKinds = 5;

    void onExit() override;

    // 0 rows for no cells, else one row per four.
    static int rowsFor(int count);
    // 120·r + 30·(r − 1) + 80, or 50 without rows.
    static float holderHeightFor(int rows);

    engine::ui::Widget* getHolder() const { return m_holder; }
    engine::ui::Widget* getTitle() const { return m_title; }

protected:
    bool initGroup(const char* layoutFile, const char* owner, bool withTitle);
    // Sizes the holder and the group for count, and gives the rows for placing.
    int layoutFor(int count);
    // The k-th cell placed, from the top row down.
    void placeCell(engine::ui::Widget* cell, int k, int rows);

    engine::ui::Widget* m_holder = nullptr;
    engine::ui::Widget* m_title = nullptr;
};

class MilitaryInnerItem : public MilitaryGroupItem {
public:
    ENGINE_CREATE_FUNC(MilitaryInnerItem)
    static constexpr const char* kLayoutFile = "TarnholtUI/game_cityinfo_ui_military_inner_pnl.json";
    bool init() override { return initGroup(kLayoutFile, "MilitaryInnerItem", false); }
    void prepareShow(const std::vector<MemSoldierOwned>& list);
    void refresh(const std::vector<MemSoldierOwned>& list);

private:
    std::vector<MemSoldierOwned> m_list;
};

class MilitaryDefenceItem : public MilitaryGroupItem {
public:
    ENGINE_CREATE_FUNC(MilitaryDefenceItem)
    static constexpr const char* kLayoutFile = "TarnholtUI/game_cityinfo_ui_military_defence_pnl.json";
    bool init() override { return initGroup(kLayoutFile, "MilitaryDefenceItem", false); }
    void prepareShow(const std::vector<MemDefenceOwned>& list);
    void refresh(const std::vector<MemDefenceOwned>& list);

private:
    std::vector<MemDefenceOwned> m_list;
};

class MilitaryOuterItem : public MilitaryGroupItem {
public:
    ENGINE_CREATE_FUNC(MilitaryOuterItem)
    static constexpr const char* kLayoutFile = "TarnholtUI/game_cityinfo_ui_military_outer_pnl.json";
    bool init() override { return initGroup(kLayoutFile, "MilitaryOuterItem", true); }
    void prepareShow(const std::vector<MemOutTroopOwned>& list);
    void refresh(const std::vector<MemOutTroopOwned>& list);

private:
    std::vector<MemOutTroopOwned> m_list;
};

class MilitaryUnionStayItem : public MilitaryGroupItem {
public:
    ENGINE_CREATE_FUNC(MilitaryUnionStayItem)
    static constexpr const char* kLayoutFile = "TarnholtUI/game_cityinfo_ui_military_unionstay_pnl.json";
    bool init() override { return initGroup(kLayoutFile, "MilitaryUnionStayItem", true); }
    void prepareShow(const std::vector<MemUnionStayTroop>& list);
    void refresh(const std::vector<MemUnionStayTroop>& list);

private:
    std::vector<MemUnionStayTroop> m_list;
};
