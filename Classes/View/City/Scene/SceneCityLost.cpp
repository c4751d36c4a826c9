/*
 * Builds the lost-city sub-scene in two steps: init() lays the background, and onCreated() then
 * opens at most one dialog, chosen by which key the bundle holds.
 */
#include "View/City/Scene/SceneCityLost.h"

#include "Core/ViewController.h"
#include "View/City/Scene/CurrentCityLostDialog.h"
#include "View/City/Scene/LastCityLostDialog.h"
#include "sprites/Sprite.h"

SceneCityLost* SceneCityLost::create() {
    auto* scene = new SceneCityLost();
    if (scene->init()) {
        scene->autorelease();
        return scene;
    }
    delete scene;
    return nullptr;
}

bool SceneCityLost::init() {
    if (!BaseSubScene::init()) return false;
    // A missing picture does not fail the scene: m_background stays null, so callers of
    // getBackground() must allow for that.
    if (auto* background = engine::Sprite::create(kBackgroundFile)) {
        background->setPosition(360.f, 640.f);
        addChild(background, -1);
        m_background = background;
    }
    return true;
}

void SceneCityLost::onCreated(BundleData bundle) {
    // The last city outweighs the current one: a player who lost everything sees only that.
    CityLostDialogBase* dialog = nullptr;
    if (bundle.isMember(kBundleLastCityLost)) {
        dialog = LastCityLostDialog::create();
    } else if (bundle.isMember(kBundleCurrentCityLost)) {
        dialog = CurrentCityLostDialog::create();
    }
    // With neither key in the bundle, the background stands alone.
    if (!dialog) return;
    showDialog(dialog);
    dialog->prepareShow();
}
