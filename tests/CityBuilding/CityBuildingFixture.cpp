#include "CityBuilding/CityBuildingFixture.h"

#include "Base/AudioManager.h"
#include "Core/GameController.h"
#include "Model/DataManager.h"
#include "sprites/SpriteFrame.h"
#include "sprites/SpriteFrameCache.h"
#include "textures/Texture2D.h"
#include "textures/TextureCache.h"
#include "View/City/Building/BaseBuilding.h"
#include "View/City/Building/BuildingKindTable.h"
#include "View/City/Building/ConstructionSmoke.h"
#include "View/Widget/DecorRandom.h"
#include "View/City/Ground/CityGroundOtherNode.h"
#include "View/City/Ground/IsometryNode.h"
#include "base/Random.h"

namespace varnhelm::test {

void CityBuildingFixture::SetUp() {
    SceneFixture::SetUp();
    layoutPaths.start();
    // The smoke's random source is told to reseed, so it starts from this seed and not from where
    // an earlier test left it.
    engine::srand48(7);
    ConstructionSmoke::randomSource().reseedOnNextUse();

    for (int type = BuildingType::kFirst; type <= BuildingType::kLast; ++type) {
        // The result is used at once, so each kind from kFirst to kLast needs a row in the table.
        const BuildingKindInfo* info = BuildingKindTable::find(type);
        addFrame(info->firstPicture, kPictureWidth, kPictureHeight);
        addFrame(info->secondPicture, kPictureWidth, kPictureHeight);
    }
    addFrame("building_inupgrade.png", kPictureWidth, kPictureHeight);
    addFrame("building_inupgrade_goverment.png", kPictureWidth, kPictureHeight);
    for (int i = 1; i <= 16; ++i) addFrame("city_construct_hammer_" + std::to_string(i) + ".png", 60, 60);
    addFrame("common_arrow_bg.png", 128, 36);

    // A batch node draws with one texture, so the frames of batched sprites must lie on the
    // batch's own texture file and not on textures of their own.
    const std::string misc = CityGroundOtherNode::kBackTexture;
    addFrameOn(misc, "city_building_time_back.png", 40, 20);
    addFrameOn(misc, "city_building_upgrade_icon.png", 20, 20);
    addFrameOn(misc, "city_building_destroy_icon.png", 20, 20);
    addFrameOn(misc, "common_badge_blue.png", 40, 40);
    for (int i = 1; i <= 9; ++i)
        addFrameOn(ConstructionSmoke::kTextureFile, "city_construct_smoke_" + std::to_string(i) + ".png", 16, 16);

    labels = CityGroundOtherNode::create();
    iso = IsometryNode::create();
    ASSERT_NE(labels, nullptr);
    ASSERT_NE(iso, nullptr);
    // The labels have the higher order and are drawn over the buildings.
    scene()->addChild(iso, 1);
    scene()->addChild(labels, 2);
    setNow(kNow);
    ASSERT_TRUE(AudioManager::getInstance()->init());
}

void CityBuildingFixture::TearDown() {
    layoutPaths.finish();
    SceneFixture::TearDown();
}

void CityBuildingFixture::addFrame(const std::string& name, float width, float height) {
    engine::Texture2D* texture = engine::Texture2D::createWithSize(static_cast<int>(width), static_cast<int>(height));
    ASSERT_NE(texture, nullptr);
    addFrameOn(texture, name, width, height);
}

void CityBuildingFixture::addFrameOn(const std::string& textureFile, const std::string& name, float width,
                                     float height) {
    engine::Texture2D* texture = engine::TextureCache::getInstance()->addImage(textureFile);
    ASSERT_NE(texture, nullptr) << textureFile;
    addFrameOn(texture, name, width, height);
}

void CityBuildingFixture::addFrameOn(engine::Texture2D* texture, const std::string& name, float width, float height) {
    // Each rectangle starts at (0, 0), so frames on one texture overlap. That does no harm here:
    // the tests look at names, sizes and textures.
    engine::SpriteFrameCache::getInstance()->addSpriteFrame(
        engine::SpriteFrame::createWithTexture(texture, engine::Rect(0, 0, width, height)), name);
}

void CityBuildingFixture::setNow(long long seconds) {
    GameController::getInstance()->calibrateTimeOffset(seconds, 0);
}

MemBuilding* CityBuildingFixture::addRecord(int id, int bid, int level, int state, long long endTime, int x, int y) {
    MemBuilding record;
    record.id = id;
    record.bid = bid;
    record.level = level;
    record.state = state;
    record.stateEndtime = static_cast<decltype(record.stateEndtime)>(endTime);
    record.inner = 1;
    record.x = x;
    record.y = y;
    // The local record ends with this call; callers get the store's pointer, through which they
    // later change state and level.
    return DataManager::getInstance()->addBuilding(record);
}

// Needs a non-null record, as its bid picks the class. Returns null when the factory makes
// nothing, so callers check the result.
BaseBuilding* CityBuildingFixture::makeBuilding(MemBuilding* record, const engine::Point& position) {
    BaseBuilding* building = BaseBuilding::create(record->bid, iso, labels);
    if (!building) return nullptr;
    iso->addChild(building);
    // The position is set before initBuilding, so whatever that call places by the building starts
    // from the right spot.
    building->setPosition(position);
    building->initBuilding(record);
    return building;
}

} // namespace varnhelm::test
