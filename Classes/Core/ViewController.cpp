/*
 * Passes requests from the rest of the game to whatever scene the director is running at that
 * moment. Nothing about the scene is stored here: each call looks it up again, so a call made
 * after a switch reaches the new sub-scene. Dialog calls go one step further, to the current
 * sub-scene, while overlay calls stop at the game scene. Opening a dialog joins three steps,
 * namely making it from the registry, preparing it and showing it, and the two ways of opening
 * differ only in the order of the last two.
 */
#include "Core/ViewController.h"

#include "Core/Dialog/DialogRegistry.h"

#include "Core/BaseSubScene.h"
#include "Base/BundleData.h"
#include "Core/GameScene.h"
#include "Core/SubSceneRoles.h"
#include "Core/SubSceneType.h"
#include "Core/Dialog/BaseDialog.h"
#include "base/Director.h"

VARNHELM_DEFINE_SINGLETON(ViewController)

bool ViewController::init() {
    // The result is true even when no scene could be created; later calls then find no game scene
    // and do nothing.
    if (GameScene* scene = GameScene::create()) engine::Director::getInstance()->runWithScene(scene);
    m_screenType = ScreenTypeNormal;
    return true;
}

GameScene* ViewController::getRunningScene() const {
    // The cast gives null both for no scene at all and for a running scene of another class, so
    // callers need just one null test.
    return dynamic_cast<GameScene*>(engine::Director::getInstance()->getRunningScene());
}

BaseSubScene* ViewController::getCurrentSubScene() const {
    GameScene* scene = getRunningScene();
    return scene ? scene->getCurrentSubScene() : nullptr;
}

// ---- sub-scene switches ----

void ViewController::gotoCity(int citySceneType) {
    GameScene* scene = getRunningScene();
    if (!scene) return;
    BundleData bundle;
    // The ground travels in the bundle, because all the city grounds share the one sub-scene type,
    // SubSceneTypeCity.
    bundle.addInt(kBundleKeyCitySceneType, citySceneType);
    scene->replaceScene(SubSceneTypeCity, bundle);
}

void ViewController::gotoInCityScene() { gotoCity(CitySceneTypeInner); }
void ViewController::gotoOutCityScene() { gotoCity(CitySceneTypeOuter); }
void ViewController::gotoWorldScene() { gotoCity(CitySceneTypeWorld); }

void ViewController::gotoCurrentCityScene() {
    BaseSubScene* current = getCurrentSubScene();
    // The type is tested before the cast, so a sub-scene that is not the city goes to the inner
    // ground at once.
    if (!current || current->getType() != SubSceneTypeCity) {
        gotoCity(CitySceneTypeInner);
        return;
    }
    const auto* city = dynamic_cast<const CityGroundSubScene*>(current);
    // If the cast fails, the ground counts as none and takes the inner branch below.
    const int ground = city ? city->getCitySceneType() : CitySceneTypeNone;
    if (ground == CitySceneTypeNone || ground == CitySceneTypeInner) {
        gotoCity(CitySceneTypeInner);
    } else if (ground == CitySceneTypeOuter) {
        gotoCity(CitySceneTypeOuter);
    } else {
        // Any ground value other than none, inner or outer ends here, so a newly added ground
        // would go to the world until it gets its own branch.
        gotoCity(CitySceneTypeWorld);
    }
}

void ViewController::gotoCreateRoleScene() {
    if (GameScene* scene = getRunningScene()) scene->replaceScene(SubSceneTypeCreateRole);
}

// ---- dialog facades ----

void ViewController::showDialog(BaseDialog* dialog, BaseDialog* parent) {
    // Without a sub-scene the dialog is neither shown nor released here, so the caller still has
    // it.
    if (BaseSubScene* sub = getCurrentSubScene()) sub->showDialog(dialog, parent);
}

BaseDialog* ViewController::openDialog(int dialogType, const BundleData& args, const char* className,
                                       BaseDialog* parent) {
    BaseDialog* dialog = makeDialog(dialogType, className);
    if (!dialog) return nullptr;
    // Prepared first, so the dialog already has its arguments when the sub-scene receives it.
    dialog->prepareShowWith(args);
    showDialog(dialog, parent);
    return dialog;
}

// The dialog is still prepared, with an empty bundle, so its prepareShowWith must cope with
// missing keys.
BaseDialog* ViewController::openDialog(int dialogType) { return openDialog(dialogType, BundleData()); }

BaseDialog* ViewController::openDialogThenPrepare(int dialogType, const BundleData& args, const char* className) {
    BaseDialog* dialog = makeDialog(dialogType, className);
    if (!dialog) return nullptr;
    showDialog(dialog);
    // The dialog is used again after it was shown, so showing it must not destroy it.
    dialog->prepareShowWith(args);
    return dialog;
}

BaseDialog* ViewController::makeDialog(int dialogType, const char* className) {
    // Tested before creation, so that no dialog is made which showDialog would then leave unshown.
    if (!getCurrentSubScene()) return nullptr;
    return DialogRegistry::create(dialogType, className);
}

void ViewController::removeAllDialogs() {
    if (BaseSubScene* sub = getCurrentSubScene()) sub->removeAllDialogs();
}

void ViewController::removeDialog(int dialogType) {
    if (BaseSubScene* sub = getCurrentSubScene()) sub->removeDialog(dialogType);
}

// Acts on this one instance, where the overload above goes by type.
void ViewController::removeDialog(BaseDialog* dialog) {
    if (BaseSubScene* sub = getCurrentSubScene()) sub->removeDialog(dialog);
}

void ViewController::hideMaskOf(BaseDialog* dialog) {
    if (BaseSubScene* sub = getCurrentSubScene()) sub->hideMaskOfDialog(dialog);
}

void ViewController::removeMaskOf(BaseDialog* dialog) {
    if (BaseSubScene* sub = getCurrentSubScene()) sub->removeMaskOf(dialog);
}

void ViewController::hideDialog(int dialogType) {
    if (BaseSubScene* sub = getCurrentSubScene()) sub->hideDialog(dialogType);
}

BaseDialog* ViewController::getDialog(int dialogType) {
    BaseSubScene* sub = getCurrentSubScene();
    return sub ? sub->getDialog(dialogType) : nullptr;
}

BaseDialog* ViewController::getDialogAtIndex(int index) {
    BaseSubScene* sub = getCurrentSubScene();
    return sub ? sub->getDialogAtIndex(index) : nullptr;
}

int ViewController::getDialogCount() {
    BaseSubScene* sub = getCurrentSubScene();
    // A count of 0 lets a loop over the indices end at once when no sub-scene exists.
    return sub ? sub->getDialogCount() : 0;
}

BaseDialog* ViewController::getTopDialog() {
    BaseSubScene* sub = getCurrentSubScene();
    return sub ? sub->getTopDialog() : nullptr;
}

void ViewController::showBottomMask() {
    if (BaseSubScene* sub = getCurrentSubScene()) sub->showBottomMask();
}

void ViewController::hideBottomMask() {
    if (BaseSubScene* sub = getCurrentSubScene()) sub->hideBottomMask();
}

// ---- overlay facades ----

void ViewController::showRequesting() {
    // The overlay belongs to the game scene, so it can be shown even while no sub-scene is set.
    if (GameScene* scene = getRunningScene()) scene->showRequesting();
}

void ViewController::hideRequesting() {
    if (GameScene* scene = getRunningScene()) scene->hideRequesting();
}

void ViewController::showConnecting() {
    if (GameScene* scene = getRunningScene()) scene->showConnecting();
}

void ViewController::hideConnecting() {
    if (GameScene* scene = getRunningScene()) scene->hideConnecting();
}

void ViewController::showNetworkDialog(int kind) {
    // The kind is passed on unchanged; its meaning is up to the game scene.
    if (GameScene* scene = getRunningScene()) scene->showNetworkDialog(kind);
}

void ViewController::showEditTextMask() {
    if (GameScene* scene = getRunningScene()) scene->showEditTextMask();
}
