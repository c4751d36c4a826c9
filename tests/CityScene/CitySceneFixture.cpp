/*
 * Prepares what a city scene needs before a test can enter it: sprite frames of chosen sizes, the
 * water sheet, the sub-scene registrations and the stored guide progress. SetUp builds on the
 * bars' fixture, fixes the random seed and then calls prepareCityScenes, which fills the shared
 * frame cache and registers the scenes. enterCity and city then give a test the scene itself. The
 * caches, stores and seed are shared by the whole process, so the order of these calls matters.
 */
#include "CityScene/CitySceneFixture.h"

#include "CityGround/CityGroundFixture.h"
#include "Base/LocalStoreManager.h"
#include "Model/DataManager.h"
#include "Util/ResourceName.h"
#include "View/City/Building/BuildingKindTable.h"
#include "View/City/Scene/CitySubScenes.h"
#include "View/City/Scene/SceneryFrames.h"
#include "View/City/Scene/SceneBaseCity.h"
#include "base/Random.h"
#include "sprites/SpriteFrame.h"
#include "sprites/SpriteFrameCache.h"
#include "textures/Texture2D.h"
#include "textures/TextureCache.h"

namespace varnhelm::test {

namespace {

// Numbering starts at 1 and includes count, so a prefix with count 10 gives _1.png to _10.png.
void addNumbered(const std::string& prefix, int count, float width, float height) {
    for (int i = 1; i <= count; ++i) addFrame(prefix + "_" + std::to_string(i) + ".png", width, height);
}

} // namespace

void addFramesOn(engine::Texture2D* texture, const char* const* names, int count, float width, float height) {
    for (int i = 0; i < count; ++i) {
        // Every frame gets the same rectangle at the texture's origin, so the frames of one call
        // differ in name but not in picture.
        engine::SpriteFrameCache::getInstance()->addSpriteFrame(
            engine::SpriteFrame::createWithTexture(texture, engine::Rect(0, 0, width, height)), names[i]);
    }
}

void addCitySceneryFrames() {
    namespace F = ResourceName::Frame;
    addMarkerFrames();
    addFrame(F::MAP_INNERCITY, 2048, 2048);
    addFrame(F::MAP_OUTCITY, 2048, 2048);
    addFrame(F::OUTBUILDING_GOVERMENT, 165, 100);
    addFrame(F::CIVILIAN_SOLDIER_GUARD, 40, 60);
    for (int type = BuildingType::kFirst; type <= BuildingType::kLast; ++type) {
        // Each type from kFirst to kLast must have a table row, since its two picture names are
        // read straight from the result.
        const BuildingKindInfo* info = BuildingKindTable::find(type);
        addFrame(info->firstPicture, 200, 160);
        addFrame(info->secondPicture, 200, 160);
    }
    addFrame("building_inupgrade.png", 200, 160);
    addFrame("building_inupgrade_goverment.png", 200, 160);
    for (const std::string& name : SceneryFrames::allFrameNames()) addFrame(name, 30, 40);
    // Sizes the tests read: the soldiers' feet and the crowd's box.
    for (const char* soldier : {"civilian_soldier_mauler", "civilian_soldier_spearmen"}) {
        addNumbered(std::string(soldier) + "_southwest", 10, 300, 262);
        addNumbered(std::string(soldier) + "_northeast", 10, 300, 262);
    }
    addFrame("civilian_soldier_spearmen_southwest_stop.png", 300, 262);
    addFrame("civilian_soldier_spearmen_northeast_stop.png", 300, 262);
    addFrame("sky_wind_shadow_1.png", 300, 150);
}

void addWaterFrames() {
    namespace A = ResourceName::Frames;
    engine::Texture2D* water = engine::TextureCache::getInstance()->addImage(ResourceName::Image::CITY_WATER);
    // A fatal assertion leaves this function alone: prepareCityScenes goes on after it, with the
    // test marked as failed and the water frames absent.
    ASSERT_NE(water, nullptr);
    addFramesOn(water, A::CITY_WATERFLOW1, A::CITY_WATERFLOW1_LEN, 64, 32);
    addFramesOn(water, A::CITY_WATERFLOW2, A::CITY_WATERFLOW2_LEN, 64, 32);
    addFramesOn(water, A::CITY_WATERFLOW3, A::CITY_WATERFLOW3_LEN, 64, 32);
    addFramesOn(water, A::INCITY_WATERFALL, A::INCITY_WATERFALL_LEN, 100, 200);
    addFramesOn(water, A::INCITY_FOUNTAIN, A::INCITY_FOUNTAIN_LEN, 100, 100);
    addFramesOn(water, A::OUTCITY_WATERFALL_TOPLEFT_TOP, A::OUTCITY_WATERFALL_TOPLEFT_TOP_LEN, 100, 200);
    addFramesOn(water, A::OUTCITY_WATERFALL_TOPLEFT_BOTTOM, A::OUTCITY_WATERFALL_TOPLEFT_BOTTOM_LEN, 100, 200);
    addFramesOn(water, A::OUTCITY_WATERFALL_TOPRIGHT_TOP, A::OUTCITY_WATERFALL_TOPRIGHT_TOP_LEN, 100, 200);
    addFramesOn(water, A::OUTCITY_WATERFALL_TOPRIGHT_BOTTOM, A::OUTCITY_WATERFALL_TOPRIGHT_BOTTOM_LEN, 100, 200);
}

void prepareCityScenes(const std::function<void(const std::string&, int, int)>& addPicture) {
    addCitySceneryFrames();
    // The water picture has to exist before addWaterFrames loads it as a texture.
    addPicture(ResourceName::Image::CITY_WATER, 1024, 1024);
    addWaterFrames();
    CitySubScenes::registerAll();
    // The newcomer guide and the later guides are done: the scene shows its grounds alone.
    LocalStoreManager::getInstance()->setInt("save_guide_step", 1000);
    LocalStoreManager::getInstance()->setBoolean("save_guide_second_city", true);
    DataManager::getInstance()->getInvadeCityList().clear();
}

void CitySceneFixture::SetUp() {
    CityBarsFixture::SetUp();
    // The seed is set after the base set-up and before a city is entered, so random choices in the
    // grounds repeat from run to run.
    engine::srand48(kSeed);
    prepareCityScenes([this](const std::string& name, int width, int height) { addPicture(name, width, height); });
    loadStrings(R"({
      "ui_cityscene_switch_inner_cityregion": "Inner <0>",
      "ui_cityscene_switch_inner_message": "In the walls",
      "ui_cityscene_switch_outer_cityregion": "Outer <0>",
      "ui_cityscene_switch_outer_message": "The fields",
      "ui_cityscene_switch_world": "World",
      "ui_cityscene_switch_world_message": "The realm",
      "main_upgrade_lbl_exp": "Exp",
      "main_upgrade_lbl_prestige": "Prestige"
    })");
}

SceneBaseCity* CitySceneFixture::enterCity(int citySceneType) {
    BundleData bundle;
    bundle.addInt(kBundleKeyCitySceneType, citySceneType);
    // The cast gives null if the switch made another kind of scene, which a caller can assert on.
    return dynamic_cast<SceneBaseCity*>(gameScene()->forceReplaceScene(SubSceneTypeCity, bundle));
}

SceneBaseCity* CitySceneFixture::city() {
    // Null once a loading scene or another sub-scene has taken the city's place.
    return dynamic_cast<SceneBaseCity*>(subScene());
}

} // namespace varnhelm::test
