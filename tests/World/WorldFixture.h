#pragma once
// World map tests: the city bars' fixture (logged-in store: Ann, uid 501, current city 205030
// at (30, 205), second city 310040; requests recorded) with the world's sheets under the asset
// root and every frame the ground, its labels, badges and marches show, and a world ground on
// the sub-scene.

#include <functional>
#include <string>
#include <vector>

#include <json/json.h>

#include "CityBars/CityBarsFixture.h"

class WorldGround;

namespace varnhelm::test {

// The world's sheets put under the asset root through addPicture, and every frame its ground,
// labels, badges and marches show.
void addWorldFrames(const std::function<void(const std::string&, int, int)>& addPicture);
// The frame of the governed region's mask.
constexpr int kWorldMaskWidth = 100;
constexpr int kWorldMaskHeight = 50;

class WorldFixture : public CityBarsFixture {
protected:
    static constexpr int kCityId = 205030;
    static constexpr int kSecondCityId = 310040;
    static constexpr int kUid = 501;
    static constexpr int kMaskWidth = kWorldMaskWidth;
    static constexpr int kMaskHeight = kWorldMaskHeight;

    void SetUp() override;

    // A world ground on the sub-scene, centred on the tile.
    WorldGround* addGround(int cid = kCityId);
    // One grid record: a wild tile of the type and level, owned by ownerCid (0 none, -1 plain).
    static Json::Value grid(int x, int y, int type = 1, int ownerCid = 0, int level = 1);
    static Json::Value city(int cid, int cityType = 0, int uid = 900, int unionId = 0, int flag = 3);
    // The answers the ground waits for, fed through the real pipeline.
    void feedBlocks(const Json::Value& grids);
    void feedCities(const Json::Value& cities);
    void feedFieldStates(const Json::Value& states);
    // Every grid of one block (100, or fewer at the map's low edges).
    static Json::Value wholeBlock(int blockX, int blockY, int type = 1, int ownerCid = 0);
    // Frames until the pending tiles are built.
    void buildAll();
    // The JSON of each recorded request of the pair, in order, taken from the recorder.
    std::vector<Json::Value> takeRequests(const std::string& typeAndAction);
    // The centre of a tile's diamond on the screen.
    engine::Point screenPointOfTile(WorldGround* ground, int x, int y);
};

} // namespace varnhelm::test
