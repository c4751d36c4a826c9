/*
 * Finds the running city scene by casting the current sub-scene.
 */
#include "View/Guide/GuideTargets.h"

#include "Core/BaseSubScene.h"
#include "Core/ViewController.h"

GuideCityScene* GuideCityScene::getRunning() {
    return dynamic_cast<GuideCityScene*>(ViewController::getInstance()->getCurrentSubScene());
}
