#pragma once
// Connecting a Facebook account through the Java side, to log in with it or to bind it, and
// turning the outcome into game events for the log-on and binding dialogs.

#include <string>

#include "Base/Singleton.h"
#include "Java/JniTypes.h"

class JavaEnv;

class FacebookManager {
    VARNHELM_DECLARE_SINGLETON(FacebookManager)

public:
    static constexpr int FACEBOOK_CONNECT_TYPE_LOGIN = 1;
    static constexpr int FACEBOOK_CONNECT_TYPE_BIND = 0;

    void loginFacebook();
    void bindFacebook();
    // The Facebook screens send the app to the background; coming back must not reload the game.
    void connectFacebook(int type);

    // Raises event 75 with (type, account id, access token); the token is never logged.
    void onConnectSuccess(int type, const std::string& first, const std::string& second);
    // Raises event 76 with the type.
    void onConnectFail(int type);

private:
    FacebookManager() = default;
};

// Native callbacks of "com/hollowmere/varnhelm/facebook/FacebookManager".
extern "C" void Java_com_hollowmere_varnhelm_facebook_FacebookManager_nativeConnectFacebookSuccessCallback(
    JavaEnv* env, jclass clazz, jint type, jstring first, jstring second);
extern "C" void Java_com_hollowmere_varnhelm_facebook_FacebookManager_nativeConnectFacebookFailCallback(
    JavaEnv* env, jclass clazz, jint type);
