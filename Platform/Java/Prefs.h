#pragma once
// The preference store behind the Java class SharedPrefUtil: typed entries and, apart from them,
// protected text entries kept per store key. A read of an absent key, or of a key stored with
// another type, gives the caller's default. Reads are map look-ups, cheap enough for every frame.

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

protected:
    // The protected entries are grouped by a digest of the store key, never by the key itself.
    static std::string storeId(const std::string& storeKey);
    // Called after a change; a persistent backend writes it out.
    virtual void changed(bool secure) { (void)secure; }

    std::map<std::string, Value> m_entries;
    std::map<std::string, std::map<std::string, std::string>> m_secure;

private:
    void set(const std::string& key, Value value);
    template <class T> T get(const std::string& key, T defaultValue) const;
};

// For tests: the entries live as long as the object.
class MemoryPrefs : public Prefs {};

} // namespace java
