/*
 * Keeps the marches near the view centre as sprites of one batch, in a table keyed by troop id.
 * updateTroops sends a request and onResponse brings the table in line with the reply: it adds new
 * troops, updates known ones and removes those left out. Between replies, updatePerFrame moves the
 * figures and drops marches that are over. The ground is told of each request sent and each
 * response received, so the two calls must stay paired.
 */
#include "View/World/WorldTroopNode.h"

#include <unordered_set>
#include <vector>

#include "Core/GameController.h"
#include "Service/ServiceHooks.h"
#include "Protocol/WorldMessages.h"
#include "Util/ResourceName.h"
#include "Util/RowBound.h"
#include "Util/WorldIds.h"
#include "View/World/GroundTroopIcon.h"
#include "View/World/GroundTroopMarch.h"
#include "View/World/GroundTroopPath.h"
#include "View/World/WorldGround.h"
#include "base/Log.h"
#include "base/Macros.h"

namespace {
// Twenty seconds, given to the response listener.
constexpr int64_t kTimeoutMillis = 20000;
// Only room reserved in advance; the table can grow past it.
constexpr int kBuckets = 100;
} // namespace

WorldTroopNode* WorldTroopNode::createWithWorldGround(WorldGround* ground) {
    return engine::createWithInit<WorldTroopNode>([ground](WorldTroopNode* n) { return n->initWithWorldGround(ground); });
}

bool WorldTroopNode::initWithWorldGround(WorldGround* ground) {
    if (!initWithFile(ResourceName::Image::WORLD_TROOP_INFO, kDefaultCapacity)) return false;
    // May be null: each later use tests it, and marches are then still asked for and drawn.
    m_ground = ground;
    m_holders.reserve(kBuckets);
    scheduleUpdate();
    return true;
}

void WorldTroopNode::onExit() {
    // A reply that comes after the node has left the stage must not call into it.
    if (GameController::hasInstance()) GameController::getInstance()->removeResponseEventListener(this);
    SpriteBatchNode::onExit();
}

// The pointer holds only until the entry is erased, which the next frame or reply may do.
const GroundTroopDataHolder* WorldTroopNode::getHolder(int troopId) const {
    auto it = m_holders.find(troopId);
    return it == m_holders.end() ? nullptr : &it->second;
}

void WorldTroopNode::updateTroops(int centerX, int centerY, int) {
    // The server is always asked for the same radius.
    auto request = std::make_shared<Protocol::World::GetTroopsInWorldRequest>(centerX, centerY, kRadius);
    // The listener is added before the request goes out, so that no reply can arrive unheard.
    GameController::getInstance()->addResponseEventListener("World", "getTroopsInWorld", this,
                                                            &WorldTroopNode::onResponse, false, kTimeoutMillis);
    ServiceHooks::sendRequest(request);
    if (m_ground) m_ground->requestSent();
}

void WorldTroopNode::setTroopPathDepth(GroundTroopPath* path) {
    // Only a child of this batch can be reordered, so a null or foreign path is ignored.
    if (path && path->getParent() == this) reorderChild(path, kPathDepth);
}

void WorldTroopNode::setTroopIconDepth(GroundTroopIcon* icon) {
    if (icon && icon->getParent() == this) reorderChild(icon, kIconDepth);
}

// Removes the sprites but not the table entry; both callers erase that right after.
void WorldTroopNode::dropHolder(GroundTroopDataHolder& holder) {
    if (holder.icon) holder.icon->removeFromParent();
    if (holder.path) holder.path->removeFromParent();
    holder.icon = nullptr;
    holder.path = nullptr;
}

void WorldTroopNode::onResponse(bool isError, std::shared_ptr<AppMessage> message) {
    // Comes before the error test, so a failed request is counted as answered too.
    if (m_ground) m_ground->responseReceived();
    auto* reply = dynamic_cast<Protocol::World::GetTroopsInWorldResponse*>(message.get());
    // A failed or foreign reply leaves the shown marches as they are; only a good one may remove
    // any.
    if (isError || !reply) return;
    std::unordered_set<int> present;
    // Marches drawn at most: a reply naming more draws its first ones.
    const std::size_t drawn = RowBound::rowsShown(reply->troops.size(), "WorldTroopNode");
    for (const auto& troop : reply->troops) {
        // Counts distinct troops accepted, not rows read. With a limit of 2, the rows null, 7, 7,
        // 9 still draw troops 7 and 9.
        if (present.size() >= drawn) break;
        if (!troop) continue;
        // A march from or to a tile off the map has no path to draw; one shown before goes.
        if (!WorldIds::isValidTileId(troop->cid) || !WorldIds::isValidTileId(troop->targetcid)) {
            engine::log("WorldTroopNode: troop %d marches between %d and %d, off the map; not drawn", troop->id,
                        troop->cid, troop->targetcid);
            continue;
        }
        present.insert(troop->id);
        auto it = m_holders.find(troop->id);
        // A known troop keeps its sprites and only gets new data, so its march is not rebuilt with
        // each reply.
        if (it == m_holders.end()) {
            GroundTroopDataHolder holder;
            holder.icon = GroundTroopIcon::create();
            holder.path = GroundTroopPath::create();
            if (holder.path) addChild(holder.path, kPathDepth);
            if (holder.icon) addChild(holder.icon, kIconDepth);
            // The batch takes only sprites of its own sheet.
            if (holder.path && holder.path->getParent() != this) holder.path = nullptr;
            if (holder.icon && holder.icon->getParent() != this) holder.icon = nullptr;
            it = m_holders.emplace(troop->id, holder).first;
        }
        // Path and icon are given the address of this copy. Entries of an unordered_map do not
        // move when it grows, so the address holds until the entry is erased.
        GroundTroopDataHolder& holder = it->second;
        holder.troop = *troop;
        // State 1 swaps the ends: cid 5003 and targetcid 7010 then run from 7010 to 5003.
        const bool returning = troop->state == 1;
        const int fromTile = returning ? troop->targetcid : troop->cid;
        const int toTile = returning ? troop->cid : troop->targetcid;
        const engine::Point centre(0, WorldIds::kDiamondCentreOffsetY);
        const engine::Point from = WorldGround::getTilePosCorrespondingPositionInMotherNode(fromTile) + centre;
        const engine::Point to = WorldGround::getTilePosCorrespondingPositionInMotherNode(toTile) + centre;
        if (holder.path) {
            holder.path->prepareShow(from, to, &holder.troop);
            setTroopPathDepth(holder.path);
        }
        if (holder.icon) {
            holder.icon->prepareShow(from, to, &holder.troop);
            setTroopIconDepth(holder.icon);
        }
    }
    // Runs after all rows are read, so a good reply with no troops clears the map. Erasing returns
    // the next iterator, as the old one is no longer valid.
    for (auto it = m_holders.begin(); it != m_holders.end();) {
        if (present.count(it->first)) {
            ++it;
            continue;
        }
        dropHolder(it->second);
        it = m_holders.erase(it);
    }
}

bool WorldTroopNode::isExpired(const GroundTroopDataHolder& holder) const {
    return GroundTroopMarch::isOver(holder.troop, GameController::getInstance()->getCurrentTimeSeconds());
}

// Expiry is tested first, so a march that is over is removed without being moved once more. One
// that was already over in the reply also goes here, on the next frame.
void WorldTroopNode::updatePerFrame(float dt) {
    for (auto it = m_holders.begin(); it != m_holders.end();) {
        GroundTroopDataHolder& holder = it->second;
        if (isExpired(holder)) {
            dropHolder(holder);
            it = m_holders.erase(it);
            continue;
        }
        if (holder.icon) holder.icon->setCorresPosition();
        if (holder.path) holder.path->updatePerFrame(dt);
        ++it;
    }
}
