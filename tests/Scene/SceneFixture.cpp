/*
 * Builds the sub-scenes and dialogs that scene tests use, and brings the view controller up on
 * them before each test. SetUp registers a creator for each sub-scene type, then starts the
 * controller, which from then on gets its sub-scenes through the factory. The loading sub-scene
 * only stores what it is asked to prepare, so a test has to finish that switch itself. The factory
 * and the managers are shared by all tests and are therefore cleared before and after each one.
 */
#include "Scene/SceneFixture.h"

#include "Core/ResourceManager.h"
#include "Core/SubSceneFactory.h"
#include "Core/Dialog/DialogMask.h"
#include "Core/Overlay/UnvisitableWidgetManager.h"

namespace varnhelm::test {

TestSubScene* TestSubScene::create(int type) {
    return engine::createWithInit<TestSubScene>([type](TestSubScene* scene) {
        // The type is set before init() runs, so that getType() already answers correctly during
        // initialisation.
        scene->m_type = type;
        return scene->BaseSubScene::init();
    });
}

TestCityScene* TestCityScene::create() {
    return engine::createWithInit<TestCityScene>([](TestCityScene* scene) {
        scene->m_type = SubSceneTypeCity;
        return scene->BaseSubScene::init();
    });
}

TestLoadingScene* TestLoadingScene::create() {
    return engine::createWithInit<TestLoadingScene>([](TestLoadingScene* scene) {
        scene->m_type = SubSceneTypeLoading;
        return scene->BaseSubScene::init();
    });
}

void TestLoadingScene::prepareShow(int from, int to, const BundleData& bundle) {
    fromType = from;
    toType = to;
    target = bundle;
}

TestDialog* TestDialog::create(int type, const std::string& name) {
    return engine::createWithInit<TestDialog>([&](TestDialog* dialog) {
        dialog->type = type;
        dialog->name = name;
        return dialog->init();
    });
}

TestPopup* TestPopup::create(int type) {
    return engine::createWithInit<TestPopup>([type](TestPopup* dialog) {
        dialog->type = type;
        return dialog->init();
    });
}

TestPopup* TestPopup::createWithOrigin(int type, const engine::Point& origin, float duration) {
    return engine::createWithInit<TestPopup>([&](TestPopup* dialog) {
        dialog->type = type;
        // This path does not go through TestPopup::init(), so it must call build() itself. The &&
        // skips the layout when the base initialisation fails.
        return dialog->initWithOriginPosition(origin, duration) && dialog->build();
    });
}

TestSlide* TestSlide::create(int type, DialogSlideDirection direction) {
    return engine::createWithInit<TestSlide>([&](TestSlide* dialog) {
        dialog->type = type;
        return dialog->initWithSlideDirection(direction, SlideDialog::kDefaultDuration) && dialog->build();
    });
}

void SceneFixture::SetUp() {
    GameFixture::SetUp();
    SubSceneFactory::reset();
    ResourceManager::destroyInstance();
    UnvisitableWidgetManager::destroyInstance();
    for (int type : {SubSceneTypeCreateRole, SubSceneTypeLogon, SubSceneTypeCityLost}) {
        // The type is captured by value because the creator runs long after the loop variable has
        // gone.
        SubSceneFactory::registerSubScene(type, [type]() -> BaseSubScene* { return TestSubScene::create(type); });
    }
    SubSceneFactory::registerSubScene(SubSceneTypeCity, []() -> BaseSubScene* { return TestCityScene::create(); });
    SubSceneFactory::registerSubScene(SubSceneTypeLoading, []() -> BaseSubScene* { return TestLoadingScene::create(); });
    // Must follow the registrations, since init() already needs the log-on creator. The frame
    // after it lets the first sub-scene settle.
    view()->init();
    step();
}

void SceneFixture::TearDown() {
    // The base teardown comes first, while the factory and the managers still exist.
    GameFixture::TearDown();
    SubSceneFactory::reset();
    ResourceManager::destroyInstance();
    UnvisitableWidgetManager::destroyInstance();
}

std::vector<int> SceneFixture::dialogZOrders() {
    std::vector<int> z;
    for (int i = 0; i < view()->getDialogCount(); ++i) z.push_back(view()->getDialogAtIndex(i)->getLocalZOrder());
    return z;
}

std::vector<int> SceneFixture::maskZOrders() {
    std::vector<int> z;
    for (int i = 0; i < view()->getDialogCount(); ++i) {
        // subScene() is not checked for null: without a sub-scene the dialog count is 0 and the
        // loop body does not run.
        DialogMask* mask = subScene()->getMaskOfDialog(view()->getDialogAtIndex(i));
        z.push_back(mask ? mask->getLocalZOrder() : -1);
    }
    return z;
}

} // namespace varnhelm::test
