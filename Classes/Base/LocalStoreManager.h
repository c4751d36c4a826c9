#pragma once
// The stored preferences: a stateless front for the Java side's preference store. Every read and
// every write is one call to it, made at once, so a value changed on the Java side is what the
// next read gives; a caller that needs a value every frame keeps its own copy. With the Java
// class missing, reads give the caller's default and writes are dropped.

#include <cstdint>
#include <string>
#include <vector>

#include "Base/Singleton.h"

// Every key the game keeps between runs: constant name, key, type and the default its readers
// pass ("last_set_lang" defaults to the device's locale code, so it has none here).
#define VARNHELM_STORE_KEYS(X)                                               \
    X(IS_LOW_FRAME_RATE, "is_low_frame_rate", Boolean, "false")             \
    X(LAST_SET_LANG, "last_set_lang", String, "")                           \
    X(IS_SHOW_BUILDINGNAME, "is_show_buildingname", Boolean, "false")       \
    X(IS_SHOW_BUILDINGSTATE, "is_show_buildingstate", Boolean, "false")     \
    X(IS_SHOW_TASKTAG, "is_show_tasktag", Boolean, "false")                 \
    X(IS_SHOW_FLAG, "is_show_flag", Boolean, "false")                       \
    X(IS_MUSIC_MUTE, "is_music_mute", Float, "0")                           \
    X(IS_EFFECT_MUTE, "is_effect_mute", Float, "0")                         \
    X(LAST_SERVER_IP, "last_server_ip", String, "")                         \
    X(LAST_SERVER_PORT, "last_server_port", Integer, "0")                   \
    X(LAST_SERVER_ID, "last_server_id", String, "")                         \
    X(CACHED_PASSPORT, "cached_passport", SecureString, "")                 \
    X(CACHED_INSTALL_ID, "cached_install_id", SecureString, "")             \
    X(KEY_REG_ID, "KEY_REG_ID", SecureString, "")                           \
    X(KEY_LAST_GCM_REG_UID, "KEY_LAST_GCM_REG_UID", Integer, "0")           \
    X(SAVE_GUIDE_STEP, "save_guide_step", Integer, "0")                     \
    X(SAVE_GUIDE_SECOND_CITY, "save_guide_second_city", Boolean, "false")   \
    X(SAVE_GUIDE_BATTLE, "save_guide_battle", Boolean, "false")             \
    X(LAST_LOGIN_CITY_ID, "last_login_city_id", Integer, "0")               \
    X(SCORE_FIRST_STEP, "score_first_step", Boolean, "false")               \
    X(SCORE_FIRST_STEP_VALUE, "score_first_step_value", Boolean, "true")    \
    X(SCORE_SECOND_STEP, "score_second_step", Boolean, "false")             \
    X(SCORE_SECOND_STEP_VALUE, "score_second_step_value", Boolean, "true")  \
    X(SCORE_THIRD_STEP, "score_third_step", Boolean, "false")               \
    X(LAST_SET_WORLD_SHOW_INFO_FLAG, "last_set_world_show_info_flag", Boolean, "true")          \
    X(LAST_SET_WORLD_SHOW_LOCATION_FLAG, "last_set_world_show_location_flag", Boolean, "false") \
    X(DO_NOT_SHOW_STARTTROOP_TIPS, "do_not_show_starttroop_tips", Boolean, "false")             \
    X(IS_TRADE_WITH_MERCHANT, "is_trade_with_merchant", Boolean, "false")                       \
    X(LAST_SHARE_UNION_CONTENT, "last_share_union_content", String, "")                         \
    X(SHOP_CD_TIME, "shop_cd_time", String, "")

namespace StoreKey {
#define VARNHELM_STORE_KEY_CONSTANT(name, key, type, defaultValue) inline constexpr const char* name = key;
VARNHELM_STORE_KEYS(VARNHELM_STORE_KEY_CONSTANT)
#undef VARNHELM_STORE_KEY_CONSTANT
} // namespace StoreKey

enum class StoreKeyType { Boolean, Integer, Float, String, SecureString };

struct StoreKeyInfo {
    const char* key;
    StoreKeyType type;
    const char* defaultValue; // as text: "true", "0", ""
};

class LocalStoreManager {
    VARNHELM_DECLARE_SINGLETON(LocalStoreManager)

public:
    virtual ~LocalStoreManager() = default;
    virtual bool init();

    int32_t getInt(const std::string& key, int32_t defaultValue);
    void setInt(const std::string& key, int32_t value);
    float getFloat(const std::string& key, float defaultValue);
    void setFloat(const std::string& key, float value);
    std::string getString(const std::string& key, const std::string& defaultValue);
    void setString(const std::string& key, const std::string& value);
    bool getBoolean(const std::string& key, bool defaultValue);
    void setBoolean(const std::string& key, bool value);
    // Protected entries, kept by the Java side under the store key.
    std::string getSecureString(const std::string& key, const std::string& defaultValue);
    void setSecureString(const std::string& key, const std::string& value);

    // The store key of the protected entries: a setting with one default, never a literal at
    // the call sites; tests and builds may set their own.
    static void setStoreKey(const std::string& storeKey);
    static const std::string& getStoreKey();

    // The table of keys above, in its order.
    static const std::vector<StoreKeyInfo>& keyTable();

private:
    LocalStoreManager() = default;
};
