#pragma once
// Scene tests: the game scene running with small test sub-scenes registered for every type,
// and dialogs whose calls are recorded.

#include <string>
#include <vector>

#include "Core/BaseSubScene.h"
#include "Core/GameScene.h"
#include "Core/SubSceneRoles.h"
#include "Core/ViewController.h"
#include "Core/Dialog/BaseDialog.h"
#include "Core/Dialog/PopupDialog.h"
#include "Core/Dialog/SlideDialog.h"
#include "common/GameFixture.h"
#include "ui/Button.h"

namespace varnhelm::test {

class TestSubScene : public BaseSubScene {
public:
    static TestSubScene* create(int type);
    int getType() override { return m_type; }
    void onCreated(BundleData bundle) override { m_bundle = bundle; }
    const BundleData& getBundle() const { return m_bundle; }

protected:
    int m_type = 0;
    BundleData m_bundle;
};

// A city sub-scene that tells which ground it shows: the bundle's, as the city scene does.
class TestCityScene : public TestSubScene, public CityGroundSubScene {
public:
    static TestCityScene* create();
    int getCitySceneType() const override { return getBundle().getInt(kBundleKeyCitySceneType); }
};

// Records what it was asked to prepare; the test finishes the switch.
class TestLoadingScene : public TestSubScene, public LoadingSubScene {
public:
    static TestLoadingScene* create();
    void prepareShow(int fromType, int toType, const BundleData& bundle) override;

    int fromType = -1;
    int toType = -1;
    BundleData target;
};

// What every test dialog shares: a 400 x 300 panel at (160, 490), anchored at its centre, with
// a button "btn_ok" at its middle that counts its touch events.
template <class Base> class RecordingDialog : public Base {
public:
    int getDialogType() override { return type; }
    bool isBackable() override { return backable; }
    bool isNeedMask() override { return needMask; }
    bool isContainWebView() override { return webView; }
    void instantHideDialog() override {
        if (log) log->push_back(name);
        Base::instantHideDialog();
    }

    // Lays the dialog out after its base init.
    bool build() {
        this->setSize(engine::Size(400, 300));
        this->setAnchorPoint(engine::Point(0.5f, 0.5f));
        this->setPosition(engine::Point(360, 640));
        button = engine::ui::Button::create();
        if (!button) return false;
        button->setName("btn_ok");
        button->setTouchEnabled(true);
        button->ignoreContentAdaptWithSize(false);
        button->setSize(engine::Size(100, 60));
        button->setPosition(engine::Point(200, 150));
        button->addTouchEventListener([this](engine::Ref*, engine::ui::TouchEventType event) {
            events.push_back(static_cast<int>(event));
        });
        this->addChild(button);
        return true;
    }

    int type = -1;
    bool backable = true;
    bool needMask = true;
    bool webView = false;
    std::string name;
    std::vector<std::string>* log = nullptr;
    engine::ui::Button* button = nullptr;
    std::vector<int> events;
};

class TestDialog : public RecordingDialog<BaseDialog> {
public:
    static TestDialog* create(int type, const std::string& name = "");
    bool init() override { return BaseDialog::init() && build(); }
};

class TestPopup : public RecordingDialog<PopupDialog> {
public:
    static TestPopup* create(int type);
    static TestPopup* createWithOrigin(int type, const engine::Point& origin, float duration);
    bool init() override { return PopupDialog::init() && build(); }
};

class TestSlide : public RecordingDialog<SlideDialog> {
public:
    static TestSlide* create(int type, DialogSlideDirection direction = SlideFromBottom);
    std::vector<std::string> sounds;

protected:
    void playSlideEffect(const char* file) override { sounds.push_back(file); }
};

class SceneFixture : public GameFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    ViewController* view() { return ViewController::getInstance(); }
    GameScene* gameScene() { return view()->getRunningScene(); }
    BaseSubScene* subScene() { return view()->getCurrentSubScene(); }
    // The dialogs' z-orders, bottom first, and their masks' (-1 for none).
    std::vector<int> dialogZOrders();
    std::vector<int> maskZOrders();
};

} // namespace varnhelm::test
