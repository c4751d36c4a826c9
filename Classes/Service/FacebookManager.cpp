/*
 * Carries a connect request to the Java side and brings its answer back. Login and binding differ
 * only in the type number, which travels with the call and returns in the callback, so listeners
 * can tell the two apart. No request is remembered here.
 */
#include "Service/FacebookManager.h"

#include "Service/GameServices.h"
#include "Base/JavaSingletonCall.h"

VARNHELM_DEFINE_SINGLETON(FacebookManager)

void FacebookManager::loginFacebook() {
    connectFacebook(FACEBOOK_CONNECT_TYPE_LOGIN);
}

void FacebookManager::bindFacebook() {
    connectFacebook(FACEBOOK_CONNECT_TYPE_BIND);
}

void FacebookManager::connectFacebook(int type) {
    // Set before the Java call, because that call can send the app to the background.
    GameServices::getInstance()->setReleadWhenResumeNextTime(false);
    jni::callSingletonVoidWith(java::kFacebookManagerClass, "connectFacebook", "(I)V", type);
}

void FacebookManager::onConnectSuccess(int type, const std::string& first, const std::string& second) {
    GameServices::getInstance()->getLogicMessageController()->trigger(SocialConnectSucceeded,
                                                                          {type, first, second});
}

void FacebookManager::onConnectFail(int type) {
    GameServices::getInstance()->getLogicMessageController()->trigger(SocialConnectFailed, {type});
}

// The runtime finds this function by its name, built from the Java package, class and method;
// renaming one side alone breaks the callback.
extern "C" void Java_com_hollowmere_varnhelm_facebook_FacebookManager_nativeConnectFacebookSuccessCallback(
    JavaEnv* env, jclass, jint type, jstring first, jstring second) {
    FacebookManager::getInstance()->onConnectSuccess(type, jni::toUtf8(env, first), jni::toUtf8(env, second));
}

extern "C" void Java_com_hollowmere_varnhelm_facebook_FacebookManager_nativeConnectFacebookFailCallback(JavaEnv*,
                                                                                                      jclass,
                                                                                                      jint type) {
    FacebookManager::getInstance()->onConnectFail(type);
}
