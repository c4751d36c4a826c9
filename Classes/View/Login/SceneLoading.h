#pragma once
// The sub-scene between two others: unloads what the next one does not need, loads what it
// needs one item per half-second tick (sheets decoded off the game thread), waits for the UI
// image scan, runs the bar, then has the game scene switch to the target.

#include <vector>

#include "Core/BaseSubScene.h"
#include "Core/SubSceneRoles.h"

class BaseResource;
class ContactUsPanel;
namespace engine {
class Texture2D;
}
namespace engine::ui {
class ImageView;
class LoadingBar;
class Text;
class Widget;
} // namespace engine::ui

class SceneLoading : public BaseSubScene, public LoadingSubScene {
public:
    ENGINE_CREATE_FUNC(SceneLoading)

    static constexpr const char* kLayoutFile = "TarnholtUI/game_loading_pnl.json";
    static constexpr float kTickInterval = 0.5f;
    static constexpr float kBarDuration = 0.5f;
    static constexpr float kScanShare = 0.1f;

    static void registerSubScene();

    bool init() override;
    void onExit() override;
    int getType() override { return SubSceneTypeLoading; }

    void prepareShow(int fromType, int toType, const BundleData& bundle) override;

    float getCurrentLoadPercent() const;
    void updateSliderPercent();
    void incrementLoadedIndex();
    void incrementLoadingIndex() { ++m_loadingIndex; }
    void onTexureLoad(engine::Texture2D* texture);
    void onTexScanComplete();
    void checkLoadComplete();
    void updatePerSecond(float dt);
    void updatePerFrame(float dt);
    void updateLoadProgressView();
    void startShowLoginOnlyView();
    void hideLoginOnlyView();
    static std::string getRandomTipString();

    // For tests and the host's status line.
    const std::vector<BaseResource*>& getUnloadList() const { return m_unloadList; }
    const std::vector<BaseResource*>& getLoadList() const { return m_loadList; }
    bool isLoadPhase() const { return m_loadPhase; }
    bool isTicking() const { return m_ticking; }
    float getScanProgress() const { return m_scanProgress; }
    float getScanShare() const { return m_scanShare; }
    engine::ui::LoadingBar* getBar() const { return m_bar; }
    engine::ui::ImageView* getHead() const { return m_head; }
    engine::ui::Widget* getTipBack() const { return m_tipBack; }
    engine::ui::Text* getTipText() const { return m_tipText; }
    engine::ui::Text* getProgressText() const { return m_progressText; }
    ContactUsPanel* getContactPanel() const { return m_contactPanel; }

protected:
    // Asks the texture manager for the UI image scan, which reports to onTexScanComplete.
    virtual void startUIImageScan();

private:
    ResourceSetting m_loadedSetting;
    ResourceSetting m_targetSetting;
    std::vector<BaseResource*> m_unloadList;
    std::vector<BaseResource*> m_loadList;
    int m_loadingIndex = 0;
    int m_loadedIndex = 0;
    bool m_loadPhase = false;
    int m_fromType = SubSceneTypeNone;
    int m_toType = SubSceneTypeNone;
    BundleData m_bundle;
    engine::ui::Widget* m_root = nullptr;
    engine::ui::LoadingBar* m_bar = nullptr;
    engine::ui::ImageView* m_head = nullptr;
    engine::ui::Widget* m_tipBack = nullptr;
    engine::ui::Text* m_tipText = nullptr;
    engine::ui::Text* m_progressText = nullptr;
    ContactUsPanel* m_contactPanel = nullptr;
    bool m_ticking = false;
    // The percent the progress text shows; -1 before the first.
    int m_shownPercent = -1;
    bool m_switched = false;
    float m_scanProgress = 0.f;
    float m_scanShare = 0.f;
};
