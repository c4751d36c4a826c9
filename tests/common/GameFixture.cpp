#include "common/GameFixture.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "Base/AudioManager.h"
#include "Base/Hook.h"
#include "Core/CoreHooks.h"
#include "App/ViewFactories.h"
#include "Core/EditTextManager.h"
#include "Service/GCMManager.h"
#include "App/GameApplication.h"
#include "Core/GameController.h"
#include "base/Clock.h"
#include "App/JniEntry.h"
#include "Base/LocalStoreManager.h"
#include "Core/ResourceManager.h"
#include "Core/SubSceneFactory.h"
#include "Core/UITexMemoryManager.h"
#include "Core/ViewController.h"
#include "Java/JavaCallHelper.h"
#include "Java/PrefStore.h"
#include "Model/ConfigManager.h"
#include "Model/DataManager.h"
#include "Core/Layout/MyGUIReader.h"
#include "Core/Overlay/UnvisitableWidgetManager.h"
#include "Service/NetHttpManager.h"
#include "Net/NetSocketManager.h"
#include "Util/LocalizationManager.h"
#include "Service/AccountManager.h"
#include "View/Guide/GuideManager.h"
#include "View/Social/ChatEmotionManager.h"
#include "platform/FileUtils.h"

namespace varnhelm::test {

void resetGameSingletons() {
    // The network first, so no network thread can reach the controller while it goes; then the
    // controller: it unschedules itself, leaves the keypad and takes the game services along.
    NetSocketManager::destroyInstance();
    NetHttpManager::destroyInstance();
    GameController::destroyInstance();
    void (*const destroyers[])() = {
        &ViewController::destroyInstance,     &ConfigManager::destroyInstance,
        &AccountManager::destroyInstance,     &DataManager::destroyInstance,
        &GuideManager::destroyInstance,       &ChatEmotionManager::destroyInstance,
        &LocalizationManager::destroyInstance, &UITexMemoryManager::destroyInstance,
        &AudioManager::destroyInstance,       &LocalStoreManager::destroyInstance,
        &EditTextManager::destroyInstance,    &GCMManager::destroyInstance,
        &ResourceManager::destroyInstance,    &UnvisitableWidgetManager::destroyInstance,
    };
    for (auto destroy : destroyers) destroy();
    SubSceneFactory::reset();
    MyGUIReader::purgeGUIReader();
}

void EventRecorder::listen(std::initializer_list<LogicTriggerEvent> events) {
    for (LogicTriggerEvent event : events) m_bus->regTrigger(event, this, &EventRecorder::onTriggerEvent);
}

void EventRecorder::onTriggerEvent(LogicTriggerEvent event, int count, const TriggerArgs& args) {
    const char* name = getLogicTriggerEventName(event);
    std::ostringstream line;
    line << (name ? name : "?") << "(";
    for (int i = 0; i < count; ++i) {
        if (i > 0) line << ", ";
        TriggerArg::Kind kind = TriggerArg::Kind::Int;
        args.kindAt(static_cast<std::size_t>(i), kind);
        switch (kind) {
        case TriggerArg::Kind::Text: line << args.getString(i); break;
        case TriggerArg::Kind::Pointer: line << (args.getPointer<void>(i) ? "ptr" : "null"); break;
        default: line << args.getInt64(i); break;
        }
    }
    line << ")";
    m_events.push_back(line.str());
}

std::vector<std::string> EventRecorder::take() {
    std::vector<std::string> taken;
    taken.swap(m_events);
    return taken;
}

void GameFixture::installAppHooks() {
    // The view's hooks as the app installs them, so handlers reach the real screens.
    installCoreHooks();
    installViewFactories();
}

void GameFixture::SetUp() {
    EngineFixture::SetUp();
    // No test sees a hook an earlier one installed (the running game's, or a recorder).
    HookRegistry::reset();
    resetGameSingletons();
    installAppHooks();
    prefs = std::make_shared<java::MemoryPrefs>();
    java::installPrefStore(prefs);
}

void GameFixture::TearDown() {
    // The recorders go first: they may point into the test, and the game's own hooks would
    // bring singletons back while the game shuts down.
    HookRegistry::reset();
    destroyGameApplication();
    resetGameSingletons();
    EngineFixture::TearDown();
    // Drops the Java objects the test made, so none outlives the last test of a run.
    JavaCallHelper::reset();
}

GameController* GameFixture::controller() {
    return GameController::getInstance();
}

LogicMessageController* GameFixture::bus() {
    return controller()->getLogicMessageController();
}

void GameFixture::askWithOverlay(const std::string& type, const std::string& action) {
    static const int asker = 0;
    controller()->getNetMessageController()->addListener(type, action, &asker,
                                                         [](bool, std::shared_ptr<AppMessage>) {}, true, 20000);
    m_overlayAskedAt = engine::Clock::monotonicMillis();
}

void GameFixture::timeOutOverlayRequest() {
    const int64_t left = m_overlayAskedAt + 20000 - engine::Clock::monotonicMillis();
    if (left > 0) engine::ManualClock::advance(left);
    controller()->getNetMessageController()->checkForTimeoutResponseCallback();
    step();
}

void GameFixture::startController() {
    controller()->init();
    controller()->start();
}

void GameFixture::launch(int width, int height) {
    // The engine fixture's view plays no part: the launch brings the renderer's own surface.
    director()->setOpenGLView(nullptr);
    nativeRendererInit(width, height);
}

void GameFixture::provideAsset(const std::string& name, const std::string& content) {
    const std::string root = writableDir() + "assets/";
    const std::filesystem::path path = root + name;
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << content;
    engine::FileUtils* files = engine::FileUtils::getInstance();
    files->setDefaultResourceRootPath(root);
}

} // namespace varnhelm::test
