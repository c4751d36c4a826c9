// The factory: kinds by type, the box each is fitted to, pictures by level, the name setting.

#include "CityBuilding/CityBuildingFixture.h"
#include "View/City/Building/BaseBuilding.h"
#include "View/City/Building/BuildingLevelLabel.h"
#include "sprites/SpriteFrame.h"
#include "sprites/SpriteFrameCache.h"

namespace varnhelm::test {
namespace {

class BuildingFactory : public CityBuildingFixture {};

// Buildings are made here straight from the factory, without a record, so this checks what each
// kind sets up by itself.
TEST_F(BuildingFactory, MakesEveryKindFittedToItsBox) {
    for (int type = 1; type <= 20; ++type) {
        SCOPED_TRACE(type);
        BaseBuilding* building = BaseBuilding::create(type, iso, labels);
        ASSERT_NE(building, nullptr);
        EXPECT_EQ(building->getType(), type);
        IsometrySprite* image = building->getBuildingImage();
        ASSERT_NE(image, nullptr);
        // Scale times unscaled width is the width on screen. Both sides are fitted on their own,
        // so a picture of 300 by 200 gets the scales 0.5 and 0.75 to fill the box of 150. Type 6
        // has a box of 495.
        const float fitted = image->getScaleX() * image->getContentSize().width;
        if (type == 20) {
            // The wall's picture is invisible and never scaled.
            EXPECT_FLOAT_EQ(image->getScaleX(), 1.f);
            EXPECT_EQ(image->getAnchorPoint(), engine::Point(0.5f, 0.5f));
        } else {
            EXPECT_FLOAT_EQ(fitted, type == 6 ? 495.f : 150.f);
            EXPECT_FLOAT_EQ(image->getScaleY() * image->getContentSize().height, type == 6 ? 495.f : 150.f);
            EXPECT_EQ(image->getAnchorPoint(), engine::Point(0.5f, 0.38f));
        }
    }
}

// The values right outside the range and a negative one give null, so callers with a type from
// elsewhere have to check the result.
TEST_F(BuildingFactory, RefusesTypesOutsideOneToTwenty) {
    for (int type : {0, 21, -3}) EXPECT_EQ(BaseBuilding::create(type, iso, labels), nullptr) << type;
}

// Level four still has the first picture and level five the second. Types 0 and 21, which create()
// refuses, get the house here, so these lookups give a usable frame name for any of the tested
// types.
TEST_F(BuildingFactory, PicturesSwitchAtLevelFiveAndUnknownTypesShowTheHouse) {
    struct Case {
        int type;
        int level;
        const char* frame;
    };
    const Case cases[] = {
        {1, 4, "outbuilding_farmland.png"},  {1, 5, "outbuilding_farmland2.png"},
        {6, 0, "inbuilding_goverment.png"},  {19, 10, "inbuilding_tower2.png"},
        {0, 4, "inbuilding_house.png"},      {21, 5, "inbuilding_house2.png"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(BaseBuilding::getIcon(c.type, c.level), c.frame) << c.type << " " << c.level;
        EXPECT_EQ(BaseBuilding::getImage(c.type, c.level), c.frame) << c.type << " " << c.level;
    }
}

TEST_F(BuildingFactory, NormalStateShowsThePictureOfTheLevel) {
    for (int level : {4, 5}) {
        // The ids become 14 and 15, which keeps the two records apart.
        BaseBuilding* building = makeBuilding(addRecord(10 + level, 13, level));
        ASSERT_NE(building, nullptr);
        engine::SpriteFrame* shown = building->getBuildingImage()->getSpriteFrame();
        // The frames are compared by address, which works because the cache hands out the same
        // object for the same name.
        EXPECT_EQ(shown, engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(
                             level == 4 ? "inbuilding_market.png" : "inbuilding_market2.png"));
    }
}

TEST_F(BuildingFactory, NameSettingIsReadInverted) {
    struct Case {
        const char* stored; // null: absent
        bool shown;
    };
    // The absent case has to come first: once a value is stored, it stays for the cases after it.
    // A stored "true" hides the name; "false" or no value shows it.
    for (const Case& c : {Case{nullptr, true}, Case{"false", true}, Case{"true", false}}) {
        if (c.stored) prefs->setBoolean("is_show_buildingname", std::string(c.stored) == "true");
        // The setting is read when a building is made, so each case needs a new one.
        BaseBuilding* building = BaseBuilding::create(5, iso, labels);
        ASSERT_NE(building, nullptr);
        EXPECT_EQ(building->getLevelLabel()->getSettingShowName(), c.shown) << (c.stored ? c.stored : "absent");
    }
}

} // namespace
} // namespace varnhelm::test
