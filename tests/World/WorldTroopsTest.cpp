// Marches on the world map: the holders kept per troop from the answers, their paths (segments,
// recycling, opacity, colours) and figures (the eight directions), and where a troop stands.

#include <cmath>

#include "Core/GameController.h"
#include "Util/GraphicsUtil.h"
#include "View/World/GroundTroopIcon.h"
#include "View/World/GroundTroopMarch.h"
#include "View/World/GroundTroopPath.h"
#include "View/World/WorldGround.h"
#include "View/World/WorldTroopNode.h"
#include "World/WorldFixture.h"
#include "common/ReplyFeeder.h"

namespace varnhelm::test {
namespace {

// Builds troop data in the two forms the tests need: JSON answers that run through the reply path
// into the troop node, and bare records handed straight to the march and path code.
class WorldTroops : public WorldFixture {
protected:
    // The end time is floored to whole seconds, so a march may have up to a second less left than
    // asked. At speed 0.05 the 14.14 tiles from the city (30, 205) to (40, 215) take about 283 s,
    // so a troop with 100 s left is already on its way.
    Json::Value troop(int id, int uid, int cid, int target, int task, int state, double secondsLeft) {
        Json::Value t;
        t["id"] = id;
        t["uid"] = uid;
        t["cid"] = cid;
        t["targetcid"] = target;
        t["task"] = task;
        t["state"] = state;
        t["endtime"] = static_cast<Json::Int64>(std::floor(now() + secondsLeft));
        t["speed"] = 0.05;
        return t;
    }
    void feedTroops(const Json::Value& troops) {
        Json::Value data;
        data["troops"] = troops;
        reply("World", "getTroopsInWorld", data.toStyledString());
    }
    // Leaves the uid at its default, so a test that depends on whose march it is must set it
    // itself.
    static MemTroopInWorld record(int cid, int target, int64_t endtime, double speed) {
        MemTroopInWorld t;
        t.cid = cid;
        t.targetcid = target;
        t.endtime = endtime;
        t.speed = speed;
        return t;
    }
};

// One answer brings four marches that differ in owner, goal and state. The test then removes them
// in two ways: by a march running out, and by an answer that no longer lists it.
TEST_F(WorldTroops, HoldersFollowTheAnswersAndTheMarchesEnd) {
    WorldGround* ground = addGround();
    step(15);
    const std::vector<Json::Value> asked = takeRequests("World.getTroopsInWorld");
    ASSERT_EQ(asked.size(), 1u);
    // The centre is the player's own city: tile id 205030 is column 30, row 205.
    EXPECT_EQ(asked[0]["centerX"].asInt(), 30);
    EXPECT_EQ(asked[0]["centerY"].asInt(), 205);
    EXPECT_EQ(asked[0]["radius"].asInt(), 6);
    WorldTroopNode* node = ground->getTroopNode();
    ASSERT_NE(node, nullptr);

    const int target = WorldIds::tileId(40, 215);
    Json::Value troops(Json::arrayValue);
    // State 0 is a march outwards, 1 a return and 2 a wait. Troop 2 heads for our city, while
    // troop 3 belongs to the same player but neither starts nor ends there.
    troops.append(troop(1, kUid, kCityId, target, 1, 0, 100));
    troops.append(troop(2, 900, target, kCityId, 3, 0, 100));
    troops.append(troop(3, 900, target, WorldIds::tileId(45, 200), 4, 2, 100));
    troops.append(troop(4, kUid, kCityId, target, 1, 1, 3));
    feedTroops(troops);
    ASSERT_EQ(node->getHolders().size(), 4u);

    const GroundTroopDataHolder* own = node->getHolder(1);
    ASSERT_NE(own->path, nullptr);
    ASSERT_NE(own->icon, nullptr);
    EXPECT_TRUE(own->path->isVisible());
    EXPECT_EQ(own->path->getLocalZOrder(), WorldTroopNode::kPathDepth);
    EXPECT_EQ(own->icon->getLocalZOrder(), WorldTroopNode::kIconDepth);
    // Both ends are moved down by the same 75, so the path's length, and with it the segment
    // count, stays that of the tile distance.
    const engine::Point from = WorldGround::getTilePosCorrespondingPositionInMotherNode(kCityId) + engine::Point(0, -75);
    const engine::Point to = WorldGround::getTilePosCorrespondingPositionInMotherNode(target) + engine::Point(0, -75);
    EXPECT_EQ(own->path->getPosition(), from);
    EXPECT_EQ(own->path->getSegments().size(),
              static_cast<std::size_t>(std::floor(std::hypot(to.x - from.x, to.y - from.y) / 33.f)));
    // The halo colour depends on the relation to the player: one colour for an own march, another
    // for a foreign one aimed at the city, and plain white for a foreign one that goes elsewhere.
    EXPECT_EQ(own->path->getHalo()->getColor(), engine::Color3B(26, 230, 205));
    EXPECT_EQ(node->getHolder(2)->path->getHalo()->getColor(), engine::Color3B(245, 62, 62)) << "coming at our city";
    EXPECT_EQ(node->getHolder(3)->path->getHalo()->getColor(), engine::Color3B(255, 255, 255));

    const GroundTroopDataHolder* waiting = node->getHolder(3);
    EXPECT_FALSE(waiting->path->isVisible()) << "a waiting troop keeps its holder but shows nothing";
    EXPECT_FALSE(waiting->icon->isVisible());

    // The returning troop walks from the target back: its figure faces the other way.
    const GroundTroopDataHolder* back = node->getHolder(4);
    EXPECT_EQ(back->path->getPosition(), to);
    const GroundTroopIcon::Facing out = GroundTroopIcon::facingFor(GraphicsUtil::calculateAngle(from, to), 1);
    const GroundTroopIcon::Facing home = GroundTroopIcon::facingFor(GraphicsUtil::calculateAngle(to, from), 1);
    // Opposite headings don't always differ in tag: 0 and 180 degrees share one frame list and
    // differ by the flip alone. This check shows that the two tags below can tell out from home.
    EXPECT_NE(out.tag, home.tag);
    EXPECT_NE(own->icon->getFigure()->getActionByTag(out.tag), nullptr);
    EXPECT_NE(back->icon->getFigure()->getActionByTag(home.tag), nullptr);
    EXPECT_EQ(back->icon->getFigure()->isFlippedX(), home.flip);

    // Troop 4 ends in 3 s; the next answer leaves troop 2 out.
    stepFor(3.5);
    // No answer came in between, so the node dropped the holder by itself when the end time
    // passed. The others had about 100 s left and stay.
    EXPECT_EQ(node->getHolder(4), nullptr);
    EXPECT_EQ(node->getHolders().size(), 3u);
    ground->forceUpdateTroops();
    step();
    Json::Value fewer(Json::arrayValue);
    fewer.append(troop(1, kUid, kCityId, target, 1, 0, 90));
    fewer.append(troop(3, 900, target, WorldIds::tileId(45, 200), 4, 2, 90));
    // Taken before the answer and compared with a freshly fetched holder, so a path that was
    // destroyed and built anew would show up as a different pointer.
    GroundTroopPath* ownPath = own->path;
    feedTroops(fewer);
    EXPECT_EQ(node->getHolders().size(), 2u);
    EXPECT_EQ(node->getHolder(2), nullptr);
    EXPECT_EQ(node->getHolder(1)->path, ownPath) << "a listed troop keeps its path";

    // An error answer keeps what is shown.
    ground->forceUpdateTroops();
    step();
    // Built by hand, with a nonzero ret and no data. Were it taken for an empty troop list, both
    // holders would go.
    Json::Value refusal;
    refusal["type"] = "World";
    refusal["action"] = "getTroopsInWorld";
    refusal["ret"] = 7;
    feedReply(refusal);
    EXPECT_EQ(node->getHolders().size(), 2u);
}

// Troop 7 is first drawn on a valid march, then listed again with an end off the map, so the test
// covers dropping a shown march as well as refusing new ones.
TEST_F(WorldTroops, AMarchFromOrToATileOffTheMapIsNotDrawn) {
    WorldGround* ground = addGround();
    step(15);
    WorldTroopNode* node = ground->getTroopNode();
    ASSERT_NE(node, nullptr);
    // Column and row 500 still lie on the map, so these two corners are valid ends.
    const int corner = WorldIds::tileId(500, 1);
    const int farCorner = WorldIds::tileId(1, 500);
    Json::Value shown(Json::arrayValue);
    shown.append(troop(7, 900, corner, kCityId, 3, 0, 100));
    feedTroops(shown);
    ASSERT_NE(node->getHolder(7), nullptr);

    struct Case {
        int cid;
        int target;
        int state;
    };
    // The ids miss the map in different ways: far too large yet still within an int, negative,
    // column 501 (205501), row 501 (501030), zero, and row 0. Both the start and the target are
    // tried, and a return is checked like a march out.
    const Case offTheMap[] = {
        {kCityId, 20000000, 0},   {kCityId, 2000000000, 0}, {kCityId, 20000000, 1}, {-205030, kCityId, 0},
        {kCityId, 205501, 0},     {kCityId, 501030, 0},     {kCityId, 0, 0},        {WorldIds::tileId(30, 0), kCityId, 1},
    };
    Json::Value troops(Json::arrayValue);
    int id = 7;
    // Ids run from 7 to 14, so the first bad case reuses the id of the troop already on screen.
    for (const Case& c : offTheMap) troops.append(troop(id++, 900, c.cid, c.target, 3, c.state, 100));
    // The longest march the map holds keeps every segment.
    troops.append(troop(100, 900, corner, farCorner, 3, 0, 100));
    ground->forceUpdateTroops();
    step();
    // Cleared just before the answer, so the message looked for below must come from it.
    logs().clear();
    feedTroops(troops);
    EXPECT_EQ(node->getHolders().size(), 1u) << "troop 7 went off the map and is no longer drawn";
    EXPECT_TRUE(logs().contains("marches between 205030 and 20000000, off the map"));
    const GroundTroopDataHolder* longest = node->getHolder(100);
    ASSERT_NE(longest, nullptr);
    ASSERT_NE(longest->path, nullptr);
    // 4506 segments of 33 pixels cover 148698 pixels. The limit equals the count for this longest
    // march, so it cuts nothing from a real one.
    EXPECT_EQ(longest->path->getSegments().size(), 4506u);
    EXPECT_EQ(GroundTroopPath::kMostSegments, 4506);
}

// The expected numbers follow from a first segment at 25, a spacing of 33 and a speed of 20 pixels
// a second.
TEST_F(WorldTroops, PathSegmentsAreEvery33PixelsAndRecycledFromTheEnd) {
    addGround();
    struct Case {
        float length;
        std::size_t segments;
    };
    MemTroopInWorld other = record(kCityId, kCityId, 0, 1.0);
    // A uid other than the player's, because the fading checked at the end is that of another
    // player's path.
    other.uid = 900;
    // Would need two million segments; the limit holds it to 4506.
    const float huge = 33.f * 2e6f;
    // The count is the length divided by 33, rounded down: 32 gives none, 33 one, and 100 gives 3.
    for (const Case& c : {Case{32.f, 0}, Case{33.f, 1}, Case{100.f, 3}, Case{huge, 4506}}) {
        GroundTroopPath* path = GroundTroopPath::create();
        ASSERT_NE(path, nullptr);
        path->prepareShow({0, 0}, {c.length, 0}, &other);
        EXPECT_EQ(path->getSegments().size(), c.segments) << c.length;
    }
    GroundTroopPath* one = GroundTroopPath::create();
    one->prepareShow({0, 0}, {40, 0}, &other);
    ASSERT_EQ(one->getSegments().size(), 1u);
    // Two seconds at 20 pixels a second carry the segment from 25 to 65, well past the path's end
    // at 40. The tolerance below allows for rounding over 120 small steps.
    for (int i = 0; i < 120; ++i) one->moveSegs(1.f / 60.f);
    EXPECT_NEAR(one->getSegments().front()->getPositionX(), 65.f, 1e-3) << "a lone segment is never recycled";

    GroundTroopPath* three = GroundTroopPath::create();
    three->prepareShow({0, 0}, {100, 0}, &other);
    engine::Sprite* last = three->getSegments().back();
    // The third segment starts at 25 + 2 * 33.
    EXPECT_FLOAT_EQ(last->getPositionX(), 91.f);
    // Moves everything by 10: 25 and 58 become 35 and 68, and 91 becomes 101, past the end at 100.
    // That segment is put 33 before the first, at 2, which keeps the spacing even.
    three->moveSegs(0.5f);
    EXPECT_EQ(three->getSegments().front(), last) << "past the end it moves to the front";
    EXPECT_FLOAT_EQ(last->getPositionX(), 35.f - 33.f);
    // Another player's path fades towards its middle: 255 - min(x, L - x) / 20 * 40.
    // Segments at 2, 35 and 68 of 100.
    EXPECT_EQ(three->getSegments()[0]->getOpacity(), 251);
    // At 35 the near end is the start: 35 / 20 * 40 = 70, and 255 - 70 = 185. At 68 it is the far
    // end, 32 away: 255 - 64 = 191.
    EXPECT_EQ(three->getSegments()[1]->getOpacity(), 185);
    EXPECT_EQ(three->getSegments()[2]->getOpacity(), 191);
}

// Five frame lists serve eight directions: the headings on the right are mirrored from those on
// the left, and straight up and down have lists of their own.
TEST_F(WorldTroops, TheFigureFacesOneOfEightDirections) {
    struct Case {
        float angle;
        int direction;
        bool flip;
    };
    // Each direction spans 45 degrees around its centre. The edge at 22.5 still belongs to the
    // lower one, 22.6 to the next, and from 337.6 the circle wraps back to direction 0.
    for (const Case& c : {Case{360.f, 0, true}, Case{10.f, 0, true}, Case{22.5f, 0, true}, Case{22.6f, 1, true},
                          Case{90.f, 2, false}, Case{135.f, 1, false}, Case{180.f, 0, false},
                          Case{225.f, 3, false}, Case{270.f, 4, false}, Case{315.f, 3, true}, Case{337.6f, 0, true}}) {
        const GroundTroopIcon::Facing f = GroundTroopIcon::facingFor(c.angle, 3);
        EXPECT_EQ(f.direction, c.direction) << c.angle;
        EXPECT_EQ(f.flip, c.flip) << c.angle;
    }
    struct Family {
        int task;
        int family;
        float scale;
        engine::Point northAnchor;
    };
    // The task picks the family, and several tasks may share one: 0 and 1 use family 0, 3 and 6
    // family 2. The angle stays at 90 because the anchor expected here is the one for north.
    for (const Family& f : {Family{0, 0, 1.5f, {0.49666667f, 0.42666668f}}, Family{1, 0, 1.5f, {0.49666667f, 0.42666668f}},
                            Family{2, 1, 1.4f, {0.47f, 0.45333335f}}, Family{3, 2, 1.5f, {0.51666665f, 0.40333334f}},
                            Family{6, 2, 1.5f, {0.51666665f, 0.40333334f}}}) {
        const GroundTroopIcon::Facing facing = GroundTroopIcon::facingFor(90.f, f.task);
        EXPECT_EQ(facing.family, f.family) << f.task;
        EXPECT_FLOAT_EQ(facing.scale, f.scale) << f.task;
        EXPECT_EQ(facing.anchor, f.northAnchor) << f.task;
    }
    // Flipped and unflipped uses of one frame list share its tag; the families' lists differ.
    EXPECT_EQ(GroundTroopIcon::facingFor(10.f, 3).tag, GroundTroopIcon::facingFor(180.f, 3).tag);
    EXPECT_NE(GroundTroopIcon::facingFor(10.f, 3).tag, GroundTroopIcon::facingFor(10.f, 2).tag);
}

TEST_F(WorldTroops, TheShareOfTheMarchDone) {
    // The share is computed from milliseconds, while end times are in seconds: this is second
    // 1000.
    const double nowMs = 1000.0 * 1000.0;
    // 10 tiles at 0.1 tiles a second: 100 s of march.
    const int from = WorldIds::tileId(10, 10);
    // 6 columns and 8 rows apart, hence 10 tiles in a straight line.
    const int to = WorldIds::tileId(16, 18);
    EXPECT_NEAR(GroundTroopMarch::fraction(record(from, to, 1100, 0.1), nowMs), 0.0, 1e-9);
    // 50 of the 100 seconds are left, so half is done.
    EXPECT_NEAR(GroundTroopMarch::fraction(record(from, to, 1050, 0.1), nowMs), 0.5, 1e-9);
    EXPECT_NEAR(GroundTroopMarch::fraction(record(from, to, 1000, 0.1), nowMs), 1.0, 1e-9);
    // 150 s left of a 100 s march gives -0.5: the share is not clamped at 0.
    EXPECT_LT(GroundTroopMarch::fraction(record(from, to, 1150, 0.1), nowMs), 0.0) << "not yet started";
    EXPECT_EQ(GroundTroopMarch::fraction(record(from, from, 1150, 0.1), nowMs), 1.0) << "no distance, no division";
    // Unlike the share, this takes the time in seconds, with its fraction.
    EXPECT_FALSE(GroundTroopMarch::isOver(record(from, to, 1001, 0.1), 1000.9));
    EXPECT_TRUE(GroundTroopMarch::isOver(record(from, to, 1000, 0.1), 1000.2));
}

} // namespace
} // namespace varnhelm::test
