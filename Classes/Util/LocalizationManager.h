#pragma once
// Localized text by key, in one language at a time, read from a string file of the assets.

#include <string>
#include <unordered_map>
#include <vector>

#include "Base/Singleton.h"
#include "Util/CheckedFormat.h"

enum LanguageZoneType {
    LanguageZoneZhCn = 0,
    LanguageZoneZhTw = 1,
    LanguageZoneEnglish = 2,
    LanguageZoneRussian = 3,
    LanguageZoneArabic = 4,
    LanguageZonePortuguese = 5,
    LanguageZoneSpanish = 6,
    LanguageZoneFrench = 7,
    LanguageZoneGerman = 8,
    LanguageZoneTurkish = 9,
    LanguageZoneJapanese = 10,
    LanguageZoneKorean = 11,
    LanguageZoneItalian = 12,
};

class LocalizationManager {
    VARNHELM_DECLARE_SINGLETON(LocalizationManager)

public:
    virtual ~LocalizationManager() = default;
    virtual bool init();

    void setLocale(LanguageZoneType zone) { m_locale = zone; }
    LanguageZoneType getLocale() const { return m_locale; }
    static LanguageZoneType convertIntToLocale(int value);
    // An unknown code gives English.
    static LanguageZoneType getLangZoneType(const std::string& localeCode);
    static std::string getLocaleString(LanguageZoneType zone);
    std::string getCurrentLocaleString() const { return getLocaleString(m_locale); }
    static std::string getLocalizationFilePath(LanguageZoneType zone);
    // From the device's language and the Java side's country code.
    static LanguageZoneType getDeviceLanguageZoneType();

    // Reads the current language's file, falling back to other files; false when none reads.
    bool load();
    void loadData(const std::string& text);
    void clearData();

    // The key's text; a missing key gives the key followed by "???Key Not Found".
    std::string getString(const char* key) const;
    std::string getString(const std::string& key) const;
    // Element index of the key's list; "???Index Out Of Bounds" after the key outside it.
    std::string getString(const char* key, int index) const;
    // The key's list, owned here until the next load or clearData; null when there is none.
    const std::vector<std::string>* getStringArray(const char* key) const;
    // The key's text with placeholders "<0>" to "<count-1>" replaced by the count further
    // arguments, each a NUL-terminated text, in ascending order.
    std::string formatString(const char* key, int count, ...) const;
    std::string formatString(const char* key, const std::vector<std::string>& args) const;
    // The key's text used as a printf-style format, filled only when its specifiers match the
    // arguments; otherwise the text unfilled and a log line.
    std::string getFormattedString(const char* key, std::initializer_list<FormatArg> args) const {
        return formatChecked(getString(key), args);
    }

private:
    LocalizationManager() = default;

    LanguageZoneType m_locale = LanguageZoneEnglish;
    std::unordered_map<std::string, std::string> m_strings{100};
    std::unordered_map<std::string, std::vector<std::string>> m_arrays{100};
};
