#include "Base/LocalStoreManager.h"

#include "Base/JniBridge.h"
#include "Base/StoreSettings.h"

#include <cstring>

VARNHELM_DEFINE_SINGLETON(LocalStoreManager)

namespace {
std::string& storeKeySlot() {
    static std::string key = settings::defaultPrefStoreKey();
    return key;
}
} // namespace

namespace {
template <class T> uint32_t bitsOf(T value) {
    static_assert(sizeof(T) <= sizeof(uint32_t), "a kept read fits 32 bits");
    uint32_t bits = 0;
    std::memcpy(&bits, &value, sizeof(T));
    return bits;
}

template <class T> T fromBits(uint32_t bits) {
    T value;
    std::memcpy(&value, &bits, sizeof(T));
    return value;
}
} // namespace

bool LocalStoreManager::init() {
    return true;
}

template <class T, class Read>
T LocalStoreManager::keptRead(std::string_view key, StoreKeyType type, T defaultValue, Read read) {
    const uint32_t defaultBits = bitsOf(defaultValue);
    uint64_t generation = 0;
    {
        std::lock_guard<std::mutex> lock(m_readsMutex);
        auto it = m_reads.find(ReadKey<std::string_view>{key, type, defaultBits});
        if (it != m_reads.end()) return fromBits<T>(it->second);
        generation = m_generation;
    }
    std::string name(key);
    const T value = read(name, defaultValue);
    std::lock_guard<std::mutex> lock(m_readsMutex);
    // A change reported while the Java side answered may not be in the answer: not kept then.
    if (generation == m_generation) m_reads[ReadKey<std::string>{std::move(name), type, defaultBits}] = bitsOf(value);
    return value;
}

void LocalStoreManager::forgetReads() {
    std::lock_guard<std::mutex> lock(m_readsMutex);
    m_reads.clear();
    ++m_generation;
}

int32_t LocalStoreManager::getInt(std::string_view key, int32_t defaultValue) {
    return keptRead(key, StoreKeyType::Integer, defaultValue, [](const std::string& name, int32_t fallback) {
        return jni::callPrefInt("getInt", name, fallback, true);
    });
}

void LocalStoreManager::setInt(const std::string& key, int32_t value) {
    jni::callPrefInt("setInt", key, value, false);
    forgetReads();
}

float LocalStoreManager::getFloat(std::string_view key, float defaultValue) {
    return keptRead(key, StoreKeyType::Float, defaultValue, [](const std::string& name, float fallback) {
        return jni::callPrefFloat("getFloat", name, fallback, true);
    });
}

void LocalStoreManager::setFloat(const std::string& key, float value) {
    jni::callPrefFloat("setFloat", key, value, false);
    forgetReads();
}

std::string LocalStoreManager::getString(const std::string& key, const std::string& defaultValue) {
    return jni::callPrefString("getString", key, defaultValue, true);
}

void LocalStoreManager::setString(const std::string& key, const std::string& value) {
    jni::callPrefString("setString", key, value, false);
    forgetReads();
}

bool LocalStoreManager::getBoolean(std::string_view key, bool defaultValue) {
    return keptRead(key, StoreKeyType::Boolean, defaultValue, [](const std::string& name, bool fallback) {
        return jni::callPrefBoolean("getBoolean", name, fallback, true);
    });
}

void LocalStoreManager::setBoolean(const std::string& key, bool value) {
    jni::callPrefBoolean("setBoolean", key, value, false);
    forgetReads();
}

std::string LocalStoreManager::getSecureString(const std::string& key, const std::string& defaultValue) {
    return jni::callPrefSecureString("getSecureString", getStoreKey(), key, defaultValue, true);
}

void LocalStoreManager::setSecureString(const std::string& key, const std::string& value) {
    jni::callPrefSecureString("setSecureString", getStoreKey(), key, value, false);
    forgetReads();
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

extern "C" void Java_com_hollowmere_varnhelm_storage_SharedPrefUtil_nativeOnPreferencesChanged(JavaEnv*, jclass) {
    if (LocalStoreManager::hasInstance()) LocalStoreManager::getInstance()->forgetReads();
}
