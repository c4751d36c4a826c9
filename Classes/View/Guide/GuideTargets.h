#pragma once
// What the tutorial asks of the screens it points at. The city scene, its grounds, its bars and
// the dialogs the guide lights up implement these; the guide finds them with dynamic_cast, so
// it never needs their classes.

namespace engine {
struct Point;
}

class GuideLayer;

// The city sub-scene: which ground it shows, switching between the two city grounds, and the
// guide and rating layers it keeps.
class GuideCityScene {
public:
    virtual ~GuideCityScene() = default;
    virtual int getCitySceneType() const = 0;
    virtual void loadInner() = 0;
    virtual void loadOuter() = 0;
    virtual GuideLayer* getGuideLayer() const = 0;
    virtual void clearGuideLayer() = 0;
    virtual void removeScoreLayer() = 0;
    virtual void removeScoreConfirmLayer() = 0;

    // The running sub-scene when it is the city scene, else null.
    static GuideCityScene* getRunning();
};

// A city ground the guide moves and lights up.
class GuideGround {
public:
    virtual ~GuideGround() = default;
    virtual int getRegion() const = 0;
    virtual void guideMoveSlot(int yx, const engine::Point& location, float scale) = 0;
    virtual void lightUpYx(int key) = 0;
};

// A top bar (the city's or the world map's) that can glow for the battle guide.
class GuideTopBar {
public:
    virtual ~GuideTopBar() = default;
    virtual void fireBattleGuide() = 0;
    // Where the guide's touch rectangle stands while the battle glow shows.
    virtual int getBattleGuideTouchRectY() const = 0;
    // The effect buttons of the guide, once; a bar without them does nothing.
    virtual void showGuideButtonsOnce() {}
};

class GuideBottomBar {
public:
    virtual ~GuideBottomBar() = default;
    virtual void scrollViewScrollToLeft() = 0;
    virtual void openBuildingQueuePanel() = 0;
};

// A dialog that shows the guide's effect on request.
class GuideEffectDialog {
public:
    virtual ~GuideEffectDialog() = default;
    virtual void showGuideEffect() = 0;
};
