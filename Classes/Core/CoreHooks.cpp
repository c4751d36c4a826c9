/*
 * Connects the service-side view hooks to the view controller, so code calling a hook needs no
 * dependency on it. The lambdas capture nothing and fetch the controller when they run, not at
 * installation.
 */
#include "Core/CoreHooks.h"

#include "Core/ViewController.h"
#include "Service/ViewHooks.h"

void installCoreHooks()
{
    ViewHooks::gotoInCityScene.install([] { ViewController::getInstance()->gotoInCityScene(); });
    ViewHooks::isDialogShown.install(
        [](int dialogType) { return ViewController::getInstance()->getDialog(dialogType) != nullptr; });
    ViewHooks::removeAllDialogs.install([] { ViewController::getInstance()->removeAllDialogs(); });
    ViewHooks::showRequesting.install([] { ViewController::getInstance()->showRequesting(); });
    ViewHooks::hideRequesting.install([] { ViewController::getInstance()->hideRequesting(); });
}
