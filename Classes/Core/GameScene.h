#pragma once
// The one engine scene the game runs in: one sub-scene at a time at z-order 0 and, above it,
// the overlay layer for toasts, gain effects and the global connection overlays.

#include <climits>

#include "2d/Scene.h"
#include "Base/BundleData.h"
#include "ui/UILayer.h"

class BaseSubScene;

class GameScene : public engine::Scene {
public:
    ENGINE_CREATE_FUNC(GameScene)

    static constexpr int kOverlayZOrder = INT_MAX;
    static constexpr int kToastZOrder = 1;

    bool init() override;
    // Shows the log-on sub-scene once the scene is on the stage.
    void onEnter() override;

    // The first switch loads the target's resources at once; later ones go through the
    // loading sub-scene, which forces the switch when its work is done.
    void replaceScene(int type, const BundleData& bundle = BundleData());
    // Drops the current sub-scene and makes the new one; null (and no sub-scene) when the
    // type is unknown or its init fails.
    BaseSubScene* forceReplaceScene(int type, const BundleData& bundle = BundleData());
    BaseSubScene* getCurrentSubScene() const { return m_currentSubScene; }
    engine::ui::UILayer* getOverlayLayer() const { return m_overlayLayer; }

    void addToast(engine::Node* toast);
    // A floating gain effect, above the overlay layer.
    void addScroll(engine::Node* scrollEffect);

    // The global overlays, on the global mask layer made on demand.
    virtual void showRequesting();
    virtual void hideRequesting();
    virtual void showConnecting();
    virtual void hideConnecting();
    virtual void showNetworkDialog(int kind);
    virtual void showEditTextMask() {}

private:
    engine::ui::UILayer* m_overlayLayer = nullptr;
    BaseSubScene* m_currentSubScene = nullptr;
    engine::Node* m_globalMaskLayer = nullptr; // made on demand by the overlays
};
