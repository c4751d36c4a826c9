#pragma once
// A building on a build slot of a city ground: its picture and figures (isometric sprites
// batched with the ground) and its overlays in the ground's label layer (level label,
// count-down, time plate, state icon, hammer, smoke, queue badge). It mirrors the "state" of
// its record: 0 normal, 1 under construction or upgrade, 2 being torn down.

#include <string>
#include <vector>

#include "View/City/Building/BuildingKindTable.h"
#include "View/City/Ground/IsometrySprite.h"

namespace engine {
class Animation;
class Image;
class Label;
class Sprite;
} // namespace engine

struct MemBuilding;
class BuildingLevelLabel;
class BuildingQueueState;
class CityGroundOtherNode;
class ConstructionSmoke;
class IsometryNode;

class BaseBuilding : public IsometrySprite {
public:
    static constexpr float kBoxSide = 150.f;
    static constexpr float kGovernmentBoxSide = 495.f;
    static constexpr float kImageAnchorY = 0.38f;
    static constexpr float kOverlayScale = 0.5f;
    static constexpr float kLevelLabelScale = 13.f / 24.f;
    static constexpr int kCountDownZOrder = 4003;
    static constexpr int kLevelLabelZOrder = 4000;
    static constexpr int kHammerZOrder = 2000;
    static constexpr int kHammerFrames = 16;
    static constexpr float kHammerFrameTime = 1.f / 12.f;
    static constexpr float kCountDownInterval = 0.3f;
    static constexpr int kPulseActionTag = 0x42424c;
    static constexpr const char* kCountDownFont = "Arial";
    static constexpr float kCountDownFontSize = 34.f;

    // The building of a type 1 to 20, fitted to its box, with its queue badge; null for any
    // other type. The caller then calls initBuilding and hands it to its slot.
    static BaseBuilding* create(int type, IsometryNode* isometryNode, CityGroundOtherNode* labelLayer);
    // The kind's picture frame for a level (house pictures for an unknown type).
    static std::string getIcon(int type, int level);
    // The building dialogs' picture widget names its frames by the buildings' table.
    static void installFaceIconNamer();
    static std::string getImage(int type, int level);

    ~BaseBuilding() override;

    // Stores the record's id and enters the state of its "state"; other values change nothing.
    void initBuilding(MemBuilding* record);
    void setShowLevel(bool flag);
    void setSettingShowName(bool flag);

    // ---- own virtual operations, in slot order ----
    virtual void prepareShowAfterAddToParent(IsometryNode* node);
    // Fits the picture to the box (from its level-0 frame) and halves the count-down overlays.
    virtual void afterScaleBuilding(const engine::Size& box);
    // initEffect1 below level 5, else initEffect2.
    virtual void showEffect(int level);
    virtual void hideEffect();
    virtual void showConstructEffect();
    virtual void hideConstructEffect();
    virtual void showConstructSmoke();
    virtual void hideConstructSmoke();
    virtual void showConstructHammer();
    virtual void hideConstructHammer();
    virtual void initEffect1();
    virtual void initEffect2();
    // Makes the kind's queue badge; true.
    virtual bool initQueueState();
    // World point: inside the picture's frame rectangle and on an opaque pixel.
    virtual bool isTouched(const engine::Point& point);
    virtual int getType() const = 0;
    virtual void onConstructStart(MemBuilding* record);
    // Guide signal by kind, normal state, upgrade pulse.
    virtual void onConstructComplete(MemBuilding* record);
    virtual void onConstructCancel(MemBuilding* record);
    virtual void onDestroyComplete(MemBuilding* record);
    virtual void onDestroyStart(MemBuilding* record);
    virtual void onDestroyCancel(MemBuilding* record);
    virtual void toNormalState(MemBuilding* record);
    virtual void toConstructState(MemBuilding* record);
    virtual void toDestroyState(MemBuilding* record);
    // The shared building dialog, prepared with the upgrade part.
    virtual void onClicked();
    virtual void runUpgradeEffect();
    virtual void lightUp();
    virtual void lightOff();
    // ---- the kind's pictures ----
    virtual std::string getIcon(int level) const { return getIcon(getType(), level); }
    virtual std::string getImage(int level) const { return getImage(getType(), level); }

    // ---- engine overrides: overlays follow the building ----
    using IsometrySprite::setPosition;
    void setPosition(const engine::Point& position) override;
    void setColor(const engine::Color3B& color) override;
    // Removes every overlay from the label layer, then the building.
    void removeFromParentAndCleanup(bool cleanup) override;
    void onExit() override;

    // ---- reading back ----
    int getBuildingId() const { return m_buildingId; }
    bool isShowLevel() const { return m_showLevel; }
    IsometrySprite* getBuildingImage() const { return m_image; }
    engine::Label* getCountDownLabel() const { return m_countDownLabel; }
    engine::Sprite* getStateIcon() const { return m_stateIcon; }
    engine::Sprite* getTimePlate() const { return m_timePlate; }
    BuildingLevelLabel* getLevelLabel() const { return m_levelLabel; }
    const engine::Image* getTouchImage() const { return m_touchImage; }
    // How often the touch image was built (once per stay on the scene).
    int getTouchImageBuilds() const { return m_touchImageBuilds; }
    engine::Sprite* getHammer() const { return m_hammer; }
    ConstructionSmoke* getSmoke() const { return m_smoke; }
    BuildingQueueState* getQueueState() const { return m_queueState; }
    IsometryNode* getIsometryNode() const { return m_isometryNode; }
    CityGroundOtherNode* getLabelLayer() const { return m_labelLayer; }
    // Figures and level effects of the kind (children of the building).
    const std::vector<IsometrySprite*>& getFigures() const { return m_figures; }
    const std::vector<IsometrySprite*>& getEffectSprites() const { return m_effectSprites; }
    const std::vector<engine::Animation*>& getEffectAnimations() const { return m_effectAnimations; }

protected:
    BaseBuilding();
    // The base part of making a building; kinds then add their picture and figures.
    bool initBase(IsometryNode* isometryNode, CityGroundOtherNode* labelLayer);
    // The kind's part: picture, figures, retained animations.
    virtual bool initKind();

    // ---- helpers of the kinds ----
    // The picture of the kind's level 0, at z 0.
    bool addImage();
    // The record this building shows, or null.
    MemBuilding* getRecord() const;
    // What a busy building is doing: its count-down colour and state icon follow.
    enum class Busy { Construct, Destroy };
    // The shared count-down part of the construct and destroy entries.
    void enterBusyState(MemBuilding* record, Busy busy, bool resetPlate);
    // The busy state of a standard building: the overlays, the scaffold picture, the construct
    // effect, the figures hidden.
    void showBusyBuilding(MemBuilding* record, Busy busy, bool resetPlate);
    // The remaining seconds of the record's state, at once.
    void showCountDown(MemBuilding* record);
    void setFiguresVisible(bool visible);
    // Figures: scale 0.5 at the offset, then a size correction.
    enum class FigureFit { None, PictureRelative, Scale300Over236 };
    IsometrySprite* addFigure(const std::string& frame, const engine::Point& offset, FigureFit fit, int z = 0);
    // An endless animation on a figure, optionally after a delay.
    void loopFigure(engine::Sprite* figure, engine::Animation* animation, float delay = 0.f);
    // A retained animation that effect sprites share; kept until the building goes.
    engine::Animation* retainEffectAnimation(engine::Animation* animation);
    // The i-th retained animation, or null.
    engine::Animation* effectAnimation(std::size_t i) const {
        return i < m_effectAnimations.size() ? m_effectAnimations[i] : nullptr;
    }
    // Removes the effect sprites shown before.
    void clearEffectSprites();
    // An empty sprite child running an effect animation endlessly.
    IsometrySprite* addEffectSprite(engine::Animation* animation, const engine::Point& position, float scale);
    // Starts the smoke in the label layer at `position` and z, spawning in `strip` (smoke
    // coordinates); nothing when one already runs or its texture is missing.
    void startSmoke(const engine::Point& position, int z, const std::vector<engine::Point>& strip,
                    float sizeScale = 1.f);
    // Picture pixels of the fitted picture, as points around the building's origin.
    std::vector<engine::Point> pictureStrip(const engine::Point* vertices, std::size_t count) const;
    template <std::size_t N> std::vector<engine::Point> pictureStrip(const engine::Point (&vertices)[N]) const {
        return pictureStrip(vertices, N);
    }
    // One above the depth order of a building standing at that point.
    static int smokeZOrder(const engine::Point& position);
    // Adds the badge to the label layer at the building's position + (0, 38).
    void attachQueueState(BuildingQueueState* badge, int z);
    // Wait 0.25 s, brightness 1 → 2 in 0.15 s, wait 0.25 s, 2 → 1 in 0.75 s.
    static void runBrightnessPulse(engine::Node* node);
    // Overlay placement after a move.
    virtual void placeOverlays(const engine::Point& position);
    void removeOverlays();
    void countDownTick(float dt);

    IsometrySprite* m_image = nullptr;
    engine::Label* m_countDownLabel = nullptr;
    engine::Sprite* m_stateIcon = nullptr;
    engine::Sprite* m_timePlate = nullptr;
    BuildingLevelLabel* m_levelLabel = nullptr;
    engine::Image* m_touchImage = nullptr;
    engine::Sprite* m_hammer = nullptr;
    ConstructionSmoke* m_smoke = nullptr;
    bool m_showLevel = true;
    int m_buildingId = 0;
    IsometryNode* m_isometryNode = nullptr;
    CityGroundOtherNode* m_labelLayer = nullptr;

    std::vector<IsometrySprite*> m_figures;
    std::vector<engine::Animation*> m_effectAnimations;
    std::vector<IsometrySprite*> m_effectSprites;
    BuildingQueueState* m_queueState = nullptr;
    int m_touchImageBuilds = 0;
};
