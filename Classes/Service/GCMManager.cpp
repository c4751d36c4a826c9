/*
 * Keeps the push registration id in step between device, player and game server. A login reply may
 * make checkRegisterGCM ask the Java side to register; its callback raises a flag, and the next
 * checkNeedRegister sends the stored id.
 */
#include "Service/GCMManager.h"

#include <memory>

#include "Base/JavaSingletonCall.h"
#include "Base/LocalStoreManager.h"
#include "Service/ServiceHooks.h"
#include "Model/MemUser.h"
#include "Protocol/EventMessages.h"

VARNHELM_DEFINE_SINGLETON(GCMManager)

bool GCMManager::init() {
    return true;
}

void GCMManager::checkRegisterGCM(const std::string& serverRegId) {
    const std::string storedId = getRegisterId();
    const int storedUid = getLastRegisterUserId();
    const MemUser* user = currentUser();
    if (!user) return;
    // If the server and the store both hold the same id but it was last sent for player 7 and
    // player 8 is now logged in, the device registers again.
    if (serverRegId.empty() || serverRegId != storedId || storedUid != user->uid)
        jni::callSingletonVoidWith(java::kGcmManagerClass, "checkCloudMessaging", "()V");
}

void GCMManager::checkNeedRegister() {
    if (!m_needCheckRegister) return;
    const std::string regId = getRegisterId();
    const MemUser* user = currentUser();
    if (user && !regId.empty()) {
        ServiceHooks::sendRequest(std::make_shared<Protocol::Event::SaveGcmRegRequest>(regId));
        // Remembered as the request goes out, so the next checkRegisterGCM finds this player's
        // uid.
        saveLastRegisterUserId(user->uid);
    }
    m_needCheckRegister = false;
}

void GCMManager::callPlatformSaveGcmSetting(int s1, int s2, int s3, int s4, int s5, int s6) {
    jni::callSingletonVoidWith(java::kGcmManagerClass, "saveGcmSetting", "(IIIIII)V", s1, s2, s3, s4, s5, s6);
}

std::string GCMManager::getRegisterId() {
    return LocalStoreManager::getInstance()->getSecureString(StoreKey::KEY_REG_ID, "");
}

int GCMManager::getLastRegisterUserId() {
    return LocalStoreManager::getInstance()->getInt(StoreKey::KEY_LAST_GCM_REG_UID, 0);
}

void GCMManager::saveLastRegisterUserId(int uid) {
    LocalStoreManager::getInstance()->setInt(StoreKey::KEY_LAST_GCM_REG_UID, uid);
}

// Only raises the flag; the sending is left to checkNeedRegister.
extern "C" void Java_com_hollowmere_varnhelm_gcm_GcmManager_notifyGameRegister(JavaEnv*, jclass) {
    GCMManager::getInstance()->setNeedCheckRegister(true);
}
