// The world map's tile effects and sky on the stepped clock with a seeded generator: a city's
// fire until the sweep after its time, the shelter, lake shines and swamp bubbles by level, and
// the cloud shadows: their count, place, drift, lag, dimming and the checks that add more.

#include <deque>
#include <set>

#include "Core/GameController.h"
#include "Util/ResourceName.h"
#include "View/Widget/DecorRandom.h"
#include "View/World/GroundTile.h"
#include "View/World/GroundTileEffect.h"
#include "View/World/SkyWind.h"
#include "View/World/WorldGround.h"
#include "View/World/WorldSky.h"
#include "World/WorldFixture.h"
#include "base/Random.h"
#include "sprites/BlendFunc.h"
#include "sprites/Sprite.h"
#include "sprites/SpriteBatchNode.h"
#include "sprites/SpriteFrame.h"
#include "sprites/SpriteFrameCache.h"
#include "textures/TextureCache.h"

namespace varnhelm::test {
namespace {

namespace F = ResourceName::Frame;
namespace A = ResourceName::Frames;

// Size of the cloud frames added in SetUp. The spacing and edge sums below are worked out from it.
constexpr float kWindWidth = 400.f;
constexpr float kWindHeight = 200.f;

// The frames share one corner of the tilemap and differ just by name and object, which is enough
// for tests that compare frame pointers. The base SetUp must have added the tilemap picture first.
void addFrames(const char* const* names, int count, float width, float height) {
    engine::Texture2D* tiles = engine::TextureCache::getInstance()->addImage(ResourceName::Image::WORLD_TILEMAP);
    for (int i = 0; i < count; ++i)
        engine::SpriteFrameCache::getInstance()->addSpriteFrame(
            engine::SpriteFrame::createWithTexture(tiles, engine::Rect(0, 0, width, height)), names[i]);
}

class WorldEffects : public WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        addFrames(A::TILE_FIRE, A::TILE_FIRE_LEN, 60, 80);
        const char* shelter[] = {F::TILE_SHELTER};
        addFrames(shelter, 1, 300, 260);
        addFrames(A::WORLD_TILE_LAKE_SHINE, A::WORLD_TILE_LAKE_SHINE_LEN, 40, 20);
        addFrames(A::WORLD_TILE_SWAMP_BUBBLE, A::WORLD_TILE_SWAMP_BUBBLE_LEN, 20, 20);
        addFrames(A::SKY_WIND, A::SKY_WIND_LEN, kWindWidth, kWindHeight);
        // The effects' random sources are static and outlive a test. Both are told to reseed after
        // the seed is set, or the draws would depend on which tests ran before.
        engine::srand48(5150);
        GroundTileEffect::randomSource().reseedOnNextUse();
        SkyWind::randomSource().reseedOnNextUse();
    }

    // Drops the fraction, so 12.9 becomes 12. End times in the city records are whole seconds, and
    // comparisons with them use this value.
    long long nowWhole() { return static_cast<long long>(now()); }

    // A ground holding one city tile at (31, 205) with the given city record.
    GroundTileEffect* cityEffect(WorldGround*& ground, int cid, int cityType, int state, long long attackedEnd) {
        // The ground goes out through the reference because the return value may be null, and
        // callers still need the ground to check that.
        ground = addGround();
        step(15);
        Json::Value grids(Json::arrayValue);
        grids.append(grid(31, 205, GroundTile::kCityTileType));
        feedBlocks(grids);
        // The tiles are built before the city record arrives, so the effect has to come from
        // updating a tile that is already there.
        buildAll();
        Json::Value c = city(cid, cityType);
        c["state"] = state;
        // Json::Value has no plain long long constructor on platforms where its 64-bit type is
        // long, so the cast avoids an ambiguous call.
        c["attackedShowEndTime"] = static_cast<Json::Int64>(attackedEnd);
        Json::Value cities(Json::arrayValue);
        cities.append(c);
        feedCities(cities);
        return ground->getTileEffect(WorldIds::tileId(31, 205));
    }

    // The terrain sprites a lake or swamp tile of the level shows.
    GroundTileEffect* terrainEffect(WorldGround*& ground, int type, int level) {
        // Same order as for a city but with no city reply, since the lake and swamp effects depend
        // on the tile's type and level alone.
        ground = addGround();
        step(15);
        Json::Value grids(Json::arrayValue);
        grids.append(grid(31, 205, type, 0, level));
        feedBlocks(grids);
        buildAll();
        return ground->getTileEffect(WorldIds::tileId(31, 205));
    }
};

TEST_F(WorldEffects, AFireBurnsWhileItsTimeLastsAndGoesAtTheFirstSweepAfter) {
    WorldGround* ground = nullptr;
    const long long end = nowWhole() + 7;
    GroundTileEffect* effect = cityEffect(ground, WorldIds::tileId(31, 205), 0, 0, end);
    ASSERT_NE(effect, nullptr);
    ASSERT_NE(effect->getFireSprite(), nullptr);
    EXPECT_FLOAT_EQ(effect->getFireSprite()->getScaleX(), 2.f);
    EXPECT_EQ(effect->getFireSprite()->getAnchorPoint(), engine::Point(0.5f, 0.25f));
    // The node sits 75 below the tile's point, which is half the height of the 300 by 150 tile box
    // used for visibility further down.
    EXPECT_EQ(effect->getPosition(), WorldIds::tileToMotherPoint(31, 205) + engine::Point(0, -75));
    EXPECT_EQ(effect->getLocalZOrder(), WorldGround::setTileDepth(31, 205));

    // Waits for the whole second after the end. For an end of 107 that is the moment the clock
    // reaches 108.0.
    ASSERT_TRUE(stepUntil([&] { return nowWhole() > end; }, 60 * 10));
    EXPECT_NE(ground->getTileEffect(WorldIds::tileId(31, 205)), nullptr) << "burns until the sweep";
    ASSERT_TRUE(stepUntil([&] { return ground->getTileEffect(WorldIds::tileId(31, 205)) == nullptr; }, 60 * 6));
    // The latest moment is that next whole second, plus one full sweep interval if a sweep has
    // just passed, plus one frame of rounding.
    EXPECT_LE(now(), static_cast<double>(end) + 1 + WorldGround::kTileEffectSweepSeconds + kFrame);
}

TEST_F(WorldEffects, APastAttackShowsNoFireAndPlainTilesGetNoNode) {
    WorldGround* ground = nullptr;
    // The attack ended a second ago, so no effect node is made at all, rather than an empty one
    // left for the sweep.
    GroundTileEffect* effect = cityEffect(ground, WorldIds::tileId(31, 205), 0, 0, nowWhole() - 1);
    EXPECT_EQ(effect, nullptr);
    EXPECT_EQ(ground->getTileEffectCount(), 0u);
}

TEST_F(WorldEffects, BigCitiesBurnLargerAndOnlyAProtectedOwnCityOfTypeZeroGetsTheShelter) {
    struct Case {
        int cityType;
        int state;
        bool shelter;
        float fireScale;
    };
    // Types 3 and 4 double the fire from 2 to 4. The shelter needs both type 0 and state 1 or 2,
    // so the type 3 and type 1 rows in state 1 stay without it.
    const Case cases[] = {{0, 1, true, 2.f},  {0, 2, true, 2.f},  {0, 0, false, 2.f},
                          {3, 1, false, 4.f}, {4, 0, false, 4.f}, {1, 1, false, 2.f}};
    for (const Case& c : cases) {
        WorldGround* ground = nullptr;
        // The end is 100 seconds ahead so that the fire is there in all the cases, which keeps the
        // effect non-null even where no shelter is due.
        GroundTileEffect* effect = cityEffect(ground, WorldIds::tileId(31, 205), c.cityType, c.state, nowWhole() + 100);
        ASSERT_NE(effect, nullptr);
        ASSERT_NE(effect->getFireSprite(), nullptr);
        EXPECT_FLOAT_EQ(effect->getFireSprite()->getScaleX(), c.fireScale) << "type " << c.cityType;
        EXPECT_EQ(effect->getShelterSprite() != nullptr, c.shelter) << "type " << c.cityType << " state " << c.state;
        if (c.shelter) {
            EXPECT_EQ(effect->getShelterSprite()->getAnchorPoint(), engine::Point(0.5f, 0.28867513f));
        }
        // Takes this case's ground away so the replies fed for the next case meet just the new
        // one.
        ground->removeFromParent();
    }
    // The table shows that a type 3 city gets no shelter through the map, so its large form is
    // reached by calling the effect directly.
    GroundTileEffect* big = GroundTileEffect::create();
    big->showProtectEffect(3);
    ASSERT_NE(big->getShelterSprite(), nullptr);
    EXPECT_FLOAT_EQ(big->getShelterSprite()->getScaleX(), 2.f);
    // Doubling the scale halves the anchor. On the 260 high frame, 260 * 0.28867513 at scale 1 and
    // 520 * 0.14433756 both come to about 75 points, so the base stays in place.
    EXPECT_EQ(big->getShelterSprite()->getAnchorPoint(), engine::Point(0.5f, 0.14433756f));
}

TEST_F(WorldEffects, AFieldOfAProtectedCityUnderAttackShowsNeitherFireNorShelter) {
    WorldGround* ground = addGround();
    step(15);
    Json::Value grids(Json::arrayValue);
    // A forest field held by the city, not the city's own tile. The city's state and attack time
    // must not spill over to it.
    grids.append(grid(31, 205, 3, kSecondCityId));
    feedBlocks(grids);
    buildAll();
    Json::Value owner = city(kSecondCityId, 0, kUid);
    owner["state"] = 1;
    owner["attackedShowEndTime"] = static_cast<Json::Int64>(nowWhole() + 100);
    Json::Value cities(Json::arrayValue);
    cities.append(owner);
    feedCities(cities);
    // Makes sure the owner's record has reached the tile. Without this, the null effect below
    // would also pass if the reply had been lost.
    ASSERT_NE(ground->getLoadedTile(WorldIds::tileId(31, 205))->getCityInfo(), nullptr);
    EXPECT_EQ(ground->getTileEffect(WorldIds::tileId(31, 205)), nullptr);
}

TEST_F(WorldEffects, LakesShineAndSwampsBubbleByLevelAndAReShowReplaces) {
    struct Case {
        int type;
        int level;
        std::size_t sprites;
    };
    // The count grows in steps, not with each level: lakes at levels 1 and 3 both have 4 sprites,
    // then 5 at level 5 and 7 at level 7.
    const Case cases[] = {{6, 1, 4}, {6, 3, 4}, {6, 5, 5}, {6, 7, 7}, {7, 2, 3}, {7, 6, 4}, {7, 9, 6}};
    for (const Case& c : cases) {
        WorldGround* ground = nullptr;
        GroundTileEffect* effect = terrainEffect(ground, c.type, c.level);
        ASSERT_NE(effect, nullptr);
        ASSERT_NE(effect->getTerrainBatch(), nullptr);
        EXPECT_EQ(effect->getTerrainBatch()->getChildrenCount(), c.sprites)
            << "type " << c.type << " level " << c.level;
        // Half of a 300 by 150 tile box to the left and down, so the sprites are placed from the
        // box's lower left corner.
        EXPECT_EQ(effect->getTerrainBatch()->getPosition(), engine::Point(-150, -75));
        EXPECT_EQ(effect->getTerrainBatch()->getBlendFunc() == engine::BlendFunc::ADDITIVE, c.type == 6);
        // Shows the same tile a second time. Sprites added on top of the old ones would double the
        // count.
        ground->showTileEffect(ground->getLoadedTile(WorldIds::tileId(31, 205)));
        EXPECT_EQ(effect->getTerrainBatch()->getChildrenCount(), c.sprites) << "replaced, not added";
        // One sweep passes. It removes a burnt-out fire's node, but a node that still carries
        // terrain has to survive as the same object.
        stepFor(WorldGround::kTileEffectSweepSeconds);
        EXPECT_EQ(ground->getTileEffect(WorldIds::tileId(31, 205)), effect) << "the terrain keeps its node";
        ground->removeFromParent();
    }
}

TEST_F(WorldEffects, ABubbleWaitsItsStartPlaysOnceAndComesBackEachPeriod) {
    GroundTileEffect* effect = GroundTileEffect::create();
    // The effect must be in the running scene, or its timed actions would not advance with the
    // stepped clock.
    subScene()->addChild(effect);
    effect->showSwampBubbleEffect(1);
    // The third of a low swamp starts at 0.8 s of a 2 s period and plays 1.2 s.
    auto* bubble = static_cast<engine::Sprite*>(effect->getTerrainBatch()->getChildren().at(2));
    engine::SpriteFrameCache* cache = engine::SpriteFrameCache::getInstance();
    engine::SpriteFrame* first = cache->getSpriteFrameByName(F::WORLD_TILE_SWAMP_BUBBLE_0);
    engine::SpriteFrame* last =
        cache->getSpriteFrameByName(A::WORLD_TILE_SWAMP_BUBBLE[A::WORLD_TILE_SWAMP_BUBBLE_LEN - 1]);
    stepFor(0.7);
    EXPECT_EQ(bubble->getSpriteFrame(), first) << "waiting its start";
    // Now about 1.01 s, which is 0.21 s into the first play. The frame should be somewhere between
    // the first and the last.
    stepFor(0.31);
    engine::SpriteFrame* playing = bubble->getSpriteFrame();
    EXPECT_NE(playing, first);
    EXPECT_NE(playing, last);
    // Now about 2.70 s. The play ended at 2.0 and the next one begins at 2.8, so the last frame is
    // still held.
    stepFor(1.69);
    EXPECT_EQ(bubble->getSpriteFrame(), last) << "played once, waiting the next start";
    // Now about 3.01 s, again 0.21 s into a play, so the very frame seen one 2 s period earlier
    // must be back.
    stepFor(0.31);
    EXPECT_EQ(bubble->getSpriteFrame(), playing) << "one period later";
}

// ---- sky ----

// Draws taken from a script, then from the seeded source.
class ScriptedSky : public WorldSky {
public:
    ENGINE_CREATE_FUNC(ScriptedSky)
    std::deque<int> counts;
    // Takes the scripted counts in order: the first when the region is prepared, the next at the
    // following check. An empty script falls back to the real draw.
    int getRandWindCount() override {
        if (counts.empty()) return WorldSky::getRandWindCount();
        const int n = counts.front();
        counts.pop_front();
        return n;
    }
    // Fixes the wait between checks at 2000 ms, so a test can stop just before or just after one.
    float getRandNextCheckWindAppearDuration() override { return 2000.f; }
};

class WorldSkyTest : public WorldEffects {
protected:
    // With this view the region that clouds may occupy reaches 1600 to either side of the centre
    // and 2000 up and down.
    const engine::Point centre{1000, -500};
    const engine::Size size{800, 1000};

    // The counts are set before the sky is used because prepareVisibleRegion takes the first of
    // them. The caller still has to make that call.
    ScriptedSky* sky(std::initializer_list<int> counts) {
        ScriptedSky* s = ScriptedSky::create();
        s->counts = counts;
        subScene()->addChild(s);
        return s;
    }
    // Tests a box of tile size, 300 by 150, around the point, not the larger frame of the cloud
    // itself.
    static bool visible(const WorldSky* sky, const engine::Point& p) {
        return sky->isRectVisible(engine::Rect(p.x - 150, p.y - 75, 300, 150));
    }
};

TEST_F(WorldSkyTest, TheDrawsStayInTheirRangesInEitherOrder) {
    std::set<int> seen;
    for (int i = 0; i < 400; ++i) {
        const int a = DecorRandom::randomIntBetween(4, 10), b = DecorRandom::randomIntBetween(10, 4);
        ASSERT_TRUE(a >= 4 && a <= 10 && b >= 4 && b <= 10) << a << " " << b;
        seen.insert(a);
    }
    // The whole numbers from 4 to 10 make seven values, so a missing end would leave six.
    EXPECT_EQ(seen.size(), 7u) << "both ends come up";
    EXPECT_EQ(DecorRandom::randomIntBetween(3, 3), 3);
    DecorRandom real;
    for (int i = 0; i < 100; ++i) {
        const float f = real.randomFloatBetween(-2.f, 2.f);
        // The float range leaves out its upper end, unlike the whole-number draw.
        ASSERT_TRUE(f >= -2.f && f < 2.f) << f;
    }
}

TEST_F(WorldSkyTest, AfterALoadTheSkyHoldsTheDrawnCountAroundTheViewScaledByTheGround) {
    WorldGround* ground = addGround();
    WorldSky* s = ground->getSky();
    ASSERT_NE(s, nullptr);
    const float scale = WorldGround::kInitialScale;
    // The ground scrolls by moving its mother node, so the view's centre in map points is that
    // position negated and divided by the scale. The sky works in those unscaled points.
    const engine::Point expected = -ground->getMotherNode()->getPosition() / scale;
    EXPECT_NEAR(s->getCentre().x, expected.x, 0.01f);
    EXPECT_NEAR(s->getCentre().y, expected.y, 0.01f);
    EXPECT_FLOAT_EQ(s->getSize().width, 720.f / scale);
    EXPECT_FLOAT_EQ(s->getSize().height, 896.f / scale);
    ASSERT_GE(s->getWinds().size(), 4u);
    ASSERT_LE(s->getWinds().size(), 10u);
    EXPECT_GE(s->getNextCheckMillis(), 2000.f);
    EXPECT_LE(s->getNextCheckMillis(), 4000.f);
    for (SkyWind* wind : s->getWinds()) {
        const engine::Point d = wind->getPosition() - s->getCentre();
        // Twice the view's size to each side of the centre is the fourfold region that the clouds
        // are kept in.
        EXPECT_LE(std::fabs(d.x), 2 * s->getSize().width);
        EXPECT_LE(std::fabs(d.y), 2 * s->getSize().height);
        EXPECT_FLOAT_EQ(wind->getScaleX(), 2.f * std::sqrt(scale));
        EXPECT_GE(wind->getSpeed().x, 8.f);
        EXPECT_LT(wind->getSpeed().x, 16.f);
        EXPECT_EQ(wind->getSpeed().y, 0.f);
        EXPECT_LT(wind->getFrameIndex(), A::SKY_WIND_LEN);
        // addGround runs no frame after the load, so the fade has not yet moved from its start.
        EXPECT_EQ(wind->getOpacity(), 0) << "fading in";
    }
    stepFor(SkyWind::kFadeInSeconds + 0.1);
    for (SkyWind* wind : s->getWinds()) EXPECT_EQ(wind->getOpacity(), 255);
}

TEST_F(WorldSkyTest, ThreeWindsAndADrawnNineGiveSixMoreOutOfViewAtTheCheck) {
    // Three clouds come at the start. The check two seconds later draws 9 as the wanted total, not
    // as an amount to add, so 6 new ones appear.
    ScriptedSky* s = sky({3, 9});
    s->prepareVisibleRegion(centre, size, 1.f, 1.f);
    ASSERT_EQ(s->getWinds().size(), 3u);
    // The smallest gap allowed between two clouds is one and a half frame diagonals: 1.5 * 447.2,
    // or about 671 points.
    for (std::size_t i = 0; i < 3; ++i)
        for (std::size_t j = i + 1; j < 3; ++j)
            EXPECT_GT(s->getWinds()[i]->getPosition().getDistance(s->getWinds()[j]->getPosition()),
                      1.5f * std::hypot(kWindWidth, kWindHeight))
                << "spread apart";
    stepFor(1.9);
    EXPECT_EQ(s->getWinds().size(), 3u);
    stepFor(0.2);
    ASSERT_EQ(s->getWinds().size(), 9u);
    // New clouds are appended, so indexes 3 to 8 are the added ones. They must start out of view,
    // or the player would see them pop up.
    for (std::size_t i = 3; i < 9; ++i) EXPECT_FALSE(visible(s, s->getWinds()[i]->getPosition())) << "wind " << i;
    // Without a restart the counter would stand near 2100 here.
    EXPECT_LT(s->getElapsedMillis(), 100.f) << "the check starts over";
}

TEST_F(WorldSkyTest, WindsDriftLagHalfBehindTheGroundAndGoOutsideTheFourFoldRegion) {
    ScriptedSky* s = sky({5});
    s->prepareVisibleRegion(centre, size, 1.f, 1.f);
    // Held, so that it can be looked at once the sky has let it go.
    SkyWind* wind = engine::retained(s->getWinds().front());
    // Put in the middle of the region, far from its edges, so that drifting for a second cannot
    // get it removed.
    wind->setPosition(centre);
    wind->setSpeed(engine::Point(12, 0));
    // Sixty frames make one second, so a speed of 12 moves it 12 points.
    step(60);
    EXPECT_NEAR(wind->getPosition().x, centre.x + 12.f, 0.01f);
    const engine::Point before = wind->getPosition();
    s->updateVisibleRegion(centre + engine::Point(100, -40), size, 1.f, 1.f);
    // The centre moved by (100, -40) and the cloud goes back by half of that, which makes the
    // shadows lag behind the ground.
    EXPECT_EQ(wind->getPosition(), before + engine::Point(-50, 20));

    // Its box just meets the enlarged region, then leaves it.
    const float edge = centre.x + 100 + 2 * size.width + kWindWidth / 2;
    // The edge is 1000 + 100 + 1600 + 200 = 2900, where 200 is half the unscaled frame width. At
    // 2899 the box still overlaps the region and at 2901 it no longer does.
    wind->setPosition(engine::Point(edge - 1, centre.y));
    EXPECT_FALSE(s->isWindNeedDelete(wind));
    wind->setPosition(engine::Point(edge + 1, centre.y));
    EXPECT_TRUE(s->isWindNeedDelete(wind));
    step();
    // About one second has passed, so the two-second check has not yet refilled the sky and the
    // count drops from 5 to 4.
    EXPECT_EQ(s->getWinds().size(), 4u);
    EXPECT_EQ(wind->getParent(), nullptr);
    // Pairs with the retain above, which kept the pointer valid after the sky removed the cloud.
    engine::safeRelease(wind);
}

TEST_F(WorldSkyTest, ZoomingPastOnePointOneFiveHalvesTheCloudsAndBackBelowRestoresThem) {
    ScriptedSky* s = sky({4});
    s->prepareVisibleRegion(centre, size, 1.1f, 1.1f);
    step(6);
    // From 1.1 to 1.2 the scale crosses 1.15, which starts the dimming. The later step from 1.2 to
    // 1.3 stays on the same side and must leave the opacity alone.
    s->updateVisibleRegion(centre, size, 1.2f, 1.2f);
    stepFor(0.2);
    for (SkyWind* wind : s->getWinds()) {
        EXPECT_EQ(wind->getOpacity(), WorldSky::kDimOpacity);
        // Cloud size follows the square root of the zoom, so at 1.2 the scale is about 2.19 rather
        // than 2.4.
        EXPECT_FLOAT_EQ(wind->getScaleX(), 2.f * std::sqrt(1.2f));
    }
    s->updateVisibleRegion(centre, size, 1.3f, 1.3f);
    stepFor(0.2);
    EXPECT_EQ(s->getWinds().front()->getOpacity(), WorldSky::kDimOpacity) << "no crossing, no change";
    s->updateVisibleRegion(centre, size, 1.1f, 1.1f);
    stepFor(0.2);
    for (SkyWind* wind : s->getWinds()) EXPECT_EQ(wind->getOpacity(), 255);
}

TEST_F(WorldSkyTest, ARegionWithNoRoomOutsideTheViewStillGetsItsWinds) {
    ScriptedSky* s = sky({4, 6});
    // With an empty view there is no space between it and the enlarged region, so the search for a
    // place out of view has to give up and still return one.
    s->prepareVisibleRegion(centre, engine::Size(0, 0), 1.f, 1.f);
    stepFor(2.1);
    // Drifting at under 16 points a second for 2.1 s moves a cloud less than 34 points. Its half
    // width of 200 still reaches the centre, so none is dropped and the total is 6.
    EXPECT_EQ(s->getWinds().size(), 6u);
}

} // namespace
} // namespace varnhelm::test
