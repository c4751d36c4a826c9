#pragma once
// The marches on the world map: asks the server for the troops around the view centre and keeps
// one path and one figure per troop until its march ends or a later answer leaves it out.

#include <memory>
#include <unordered_map>

#include "Model/MemTroop.h"
#include "sprites/SpriteBatchNode.h"

class AppMessage;
class GroundTroopIcon;
class GroundTroopPath;
class WorldGround;

struct GroundTroopDataHolder {
    MemTroopInWorld troop;
    GroundTroopPath* path = nullptr;
    GroundTroopIcon* icon = nullptr;
};

class WorldTroopNode : public engine::SpriteBatchNode {
public:
    static constexpr int kRadius = 6;
    static constexpr int kPathDepth = 100000;
    static constexpr int kIconDepth = 500000;

    // Null when the troop sheet's texture is missing.
    static WorldTroopNode* createWithWorldGround(WorldGround* ground);
    bool initWithWorldGround(WorldGround* ground);
    void onExit() override;
    void update(float dt) override { updatePerFrame(dt); }

    void updateTroops(int centerX, int centerY, int radius);
    void updatePerFrame(float dt);
    void onResponse(bool isError, std::shared_ptr<AppMessage> message);
    bool isExpired(const GroundTroopDataHolder& holder) const;
    void setTroopPathDepth(GroundTroopPath* path);
    void setTroopIconDepth(GroundTroopIcon* icon);

    const std::unordered_map<int, GroundTroopDataHolder>& getHolders() const { return m_holders; }
    const GroundTroopDataHolder* getHolder(int troopId) const;

private:
    void dropHolder(GroundTroopDataHolder& holder);

    WorldGround* m_ground = nullptr;
    std::unordered_map<int, GroundTroopDataHolder> m_holders;
};
