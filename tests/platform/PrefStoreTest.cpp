/*
 * Tests the preference store both from the game's side and from the disk's. JavaPrefs sends each
 * read and write through JavaCallHelper to the store that installPrefStore put behind the Java
 * class, while other tests drive FilePrefs or a counting MemoryPrefs directly. Plain and protected
 * entries have separate files and separate "behind" marks; a failed save sets the mark, and the
 * next save then writes again. Faults come from FaultyFiles or the atomic write hook, and a second
 * FilePrefs opened on the same folder shows what really reached the disk.
 */
#include <cerrno>
#include <fstream>
#include <sstream>
#include <sys/stat.h>
#include <sys/types.h>

#include <gtest/gtest.h>

#include "Java/AtomicFile.h"
#include "Java/FilePrefs.h"
#include "Java/HostJavaClasses.h"
#include "Java/JavaClasses.h"
#include "Java/ModifiedUtf8.h"
#include "Java/PrefStore.h"
#include "Java/Sha256.h"
#include "PlatformTest.h"
#include "base/Log.h"
#include "support/CaseName.h"
#include "support/FaultyFiles.h"

namespace {

// The two keys differ in the last digit alone, so entries can be told apart only by the whole key.
constexpr const char* kStoreKey = "teststorekey0000000001";
constexpr const char* kOtherStoreKey = "teststorekey0000000002";

// Calls the store the way the game's storage front does: look up, make strings, call, release.
class JavaPrefs {
public:
    // The default is passed twice: once as the result when the lookup fails, once as the Java
    // argument for a key the store does not have.
    int getInt(const std::string& key, int def) { return query<jint>("getInt", "(Ljava/lang/String;I)I", def, key, def); }
    void setInt(const std::string& key, int v) { update("setInt", "(Ljava/lang/String;I)V", key, v); }
    float getFloat(const std::string& key, float def) {
        // Sent as double because a float is promoted when passed through JNI's variadic calls; the
        // signature still says F. The boolean accessors widen to int for the same reason.
        return query<jfloat>("getFloat", "(Ljava/lang/String;F)F", def, key, double(def));
    }
    void setFloat(const std::string& key, float v) { update("setFloat", "(Ljava/lang/String;F)V", key, double(v)); }
    bool getBoolean(const std::string& key, bool def) {
        return query<jboolean>("getBoolean", "(Ljava/lang/String;Z)Z", def, key, int(def)) != 0;
    }
    void setBoolean(const std::string& key, bool v) { update("setBoolean", "(Ljava/lang/String;Z)V", key, int(v)); }
    std::string getString(const std::string& key, const std::string& def) {
        return text("getString", "(Ljava/lang/String;Ljava/lang/String;)Ljava/lang/String;", def, {key, def});
    }
    void setString(const std::string& key, const std::string& v) {
        texts("setString", "(Ljava/lang/String;Ljava/lang/String;)V", {key, v});
    }
    std::string getSecureString(const std::string& storeKey, const std::string& key, const std::string& def) {
        return text("getSecureString",
                    "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)Ljava/lang/String;", def,
                    {storeKey, key, def});
    }
    void setSecureString(const std::string& storeKey, const std::string& key, const std::string& v) {
        texts("setSecureString", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V", {storeKey, key, v});
    }

private:
    // R selects the JNI call: jint, jfloat, and the boolean call for anything else, so a new
    // result type needs its own branch. A failed lookup returns before any reference is made,
    // which leaves nothing to release.
    template <class R, class A> R query(const char* method, const char* sig, R def, const std::string& key, A arg) {
        JavaMethodInfo t;
        if (!JavaCallHelper::getStaticMethodInfo(t, java::kSharedPrefUtilClass, method, sig)) return def;
        jstring k = t.env->NewStringUTF(java::toModifiedUtf8(key).c_str());
        R r;
        if constexpr (std::is_same_v<R, jint>) r = t.env->CallStaticIntMethod(t.classID, t.methodID, k, arg);
        else if constexpr (std::is_same_v<R, jfloat>) r = t.env->CallStaticFloatMethod(t.classID, t.methodID, k, arg);
        else r = t.env->CallStaticBooleanMethod(t.classID, t.methodID, k, arg);
        // Both the key string and the class reference are local references; leaving either alive
        // fails the fixture's teardown check.
        t.env->DeleteLocalRef(k);
        t.env->DeleteLocalRef(t.classID);
        return r;
    }
    // The writing counterpart of query. A failed lookup drops the value silently, which is what
    // the test without the Java class expects.
    template <class A> void update(const char* method, const char* sig, const std::string& key, A arg) {
        JavaMethodInfo t;
        if (!JavaCallHelper::getStaticMethodInfo(t, java::kSharedPrefUtilClass, method, sig)) return;
        jstring k = t.env->NewStringUTF(java::toModifiedUtf8(key).c_str());
        t.env->CallStaticVoidMethod(t.classID, t.methodID, k, arg);
        t.env->DeleteLocalRef(k);
        t.env->DeleteLocalRef(t.classID);
    }
    // The strings returned are live local references in the order of the values, and the caller
    // has to delete each of them.
    std::vector<jstring> strings(JavaEnv* env, const std::vector<std::string>& values) {
        std::vector<jstring> out;
        for (const std::string& v : values) out.push_back(env->NewStringUTF(java::toModifiedUtf8(v).c_str()));
        return out;
    }
    // args must hold two strings (key, default) or three (store key, key, default); the count
    // selects the call and has to match the signature.
    std::string text(const char* method, const char* sig, const std::string& def, const std::vector<std::string>& args) {
        JavaMethodInfo t;
        if (!JavaCallHelper::getStaticMethodInfo(t, java::kSharedPrefUtilClass, method, sig)) return def;
        std::vector<jstring> s = strings(t.env, args);
        jobject r = s.size() == 2 ? t.env->CallStaticObjectMethod(t.classID, t.methodID, s[0], s[1])
                                  : t.env->CallStaticObjectMethod(t.classID, t.methodID, s[0], s[1], s[2]);
        // The text is copied out before the result's reference is deleted.
        std::string out = JavaCallHelper::jstring2string(static_cast<jstring>(r));
        for (jstring j : s) t.env->DeleteLocalRef(j);
        t.env->DeleteLocalRef(r);
        t.env->DeleteLocalRef(t.classID);
        return out;
    }
    // The same rule of two or three strings applies here, with the value to store in last place.
    void texts(const char* method, const char* sig, const std::vector<std::string>& args) {
        JavaMethodInfo t;
        if (!JavaCallHelper::getStaticMethodInfo(t, java::kSharedPrefUtilClass, method, sig)) return;
        std::vector<jstring> s = strings(t.env, args);
        if (s.size() == 2) t.env->CallStaticVoidMethod(t.classID, t.methodID, s[0], s[1]);
        else t.env->CallStaticVoidMethod(t.classID, t.methodID, s[0], s[1], s[2]);
        for (jstring j : s) t.env->DeleteLocalRef(j);
        t.env->DeleteLocalRef(t.classID);
    }
};

// Reads in binary so that files can be compared byte for byte. A file that cannot be opened gives
// an empty string.
std::string readAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

class PrefStoreTest : public PlatformTest {
protected:
    JavaPrefs prefs;
};

TEST_F(PrefStoreTest, WithoutTheJavaClassReadsGiveDefaultsAndWritesDoNothing) {
    prefs.setInt("save_guide_step", 4);
    // 4 was written and the default 7 comes back, so the write went nowhere.
    EXPECT_EQ(prefs.getInt("save_guide_step", 7), 7);
    EXPECT_TRUE(prefs.getBoolean("score_first_step_value", true));
    EXPECT_EQ(prefs.getString("last_set_lang", "en_us"), "en_us");
    EXPECT_EQ(prefs.getSecureString(kStoreKey, "cached_passport", ""), "");
}

TEST_F(PrefStoreTest, EachTypeRoundTripsAndAbsentOrMistypedKeysGiveTheDefault) {
    java::installPrefStore(std::make_shared<java::MemoryPrefs>());
    EXPECT_EQ(prefs.getInt("last_server_port", 0), 0);
    EXPECT_FLOAT_EQ(prefs.getFloat("is_music_mute", 0.0f), 0.0f);
    EXPECT_TRUE(prefs.getBoolean("score_first_step_value", true));
    EXPECT_EQ(prefs.getString("last_server_id", ""), "");

    prefs.setInt("last_server_port", 8001);
    prefs.setFloat("is_music_mute", 1.0f);
    prefs.setBoolean("is_low_frame_rate", true);
    prefs.setString("last_server_ip", "10.0.0.7");
    // This value holds a 3-byte and a 4-byte character, so it also tests the conversion to
    // modified UTF-8 and back.
    prefs.setString("last_share_union_content", "\xE4\xB8\xAD \xF0\x9F\x98\x80");
    EXPECT_EQ(prefs.getInt("last_server_port", 0), 8001);
    EXPECT_FLOAT_EQ(prefs.getFloat("is_music_mute", 0.0f), 1.0f);
    EXPECT_TRUE(prefs.getBoolean("is_low_frame_rate", false));
    EXPECT_EQ(prefs.getString("last_server_ip", ""), "10.0.0.7");
    EXPECT_EQ(prefs.getString("last_share_union_content", ""), "\xE4\xB8\xAD \xF0\x9F\x98\x80");

    // Stored as one type, read as another: the caller's default.
    EXPECT_EQ(prefs.getInt("last_server_ip", -1), -1);
    // The port is held as the int 8001 and is not turned into the text "8001".
    EXPECT_EQ(prefs.getString("last_server_port", "none"), "none");
    // A stored float of 1.0 would read as true if it were converted, so false shows that the
    // default was used.
    EXPECT_FALSE(prefs.getBoolean("is_music_mute", false));
}

TEST_F(PrefStoreTest, ProtectedEntriesTakeTheStoreKeyFirstAndStayUnderIt) {
    java::installPrefStore(std::make_shared<java::MemoryPrefs>());
    prefs.setSecureString(kStoreKey, "cached_passport", "p-123");
    EXPECT_EQ(prefs.getSecureString(kStoreKey, "cached_passport", ""), "p-123");
    EXPECT_EQ(prefs.getSecureString(kOtherStoreKey, "cached_passport", "none"), "none");
    EXPECT_EQ(prefs.getString("cached_passport", "plain"), "plain"); // not among the plain entries

    // The call log keeps the decoded arguments, so the order the Java side received can be
    // checked: store key, entry key, value.
    const auto calls = JavaCallHelper::callsTo("setSecureString");
    ASSERT_EQ(calls.size(), 1u);
    ASSERT_EQ(calls[0].args.size(), 3u);
    EXPECT_EQ(calls[0].args[0].asString(), kStoreKey);
    EXPECT_EQ(calls[0].args[1].asString(), "cached_passport");
    EXPECT_EQ(calls[0].args[2].asString(), "p-123");
}

class FilePrefsTest : public PlatformTest {
protected:
    TempDir dir;
};

TEST_F(FilePrefsTest, EntriesSurviveARestartOfTheStore) {
    {
        java::installPrefStore(std::make_shared<java::FilePrefs>(dir.path()));
        JavaPrefs first;
        first.setInt("KEY_LAST_GCM_REG_UID", 90210);
        first.setFloat("is_effect_mute", 0.3f);
        first.setBoolean("save_guide_battle", true);
        first.setString("shop_cd_time", "2,1,1700000000,2,1700000100");
        first.setSecureString(kStoreKey, "KEY_REG_ID", "reg-\xC3\xA9");
    }
    JavaCallHelper::reset(); // the second run registers anew
    // A new FilePrefs on the same folder has only the files to go by, so every value read below
    // was saved by the first run.
    java::installPrefStore(std::make_shared<java::FilePrefs>(dir.path()));
    JavaPrefs second;
    EXPECT_EQ(second.getInt("KEY_LAST_GCM_REG_UID", 0), 90210);
    EXPECT_FLOAT_EQ(second.getFloat("is_effect_mute", 0.0f), 0.3f);
    EXPECT_TRUE(second.getBoolean("save_guide_battle", false));
    EXPECT_EQ(second.getString("shop_cd_time", ""), "2,1,1700000000,2,1700000100");
    EXPECT_EQ(second.getSecureString(kStoreKey, "KEY_REG_ID", ""), "reg-\xC3\xA9");
    // The store key still separates entries after a reload: the other key finds nothing.
    EXPECT_EQ(second.getSecureString(kOtherStoreKey, "KEY_REG_ID", ""), "");
}

TEST_F(FilePrefsTest, TextThatIsNotUtf8SurvivesAWriteAndReload) {
    // A stored file whose key is not UTF-8 (as a fuzzed file had it), then one write.
    std::ofstream(dir.file(java::FilePrefs::kFileName), std::ios::binary)
        << "{\"entries\":{\"music_volum\xE4\":{\"type\":\"int\",\"value\":80}}}";
    {
        java::FilePrefs store(dir.path());
        // \xFF occurs nowhere in UTF-8, and \xC3 needs a continuation byte, which the parenthesis
        // is not.
        store.setString("player_name", "Ann\xFF\xC3(");
        store.setSecureString(kStoreKey, "KEY_REG_ID", "reg-\xA4");
    }
    java::FilePrefs reloaded(dir.path());
    // This entry was in the file before the store opened it. Saving another entry rewrote the
    // file, so the odd key had to survive both the reading and the writing.
    EXPECT_EQ(reloaded.getInt("music_volum\xE4", 0), 80);
    EXPECT_EQ(reloaded.getString("player_name", ""), "Ann\xFF\xC3(");
    EXPECT_EQ(reloaded.getSecureString(kStoreKey, "KEY_REG_ID", ""), "reg-\xA4");
}

TEST_F(FilePrefsTest, ACrashBetweenWriteAndRenameLeavesTheOldFileWhole) {
    {
        java::FilePrefs store(dir.path());
        store.setInt("save_guide_step", 3);
        store.setSecureString(kStoreKey, "cached_passport", "old");
    }
    // Taken before the hook is installed, as the reference for the byte comparison below.
    const std::string before = readAll(dir.file(java::FilePrefs::kFileName));
    // The hook runs when the temporary file has been written but not yet renamed. It is global, so
    // it is removed again before the later saves.
    java::setAtomicWriteHookForTest([](const std::string& tmp) {
        // A torn temporary file, then the process "dies" before the rename.
        std::filesystem::resize_file(tmp, std::filesystem::file_size(tmp) / 2);
        // Returning false makes the write stop here, without the rename.
        return false;
    });
    {
        java::FilePrefs store(dir.path());
        store.setInt("save_guide_step", 4);
        store.setSecureString(kStoreKey, "cached_passport", "new");
    }
    java::setAtomicWriteHookForTest(nullptr);

    // The plain file is compared as bytes, the protected one through its reloaded value.
    EXPECT_EQ(readAll(dir.file(java::FilePrefs::kFileName)), before);
    java::FilePrefs reloaded(dir.path());
    EXPECT_EQ(reloaded.getInt("save_guide_step", 0), 3);
    EXPECT_EQ(reloaded.getSecureString(kStoreKey, "cached_passport", ""), "old");
    // The next good write replaces the leftover temporary file.
    reloaded.setInt("save_guide_step", 5);
    // The value is read by yet another store, so 5 must have come from the file and not from the
    // memory of the one that wrote it.
    EXPECT_EQ(java::FilePrefs(dir.path()).getInt("save_guide_step", 0), 5);
}

TEST_F(FilePrefsTest, ProtectedFileIsReadableOnlyByTheUserAndHoldsNoStoreKey) {
    // The umask belongs to the whole process, so the old one is put back as soon as the files are
    // written.
    const mode_t oldMask = ::umask(0); // the file's mode must not depend on the umask
    {
        java::FilePrefs store(dir.path());
        store.setString("last_server_id", "s1");
        store.setSecureString(kStoreKey, "cached_passport", "secret-passport");
    }
    ::umask(oldMask);
    struct stat info {};
    ASSERT_EQ(::stat(dir.file(java::FilePrefs::kSecureFileName).c_str(), &info), 0);
    // The mask 0777 keeps the permission bits and drops the file type that st_mode also holds.
    EXPECT_EQ(info.st_mode & 0777, 0600u);

    const std::string secure = readAll(dir.file(java::FilePrefs::kSecureFileName));
    // Entries are still found by their store key after a reload, so the file has to hold something
    // derived from the key instead of the key itself.
    EXPECT_EQ(secure.find(kStoreKey), std::string::npos);
    const std::string plain = readAll(dir.file(java::FilePrefs::kFileName));
    EXPECT_EQ(plain.find("secret-passport"), std::string::npos);
    // This also shows that the plain file was really read: an empty string would have passed the
    // check before it.
    EXPECT_NE(plain.find("last_server_id"), std::string::npos);
}

TEST_F(FilePrefsTest, WidenedProtectedFileIsRestrictedAgainOnLoad) {
    { java::FilePrefs(dir.path()).setSecureString(kStoreKey, "KEY_REG_ID", "r"); }
    ::chmod(dir.file(java::FilePrefs::kSecureFileName).c_str(), 0644);
    // Nothing is saved between the chmod and the stat, so opening the store must be what narrows
    // the mode.
    java::FilePrefs store(dir.path());
    struct stat info {};
    ASSERT_EQ(::stat(dir.file(java::FilePrefs::kSecureFileName).c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    EXPECT_EQ(store.getSecureString(kStoreKey, "KEY_REG_ID", ""), "r");
}

// A failed save is behind the file: the next save writes the whole store again,
// also when it saves the value already held, as every login saves the same passport and server.
using varnhelm::test::FaultyFiles;
using varnhelm::test::FileStep;

// One injected fault: the step of the save that fails, the errno it fails with, and whether the
// protected store is the one being saved.
struct FailedSaveCase {
    FileStep step;
    int error;
    bool secure;
};

// gtest finds this overload through the argument's type and uses it to describe the case in its
// messages.
void PrintTo(const FailedSaveCase& c, std::ostream* out) {
    *out << varnhelm::test::stepName(c.step) << " failing with errno " << c.error << " in the "
         << (c.secure ? "secure" : "plain") << " store";
}

class FailedSaveTest : public PlatformTest, public ::testing::WithParamInterface<FailedSaveCase> {
protected:
    // Saves value under the case's store: the passport in the protected one, the server in the plain one.
    static void save(java::Prefs& store, bool secure, const std::string& value) {
        if (secure) store.setSecureString(kStoreKey, "cached_passport", value);
        else store.setString("last_server_id", value);
    }
    // Reads back the entry that save writes. "none" is a value no test saves, so an absent entry
    // is easy to recognise.
    static std::string held(java::Prefs& store, bool secure) {
        return secure ? store.getSecureString(kStoreKey, "cached_passport", "none")
                      : store.getString("last_server_id", "none");
    }
    // Opens a separate store on the folder, so the answer comes from the files and not from what
    // the store under test holds in memory.
    std::string onDisk(bool secure) const {
        java::FilePrefs reloaded(dir.path());
        return held(reloaded, secure);
    }
    std::string fileOf(bool secure) const {
        return dir.file(secure ? java::FilePrefs::kSecureFileName : java::FilePrefs::kFileName);
    }

    TempDir dir;
};

TEST_P(FailedSaveTest, TheSameValueSavedAgainAfterTheFailureIsOnDisk) {
    const FailedSaveCase& c = GetParam();
    java::FilePrefs store(dir.path());
    save(store, c.secure, "old");
    // The other store gets a value as well, so the end of the test can show that the fault left it
    // alone.
    save(store, !c.secure, "other-old");
    const std::string before = readAll(fileOf(c.secure));

    // Installed after the good saves, so the fault falls on the next one. No count is given, and
    // the test expects a single failure, after which saving works again without heal().
    const auto files = FaultyFiles::install(c.step, c.error);
    // Started after the earlier saves, so the lines it holds belong to the failed one.
    engine::LogCapture log;
    save(store, c.secure, "new");
    EXPECT_EQ(files->failures(), 1);
    EXPECT_TRUE(store.isBehind(c.secure));
    // The marks are kept per store: a failure in one must not make the other write again.
    EXPECT_FALSE(store.isBehind(!c.secure));
    EXPECT_FALSE(log.lines().empty()) << "a failed save says so";
    // Old file or new, never a mix; nothing left beside it.
    EXPECT_EQ(readAll(fileOf(c.secure)), before);
    EXPECT_FALSE(std::filesystem::exists(fileOf(c.secure) + ".tmp"));
    EXPECT_EQ(onDisk(c.secure), "old");

    // The disk recovered; the login saves what it saved before.
    save(store, c.secure, "new");
    // The store already held "new" when it was saved again, so it was the behind mark that let an
    // equal value reach the disk.
    EXPECT_FALSE(store.isBehind(c.secure));
    EXPECT_EQ(onDisk(c.secure), "new");
    EXPECT_EQ(onDisk(!c.secure), "other-old");
}

// Six steps, each tried once on the plain and once on the protected store, with different errno
// values for the two.
INSTANTIATE_TEST_SUITE_P(
    Steps, FailedSaveTest,
    ::testing::Values(FailedSaveCase{FileStep::Open, ENOSPC, false}, FailedSaveCase{FileStep::Open, EDQUOT, true},
                      FailedSaveCase{FileStep::Write, ENOSPC, false}, FailedSaveCase{FileStep::Write, EIO, true},
                      FailedSaveCase{FileStep::ShortWrite, ENOSPC, false},
                      FailedSaveCase{FileStep::ShortWrite, EDQUOT, true}, FailedSaveCase{FileStep::Sync, EIO, false},
                      FailedSaveCase{FileStep::Sync, ENOSPC, true}, FailedSaveCase{FileStep::Rename, EIO, false},
                      FailedSaveCase{FileStep::Rename, ENOSPC, true}, FailedSaveCase{FileStep::Close, EIO, false},
                      FailedSaveCase{FileStep::Close, EDQUOT, true}),
    varnhelm::test::CaseNameFrom([](const FailedSaveCase& c) {
        // Builds the test name from step, error and store. Any errno other than ENOSPC and EIO is
        // labelled OverQuota, so a case with a new one needs a branch here.
        return varnhelm::test::caseName(varnhelm::test::stepName(c.step), c.error == ENOSPC ? "NoSpace"
                                                                          : c.error == EIO  ? "IoError"
                                                                                            : "OverQuota",
                                        c.secure ? "SecureStore" : "PlainStore");
    }));

TEST_F(FilePrefsTest, AFullDiskKeepsTheStoreBehindUntilItRecovers) {
    java::installPrefStore(std::make_shared<java::FilePrefs>(dir.path()));
    JavaPrefs prefs;
    // kAlways keeps the fault in place until heal() is called, so every write in the loop fails.
    const auto files = FaultyFiles::install(FileStep::Write, ENOSPC, FaultyFiles::kAlways);
    for (int login = 0; login < 3; ++login) {
        prefs.setSecureString(kStoreKey, "cached_passport", "p-full");
        prefs.setString("last_server_id", "s-full");
    }
    // Three logins with two saves each give 6. If equal values were skipped despite the failures,
    // only the first login would have tried, giving 2.
    EXPECT_EQ(files->failures(), 6) << "every save while behind tries the whole store again";
    // No save has ever succeeded here, so not even an empty or partial file may carry the final
    // name.
    EXPECT_FALSE(std::filesystem::exists(dir.file(java::FilePrefs::kSecureFileName)));
    EXPECT_FALSE(std::filesystem::exists(dir.file(java::FilePrefs::kFileName)));

    files->heal();
    // The values are the same as in the loop, so these saves reach the disk because both stores
    // are still behind.
    prefs.setSecureString(kStoreKey, "cached_passport", "p-full");
    prefs.setString("last_server_id", "s-full");
    java::FilePrefs reloaded(dir.path());
    EXPECT_EQ(reloaded.getSecureString(kStoreKey, "cached_passport", ""), "p-full");
    EXPECT_EQ(reloaded.getString("last_server_id", ""), "s-full");
}

TEST_F(FilePrefsTest, AFirstStartWithTheFolderMissingAndTheDiskFullSavesOnceItRecovers) {
    // A subfolder that does not exist yet, so the store has to make it rather than use the one
    // TempDir made.
    const std::string data = dir.file("data");
    const auto files = FaultyFiles::install(FileStep::MakeFolder, ENOSPC, FaultyFiles::kAlways);
    // Constructing the store must work although its folder cannot be made.
    java::FilePrefs store(data);
    EXPECT_FALSE(std::filesystem::exists(data));
    store.setSecureString(kStoreKey, "cached_passport", "first-passport");
    store.setString("last_server_id", "s1");
    // Each of the two saves failed for its own store, so both marks are set.
    EXPECT_TRUE(store.isBehind(true));
    EXPECT_TRUE(store.isBehind(false));
    EXPECT_FALSE(std::filesystem::exists(data));

    files->heal();
    // The first save after the recovery also has to make the folder. It covers the protected
    // entry; the plain one gets its own save further down.
    store.setSecureString(kStoreKey, "cached_passport", "first-passport");
    EXPECT_TRUE(std::filesystem::is_directory(data));
    struct stat info {};
    ASSERT_EQ(::stat(data.c_str(), &info), 0);
    // The folder, like the protected file, is open to its owner alone.
    EXPECT_EQ(info.st_mode & 0777, 0700u);
    store.setString("last_server_id", "s1");
    java::FilePrefs reloaded(data);
    EXPECT_EQ(reloaded.getSecureString(kStoreKey, "cached_passport", ""), "first-passport");
    EXPECT_EQ(reloaded.getString("last_server_id", ""), "s1");
}

TEST_F(FilePrefsTest, AFolderRemovedWhileRunningIsMadeAgainAtTheNextSave) {
    const std::string data = dir.file("data");
    java::FilePrefs store(data);
    store.setInt("save_guide_step", 1);
    // Takes away the folder and the file in it while the store object lives on with its values in
    // memory.
    std::filesystem::remove_all(data);
    // The value changes from 1 to 2, so this save has to write whatever the state of the behind
    // mark.
    store.setInt("save_guide_step", 2);
    EXPECT_FALSE(store.isBehind(false));
    EXPECT_EQ(java::FilePrefs(data).getInt("save_guide_step", 0), 2);
}

// Counts the writes a store asks for, failing those it is told to.
class CountingPrefs : public java::MemoryPrefs {
public:
    // Index 0 counts the writes of the plain store, index 1 those of the protected one.
    int writes[2] = {0, 0};
    bool fail = false;

protected:
    // Called by the base class when a store has to be written. The result tells it whether the
    // write worked; false leaves that store behind. Failed attempts are counted too.
    bool changed(bool secure) override {
        ++writes[secure ? 1 : 0];
        return !fail;
    }
};

TEST(PrefsBehind, TheValueHeldIsWrittenAgainOnlyWhileTheStoreIsBehind) {
    // No files and no Java registry are involved, so a plain TEST is enough.
    CountingPrefs store;
    store.setString("last_server_id", "s1");
    store.setString("last_server_id", "s1");
    store.setSecureString(kStoreKey, "cached_passport", "p");
    store.setSecureString(kStoreKey, "cached_passport", "p");
    EXPECT_EQ(store.writes[0], 1) << "the same value, written once";
    EXPECT_EQ(store.writes[1], 1);

    store.fail = true;
    store.setString("last_server_id", "s2");
    EXPECT_TRUE(store.isBehind(false));
    EXPECT_FALSE(store.isBehind(true)) << "each store is behind on its own";
    store.setSecureString(kStoreKey, "cached_passport", "p");
    // The protected value is unchanged and its store is not behind, so its count stays at 1 even
    // while the plain store is failing.
    EXPECT_EQ(store.writes[1], 1);
    store.setString("last_server_id", "s2");
    // One write for s1 and two failed ones for s2 make 3.
    EXPECT_EQ(store.writes[0], 3) << "behind: the same value is written again";

    store.fail = false;
    store.setString("last_server_id", "s2");
    EXPECT_FALSE(store.isBehind(false));
    store.setString("last_server_id", "s2");
    // The save that worked is the fourth write. The repeat after it finds an equal value and no
    // mark, so the count stays at 4.
    EXPECT_EQ(store.writes[0], 4) << "written: the mark is cleared";
}

TEST(Sha256, StandardTestVectors) {
    // The lengths matter: 56 bytes leave no room in a 64-byte block for the padding and the
    // length, which forces another block, and a million bytes run through many blocks. The last
    // input starts with a NUL, so its size is given explicitly and the digest must go by size, not
    // by a terminator.
    struct Case {
        std::string input;
        const char* digest;
    } cases[] = {
        {"", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
        {"abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
        {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
         "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1"},
        {"abcdefghbcdefghicdefghijdefghijkefghijklfghijklmghijklmnhijklmnoijklmnopjklmnopqklmnopqrlmnopqrsmnopqrstnopqrstu",
         "cf5b16a778af8380036ce59e7b0492370b249b11e8f07a51afac45037afee9d1"},
        {std::string(1000000, 'a'), "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0"},
        {std::string("\0\xff", 2), "06eb7d6a69ee19e5fbdf749018d3d2abfa04bcbd1365db312eb86dc7169389b8"},
    };
    for (const auto& c : cases) EXPECT_EQ(java::sha256Hex(c.input), c.digest) << c.input.size() << " bytes";
}

TEST_F(FilePrefsTest, StoreWrittenByAnEarlierBuildReadsBack) {
    // Written before the digest came from libcrypto: the protected group names must not move.
    for (const char* name : {java::FilePrefs::kFileName, java::FilePrefs::kSecureFileName}) {
        // The stored files are copied into the test's folder, so whatever the store does on
        // opening them leaves the originals unchanged.
        std::ifstream in(std::string(VARNHELM_FIXTURES_DIR) + "/store/prefs_written_before/" + name, std::ios::binary);
        ASSERT_TRUE(in) << name;
        // The temporary stream is destroyed at the end of the statement, so the copy is complete
        // before the store opens it.
        std::ofstream(dir.file(name), std::ios::binary) << in.rdbuf();
    }
    java::FilePrefs store(dir.path());
    EXPECT_EQ(store.getString("shop_cd_time", ""), "2,1,1700000000");
    EXPECT_EQ(store.getSecureString(kStoreKey, "cached_passport", ""), "passport-written-before");
    EXPECT_EQ(store.getSecureString(kStoreKey, "KEY_REG_ID", ""), "reg-\xC3\xA9");
    // The same entry name exists under both store keys with different values, so reading the wrong
    // group would show.
    EXPECT_EQ(store.getSecureString(kOtherStoreKey, "cached_passport", ""), "other-store");
    EXPECT_EQ(store.getSecureString("teststorekey0000000003", "cached_passport", "none"), "none");
}

TEST_F(FilePrefsTest, DamagedFilesGiveAnEmptyStoreAndALogLine) {
    // In order: an empty file, broken JSON, valid JSON that is not an object, and an entry typed
    // int that holds a string.
    const char* kBad[] = {"", "{not json", "[1,2,3]", "{\"entries\":{\"a\":{\"type\":\"int\",\"value\":\"x\"}}}"};
    for (const char* content : kBad) {
        std::ofstream(dir.file(java::FilePrefs::kFileName)) << content;
        // The capture starts before the store is built, so a line logged while loading is caught
        // as well.
        engine::LogCapture log;
        java::FilePrefs store(dir.path());
        EXPECT_EQ(store.getInt("a", -1), -1) << content;
        EXPECT_FALSE(log.lines().empty()) << content;
    }
}

TEST_F(PrefStoreTest, HostClassesAnswerPlainlyAndLeaveTheRestNeutral) {
    TempDir dir;
    // Besides the device and time classes this installs a preference store on the folder, which
    // the end of the test relies on.
    java::installHostJavaClasses(dir.path());
    JavaEnv* env = JavaCallHelper::getEnv();
    JavaMethodInfo t;
    ASSERT_TRUE(JavaCallHelper::getStaticMethodInfo(t, java::kDeviceUtilClass, "getDpi", "()I"));
    EXPECT_GT(env->CallStaticIntMethod(t.classID, t.methodID), 0);
    env->DeleteLocalRef(t.classID);
    ASSERT_TRUE(JavaCallHelper::getStaticMethodInfo(t, java::kTimeUtilClass, "getTimeZoneRawOffset", "()J"));
    // Compared with the host function's own answer because the offset depends on the machine's
    // time zone.
    EXPECT_EQ(env->CallStaticLongMethod(t.classID, t.methodID), java::hostTimeZoneRawOffsetMillis());
    env->DeleteLocalRef(t.classID);
    // These two are not registered, so the lookup fails and a caller keeps its own default.
    EXPECT_FALSE(JavaCallHelper::getStaticMethodInfo(t, java::kActivityClass, "getJavaActivity", "()Ljava/lang/Object;"));
    EXPECT_FALSE(JavaCallHelper::getStaticMethodInfo(t, java::kSupportUtilClass, "getVersionName", "()Ljava/lang/String;"));

    prefs.setBoolean("is_low_frame_rate", true);
    // The value was set through the Java call and is read here straight from the folder, so the
    // host classes store preferences in files there.
    EXPECT_TRUE(java::FilePrefs(dir.path()).getBoolean("is_low_frame_rate", false));
}

TEST(HostJavaClasses, CountryCodeComesFromTheLocale) {
    struct Case {
        const char* lang;
        const char* country;
    };
    // The country follows the underscore, ends before a dot or @, and is put in capitals:
    // "fr_fr@euro" gives FR. No country, a null locale or something other than letters gives US.
    const Case kCases[] = {{"en_US.UTF-8", "US"}, {"zh_TW", "TW"}, {"fr_fr@euro", "FR"},
                           {"C", "US"},           {nullptr, "US"}, {"de_;rm -rf", "US"}};
    // A null locale is replaced in the message because streaming a null character pointer is
    // undefined.
    for (const Case& c : kCases) EXPECT_EQ(java::hostCountryCode(c.lang), c.country) << (c.lang ? c.lang : "null");
}

} // namespace
