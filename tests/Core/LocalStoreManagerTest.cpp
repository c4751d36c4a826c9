/*
 * Exercises the typed getters and setters of LocalStoreManager down to the Java calls they turn
 * into. Values are written and read through the manager, then checked against the JavaCallHelper
 * call log or against the preferences behind it. Most tests use the Java side the fixture sets up;
 * one takes it away and one installs QuietPrefs to change entries behind the manager's back. The
 * call log and the store key are shared static state, so tests clear or restore them around their
 * checks.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "Base/LocalStoreManager.h"
#include "Java/JavaCallHelper.h"
#include "Java/JavaClasses.h"
#include "Java/PrefStore.h"
#include "common/GameFixture.h"
#include "common/QuietPrefs.h"

namespace varnhelm::test {
namespace {

class LocalStore : public GameFixture {
protected:
    LocalStoreManager* store() { return LocalStoreManager::getInstance(); }
};

TEST_F(LocalStore, KeysNeverWrittenGiveTheCallersDefault) {
    EXPECT_EQ(store()->getInt("save_guide_step", 7), 7);
    EXPECT_FLOAT_EQ(store()->getFloat("is_music_mute", 0.5f), 0.5f);
    EXPECT_EQ(store()->getString("last_server_ip", "none"), "none");
    EXPECT_TRUE(store()->getBoolean("score_first_step_value", true));
    EXPECT_EQ(store()->getSecureString("cached_passport", ""), "");
}

TEST_F(LocalStore, EachTypeRoundTripsThroughTheJavaStore) {
    store()->setInt("last_server_port", 8102);
    store()->setFloat("is_effect_mute", 1.0f);
    store()->setString("last_set_lang", "fr");
    store()->setBoolean("is_low_frame_rate", true);
    store()->setSecureString("cached_passport", "p-123");
    // Emoji and NUL cross the JNI boundary as modified UTF-8.
    const std::string text = std::string("a\0b", 3) + "\xF0\x9F\x98\x80";
    // The text is built with an explicit length of 3, because a plain literal would stop at the
    // NUL and the test would store just "a" before the emoji.
    store()->setString("last_share_union_content", text);

    EXPECT_EQ(store()->getInt("last_server_port", 0), 8102);
    EXPECT_FLOAT_EQ(store()->getFloat("is_effect_mute", 0.f), 1.0f);
    EXPECT_EQ(store()->getString("last_set_lang", ""), "fr");
    EXPECT_TRUE(store()->getBoolean("is_low_frame_rate", false));
    EXPECT_EQ(store()->getSecureString("cached_passport", ""), "p-123");
    EXPECT_EQ(store()->getString("last_share_union_content", ""), text);
    // The protected entry is not among the plain ones.
    EXPECT_EQ(store()->getString("cached_passport", "plain"), "plain");
    // Beyond the values, the calls must leave no JNI error recorded and no local reference held; a
    // getter that forgot to release its result string would show up in the count.
    EXPECT_TRUE(JavaCallHelper::jniErrors().empty());
    EXPECT_EQ(JavaCallHelper::localRefCount(), 0u);
}

TEST_F(LocalStore, ProtectedCallsPassTheStoreKeyFirst) {
    const std::string previous = LocalStoreManager::getStoreKey();
    LocalStoreManager::setStoreKey("teststorekey0000000000");
    store()->setSecureString("KEY_REG_ID", "reg");
    store()->getSecureString("KEY_REG_ID", "fallback");
    const auto sets = JavaCallHelper::callsTo("setSecureString");
    const auto gets = JavaCallHelper::callsTo("getSecureString");
    // The logged calls are already copied into sets and gets, so the old key can go back now. It
    // has to happen before the ASSERT lines, which return from the test on failure and would leave
    // the test key set for later tests.
    LocalStoreManager::setStoreKey(previous);
    ASSERT_EQ(sets.size(), 1u);
    ASSERT_EQ(gets.size(), 1u);
    // The setter passes store key, entry key, value; the getter has the caller's default in the
    // third place instead of a value.
    ASSERT_EQ(sets[0].args.size(), 3u);
    EXPECT_EQ(sets[0].args[0].asString(), "teststorekey0000000000");
    EXPECT_EQ(sets[0].args[1].asString(), "KEY_REG_ID");
    EXPECT_EQ(sets[0].args[2].asString(), "reg");
    EXPECT_EQ(gets[0].args[2].asString(), "fallback");
}

TEST_F(LocalStore, WithoutTheJavaClassReadsGiveDefaultsAndWritesAreDropped) {
    // After the reset the manager has no Java class to call, so the write below must vanish
    // quietly and the reads must fall back to their defaults.
    JavaCallHelper::reset();
    store()->setBoolean("is_show_flag", true);
    EXPECT_FALSE(store()->getBoolean("is_show_flag", false));
    EXPECT_EQ(store()->getString("shop_cd_time", "d"), "d");
    // Asks the fixture's preferences directly, which shows that the write was dropped and not
    // merely unreadable through the manager.
    EXPECT_EQ(prefs->getBoolean("is_show_flag", false), false);
}

// No read is kept on this side: each one is a Java call, and an entry the Java side changed
// without telling anyone is what the next read gives.
TEST_F(LocalStore, EveryReadAsksTheJavaSideAndSeesItsQuietChanges) {
    std::shared_ptr<QuietPrefs> java = QuietPrefs::install();
    struct Case {
        const char* method;
        const char* key;
        java::Prefs::Value before, after;
        std::function<java::Prefs::Value()> read;
    };
    const Case cases[] = {
        {"getInt", "save_guide_step", 4, 9, [this] { return java::Prefs::Value(store()->getInt("save_guide_step", 0)); }},
        {"getFloat", "is_music_mute", 0.f, 1.f,
         [this] { return java::Prefs::Value(store()->getFloat("is_music_mute", 0.f)); }},
        {"getBoolean", "is_show_buildingstate", false, true,
         [this] { return java::Prefs::Value(store()->getBoolean("is_show_buildingstate", false)); }},
        {"getString", "last_server_ip", std::string("10.0.0.1"), std::string("10.0.0.2"),
         [this] { return java::Prefs::Value(store()->getString("last_server_ip", "")); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.method);
        // The log is emptied for each case so that the count of 3 at the end covers this case's
        // reads alone.
        JavaCallHelper::clearCallLog();
        java->put(c.key, c.before);
        EXPECT_EQ(c.read(), c.before);
        // The second read of an unchanged entry is the one a cache would swallow: the count at the
        // end would then be 2 instead of 3.
        EXPECT_EQ(c.read(), c.before);
        java->put(c.key, c.after);
        EXPECT_EQ(c.read(), c.after);
        EXPECT_EQ(JavaCallHelper::callsTo(c.method).size(), 3u);
    }
}

TEST_F(LocalStore, AKeyStoredAsAnotherTypeReadsAsTheDefault) {
    store()->setInt("save_guide_step", 4);
    store()->setFloat("is_music_mute", 0.25f);
    EXPECT_EQ(store()->getInt("save_guide_step", 0), 4);
    EXPECT_FLOAT_EQ(store()->getFloat("is_music_mute", 0.f), 0.25f);
    // A mismatch is not converted: the stored int 4 read as a float gives -1, not 4.0, and read as
    // a boolean gives the caller's true. The defaults differ from the stored values so that a
    // conversion would be noticed.
    EXPECT_FLOAT_EQ(store()->getFloat("save_guide_step", -1.f), -1.f);
    EXPECT_TRUE(store()->getBoolean("save_guide_step", true));
    EXPECT_EQ(store()->getInt("is_music_mute", -1), -1);
}

} // namespace
} // namespace varnhelm::test
