#pragma once
// One place on a city ground where a building stands or can be built. The slot sprite draws
// nothing itself (an empty texture rectangle on the marker's texture, so it batches with it);
// its marker child shows the empty place. A slot answers hit tests, shows the touch feedback
// and, when tapped, opens the building's own dialog or the construction dialog.

#include "Service/LogicTriggerEvent.h"
#include "Service/TriggerArgs.h"
#include "View/City/Ground/IsometrySprite.h"
#include "View/City/Ground/MemBuildingPos.h"

class BaseBuilding;
class CityGroundOtherNode;
class IsometryNode;

class BuildSlot : public IsometrySprite {
public:
    // The tag of the tutorial's endless brightness pulse.
    static constexpr int kLightUpActionTag = -10086;
    // The tag of the short touch-feedback fades of the marker (one at a time).
    static constexpr int kFeedbackActionTag = -10087;
    static constexpr float kFeedbackTime = 0.15f;
    static constexpr float kLitBrightness = 1.3f;
    // The grey a touched building or wall marker fades to.
    static constexpr engine::GLubyte kDim = 128;
    // Construction kinds: the region (0 outer, 1 inner), or 2 for the wall slot.
    static constexpr int kWallConstructionKind = 2;

    static BuildSlot* create();
    BuildSlot();
    ~BuildSlot() override;
    // Makes the empty slot's marker.
    bool init() override;

    // The ground's depth layer (where the building goes) and label layer.
    void setContainerNode(IsometryNode* depthLayer, CityGroundOtherNode* labelLayer);
    IsometryNode* getDepthLayer() const { return m_depthLayer; }
    CityGroundOtherNode* getLabelLayer() const { return m_labelLayer; }

    void setOutType(bool outer);
    bool isOutType() const { return m_outer; }
    void setConstructible(bool constructible);
    bool isConstructible() const { return m_constructible; }
    void setBuildingPos(const MemBuildingPos& position) { m_position = position; }
    const MemBuildingPos& getBuildingPos() const { return m_position; }

    BaseBuilding* getBaseBuilding() const { return m_building; }
    // Takes the building off its parent and forgets it.
    void removeBaseBuilding();

    bool isFocused() const { return m_focused; }
    // No visual change.
    void setFocused(bool focused) { m_focused = focused; }
    bool isShowLevel() const { return m_showLevel; }
    bool isShowName() const { return m_showName; }
    IsometrySprite* getMarker() const { return m_marker; }
    // Computed on each touch of an empty constructible slot.
    int getConstructionKind() const { return m_constructionKind; }

    // Touch feedback; the tutorial's pulse.
    void onBegin();
    void onEnd();
    void lightUp();
    void lightOff();
    // Opens the construction dialog for this slot's kind.
    void showConstruct();

    // ---- virtual slots, in this order ----
    // Shows the building on the slot: level flag handed on, placed at the slot + (0, 20), added
    // to the depth layer in depth order. Null is ignored.
    virtual void setBaseBuilding(BaseBuilding* building);
    virtual bool isTouched(const engine::Point& location);
    // Events 121 and 122 fade an inner slot's marker in and out.
    virtual void onTriggerEvent(LogicTriggerEvent event, int count, const TriggerArgs& args);
    virtual void onClick();
    virtual void trueOnClick();
    virtual void showLevel(bool show);
    virtual void setSettingShowName(bool show);

    void onEnter() override;
    void onExit() override;

protected:
    // Writes the slot's place into the game controller's chosen build position and computes
    // the construction kind; for an empty constructible slot.
    void chooseBuildPosition();
    // True for an empty slot that may be built on (the touch feedback acts on the marker).
    bool isEmptyConstructible() const { return !m_building && m_constructible; }
    // The slot's place + offset, in depth order, on the depth layer.
    void placeBuilding(BaseBuilding* building, const engine::Point& offset);
    void fadeMarkerBrightness(float from, float to, bool hideInnerAfter);
    // Makes the marker child; called by init().
    virtual bool initMarker();
    // What the four feedback operations do on an empty constructible slot (the wall slot
    // darkens and lightens instead).
    virtual void emptyBegin();
    virtual void emptyEnd();
    virtual void emptyLightUp();
    virtual void emptyLightOff();

    bool m_constructible = true;
    bool m_focused = false;
    IsometrySprite* m_marker = nullptr;
    BaseBuilding* m_building = nullptr;
    MemBuildingPos m_position;
    bool m_showLevel = true;
    bool m_showName = true;
    bool m_outer = false;
    int m_constructionKind = 0;
    IsometryNode* m_depthLayer = nullptr;
    CityGroundOtherNode* m_labelLayer = nullptr;
};
