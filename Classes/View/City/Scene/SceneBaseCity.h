#pragma once
// The city sub-scene (type 1): one ground at a time (inner city, outer city or world map) under
// the bottom bar, a mode-dependent top bar, the switch and level-up banners, the enemy alarm
// glow, the rating prompts and the newcomer guide; it also owns the reactions that hold while
// the player is in the city (re-login, resynchronisation, network problems, city switches)
// and the city and world music.

#include <memory>

#include "Core/BaseSubScene.h"
#include "Service/LogicTriggerEvent.h"
#include "Core/SubSceneRoles.h"
#include "Service/TriggerArgs.h"
#include "Model/MemBuilding.h"
#include "View/Guide/GuideTargets.h"

class AppMessage;
class CityGround;
class CityTopBar;
class CitySceneSwitchBanner;
class GuideLayer;
class LevelUpBanner;
class MainBottomBar;
class ScoreConfirmLayer;
class ScoreLayer;

namespace engine {
class Node;
class SkeletonAnimation;
}

class SceneBaseCity : public BaseSubScene, public CityGroundSubScene, public GuideCityScene {
public:
    static constexpr const char* BUNDLE_KEY_TO_SCENE_TYPE = kBundleKeyCitySceneType;
    static constexpr int kScoreLayerZOrder = 100;
    static constexpr float kCommonBgmVolume = 0.15f;
    static constexpr float kFrontBgmVolume = 0.6f;
    static constexpr float kBgmFadeTime = 3.f;
    static constexpr float kAlarmGlowTime = 60.f;
    static constexpr int kFrontBgmWaitTag = 0x46726f6e;
    static constexpr int kAlarmStopTag = 0x416c6172;
    static constexpr int kListenerTimeout = 20000;
    static constexpr const char* kCommonBgm = "music/common_bgm.ogg";
    static constexpr const char* kCityBgm1 = "music/city_bgm_1.ogg";
    static constexpr const char* kCityBgm2 = "music/city_bgm_2.ogg";
    static constexpr const char* kWorldBgm = "music/worldmap_bgm.ogg";
    static constexpr const char* kAlarmSkeleton = "Animation/alert.json";
    static constexpr const char* kAlarmAtlas = "Animation/alert.atlas";

    static SceneBaseCity* create();
    // Makes the factory build this scene for sub-scene type 1, with its resource set.
    static void registerSubScene();

    ~SceneBaseCity() override;

    // ---- BaseSubScene ----
    int getType() override { return SubSceneTypeCity; }
    void onCreated(BundleData bundle) override;
    void playBgm() override;
    void stopBgm() override;
    bool init() override;
    void onEnter() override;
    void onExit() override;

    // ---- CityGroundSubScene ----
    int getCitySceneType() const override { return m_citySceneType; }
    void loadWorld() override;

    // ---- own virtual operations ----
    void loadInner() override;
    void loadOuter() override;
    virtual void loadAndUnloadResouece(CitySceneType type) { (void)type; }
    virtual void onTriggerEvent(LogicTriggerEvent event, int count, const TriggerArgs& args);
    virtual void onResponse(bool isError, std::shared_ptr<AppMessage> message);

    // ---- what the guide, the bars and the grounds reach ----
    // The ground node on the game layer (a CityGround in the city modes, the world ground on
    // the map), or null before the first load.
    engine::Node* getCurrentGround() const { return m_currentGround; }
    // The current ground when it is a city ground.
    CityGround* getCityGround() const;
    // The top bar on the UI layer (CityTopBar or WorldTopBar), or null.
    engine::Node* getCurrentTopBar() const { return m_currentTopBar; }
    // The top bar when it is the city's.
    CityTopBar* getCityTopBar() const;
    MainBottomBar* getBottomBar() const { return m_bottomBar; }
    // The guide layer this scene made, while it is still shown.
    GuideLayer* getGuideLayer() const override;
    CitySceneSwitchBanner* getSwitchBanner() const { return m_switchBanner; }
    LevelUpBanner* getLevelUpBanner() const { return m_levelUpBanner.get(); }
    engine::SkeletonAnimation* getAlarmGlow() const { return m_alarmGlow; }
    // Forgets the guide layer (it is also forgotten once it leaves the stage).
    void clearGuideLayer() override;

    void showCitySceneSwitchBanner(CitySceneType type);
    void removeCitySceneSwitchBanner();

    void startGlowEnemyInfo();
    void stopGlowEnemyInfo();
    bool isGlowingEnemyInfo() const { return m_glowing; }

    void upgradeAnimation(const MemBuildingLevelUpInfo& info);
    void setContentAndPosition(const MemBuildingLevelUpInfo& info);
    void runUpgradeNode();

    void loadScoreLayer();
    void loadScoreConfirmLayer(int step);
    void removeScoreLayer() override;
    void removeScoreConfirmLayer() override;
    bool isAnyScoreLayerExist() const;

    bool loadGuideLayer();
    void changeResource(CitySceneType type);

    void playFrontBgm();
    void playCommonBgm();
    void onFrontBgmEnd(int audioId);
    void onPreviousFrontBgmEnd(int audioId);
    int getFrontBgmId() const { return m_frontBgmId; }
    int getPreviousFrontBgmId() const { return m_previousFrontBgmId; }

    static void getResourceSetting(ResourceSetting& setting);
    static void getCitySceneResourceSetting(CitySceneType type, ResourceSetting& setting);

    // The running sub-scene when it is the city scene, else null.
    static SceneBaseCity* getRunning();

protected:
    SceneBaseCity();

private:
    void loadMode(CitySceneType mode);
    void makeCityGround(CitySceneType mode);
    void makeWorldGround();
    void makeCityTopBar();
    void makeWorldTopBar();
    void runLaterGuides();
    void sendLogin();
    void waitForFrontBgm();
    void showNetworkProblem(int code);
    void listen(const char* type, const char* action);
    // Layers this scene made are retained while it remembers them; one whose parent is gone
    // has been closed and is let go.
    template <class T> static void keepLayer(T*& slot, T* layer);
    template <class T> static void dropLayer(T*& slot);
    template <class T> static bool isLayerShown(T* slot);

    int m_citySceneType = CitySceneTypeNone;
    int m_enterTargetType = CitySceneTypeNone;
    engine::Node* m_currentGround = nullptr;
    engine::Node* m_currentTopBar = nullptr;
    MainBottomBar* m_bottomBar = nullptr;
    engine::SkeletonAnimation* m_alarmGlow = nullptr;
    std::unique_ptr<LevelUpBanner> m_levelUpBanner;
    CitySceneSwitchBanner* m_switchBanner = nullptr;
    GuideLayer* m_guideLayer = nullptr;
    ScoreLayer* m_scoreLayer = nullptr;
    ScoreConfirmLayer* m_scoreConfirmLayer = nullptr;
    int m_previousFrontBgmId = -1;
    int m_frontBgmId = -1;
    bool m_glowing = false;
};
