#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Java/JavaCallHelper.h"
#include "Java/JavaClasses.h"
#include "Util/LocalizationManager.h"
#include "base/Application.h"
#include "common/GameFixture.h"

namespace varnhelm::test {
namespace {

const char* kEnglish = R"({
    "hello": "Hello",
    "greet": "<0>, meet <1>. Bye <0>!",
    "nested": "<0>",
    "count": 12,
    "flag": true,
    "ranks": ["Bronze", "Silver", "Gold"]
})";

class Localization : public GameFixture {
protected:
    LocalizationManager* strings() { return LocalizationManager::getInstance(); }
};

TEST_F(Localization, MissingKeysAndBadIndexesGiveTheirMarkers) {
    strings()->loadData(kEnglish);
    EXPECT_EQ(strings()->getString("hello"), "Hello");
    EXPECT_EQ(strings()->getString("absent"), "absent???Key Not Found");
    EXPECT_EQ(strings()->getString("ranks", 2), "Gold");
    EXPECT_EQ(strings()->getString("ranks", 3), "ranks???Index Out Of Bounds");
    EXPECT_EQ(strings()->getString("ranks", -1), "ranks???Index Out Of Bounds");
    EXPECT_EQ(strings()->getString("absent", 0), "absent???Key Not Found");
    // A list is not a text, and a text is not a list.
    EXPECT_EQ(strings()->getString("ranks"), "ranks???Key Not Found");
    EXPECT_EQ(strings()->getString("hello", 0), "hello???Key Not Found");
}

TEST_F(Localization, OnlyTextsAndListsEnterTheTables) {
    strings()->loadData(kEnglish);
    EXPECT_EQ(strings()->getString("count"), "count???Key Not Found");
    EXPECT_EQ(strings()->getString("flag"), "flag???Key Not Found");
    const std::vector<std::string>* ranks = strings()->getStringArray("ranks");
    ASSERT_NE(ranks, nullptr);
    EXPECT_EQ(*ranks, (std::vector<std::string>{"Bronze", "Silver", "Gold"}));
    EXPECT_EQ(strings()->getStringArray("hello"), nullptr);
    EXPECT_EQ(strings()->getStringArray("absent"), nullptr);
}

TEST_F(Localization, AFileThatDoesNotParseLeavesEmptyTables) {
    strings()->loadData(kEnglish);
    strings()->loadData("{\"hello\": ");
    EXPECT_EQ(strings()->getString("hello"), "hello???Key Not Found");
    strings()->loadData("[\"not\", \"an object\"]");
    EXPECT_EQ(strings()->getStringArray("ranks"), nullptr);
}

TEST_F(Localization, FormatStringFillsEveryPlaceholderInOrder) {
    strings()->loadData(kEnglish);
    EXPECT_EQ(strings()->formatString("greet", 2, "Ann", "Bo"), "Ann, meet Bo. Bye Ann!");
    // With one argument, placeholder 1 stays as it is.
    EXPECT_EQ(strings()->formatString("greet", 1, "Ann"), "Ann, meet <1>. Bye Ann!");
    EXPECT_EQ(strings()->formatString("greet", 0), "<0>, meet <1>. Bye <0>!");
    // A placeholder inside an earlier argument is filled by the later one.
    EXPECT_EQ(strings()->formatString("nested", 2, "x<1>", "y"), "xy");
    EXPECT_EQ(strings()->formatString("absent", 1, "Ann"), "absent???Key Not Found");
    EXPECT_EQ(strings()->formatString("greet", std::vector<std::string>{"A", "B"}), "A, meet B. Bye A!");
}

TEST_F(Localization, AnArgumentOfPlaceholdersIsNotFilledPastItsBound) {
    strings()->loadData(kEnglish);
    // A name made of placeholders, each filled by the whole name again, would be 2^20 names long.
    std::string name;
    while (name.size() < 64 * 1024) name += "<1>";
    auto lines = [this](const std::string& fragment) {
        int n = 0;
        for (const std::string& line : logs().lines()) n += line.find(fragment) != std::string::npos;
        return n;
    };
    logs().clear();
    const std::string filled = strings()->formatString("nested", 2, name.c_str(), name.c_str());
    EXPECT_LE(filled.size(), 4 * name.size());
    EXPECT_EQ(lines("formatString: nested would pass"), 1);
    // Ordinary arguments are filled as before, with no line.
    logs().clear();
    EXPECT_EQ(strings()->formatString("greet", 2, "Ann<1>", "Bo"), "AnnBo, meet Bo. Bye AnnBo!");
    EXPECT_EQ(lines("would pass"), 0);
}

TEST_F(Localization, AMissingLanguageFileFallsBackToEnglish) {
    provideStringFile("Strings/en_us.json", kEnglish);
    strings()->setLocale(LanguageZoneRussian);
    ASSERT_TRUE(strings()->load());
    EXPECT_EQ(strings()->getString("hello"), "Hello");
    EXPECT_EQ(strings()->getLocale(), LanguageZoneRussian);
    EXPECT_EQ(strings()->getCurrentLocaleString(), "ru");
}

TEST_F(Localization, FallbackTriesEnglishThenTheOthersInOrder) {
    provideStringFile("Strings/es.json", R"({"hello": "Hola"})");
    provideStringFile("Strings/zh_tw.json", R"({"hello": "zh_tw"})");
    strings()->setLocale(LanguageZoneRussian);
    ASSERT_TRUE(strings()->load());
    EXPECT_EQ(strings()->getString("hello"), "zh_tw");
}

TEST_F(Localization, LanguagesWithoutAFileReadTheEnglishOne) {
    provideStringFile("Strings/en_us.json", kEnglish);
    provideStringFile("Strings/ru.json", R"({"hello": "Privet"})");
    strings()->setLocale(LocalizationManager::getLangZoneType("de"));
    ASSERT_TRUE(strings()->load());
    EXPECT_EQ(strings()->getString("hello"), "Hello");
    EXPECT_EQ(strings()->getCurrentLocaleString(), "de");
    strings()->setLocale(LanguageZoneRussian);
    ASSERT_TRUE(strings()->load());
    EXPECT_EQ(strings()->getString("hello"), "Privet");
}

TEST_F(Localization, WithNoFileAtAllLoadFailsAndKeepsTheTables) {
    provideAsset("Strings/readme.txt", "no string files here");
    strings()->loadData(kEnglish);
    EXPECT_FALSE(strings()->load());
    EXPECT_EQ(strings()->getString("hello"), "Hello");
}

TEST_F(Localization, LocaleCodesAndNumbersMapByTheTable) {
    struct Case {
        const char* code;
        int zone;
        const char* file;
    };
    const Case cases[] = {
        {"zh_cn", 0, "Strings/zh_cn.json"}, {"zh_tw", 1, "Strings/zh_tw.json"}, {"en", 2, "Strings/en_us.json"},
        {"ru", 3, "Strings/ru.json"},       {"ar", 4, "Strings/ar.json"},       {"pt", 5, "Strings/pt.json"},
        {"es", 6, "Strings/es.json"},       {"fr", 7, "Strings/en_us.json"},    {"de", 8, "Strings/en_us.json"},
        {"tr", 9, "Strings/en_us.json"},    {"ja", 10, "Strings/en_us.json"},   {"ko", 11, "Strings/en_us.json"},
        {"it", 12, "Strings/en_us.json"},
    };
    for (const Case& c : cases) {
        const auto zone = static_cast<LanguageZoneType>(c.zone);
        EXPECT_EQ(LocalizationManager::getLangZoneType(c.code), zone) << c.code;
        EXPECT_EQ(LocalizationManager::getLocaleString(zone), c.code);
        EXPECT_EQ(LocalizationManager::getLocalizationFilePath(zone), c.file);
    }
    EXPECT_EQ(LocalizationManager::getLangZoneType(""), LanguageZoneEnglish);
    EXPECT_EQ(LocalizationManager::getLangZoneType("RU"), LanguageZoneEnglish); // codes compare exactly
    EXPECT_EQ(LocalizationManager::getLocaleString(static_cast<LanguageZoneType>(13)), "en");
    EXPECT_EQ(LocalizationManager::getLocalizationFilePath(static_cast<LanguageZoneType>(-1)), "Strings/en_us.json");
    for (int n : {-1, 7, 12, 100}) EXPECT_EQ(LocalizationManager::convertIntToLocale(n), LanguageZoneEnglish) << n;
    for (int n = 0; n <= 6; ++n) EXPECT_EQ(LocalizationManager::convertIntToLocale(n), n);
}

TEST_F(Localization, DeviceLanguageComparesCodesIgnoringCase) {
    struct Case {
        const char* language;
        const char* country;
        int zone;
    };
    const Case cases[] = {
        {"zh", "HK", 1}, {"ZH", "tw", 1}, {"zh", "Sg", 1}, {"zh", "CN", 0}, {"zh", "", 0},
        {"fr", "FR", 2}, {"en", "RU", 3}, {"xx", "ar", 4}, {"pt", "PT", 5}, {"es", "ES", 6},
        {"en", "EN", 2}, {"de", "", 2},
    };
    for (const Case& c : cases) {
        engine::Application::setCurrentLanguageCode(c.language);
        const std::string country = c.country;
        JavaCallHelper::registerStatic(java::kEngineHelperClass, "getCurrentCountry", "()Ljava/lang/String;",
                                       [country](const JavaCall&) { return JavaValue(country); });
        EXPECT_EQ(LocalizationManager::getDeviceLanguageZoneType(), c.zone) << c.language << "/" << c.country;
    }
    // Without the Java side the country is empty.
    JavaCallHelper::reset();
    engine::Application::setCurrentLanguageCode("zh");
    EXPECT_EQ(LocalizationManager::getDeviceLanguageZoneType(), LanguageZoneZhCn);
}

} // namespace
} // namespace varnhelm::test
