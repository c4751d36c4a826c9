#include "Util/LocalizationManager.h"

#include <boost/algorithm/string/predicate.hpp>
#include <json/json.h>

#include <cstdarg>
#include <memory>

#include "Base/JniBridge.h"
#include "Util/AssetFile.h"
#include "Util/StringUtil.h"
#include "base/Application.h"
#include "base/Log.h"

VARNHELM_DEFINE_SINGLETON(LocalizationManager)

namespace {

struct LanguageEntry {
    const char* code;
    const char* file;
};

const LanguageEntry kLanguages[] = {
    {"zh_cn", "Strings/zh_cn.json"}, {"zh_tw", "Strings/zh_tw.json"}, {"en", "Strings/en_us.json"},
    {"ru", "Strings/ru.json"},       {"ar", "Strings/ar.json"},       {"pt", "Strings/pt.json"},
    {"es", "Strings/es.json"},       {"fr", "Strings/en_us.json"},    {"de", "Strings/en_us.json"},
    {"tr", "Strings/en_us.json"},    {"ja", "Strings/en_us.json"},    {"ko", "Strings/en_us.json"},
    {"it", "Strings/en_us.json"},
};
constexpr int kLanguageCount = static_cast<int>(sizeof(kLanguages) / sizeof(kLanguages[0]));

const LanguageEntry& entryOf(LanguageZoneType zone) {
    const int index = static_cast<int>(zone);
    return (index >= 0 && index < kLanguageCount) ? kLanguages[index] : kLanguages[LanguageZoneEnglish];
}

} // namespace

bool LocalizationManager::init() {
    return true;
}

LanguageZoneType LocalizationManager::convertIntToLocale(int value) {
    return (value >= 0 && value <= 6) ? static_cast<LanguageZoneType>(value) : LanguageZoneEnglish;
}

LanguageZoneType LocalizationManager::getLangZoneType(const std::string& localeCode) {
    for (int i = 0; i < kLanguageCount; ++i) {
        if (localeCode == kLanguages[i].code) return static_cast<LanguageZoneType>(i);
    }
    return LanguageZoneEnglish;
}

std::string LocalizationManager::getLocaleString(LanguageZoneType zone) {
    return entryOf(zone).code;
}

std::string LocalizationManager::getLocalizationFilePath(LanguageZoneType zone) {
    return entryOf(zone).file;
}

LanguageZoneType LocalizationManager::getDeviceLanguageZoneType() {
    const std::string language = engine::Application::getCurrentLanguageCode();
    const std::string country = jni::callStaticString(java::kEngineHelperClass, "getCurrentCountry", "");
    if (boost::iequals(language, "zh")) {
        const bool traditional =
            boost::iequals(country, "tw") || boost::iequals(country, "hk") || boost::iequals(country, "sg");
        return traditional ? LanguageZoneZhTw : LanguageZoneZhCn;
    }
    struct CountryZone {
        const char* country;
        LanguageZoneType zone;
    };
    static const CountryZone kCountries[] = {
        {"ru", LanguageZoneRussian},    {"en", LanguageZoneEnglish}, {"ar", LanguageZoneArabic},
        {"pt", LanguageZonePortuguese}, {"es", LanguageZoneSpanish},
    };
    for (const CountryZone& entry : kCountries) {
        if (boost::iequals(country, entry.country)) return entry.zone;
    }
    return LanguageZoneEnglish;
}

bool LocalizationManager::load() {
    std::string text;
    if (asset::readTextFile(getLocalizationFilePath(m_locale), text)) {
        loadData(text);
        return true;
    }
    static const LanguageZoneType kFallbacks[] = {
        LanguageZoneEnglish, LanguageZoneZhCn, LanguageZoneZhTw, LanguageZoneRussian,
        LanguageZoneArabic,  LanguageZonePortuguese, LanguageZoneSpanish,
    };
    for (LanguageZoneType zone : kFallbacks) {
        if (asset::readTextFile(getLocalizationFilePath(zone), text)) {
            loadData(text);
            return true;
        }
    }
    engine::log("LocalizationManager: no string file could be read");
    return false;
}

void LocalizationManager::loadData(const std::string& text) {
    clearData();
    Json::Value root;
    Json::CharReaderBuilder builder;
    builder["collectComments"] = false;
    std::string errors;
    std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
    bool parsed = false;
    try {
        parsed = reader->parse(text.data(), text.data() + text.size(), &root, &errors);
    } catch (const std::exception& e) {
        errors = e.what();
    }
    if (!parsed || !root.isObject()) {
        engine::log("LocalizationManager: string file does not parse: %s", errors.c_str());
        return;
    }
    for (const std::string& name : root.getMemberNames()) {
        const Json::Value& value = root[name];
        if (value.isString()) {
            m_strings[name] = value.asString();
        } else if (value.isArray()) {
            std::vector<std::string> list;
            for (const Json::Value& element : value) list.push_back(element.isString() ? element.asString() : "");
            m_arrays[name] = std::move(list);
        }
    }
}

void LocalizationManager::clearData() {
    m_strings.clear();
    m_arrays.clear();
}

namespace {
constexpr const char* kKeyNotFound = "???Key Not Found";
constexpr const char* kIndexOutOfBounds = "???Index Out Of Bounds";
// What a filled text may grow by beyond its key's text and its arguments.
constexpr std::size_t kFilledTextRoom = 64 * 1024;
} // namespace

std::string LocalizationManager::getString(const char* key) const { return getString(std::string(key ? key : "")); }

std::string LocalizationManager::getString(const std::string& key) const {
    auto found = m_strings.find(key);
    if (found != m_strings.end()) return found->second;
    std::string missing;
    missing.reserve(key.size() + std::char_traits<char>::length(kKeyNotFound));
    missing.append(key).append(kKeyNotFound);
    return missing;
}

std::string LocalizationManager::getString(const char* key, int index) const {
    const std::string name = key ? key : "";
    auto found = m_arrays.find(name);
    if (found == m_arrays.end()) return name + kKeyNotFound;
    if (index < 0 || static_cast<std::size_t>(index) >= found->second.size()) return name + kIndexOutOfBounds;
    return found->second[static_cast<std::size_t>(index)];
}

const std::vector<std::string>* LocalizationManager::getStringArray(const char* key) const {
    auto found = m_arrays.find(key ? key : "");
    return found != m_arrays.end() ? &found->second : nullptr;
}

std::string LocalizationManager::formatString(const char* key, int count, ...) const {
    std::vector<std::string> args;
    va_list list;
    va_start(list, count);
    for (int i = 0; i < count; ++i) {
        const char* arg = va_arg(list, const char*);
        args.emplace_back(arg ? arg : "");
    }
    va_end(list);
    return formatString(key, args);
}

std::string LocalizationManager::formatString(const char* key, const std::vector<std::string>& args) const {
    const std::string name = key ? key : "";
    auto found = m_strings.find(name);
    if (found == m_strings.end()) return name + kKeyNotFound;
    std::string text = found->second;
    // An argument may hold placeholders that a later one fills; the text may grow by what the
    // arguments bring once, and some room more, never by an argument filled into itself.
    std::size_t limit = text.size() + kFilledTextRoom;
    for (const std::string& arg : args) limit += arg.size();
    for (std::size_t j = 0; j < args.size(); ++j) {
        if (!StringUtil::replaceAllWithin(text, "<" + std::to_string(j) + ">", args[j], limit)) {
            engine::log("LocalizationManager::formatString: %s would pass %zu bytes; the rest is left unfilled",
                        name.c_str(), limit);
            break;
        }
    }
    return text;
}
