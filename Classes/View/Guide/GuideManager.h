#pragma once
// The tutorial: loads the guide scripts, decides which steps may run, shows them in the guide
// overlay, moves the city ground, plays the guide sounds, and saves the newcomer guide's progress.

#include "Base/Singleton.h"
#include "View/Guide/GuideExtraOption.h"
#include "View/Guide/GuideType.h"
#include "View/Guide/MemGuideConfig.h"

#include <string>
#include <vector>

class BaseSubScene;
class GuideLayer;
struct MemBuilding;

namespace engine {
class Node;
}

class GuideManager {
    VARNHELM_DECLARE_SINGLETON(GuideManager)

public:
    using Buildings = std::vector<MemBuilding*>;

    virtual ~GuideManager();
    virtual bool init();
    // Handlers reach the tutorial through their hooks; the running game connects them here.
    static void installHandlerHooks();

    // True while a tutorial guide layer is attached (or a test forces it).
    bool isGuideState() const { return m_guideLayer != nullptr || m_guideState; }
    void setGuideState(bool on) { m_guideState = on; }

    void setTargetLayer(GuideLayer* layer);
    GuideLayer* getTargetLayer() const { return m_guideLayer; }
    void setTargetGround(engine::Node* ground);
    engine::Node* getTargetGround() const { return m_targetGround; }
    void setTargetBottomBar(engine::Node* bar) { m_bottomBar = bar; }
    void setTargetCityTopBar(engine::Node* bar) { m_cityTopBar = bar; }
    void setCityScene(BaseSubScene* scene) { m_cityScene = scene; }
    BaseSubScene* getCityScene() const { return m_cityScene; }
    // Forgets the city scene when it is the one remembered.
    void removeTargetScene(BaseSubScene* scene);

    int getGuideType() const { return m_guideType; }
    void initGuideType(int guideType);
    // Replaces the steps by those of the script; a missing or broken script leaves none.
    bool initData(const std::string& path);
    // The script file of a guide type ("" for none); type 3 looks at the dialog stack.
    std::string getScriptPath(int guideType) const;

    // Starts the guide of the type when its rules allow it.
    void showGuideType(int guideType);
    void showGuideType(int guideType, GuideLayer* layer);

    bool getConfigById(int id, MemGuideConfig& out) const;
    int maxStep() const { return static_cast<int>(m_steps.size()); }

    bool checkStepValid(int id) const;
    static bool checkStartBuildValid(int kind, int inner, const Buildings& buildings, int yx);
    static bool checkBuildExistByLevelPos(int kind, int inner, const Buildings& buildings, int yx, int level);
    bool checkDoSecondGuide();

    void initLayerWithStepId(int id);
    void triggerStepId(int id);
    // The one entry for every guide signal the game sends.
    void triggerSignal(const std::string& name);

    int getSavedStep() const;
    void saveStep(int step);

    void moveGround(const MemGuideGroundMoveInfo& info);
    void playSound(const std::string& path);
    void stopSound();
    void manageExtraOption(int option);
    void getNewerTaskReward();

private:
    // Installs the framework's guide hooks.
    GuideManager();
    void clearLayer();
    const MemGuideConfig* findStep(int id) const;
    // Shows steps from id on, as a loop; a request made while one runs is taken by it.
    void walkFrom(int id, bool skipInvalid);
    void showStep(int id);
    void endGuide();

    // The step asked for while a walk runs.
    struct Walk {
        int next = 0;
        bool skipInvalid = false;
        bool hasNext = false;
    };

    GuideLayer* m_guideLayer = nullptr;
    engine::Node* m_targetGround = nullptr;
    engine::Node* m_cityTopBar = nullptr;
    engine::Node* m_bottomBar = nullptr;
    std::vector<MemGuideConfig> m_steps;
    int m_soundId = -1;
    int m_guideType = GuideTypeNone;
    BaseSubScene* m_cityScene = nullptr;
    int m_lastRewardTid = 0;
    bool m_guideState = false;
    Walk* m_walk = nullptr;
};
