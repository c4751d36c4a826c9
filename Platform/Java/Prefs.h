#pragma once
// The preference store behind the Java class SharedPrefUtil: typed entries and, apart from them,
// protected text entries kept per store key. A read of an absent key, or of a key stored with
// another type, gives the caller's default. Reads are map look-ups, cheap enough for every frame.
// A save of the value already held writes nothing, unless the store's last write failed: then
// the store is behind its file, and every save writes it whole again until a write succeeds.

#include <map>
#include <string>
#include <variant>

namespace java {

class Prefs {
public:
    using Value = std::variant<int, float, bool, std::string>;

    virtual ~Prefs() = default;

    int getInt(const std::string& key, int defaultValue) const;
    void setInt(const std::string& key, int value);
    float getFloat(const std::string& key, float defaultValue) const;
    void setFloat(const std::string& key, float value);
    bool getBoolean(const std::string& key, bool defaultValue) const;
    void setBoolean(const std::string& key, bool value);
    std::string getString(const std::string& key, const std::string& defaultValue) const;
    void setString(const std::string& key, const std::string& value);

    // Entries written under one store key cannot be read under another.
    std::string getSecureString(const std::string& storeKey, const std::string& key,
                                const std::string& defaultValue) const;
    void setSecureString(const std::string& storeKey, const std::string& key, const std::string& value);

    // Whether the last write of the plain or the protected store failed, so that its file holds
    // less than the store does.
    bool isBehind(bool secure) const { return m_behind[secure ? 1 : 0]; }

protected:
    // The protected entries are grouped by a digest of the store key, never by the key itself.
    static std::string storeId(const std::string& storeKey);
    // Called after a change, and at every save while the store is behind its file; a persistent
    // backend writes the whole store (the protected entries when secure) out. False when that
    // write failed: the store is then behind its file.
    virtual bool changed(bool secure) { (void)secure; return true; }

    std::map<std::string, Value> m_entries;
    std::map<std::string, std::map<std::string, std::string>> m_secure;

private:
    void set(const std::string& key, Value value);
    void save(bool secure);

    bool m_behind[2] = {false, false};
    template <class T> T get(const std::string& key, T defaultValue) const;
};

// For tests: the entries live as long as the object.
class MemoryPrefs : public Prefs {};

} // namespace java
