#include "View/Login/LoginSubScenes.h"

#include "View/Login/SceneCreateRole.h"
#include "View/Login/SceneLoading.h"
#include "View/Login/SceneLogon.h"

namespace LoginSubScenes {

void registerAll() {
    SceneLogon::registerSubScene();
    SceneLoading::registerSubScene();
    SceneCreateRole::registerSubScene();
}

} // namespace LoginSubScenes
