#pragma once
// Push registration: decides when the device must (re)register with the push service, lets
// the Java side do it, and tells the game server the registration id once it is known. Also
// hands the player's six push switches to the Java side.

#include <functional>
#include <string>

#include "Base/Singleton.h"
#include "Java/JniTypes.h"

class JavaEnv;
struct MemUser;

class GCMManager {
    VARNHELM_DECLARE_SINGLETON(GCMManager)

public:
    // The logged-in player's record, or null while nobody is logged in.
    using UserSource = std::function<const MemUser*()>;

    virtual ~GCMManager() = default;
    virtual bool init();

    // After each login reply, with the id the server holds for the player: registers again
    // when the server has none, holds another one, or it was sent for another player.
    void checkRegisterGCM(const std::string& serverRegId);
    // Set by the Java side once it has stored a new id.
    void setNeedCheckRegister(bool need) { m_needCheckRegister = need; }
    bool isNeedCheckRegister() const { return m_needCheckRegister; }
    // Asked every second while connected and logged in: sends the stored id for the player
    // once, then clears the flag whether or not anything was sent.
    void checkNeedRegister();

    // The push switches, in the personalize dialog's row order, 0 or 1 each.
    void callPlatformSaveGcmSetting(int s1, int s2, int s3, int s4, int s5, int s6);

    std::string getRegisterId();
    int getLastRegisterUserId();
    void saveLastRegisterUserId(int uid);

    // Where the player record comes from; an empty function means nobody is logged in.
    void setUserSource(UserSource source) { m_userSource = std::move(source); }

private:
    GCMManager() = default;
    const MemUser* currentUser() const { return m_userSource ? m_userSource() : nullptr; }

    bool m_needCheckRegister = false;
    UserSource m_userSource;
};

// Native callback of "com/hollowmere/varnhelm/gcm/GcmManager": a new id has been stored.
extern "C" void Java_com_hollowmere_varnhelm_gcm_GcmManager_notifyGameRegister(JavaEnv* env, jclass clazz);
