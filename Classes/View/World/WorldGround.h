/*
 * Declares a scene node that keeps loaded tiles, labels, effects and badges in maps next to the
 * layer nodes that display them. Data arrives through onResponse and onTriggerEvent, waits in
 * owned grids, dirty flags and a city queue, and private loading steps that take the frame time
 * turn it into tiles. Touch callbacks share one gesture state and a few remembered touches, and
 * they move or scale the same mother node that the coordinate helpers calculate for. Other code is
 * told of view moves through a single stored callback.
 */
#pragma once
// The world map of the city scene's world mode: the 500 x 500 tile world as an isometric map
// in one mother node, loaded from the server block by block around the part in view, with the
// tiles' labels and field badges, the marches and the sky. Panned with one finger (with a fling
// on release), pinched between 0.75 and 1.35, and tapped to open a tile.

#include <functional>
#include <memory>
#include <set>
#include <unordered_map>
#include <vector>

#include "2d/Node.h"
#include "Model/MemWorld.h"
#include "Service/LogicTriggerEvent.h"
#include "Service/TriggerArgs.h"
#include "Util/WorldIds.h"
#include "base/TouchDelegate.h"

class AppMessage;
class CurrentCityArrow;
class GroundTile;
class GroundTileEffect;
class WildStateLabel;
class WorldSky;
class WorldTroopNode;
namespace engine {
class Label;
class Sprite;
class Touch;
} // namespace engine

class WorldGround : public engine::Node, public engine::TouchDelegate {
public:
    static constexpr int kTouchPriority = -128;
    static constexpr float kViewWidth = 720.f;
    static constexpr float kViewHeight = 896.f;
    // The scale decides how much world the view covers. At 0.75 the 720 x 896 view spans 960 x
    // about 1195 mother node units, at 1.35 only about 533 x 664. Zoomed fully out it therefore
    // covers 3.24 times the area, so lowering this limit also raises the number of tiles and
    // blocks in view.
    static constexpr float kMinScale = 0.75f;
    static constexpr float kMaxScale = 1.35f;
    static constexpr float kInitialScale = 0.9f;
    // The pinch resists past the maximum up to this scale.
    static constexpr float kPinchLimit = 1.2f * kMaxScale;
    static constexpr float kEaseSnap = 0.03f;
    static constexpr float kClickSlop = 4.f;
    static constexpr float kFlingTime = 1.5f;
    static constexpr float kFlingMinSpeed = 150.f;
    static constexpr float kBlockDelay = 0.2f;
    static constexpr float kCityQueueDelay = 0.25f;
    static constexpr int kCityQueueBatch = 100;
    static constexpr int kTilesPerFrame = 33;
    static constexpr int kViewRadius = 6;
    static constexpr float kTileEffectSweepSeconds = 5.f;
    static constexpr float kTileEffectOffsetY = -75.f;

    // Unscoped on purpose of use: the values convert to int without a cast, and m_state and
    // getGestureState() carry them as plain int.
    enum GestureState { GestureIdle = 0, GestureDrag = 1, GesturePinch = 2 };

    ENGINE_CREATE_FUNC(WorldGround)
    WorldGround();
    ~WorldGround() override;
    bool init() override;
    void onEnter() override;
    void onExit() override;
    void update(float dt) override;
    void visit() override;

    // ---- loading ----
    virtual void load(int cid);
    virtual void forceUpdate(int blockId);
    virtual void forceUpdateAllBlocks();
    virtual void forceUpdateTroops();
    virtual void forceUpdateFieldStates();
    virtual void onResponse(bool isError, std::shared_ptr<AppMessage> message);
    virtual void onTriggerEvent(LogicTriggerEvent event, int count, const TriggerArgs& args);
    // Centres the view on the tile and tells the move handler.
    void moveViewTo(int x, int y);

    GroundTile* getLoadedTile(int tileId) const;
    WildStateLabel* getLoadedStateLabel(int wid) const;
    void requestSent();
    // Counterpart of requestSent(). The calls have to pair up, failed answers included, or
    // getPendingRequestCount() drifts away from the real number of open requests.
    void responseReceived();
    int getPendingRequestCount() const { return m_pendingRequests; }

    // ---- ids and geometry ----
    static int getBlockId(int tileId) { return WorldIds::blockIdOfTileId(tileId); }
    // P(x, y) - (0, 0.5) for a tile id or continuous tile coordinates.
    static engine::Point getTilePosCorrespondingPositionInMotherNode(int tileId);
    static engine::Point getTilePosCorrespondingPositionInMotherNode(double x, double y);
    // The tile under a point of the mother node.
    static TilePosition getPositionInMotherNodeCorrespondingTilePos(const engine::Point& point);
    // Unlike the static helpers above, this and getCorrespondingTilePos() are members, so they can
    // take the current state of the view into account. The two families are not interchangeable:
    // the static ones work in the mother node's own coordinates.
    engine::Point getCorrespondingPosition(double x, double y) const;
    TileCoords getCorrespondingTilePos(const engine::Point& scaledPoint) const;
    TilePosition getViewCenterTilePos() const;
    std::vector<int> getVisibleBlocks() const;
    // The first list is input only; the blocks that are new come back through the second, which
    // the caller provides.
    void refreshBlocks(const std::vector<int>& visible, std::vector<int>& newBlocks);
    // Despite its name it receives no node and returns the depth, so the caller has to apply the
    // result.
    static int setTileDepth(int x, int y);
    bool isTileCanBeSeen(const GroundTile* tile) const;

    // ---- view, touch and overlays ----
    template <class T> void addMoveEventHandler(T* target, void (T::*member)(int x, int y)) {
        if (!target || !member) return;
        m_moveHandler = [target, member](int x, int y) { (target->*member)(x, y); };
    }
    void toggleShowInfo();
    void toggleShowLocation();
    void showTileInfo(GroundTile* tile);
    void removeTileInfo(GroundTile* tile);
    void showTileLocation(GroundTile* tile);
    void removeTileLocation(GroundTile* tile);
    void showCityGovernRegion(int cid, int type);
    void hideCityGovernRegion();
    void updateCurrentCityArrow();
    void handleClick(engine::Touch* touch);
    bool judgeBigCity(const GroundTile* tile) const;
    // Corrects x and y in place. Being const, it does not move the map itself; the caller applies
    // the corrected values.
    void restrainViewPosition(float& x, float& y, const engine::Point& direction) const;
    void slidingEnd();
    void onTouchesBegan(const std::vector<engine::Touch*>& touches) override;
    void onTouchesMoved(const std::vector<engine::Touch*>& touches) override;
    void onTouchesEnded(const std::vector<engine::Touch*>& touches) override;
    void onTouchesCancelled(const std::vector<engine::Touch*>& touches) override;
    engine::Node* getTouchNode() override { return this; }

    // ---- tile effects and sky ----
    // The tile's effect node (made once a part shows): its terrain's shine or bubbles, a city's fire
    // while "attackedShowEndTime" lies ahead, a protected own city's shelter.
    void showTileEffect(GroundTile* tile);
    void removeTileEffect(GroundTile* tile);
    // The sweep: fires whose time is over go out, and nodes left with nothing go.
    void updateTileEffects(float dt);
    // The sky's region from the mother node: prepared after a load, followed every frame.
    void prepareSky();
    void updateSky(float dt);

    // ---- inspection ----
    engine::Node* getMotherNode() const { return m_mother; }
    engine::Node* getTileLayer() const { return m_tileLayer; }
    engine::Node* getCityLabelLayer() const { return m_cityLabelLayer; }
    engine::Node* getLevelBadgeLayer() const { return m_levelBadgeLayer; }
    engine::Node* getFieldBadgeLayer() const { return m_fieldBadgeLayer; }
    engine::Node* getLocationLabelLayer() const { return m_locationLayer; }
    engine::Node* getOverlayNode() const { return m_overlay; }
    engine::Sprite* getGovernRegionMask() const { return m_governMask; }
    WorldTroopNode* getTroopNode() const { return m_troopLayer; }
    CurrentCityArrow* getCurrentCityArrow() const { return m_arrow; }
    // This and the map getters below return the live containers, not copies. Adding or removing
    // tiles during a loop over them can invalidate the iterators, so collect the keys first if the
    // loop body may change the map.
    const std::set<int>& getLoadedBlocks() const { return m_loadedBlocks; }
    const std::unordered_map<int, GroundTile*>& getLoadedTiles() const { return m_loadedTiles; }
    std::size_t getPendingGridCount() const { return m_pendingGrids.size(); }
    const std::unordered_map<int, int>& getCityInfoQueue() const { return m_cityQueue; }
    const std::unordered_map<int, int>& getOwnedTiles() const { return m_ownedTiles; }
    engine::Node* getInfoLabel(int tileId) const;
    engine::Label* getLocationLabel(int tileId) const;
    std::size_t getInfoLabelCount() const { return m_infoLabels.size(); }
    std::size_t getLocationLabelCount() const { return m_locationLabels.size(); }
    std::size_t getTileEffectCount() const { return m_effects.size(); }
    GroundTileEffect* getTileEffect(int tileId) const;
    WorldSky* getSky() const { return m_sky; }
    bool isShowInfo() const { return m_showInfo; }
    bool isShowLocation() const { return m_showLocation; }
    int getGestureState() const { return m_state; }
    bool isClickPossible() const { return m_clickPossible; }
    int getTroopRefreshCount() const { return m_troopRefreshCount; }
    int getTilesBuiltLastFrame() const { return m_builtLastFrame; }

private:
    engine::Node* makeLayer(const char* batchImage);
    engine::Point worldCentre() const;
    void setScaleKeepingCentre(float scale);
    void setViewDirty();
    void runLoadingSteps(float dt);
    void updatePinch();
    void updateDrag();
    void easeScale();
    void buildTiles();
    void flushCityQueue(float dt);
    void sendCityQueue();
    void addTile(GroundTile* tile);
    void layoutTile(GroundTile* tile);
    void removeTile(GroundTile* tile);
    // Both parameters are outputs, filled for the caller.
    void skyRegion(engine::Point& centre, engine::Size& size) const;
    void lowerCityQueue(int cid);
    void refreshInfoLabels();
    void refreshLocationLabels();
    void onBlockData(const std::shared_ptr<AppMessage>& message);
    void onCityInfo(const std::shared_ptr<AppMessage>& message);
    void onFieldStates(const std::shared_ptr<AppMessage>& message);
    void applyCityInfo(GroundTile* tile, const MemWorldCityInfo* city);
    void fling();
    void callMoveHandler();
    void loadLastShowInfoFlag();
    void loadLastShowLocationFlag();
    void saveShowInfoFlag();
    void saveShowLocationFlag();
    void clearTouches();

    engine::Node* m_mother = nullptr;
    engine::Node* m_tileLayer = nullptr;
    engine::Node* m_effectLayer = nullptr;
    engine::Node* m_cityLabelLayer = nullptr;
    engine::Node* m_levelBadgeLayer = nullptr;
    engine::Node* m_fieldBadgeLayer = nullptr;
    engine::Node* m_locationLayer = nullptr;
    WorldTroopNode* m_troopLayer = nullptr;
    engine::Node* m_overlay = nullptr;
    WorldSky* m_sky = nullptr;
    engine::Sprite* m_governMask = nullptr;
    CurrentCityArrow* m_arrow = nullptr;

    std::set<int> m_loadedBlocks;
    // The values here and in the label, effect and badge maps are plain pointers. Erasing an entry
    // neither detaches nor frees the node, and removing a node leaves its entry dangling, so both
    // have to be done together.
    std::unordered_map<int, GroundTile*> m_loadedTiles;
    // The one map here that owns its values: erasing or replacing an entry destroys the grid, and
    // any pointer or reference into it dies with it.
    std::unordered_map<int, std::unique_ptr<MemWorldGridInfo>> m_pendingGrids;
    // Keyed by int, so queuing the same key twice still leaves one entry.
    std::unordered_map<int, int> m_cityQueue;
    std::unordered_map<int, int> m_ownedTiles;
    std::unordered_map<int, engine::Node*> m_infoLabels;
    std::unordered_map<int, engine::Label*> m_locationLabels;
    std::unordered_map<int, GroundTileEffect*> m_effects;
    std::unordered_map<int, WildStateLabel*> m_fieldBadges;

    bool m_showInfo = true;
    bool m_showLocation = false;
    // The dirty flags start false, so a change stays unnoticed by the deferred work until the
    // matching flag is raised.
    bool m_blocksDirty = false;
    bool m_infoDirty = false;
    bool m_locationDirty = false;
    bool m_troopsDirty = false;
    bool m_fieldStatesDirty = false;
    float m_blockTimer = 0.f;
    float m_cityQueueTimer = 0.f;
    int m_builtThisFrame = 0;
    int m_builtLastFrame = 0;
    int m_pendingRequests = 0;
    int m_troopRefreshCount = 0;
    // Empty until addMoveEventHandler() succeeds. Calling an empty std::function throws
    // std::bad_function_call, so test it before the call.
    std::function<void(int, int)> m_moveHandler;

    int m_state = GestureIdle;
    // The touch pointers are borrowed. They must be reset when their touch ends or is cancelled,
    // otherwise a later event would be compared with, or read through, a stale pointer.
    engine::Touch* m_firstTouch = nullptr;
    engine::Touch* m_secondTouch = nullptr;
    engine::Touch* m_clickTouch = nullptr;
    engine::Point m_clickStart;
    bool m_clickPossible = false;
    engine::Point m_lastDragPoint;
    // The samples are split by axis, so entry i of both vectors forms one sample. Append, trim and
    // clear them together.
    std::vector<float> m_samplesX;
    std::vector<float> m_samplesY;
    float m_pinchStartScale = 1.f;
    // Zero until a pinch records its starting distance. Dividing by it before then gives infinity
    // or NaN, which would spread into the scale.
    float m_pinchStartDistance = 0.f;
};
