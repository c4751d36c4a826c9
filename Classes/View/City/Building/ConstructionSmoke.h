#pragma once
// Puffs of animated smoke rising at random points of a strip of triangles laid over a building
// under construction; every puff is a sprite of one batch, drawn in one call.

#include <vector>

#include "math/Geometry.h"
#include "sprites/SpriteBatchNode.h"

class DecorRandom;

class ConstructionSmoke : public engine::SpriteBatchNode {
public:
    static constexpr const char* kTextureFile = "Images/city_construct_anim.png";
    static constexpr unsigned int kCapacity = 29;

    // Null when the smoke texture is missing.
    static ConstructionSmoke* create();
    bool init() override;

    void setSmokeSizeScale(float scale) { m_smokeSizeScale = scale; }
    float getSmokeSizeScale() const { return m_smokeSizeScale; }
    // Vertices form the strip (0,1,2), (1,2,3), …; each new triangle adds its area.
    void addSpawnPolygonVertex(const engine::Point& point);
    // Needs three vertices; puffs then every calculateNextSmokeGenDelay() seconds.
    void start();
    void update(float dt) override;

    const std::vector<engine::Point>& getSpawnVertices() const { return m_spawnVertices; }
    const std::vector<float>& getTriangleAreas() const { return m_triangleAreas; }
    float getTotalArea() const { return m_totalArea; }
    float getNextDelay() const { return m_nextDelay; }

    float calculateNextSmokeGenDelay();
    engine::Point calculateInPolygonPoint();
    int getRandomStartVertex();
    float calculateSmokeLife();
    void calculateStartEndScale(float& start, float& end);

    // The source every smoke draws from.
    static DecorRandom& randomSource();

protected:
    void generateSmoke();

private:
    std::vector<engine::Point> m_spawnVertices;
    std::vector<float> m_triangleAreas;
    float m_nextDelay = 0.f;
    float m_elapsed = 0.f;
    float m_totalArea = 0.f;
    float m_smokeSizeScale = 1.f;
};
