#pragma once
// The common base of the inner and outer city grounds: a 1300 x 1300 picture laid out around
// its centre, the build slots keyed by x + 10 * y, the water layer, the depth layer that draws
// everything standing on the ground in painter's order, the label layer above it, the routing
// of the building events 1, 2 and 3 to the slots, and the routing of taps from the pan-and-zoom
// node to the slot under the finger.
//
// A subclass (InCityGround, OutCityGround) makes its background with setBackground(), its
// MoveScaleNode, calls initWater(), makes its slots in initBuildSlots() through
// addBuildSlot(key, slot), places the store's buildings in reload() after the base reload(),
// and answers getRegion(). The walk paths of the townsfolk are kept and stepped by the grounds
// that make them (their class lives with the scenery).

#include <map>
#include <set>

#include "2d/Node.h"
#include "Service/LogicTriggerEvent.h"
#include "Service/TriggerArgs.h"
#include "View/City/Ground/MemBuildingPos.h"
#include "View/City/Ground/MoveScaleNodeProtocol.h"
#include "View/Guide/GuideTargets.h"

namespace engine {
class Sprite;
class SpriteBatchNode;
}

class BuildSlot;
class CityGroundOtherNode;
class IsometryNode;
struct MemBuilding;

class CityGround : public engine::Node, public MoveScaleNodeProtocol, public GuideGround {
public:
    // The picture every ground is laid out on; a picture point p sits at p - (650, 650).
    static constexpr float kPictureSize = 1300.f;
    static constexpr float kPictureHalf = 650.f;
    static constexpr int kDepthLayerZOrder = 100;
    static constexpr int kDepthLayerTag = 1;
    static constexpr int kLabelLayerZOrder = 101;
    static constexpr int kLabelLayerTag = 2;
    static constexpr unsigned int kWaterCapacity = 29;
    // The screen area a covering widget must hold for the ground to skip drawing.
    static constexpr float kCoverBottom = 220.f;

    // Slots by key, iterated in ascending key so every walk over them is the same on every run.
    using SlotMap = std::map<int, BuildSlot*>;

    CityGround();
    ~CityGround() override;
    // Makes the depth and label layers; subclasses call it first from their own init.
    bool init() override;

    // A picture point as a local point of the ground.
    static engine::Point pictureToLocal(const engine::Point& picture) {
        return engine::Point(picture.x - kPictureHalf, picture.y - kPictureHalf);
    }
    // The depth order of something standing at local y: lower on the screen draws in front.
    static int depthZOrder(float localY) { return static_cast<int>(kPictureSize - localY); }

    // ---- slot table ----
    BuildSlot* getBuildSlot(const MemBuildingPos& position) const { return getBuildSlotByKey(position.key()); }
    BuildSlot* getBuildSlotByKey(int key) const;
    const SlotMap& getBuildSlots() const { return m_slots; }
    // Inserts (retains) a slot under its key; a slot already there is replaced. The slot is
    // added to a layer by the caller.
    void addBuildSlot(int key, BuildSlot* slot);

    // ---- layers ----
    IsometryNode* getDepthLayer() const { return m_depthLayer; }
    CityGroundOtherNode* getLabelLayer() const { return m_labelLayer; }
    engine::SpriteBatchNode* getWaterLayer() const { return m_waterLayer; }
    engine::Sprite* getBackground() const { return m_background; }
    // Adds the background to the ground and stretches it to the 1300 x 1300 picture.
    void setBackground(engine::Sprite* background);

    // The background's box in ground units (its scale not applied), and that box grown by
    // 100 to the left, below and above.
    engine::Rect getVisibleRect() const;
    engine::Rect getOuterRect() const;

    bool isShowLevel() const { return m_showLevel; }
    void setShowLevel(bool show);
    bool isShowName() const { return m_showName; }
    void setSettingShowName(bool show);
    // The building-state switch as the tag page stores it (true: badges hidden), for every badge.
    void setSettingCloseState(bool closed);

    // ---- virtual slots, in this order ----
    // Makes the slots; empty in the base.
    virtual bool initBuildSlots();
    // Drops every event subscription of this ground (a subclass's too) and subscribes again to
    // 1, 2, 3, 124 and 145; subclasses then place the store's buildings (ensureBuilding).
    virtual void reload();
    // Empty in the base.
    virtual void initCivilianWalk();
    // Makes the water layer, calls initWaterFlows() and, when that answers true, initWaterFalls().
    virtual void initWater();
    void handleTouch(const engine::Point& location) override;
    void handleTouchBegin(const engine::Point& location) override;
    void handleTouchEnd() override;
    // Raise the events 121 and 122 that fade the inner slots' markers.
    void handleFirstTouchBegan(engine::Touch* touch) override;
    void handleLastTouchEnd(engine::Touch* touch) override;
    // Event handlers: (event, argument count, arguments); 1, 2 and 3 carry (kind, MemBuilding*).
    virtual void onBuildingComplete(LogicTriggerEvent event, int count, const TriggerArgs& args);
    virtual void onBuildingCancel(LogicTriggerEvent event, int count, const TriggerArgs& args);
    virtual void onBuildingStart(LogicTriggerEvent event, int count, const TriggerArgs& args);
    // Events 124 (toggle the level labels) and 145 (option 0: building names).
    virtual void onTriggerEvent(LogicTriggerEvent event, int count, const TriggerArgs& args);
    // 1 inner city, 0 outer city.
    int getRegion() const override = 0;
    virtual bool isInRegion(int region) const { return region == getRegion(); }
    // The tutorial brings a place into view: scale-to and move-to together over 0.3 s.
    void guideMoveSlot(int yx, const engine::Point& location, float scale) override;
    // Only while the tutorial runs.
    void lightUpYx(int key) override;
    virtual void lightOffYx(int key);
    // Empty in the base.
    virtual void initWaterFalls();
    // Empty in the base (answers true).
    virtual bool initWaterFlows();
    // An endless water animation in the water layer at `location` (ground units); kinds 1, 2,
    // anything else 3. The inner city overrides it with its delays through addWaterFlowWithDelays.
    virtual void addWaterFlow(int kind, const engine::Point& location, float rotation, float scaleX,
                              float scaleY);

    // ---- engine hooks ----
    void onExit() override;
    // Skipped wholly while a covering widget holds the screen above the bottom bar.
    void visit() override;

protected:
    struct WaterFlowDelays {
        float kind1;
        float kind2;
        float kind3;
    };
    static constexpr WaterFlowDelays kBaseWaterFlowDelays{0.05f, 1.f / 24.f, 1.f / 15.f};
    void addWaterFlowWithDelays(const WaterFlowDelays& delays, int kind, const engine::Point& location,
                                float rotation, float scaleX, float scaleY);

    // The kind and building of a building event; false (with a log line) when malformed.
    static bool readBuildingEvent(const TriggerArgs& args, int& kind, MemBuilding*& building);
    // A building event with the slot of its building.
    struct SlotEvent {
        int kind = 0;
        MemBuilding* building = nullptr;
        BuildSlot* slot = nullptr;
    };
    // False when the event is malformed (logged), or its building stands outside this ground's
    // region or on no slot.
    bool readSlotEvent(const TriggerArgs& args, SlotEvent& event) const;
    // Makes the building of the record on the slot when it has none; false when the kind makes
    // no building (the slot stays empty; logged once per kind).
    bool ensureBuilding(BuildSlot* slot, const MemBuilding& building);
    // The slot a tap at the location opens: the smallest z-order among the touched slots,
    // the smallest key among equals; null when none is touched.
    BuildSlot* findTouchedSlot(const engine::Point& location) const;

    engine::Sprite* m_background = nullptr;
    SlotMap m_slots;
    engine::SpriteBatchNode* m_waterLayer = nullptr;
    bool m_showLevel = true;
    bool m_showName = true;
    IsometryNode* m_depthLayer = nullptr;
    CityGroundOtherNode* m_labelLayer = nullptr;
    // Kinds already logged as making no building.
    std::set<int> m_refusedKinds;
};
