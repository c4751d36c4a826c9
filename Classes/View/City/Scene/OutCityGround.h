#pragma once
// The outer city (mode 2 of the city scene): 39 build places on a 7 x 10 grid, opened by the
// government's level through ten masks; the inner city as an invisible outline whose tap leads
// back inside; water flows, three waterfalls, nine trees and five paths of townsfolk. Takes
// building events of region 0 only.

#include <memory>
#include <vector>

#include "View/City/Ground/CityGround.h"

class CivilianWalkPath;
class IsometrySprite;
class MoveScaleNode;

class OutCityGround : public CityGround {
public:
    static constexpr int kRows = 7;
    static constexpr int kColumns = 10;
    static constexpr int kMaskCount = 10;
    static constexpr int kPlaceCount = 39;
    // SLOT_POSITION[y * 10 + x], picture coordinates; (100, 200) where there is no place.
    static const engine::Point SLOT_POSITION[kRows * kColumns];

    static OutCityGround* create();
    OutCityGround();
    ~OutCityGround() override;
    bool init() override;

    // Whether the place (x, y) is open at the government level: above 10 counts as 10; below 1
    // (or no government) opens nothing.
    static bool isOpenAt(int governmentLevel, int x, int y);
    // Whether the place exists at all (the level-10 mask).
    static bool hasSlotAt(int x, int y) { return isOpenAt(kMaskCount, x, y); }
    // The inner city's outline in the overlay's units times its scale.
    static const std::vector<engine::Point>& governmentOutline();
    // The crossing rule: inside when an odd number of edges cross strictly right of the point.
    static bool isPointInPolygon(const engine::Point& point, const std::vector<engine::Point>& polygon);

    int getRegion() const override { return 0; }
    bool initWaterFlows() override;
    void initWaterFalls() override;
    bool initBuildSlots() override;
    void initCivilianWalk() override;
    void reload() override;
    void onBuildingComplete(LogicTriggerEvent event, int count, const TriggerArgs& args) override;
    void handleTouch(const engine::Point& location) override;
    void handleTouchBegin(const engine::Point& location) override;
    void handleTouchEnd() override;
    void update(float dt) override;

    void initGov();
    void initTrees();
    engine::Node* createTopLeftWaterFall();
    engine::Node* createTopRightWaterFall();
    void gotoInCity();

    // Whether a screen location lies inside the government outline.
    bool isInGovernmentOutline(const engine::Point& location) const;

    // ---- inspection ----
    IsometrySprite* getGovernmentOverlay() const { return m_governmentOverlay; }
    MoveScaleNode* getMoveScaleNode() const { return m_moveScaleNode; }
    const std::vector<std::unique_ptr<CivilianWalkPath>>& getWalkPaths() const { return m_walkPaths; }
    int getGovernmentLevel() const { return m_governmentLevel; }
    int getWaterFlowCount() const { return m_waterFlowCount; }
    const std::vector<engine::Node*>& getTrees() const { return m_trees; }

private:
    void applyMask(int governmentLevel);

    IsometrySprite* m_governmentOverlay = nullptr;
    MoveScaleNode* m_moveScaleNode = nullptr;
    std::vector<std::unique_ptr<CivilianWalkPath>> m_walkPaths;
    std::vector<engine::Node*> m_trees;
    int m_governmentLevel = 0;
    int m_waterFlowCount = 0;
};
