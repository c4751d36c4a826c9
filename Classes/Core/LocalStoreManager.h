#pragma once
// The stored preferences. Every read and write is one call to the Java side's preference
// store, made at once; nothing is cached here. With the Java class missing, reads give the
// caller's default and writes are dropped.

#include <cstdint>
#include <string>

#include "Core/Singleton.h"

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

private:
    LocalStoreManager() = default;
};
