/*
 * Registers both sub-scenes in one call: one through its own registerSubScene, the other with a
 * creator and a resource-setting function.
 */
#include "View/City/Scene/CitySubScenes.h"

#include "Core/SubSceneFactory.h"
#include "View/City/Scene/SceneBaseCity.h"
#include "View/City/Scene/SceneCityLost.h"

void CitySubScenes::registerAll() {
    SceneBaseCity::registerSubScene();
    SubSceneFactory::registerSubScene(
        SubSceneTypeCityLost, []() -> BaseSubScene* { return SceneCityLost::create(); },
        &SceneCityLost::getResourceSetting);
}
