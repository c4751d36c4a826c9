/*
 * The typed getters all read through get and the typed setters all write through set, both on one
 * map of variants. Protected text takes its own path, through storeId into a map of maps. Both
 * kinds of setter end in save, which has the virtual changed write the store out and keeps the
 * outcome in one flag per store. The setters read that flag back before they skip an equal value,
 * so the map must be updated before save is called.
 */
#include "Java/Prefs.h"

#include "Java/Sha256.h"

namespace java {

template <class T> T Prefs::get(const std::string& key, T defaultValue) const {
    auto it = m_entries.find(key);
    if (it == m_entries.end()) return defaultValue;
    // get_if gives null when the entry holds another type, so a key saved by setInt reads as the
    // default through getFloat.
    const T* value = std::get_if<T>(&it->second);
    return value ? *value : defaultValue;
}

void Prefs::save(bool secure) { m_behind[secure ? 1 : 0] = !changed(secure); }

void Prefs::set(const std::string& key, Value value) {
    auto it = m_entries.find(key);
    // Variants are equal only when type and value both match: setInt of 1 over a stored float 1
    // counts as a change and retypes the entry.
    if (it != m_entries.end() && it->second == value && !isBehind(false)) return;
    m_entries[key] = std::move(value);
    save(false);
}

int Prefs::getInt(const std::string& key, int defaultValue) const { return get(key, defaultValue); }
void Prefs::setInt(const std::string& key, int value) { set(key, value); }
float Prefs::getFloat(const std::string& key, float defaultValue) const { return get(key, defaultValue); }
void Prefs::setFloat(const std::string& key, float value) { set(key, value); }
bool Prefs::getBoolean(const std::string& key, bool defaultValue) const { return get(key, defaultValue); }
void Prefs::setBoolean(const std::string& key, bool value) { set(key, value); }
std::string Prefs::getString(const std::string& key, const std::string& defaultValue) const {
    return get(key, defaultValue);
}
void Prefs::setString(const std::string& key, const std::string& value) { set(key, value); }

std::string Prefs::storeId(const std::string& storeKey) { return sha256Hex("varnhelm-prefs:" + storeKey); }

std::string Prefs::getSecureString(const std::string& storeKey, const std::string& key,
                                   const std::string& defaultValue) const {
    auto store = m_secure.find(storeId(storeKey));
    if (store == m_secure.end()) return defaultValue;
    auto it = store->second.find(key);
    return it == store->second.end() ? defaultValue : it->second;
}

void Prefs::setSecureString(const std::string& storeKey, const std::string& key, const std::string& value) {
    auto& store = m_secure[storeId(storeKey)];
    auto it = store.find(key);
    if (it != store.end() && it->second == value && !isBehind(true)) return;
    store[key] = value;
    save(true);
}

} // namespace java
