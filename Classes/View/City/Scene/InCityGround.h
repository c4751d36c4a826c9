#pragma once
// The inner city (mode 1 of the city scene): 33 build slots on a 6 x 6 grid plus the wall
// slot, water flows, two waterfalls and a fountain, 30 trees, four gate guards, a marching
// patrol, a crowd and six paths of walking townsfolk. Takes building events of regions 1 and 2;
// places only the store's region-1 buildings.

#include <memory>
#include <vector>

#include "View/City/Ground/CityGround.h"
#include "View/City/Scene/CityPhalanx.h"

class CityCrowd;
class CivilianWalkPath;
class MoveScaleNode;

class InCityGround : public CityGround {
public:
    static constexpr int kGridSize = 6;
    static constexpr int kSlotCount = 33;
    static constexpr int kWallSlotKey = 99;
    static constexpr int kWallZOrder = 1708;
    static constexpr float kBackgroundScale = 0.634765625f;
    // SLOT_POSITION[y * 6 + x], picture coordinates.
    static const engine::Point SLOT_POSITION[kGridSize * kGridSize];

    static InCityGround* create();
    InCityGround();
    ~InCityGround() override;
    bool init() override;

    // Slots (2, 1), (3, 0) and (3, 1) do not exist.
    static bool hasSlotAt(int x, int y);

    int getRegion() const override { return 1; }
    bool isInRegion(int region) const override { return region == 1 || region == 2; }
    void addWaterFlow(int kind, const engine::Point& location, float rotation, float scaleX,
                      float scaleY) override;
    bool initWaterFlows() override;
    void initWaterFalls() override;
    bool initBuildSlots() override;
    void initCivilianWalk() override;
    void reload() override;
    void onEnter() override;
    void update(float dt) override;

    void initTrees();
    void initGuards();
    void initTroopPatrol();
    void initCrowd();

    // ---- inspection ----
    MoveScaleNode* getMoveScaleNode() const { return m_moveScaleNode; }
    const std::vector<std::unique_ptr<CivilianWalkPath>>& getWalkPaths() const { return m_walkPaths; }
    CityPhalanx& getPhalanx() { return m_phalanx; }
    CityCrowd* getCrowd() const { return m_crowd; }
    const std::vector<engine::Node*>& getGuards() const { return m_guards; }
    const std::vector<engine::Node*>& getTrees() const { return m_trees; }
    int getWaterFlowCount() const { return m_waterFlowCount; }

private:
    MoveScaleNode* m_moveScaleNode = nullptr;
    CityPhalanx m_phalanx;
    std::vector<std::unique_ptr<CivilianWalkPath>> m_walkPaths;
    CityCrowd* m_crowd = nullptr;
    std::vector<engine::Node*> m_guards;
    std::vector<engine::Node*> m_trees;
    int m_waterFlowCount = 0;
};
