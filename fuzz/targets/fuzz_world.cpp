// World replies -> the factory, the World handler and the world ground on a logged-in store:
// block records, city records, field states and marching troops. The first byte picks the tile
// the ground is centred on; the rest is one reply object or an array of them, fed in order, each
// with its "action" one of the four the ground asks (any other action takes the four in turn).
// Before each reply the ground asks again, so a listener waits for it, and after it frames pass.
// Every node of the ground must stay at a finite place and no march path may have more segments
// than the longest march on the map needs.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include <json/value.h>

#include "Net/JsonRead.h"
#include "Util/WorldIds.h"
#include "View/World/GroundTroopIcon.h"
#include "View/World/GroundTroopPath.h"
#include "View/World/WorldGround.h"
#include "View/World/WorldTroopNode.h"
#include "World/WorldFixture.h"
#include "common/ReplyFeeder.h"
#include "support/FuzzSupport.h"

namespace {

const char* const kActions[] = {"getMapRawBlockData", "getMapGridCityInfo", "getMyFieldState", "getTroopsInWorld"};
constexpr int kCentres[][2] = {{30, 205}, {1, 1}, {500, 500}, {500, 1}, {1, 500}, {250, 250}};
// Replies per input: a sequence long enough for blocks, their cities and a march or two.
constexpr unsigned kMostReplies = 8;
// Frames after the ground asks (its block delay is a fifth of a second) and after each reply
// (enough to build a whole block and send its city records).
constexpr int kAskFrames = 15;
constexpr int kBuildFrames = 25;

bool finite(const engine::Point& p)
{
    return std::isfinite(p.x) && std::isfinite(p.y);
}

void checkPlaces(engine::Node* node, const std::string& where)
{
    std::vector<engine::Node*> open{node};
    while (!open.empty()) {
        engine::Node* n = open.back();
        open.pop_back();
        if (!finite(n->getPosition()) || !std::isfinite(n->getRotation()) || !std::isfinite(n->getScaleX()) ||
            !std::isfinite(n->getScaleY()))
            fuzz::fail("a node of the world ground stands at no finite place after " + where);
        for (engine::Node* child : n->engine::Node::getChildren())
            open.push_back(child);
    }
}

void checkMarches(WorldGround* ground, const std::string& where)
{
    const WorldTroopNode* troops = ground->getTroopNode();
    if (!troops)
        return;
    for (const auto& entry : troops->getHolders()) {
        const GroundTroopDataHolder& holder = entry.second;
        if (!WorldIds::isValidTileId(holder.troop.cid) || !WorldIds::isValidTileId(holder.troop.targetcid))
            fuzz::fail("a march off the map is drawn after " + where);
        if (holder.path && holder.path->getSegments().size() > static_cast<std::size_t>(GroundTroopPath::kMostSegments))
            fuzz::fail("a march path has " + std::to_string(holder.path->getSegments().size()) + " segments after " +
                       where);
        if (holder.path && holder.path->getLength() > WorldIds::kLongestMotherDistance + 1.0)
            fuzz::fail("a march path is longer than the map after " + where);
    }
}

class WorldReplies : public fuzz::FixtureHarness<varnhelm::test::WorldFixture> {
public:
    void run(int centre, const Json::Value& replies)
    {
        sent->take();
        WorldGround* ground = addGround(WorldIds::tileId(kCentres[centre][0], kCentres[centre][1]));
        if (!ground)
            fuzz::fail("the world ground was not made");
        step(kAskFrames);
        unsigned index = 0;
        for (const Json::Value& item : replies) {
            if (index >= kMostReplies)
                break;
            if (!item.isObject())
                continue;
            Json::Value reply = item;
            std::string action = JsonRead::getString(reply, "action");
            bool known = false;
            for (const char* name : kActions)
                known = known || action == name;
            if (!known)
                action = kActions[index % 4];
            ++index;
            ask(ground, action);
            reply["type"] = "World";
            reply["action"] = action;
            varnhelm::test::feedReply(reply);
            step(kBuildFrames);
            checkPlaces(ground, action);
            checkMarches(ground, action);
        }
        // Leaves with its listeners; nothing of it stays for the next input.
        ground->removeFromParent();
        step(1);
        sent->take();
    }

private:
    static void ask(WorldGround* ground, const std::string& action)
    {
        if (action == kActions[0])
            ground->forceUpdateAllBlocks();
        else if (action == kActions[2])
            ground->forceUpdateFieldStates();
        else if (action == kActions[3])
            ground->forceUpdateTroops();
    }
    void step(int frames) { WorldFixture::step(frames); }
};

WorldReplies* harness = nullptr;

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    harness = new WorldReplies();
    fuzz::setUpOnce(harness);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size)
{
    if (size < 2)
        return 0;
    const char* text = reinterpret_cast<const char*>(data + 1);
    Json::Value root;
    if (!JsonRead::parseNetwork(text, text + (size - 1), root))
        return 0;
    Json::Value replies(Json::arrayValue);
    if (root.isArray())
        replies = root;
    else
        replies.append(root);
    fuzz::beginInput();
    harness->run(data[0] % (sizeof kCentres / sizeof kCentres[0]), replies);
    fuzz::endInput();
    return 0;
}
