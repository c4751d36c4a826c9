#include "Base/LocalStoreManager.h"

#include "Base/JniBridge.h"
#include "Base/StoreSettings.h"

VARNHELM_DEFINE_SINGLETON(LocalStoreManager)

namespace {
std::string& storeKeySlot() {
    static std::string key = settings::defaultPrefStoreKey();
    return key;
}
} // namespace

bool LocalStoreManager::init() {
    return true;
}

int32_t LocalStoreManager::getInt(const std::string& key, int32_t defaultValue) {
    return jni::callPrefInt("getInt", key, defaultValue, true);
}

void LocalStoreManager::setInt(const std::string& key, int32_t value) {
    jni::callPrefInt("setInt", key, value, false);
}

float LocalStoreManager::getFloat(const std::string& key, float defaultValue) {
    return jni::callPrefFloat("getFloat", key, defaultValue, true);
}

void LocalStoreManager::setFloat(const std::string& key, float value) {
    jni::callPrefFloat("setFloat", key, value, false);
}

std::string LocalStoreManager::getString(const std::string& key, const std::string& defaultValue) {
    return jni::callPrefString("getString", key, defaultValue, true);
}

void LocalStoreManager::setString(const std::string& key, const std::string& value) {
    jni::callPrefString("setString", key, value, false);
}

bool LocalStoreManager::getBoolean(const std::string& key, bool defaultValue) {
    return jni::callPrefBoolean("getBoolean", key, defaultValue, true);
}

void LocalStoreManager::setBoolean(const std::string& key, bool value) {
    jni::callPrefBoolean("setBoolean", key, value, false);
}

std::string LocalStoreManager::getSecureString(const std::string& key, const std::string& defaultValue) {
    return jni::callPrefSecureString("getSecureString", getStoreKey(), key, defaultValue, true);
}

void LocalStoreManager::setSecureString(const std::string& key, const std::string& value) {
    jni::callPrefSecureString("setSecureString", getStoreKey(), key, value, false);
}

void LocalStoreManager::setStoreKey(const std::string& storeKey) {
    storeKeySlot() = storeKey;
}

const std::string& LocalStoreManager::getStoreKey() {
    return storeKeySlot();
}

const std::vector<StoreKeyInfo>& LocalStoreManager::keyTable() {
#define VARNHELM_STORE_KEY_INFO(name, key, type, defaultValue) {key, StoreKeyType::type, defaultValue},
    static const std::vector<StoreKeyInfo> table = {VARNHELM_STORE_KEYS(VARNHELM_STORE_KEY_INFO)};
#undef VARNHELM_STORE_KEY_INFO
    return table;
}
