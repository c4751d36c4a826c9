// The level label's digits and name plate, and the construction smoke.

#include <cmath>

#include "CityBuilding/CityBuildingFixture.h"
#include "base/Random.h"
#include "sprites/DrawRecorder.h"
#include "sprites/Scale9Sprite.h"
#include "sprites/Sprite.h"
#include "sprites/SpriteBatchNode.h"
#include "View/City/Building/BuildingLevelLabel.h"
#include "View/City/Building/ConstructionSmoke.h"
#include "View/Widget/DecorRandom.h"
#include "View/City/Building/SingleCharSprite.h"

namespace varnhelm::test {
namespace {

class LevelLabel : public CityBuildingFixture {
protected:
    void SetUp() override {
        CityBuildingFixture::SetUp();
        // The badge is 40 wide: the zoom lays the label layer out at the scale under test.
        label = BuildingLevelLabel::create(labels);
        ASSERT_NE(label, nullptr);
        labels->addChild(label, 4000);
        label->setPosition(engine::Point(200, 300));
    }
    // Divides out the badge's own scale, so that layer scale times kBadgeScale gives the on-screen
    // scale asked for.
    void zoom(float badgeScreenScale) { labels->setScale(badgeScreenScale / BuildingLevelLabel::kBadgeScale); }
    // Measures from the outer edges of the digits, not their positions, so digits of different
    // widths still give the true middle. With no digits the start values cancel to 0, which is why
    // the tests check the digit count first.
    float digitsCentre() const {
        float left = 1e9f;
        float right = -1e9f;
        for (SingleCharSprite* digit : label->getDigits()) {
            left = std::min(left, digit->getPositionX() - digit->getRealWidth() / 2.f);
            right = std::max(right, digit->getPositionX() + digit->getRealWidth() / 2.f);
        }
        return (left + right) / 2.f;
    }
    BuildingLevelLabel* label = nullptr;
};

TEST_F(LevelLabel, NineToTenGrowsToTwoDigitsOnTheSameCentre) {
    label->setLevel(9);
    ASSERT_EQ(label->getDigits().size(), 1u);
    EXPECT_FLOAT_EQ(digitsCentre(), 200.f);
    label->setLevel(10);
    ASSERT_EQ(label->getDigits().size(), 2u);
    EXPECT_FLOAT_EQ(digitsCentre(), 200.f);
    // The digits are children of the layer's shared batch, not of the label, so going back to 9
    // must also take the spare digit out of the batch.
    EXPECT_EQ(labels->getLevelLabelBatch()->getChildrenCount(), 2u);
    label->setLevel(9);
    EXPECT_EQ(label->getDigits().size(), 1u);
    EXPECT_EQ(labels->getLevelLabelBatch()->getChildrenCount(), 1u);
}

TEST_F(LevelLabel, ScaleBetweenTheThresholdsKeepsTheName) {
    // The plate comes out and goes in at different scales, and 0.425 lies between them: there the
    // name keeps its last state, hidden at first and shown after a visit to 0.6.
    zoom(0.425f);
    stepSeconds(1.0);
    EXPECT_EQ(label->getNameState(), BuildingLevelLabel::NameHidden);

    zoom(0.6f);
    stepSeconds(2.5);
    ASSERT_EQ(label->getNameState(), BuildingLevelLabel::NameShown);
    zoom(0.425f);
    stepSeconds(5.0);
    EXPECT_EQ(label->getNameState(), BuildingLevelLabel::NameShown);
}

TEST_F(LevelLabel, QuickZoomsWithinThreeSecondsChangeThePlateOnce) {
    zoom(0.6f);
    // Running time: moving at 0.25 s, then 1.45, 2.05 and 2.85 s, where the plate is still shown
    // although the zoom changed three times. The last wait reaches 3.65 s, past the three-second
    // hold, and the plate starts to move.
    stepSeconds(0.25);
    EXPECT_EQ(label->getNameState(), BuildingLevelLabel::NameMoving);
    zoom(0.3f);
    stepSeconds(1.2);
    zoom(0.6f);
    stepSeconds(0.6);
    zoom(0.3f);
    stepSeconds(0.8);
    EXPECT_EQ(label->getNameState(), BuildingLevelLabel::NameShown);
    // Three seconds after the plate came out, it goes back in.
    stepSeconds(0.8);
    EXPECT_EQ(label->getNameState(), BuildingLevelLabel::NameMoving);
}

TEST_F(LevelLabel, NameSettingOffKeepsThePlateHiddenUntilTurnedOn) {
    label->setSettingShowName(false);
    zoom(0.6f);
    stepSeconds(1.5);
    // The setting changes only the plate's visibility; the state runs on to NameShown underneath.
    // Turning it on therefore shows the plate at once, without another step.
    ASSERT_EQ(label->getNameState(), BuildingLevelLabel::NameShown);
    EXPECT_FALSE(label->getNamePlate()->isVisible());
    label->setSettingShowName(true);
    EXPECT_TRUE(label->getNamePlate()->isVisible());
}

TEST_F(LevelLabel, UpgradePulseVanishesGrowsAndSettles) {
    label->setScale(13.f / 24.f);
    label->setLevel(3);
    label->runUpgradeEffect();
    // The digit is at zero as soon as the effect starts, before any frame has run.
    EXPECT_FLOAT_EQ(label->getDigits()[0]->getScaleX(), 0.f);
    float peak = 0.f;
    for (int i = 0; i < 60; ++i) {
        step();
        peak = std::max(peak, label->getDigits()[0]->getScaleX());
    }
    // With the label at 13/24, about 0.542, the pulse peaks near 0.704 and settles at 0.406. The
    // peak is sampled once a frame and can fall between two frames, hence the wider tolerance.
    EXPECT_NEAR(peak, 1.3f * 13.f / 24.f, 0.02);
    EXPECT_NEAR(label->getDigits()[0]->getScaleX(), 0.75f * 13.f / 24.f, 1e-3);
}

class Smoke : public CityBuildingFixture {
protected:
    // A right triangle of the given area.
    ConstructionSmoke* smokeOver(float area) {
        ConstructionSmoke* smoke = ConstructionSmoke::create();
        if (!smoke) return nullptr;
        // Both legs have this length, so the area is side * side / 2: an area of 10000 gives legs
        // of about 141.4.
        const float side = std::sqrt(2.f * area);
        smoke->addSpawnPolygonVertex(engine::Point(0, 0));
        smoke->addSpawnPolygonVertex(engine::Point(side, 0));
        smoke->addSpawnPolygonVertex(engine::Point(0, side));
        labels->addChild(smoke);
        return smoke;
    }
};

TEST_F(Smoke, PuffIntervalShrinksWithTheRootOfTheArea) {
    struct Case {
        float area;
        float low;
        float high;
    };
    // The bounds are 15 and 25 divided by the root of the area: root 100 gives 0.15 to 0.25 s,
    // root 200 half of that. The factors near 1 only absorb float rounding.
    for (const Case& c : {Case{10000.f, 0.15f, 0.25f}, Case{40000.f, 0.075f, 0.125f}}) {
        SCOPED_TRACE(c.area);
        ConstructionSmoke* smoke = smokeOver(c.area);
        ASSERT_NE(smoke, nullptr);
        EXPECT_NEAR(smoke->getTotalArea(), c.area, c.area * 1e-4);
        for (int i = 0; i < 200; ++i) {
            const float delay = smoke->calculateNextSmokeGenDelay();
            EXPECT_GE(delay, c.low * 0.9999f);
            EXPECT_LT(delay, c.high * 1.0001f);
        }
    }
}

TEST_F(Smoke, PuffsComeAtTheDrawnIntervalsAndLiveTheirLife) {
    ConstructionSmoke* smoke = smokeOver(10000.f);
    ASSERT_NE(smoke, nullptr);
    smoke->start();
    const float first = smoke->getNextDelay();
    EXPECT_GE(first, 0.15f);
    EXPECT_LT(first, 0.25f);
    int frames = 0;
    // The limit of 60 frames makes a puff that never comes fail the check below instead of hanging
    // the test.
    while (smoke->getChildrenCount() == 0 && frames < 60) {
        step();
        ++frames;
    }
    // A puff can only appear on a frame, so the time may run up to two frames past the delay: at
    // 60 frames a second a delay of 0.2 s allows 12 to 14 frames.
    EXPECT_NEAR(frames * kFrame, first + kFrame, kFrame + 1e-4);
    // Lives of at most 0.72 s at a puff every 0.15 s or more: never above six at once.
    for (int i = 0; i < 240; ++i) {
        step();
        EXPECT_LE(smoke->getChildrenCount(), 6u);
    }
    for (engine::Node* puff : smoke->getChildren()) {
        EXPECT_EQ(puff->getOpacity(), 204);
        const engine::Point p = puff->getPosition();
        EXPECT_GE(p.x, -1e-3f);
        EXPECT_GE(p.y, -1e-3f);
        // The slanted side of the triangle is x + y = side, and for an area of 10000 the side is
        // the root of 20000; with both coordinates at least 0 this keeps each puff inside.
        EXPECT_LE(p.x + p.y, std::sqrt(20000.f) + 1e-2f);
    }
}

TEST_F(Smoke, AllPuffsAreSpritesOfOneBatch) {
    ConstructionSmoke* smoke = smokeOver(40000.f);
    ASSERT_NE(smoke, nullptr);
    smoke->start();
    stepSeconds(0.5);
    // Puffs come at most 0.125 s apart, give or take a frame, and live at least 0.36 s, so after
    // half a second two or more are alive.
    ASSERT_GE(smoke->getChildrenCount(), 2u);
    EXPECT_EQ(smoke->getCapacity(), 29u);
    for (engine::Node* puff : smoke->getChildren())
        EXPECT_EQ(static_cast<engine::Sprite*>(puff)->getTexture(), smoke->getTexture());
    EXPECT_EQ(smoke->getQuads().size(), smoke->getChildrenCount());
    int smokeDraws = 0;
    for (const engine::DrawRecord& draw : engine::DrawRecorder::getInstance()->getDraws()) {
        if (draw.node == smoke) {
            ++smokeDraws;
            EXPECT_EQ(draw.quads, smoke->getChildrenCount());
        }
        for (engine::Node* puff : smoke->getChildren()) EXPECT_NE(draw.node, puff) << "a puff drew on its own";
    }
    EXPECT_EQ(smokeDraws, 1);
}

TEST_F(Smoke, SameSeedGivesTheSamePuffs) {
    ConstructionSmoke* smoke = smokeOver(10000.f);
    ASSERT_NE(smoke, nullptr);
    // Each round stores x, y and life in that order, so the lives sit at indices 2, 5, 8 and 11,
    // which the last loop picks out.
    auto draw = [&] {
        std::vector<float> values;
        for (int i = 0; i < 4; ++i) {
            const engine::Point p = smoke->calculateInPolygonPoint();
            values.push_back(p.x);
            values.push_back(p.y);
            values.push_back(smoke->calculateSmokeLife());
        }
        return values;
    };
    engine::srand48(42);
    ConstructionSmoke::randomSource().reseedOnNextUse();
    const std::vector<float> first = draw();
    engine::srand48(42);
    ConstructionSmoke::randomSource().reseedOnNextUse();
    EXPECT_EQ(draw(), first);
    engine::srand48(43);
    ConstructionSmoke::randomSource().reseedOnNextUse();
    EXPECT_NE(draw(), first);
    for (std::size_t i = 2; i < first.size(); i += 3) {
        EXPECT_GE(first[i], 0.36f);
        EXPECT_LT(first[i], 0.72f);
    }
}

TEST_F(Smoke, FewerThanThreeVerticesNeverPuffs) {
    ConstructionSmoke* smoke = ConstructionSmoke::create();
    ASSERT_NE(smoke, nullptr);
    smoke->addSpawnPolygonVertex(engine::Point(0, 0));
    smoke->addSpawnPolygonVertex(engine::Point(100, 0));
    labels->addChild(smoke);
    smoke->start();
    // Two vertices make no triangle and so no area to place a puff in; start must accept that and
    // stay idle.
    stepSeconds(1.0);
    EXPECT_EQ(smoke->getChildrenCount(), 0u);
}

TEST_F(Smoke, StartVertexIsChosenInProportionToArea) {
    ConstructionSmoke* smoke = ConstructionSmoke::create();
    ASSERT_NE(smoke, nullptr);
    // Triangle 0 has area 100, triangle 1 area 300.
    smoke->addSpawnPolygonVertex(engine::Point(0, 0));
    // The vertices form a strip, where triangle i uses vertices i, i + 1 and i + 2. Triangle 1 has
    // a side of 30 along x = 20 and a height of 20, so its area is 300.
    smoke->addSpawnPolygonVertex(engine::Point(20, 0));
    smoke->addSpawnPolygonVertex(engine::Point(0, 10));
    smoke->addSpawnPolygonVertex(engine::Point(20, 30));
    ASSERT_EQ(smoke->getTriangleAreas().size(), 2u);
    int first = 0;
    const int draws = 4000;
    for (int i = 0; i < draws; ++i) first += smoke->getRandomStartVertex() == 0;
    // Triangle 0 has 100 of the total 400, a share of 0.25. Over 4000 draws the spread is about
    // 0.007, so 0.03 leaves ample room.
    EXPECT_NEAR(static_cast<double>(first) / draws, 0.25, 0.03);
}

} // namespace
} // namespace varnhelm::test
