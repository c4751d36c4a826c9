#include "App/GameApplication.h"

#include "Base/AudioManager.h"
#include "Core/CoreHooks.h"
#include "Base/BundleData.h"
#include "Core/GameScene.h"
#include "Core/SubSceneType.h"
#include "Service/HandlerHooks.h"
#include "View/City/Building/BaseBuilding.h"
#include "View/Widget/AcquireScrollEffectManager.h"
#include "Core/GameController.h"
#include "App/JniEntry.h"
#include "App/ViewFactories.h"
#include "Base/LocalStoreManager.h"
#include "Base/RenderJni.h"
#include "Core/UITexMemoryManager.h"
#include "Core/ViewController.h"
#include "Model/ConfigManager.h"
#include "Model/DataManager.h"
#include "Service/NetHttpManager.h"
#include "Net/NetSocketManager.h"
#include "Service/GoodsUtil.h"
#include "Util/LocalizationManager.h"
#include "Service/TaskUtil.h"
#include "Service/TroopUtil.h"
#include "Service/AccountManager.h"
#include "View/City/Scene/CitySubScenes.h"
#include "View/Guide/GuideManager.h"
#include "View/Shop/GetGoodsDialog.h"
#include "View/Shop/MoneyShopDialog.h"
#include "View/Shop/NoEnoughGoldDialog.h"
#include "View/Login/LoginSubScenes.h"
#include "View/Social/ChatEmotionManager.h"
#include "View/Social/ChatUtil.h"
#include "Core/Layout/MyGUIReader.h"
#include "Core/Overlay/ToastManager.h"
#include "base/Director.h"
#include "base/GLView.h"
#include "base/Log.h"
#include "ui/DictionaryHelper.h"
#include "ui/LayoutAnimationManager.h"

namespace {

constexpr float kDesignWidth = 720.f;
constexpr float kDesignHeight = 1280.f;

void step(const char* name) { GameApplication::launchObserver(name); }

// The managers initialised at launch, in the order later ones rely on.
struct SingletonStep {
    const char* name;
    bool (*init)();
};

const SingletonStep kSingletonSteps[] = {
    {"GameController::init", [] { return GameController::getInstance()->init(); }},
    {"ConfigManager::init", [] { return ConfigManager::getInstance()->init(); }},
    {"AccountManager::init", [] { return AccountManager::getInstance()->init(); }},
    {"NetSocketManager::init", [] { return NetSocketManager::getInstance()->init(); }},
    {"NetHttpManager::init", [] { return NetHttpManager::getInstance()->init(); }},
    {"DataManager::init", [] { return DataManager::getInstance()->init(); }},
    {"GuideManager::init", [] { return GuideManager::getInstance()->init(); }},
    {"ChatEmotionManager::init", [] { return ChatEmotionManager::getInstance()->init(); }},
};

} // namespace

Hook<void(const char*)> GameApplication::launchObserver("GameApplication::launchObserver");

bool GameApplication::applicationDidFinishLaunching() {
    engine::Director* director = engine::Director::getInstance();
    engine::GLView* view = getSharedGLView();
    if (view) {
        engine::log("%f, %f", view->getFrameSize().width, view->getFrameSize().height);
        director->setOpenGLView(view);
    }

    const bool lowFrameRate = LocalStoreManager::getInstance()->getBoolean("is_low_frame_rate", false);
    RenderJni::setAnimationInterval(lowFrameRate ? 1.0 / 30.0 : 1.0 / 60.0);

    if (view) view->setDesignResolutionSize(kDesignWidth, kDesignHeight, engine::ResolutionPolicy::SHOW_ALL);
    director->setProjection(engine::Projection::_2D);

    connectServiceHooks();
    initSingletons();
    const bool stringsLoaded = initLocalization();

    step("UITexMemoryManager::init");
    UITexMemoryManager::getInstance()->init();

    if (stringsLoaded) {
        step("GameController::start");
        GameController::getInstance()->start();
        step("AudioManager::init");
        AudioManager::getInstance()->init();
    } else {
        // Nothing to show the player without strings: end before the first scene runs.
        step("GameController::exitGame");
        GameController::getInstance()->exitGame();
    }

    step("ViewController::init");
    ViewController::getInstance()->init();
    return true;
}

void GameApplication::connectServiceHooks() {
    // Handlers and queues reach toasts and troop notices through hooks, so they build and test
    // without the screens; the running game connects the real ones here.
    installCoreHooks();
    ToastManager::installAsToastSink();
    AcquireScrollEffectManager::installAsGainEffect();
    BaseBuilding::installFaceIconNamer();
    HandlerHooks::cityLostSceneShown.install([](const BundleData& bundle) {
        if (GameScene* scene = ViewController::getInstance()->getRunningScene())
            scene->replaceScene(SubSceneTypeCityLost, bundle);
        NetSocketManager::getInstance()->close();
    });
    TroopUtil::installAsHandlerHooks();
    GoodsUtil::installHandlerHooks();
    GuideManager::installHandlerHooks();
    // The gold shop behind the title bars' gold button, the not-enough-gold popup of the error
    // replies, and the goods-received popup of the goods replies.
    MoneyShopDialog::installAsTitleBarOpener();
    NoEnoughGoldDialog::installAsHandlerHook();
    GetGoodsDialog::installAsGoodsPopupShower();
    // The recommended task 89 starts the battle guide.
    TaskUtil::guideShower.install([](int guideType) { GuideManager::getInstance()->showGuideType(guideType); });
    ChatUtil::installHooks();
    installViewFactories();
    // The sub-scenes the framework makes by type.
    LoginSubScenes::registerAll();
    CitySubScenes::registerAll();
}

void GameApplication::initSingletons() {
    for (const SingletonStep& singleton : kSingletonSteps) {
        step(singleton.name);
        if (!singleton.init()) engine::log("%s failed", singleton.name);
    }
}

bool GameApplication::initLocalization() {
    LocalizationManager* localization = LocalizationManager::getInstance();
    const std::string deviceLocale =
        LocalizationManager::getLocaleString(LocalizationManager::getDeviceLanguageZoneType());
    step("LocalStoreManager::getString(last_set_lang)");
    const std::string stored = LocalStoreManager::getInstance()->getString("last_set_lang", deviceLocale);
    const LanguageZoneType zone = LocalizationManager::getLangZoneType(stored);
    step("LocalizationManager::init");
    localization->init();
    localization->setLocale(zone);
    step("LocalizationManager::load");
    return localization->load();
}

void GameApplication::applicationDidEnterBackground() {
    engine::log("Application Enter Background");
    engine::Director::getInstance()->stopAnimation();
    GameController::getInstance()->onEnterBackground();
    AudioManager::getInstance()->onEnterBackground();
    // The system may end a game in the background without a word: the last chat line goes to disk now.
    ChatUtil::waitForSave();
}

void GameApplication::applicationWillEnterForeground() {
    engine::log("Application Enter Foreground");
    // A connection event queued while in the background is handled before any frame runs.
    GameController::getInstance()->handleNetControlEvent();
    AudioManager::getInstance()->onEnterForegound();
    GameController::getInstance()->onEnterForeground();
    engine::Director::getInstance()->startAnimation();
}

GameApplication::~GameApplication() {
    // The network thread's last work (the close event, a log line) is done before the game
    // goes, so no caller tears anything down under it.
    NetSocketManager::getInstance()->close();
    NetSocketManager::getInstance()->joinNetworkThreads();
    NetHttpManager::getInstance()->stop(); // the HTTP worker ends with the game too
    // The last private chat line reaches the disk, and the history's writer thread ends.
    ChatUtil::stopSaving();
    ConfigManager::getInstance()->clear();
    DataManager* data = DataManager::getInstance();
    data->clearLogin();
    data->clearQueues();
    data->clearUnionChatItems();
    LocalizationManager::getInstance()->clearData();
    engine::ui::DictionaryHelper::purgeDictionaryHelper();
    MyGUIReader::purgeGUIReader();
    engine::ui::LayoutAnimationManager::purge();
    AudioManager::getInstance()->destroy();
}
