/*
 * Checks the key table of LocalStoreManager and the store key that separates its protected
 * entries. The table test writes nothing, so a read has to hand back the default passed in. The
 * store key is static state that outlives a test, so the test that changes it saves the old value
 * first and puts it back at the end.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "Base/LocalStoreManager.h"
#include "common/GameFixture.h"

namespace varnhelm::test {
namespace {

class LocalStoreKeys : public GameFixture {};

TEST_F(LocalStoreKeys, EveryKeyNeverWrittenReadsItsTableDefault) {
    LocalStoreManager* store = LocalStoreManager::getInstance();
    std::set<std::string> seen;
    for (const StoreKeyInfo& info : LocalStoreManager::keyTable()) {
        // insert().second is false for a key already in the set, so a repeated table row fails
        // here and the set's final size counts distinct keys.
        EXPECT_TRUE(seen.insert(info.key).second) << "key listed twice: " << info.key;
        const std::string fallback = info.defaultValue;
        switch (info.type) {
        case StoreKeyType::Boolean:
            EXPECT_EQ(store->getBoolean(info.key, fallback == "true"), fallback == "true") << info.key;
            break;
        case StoreKeyType::Integer: EXPECT_EQ(store->getInt(info.key, std::stoi(fallback)), std::stoi(fallback)); break;
        case StoreKeyType::Float: EXPECT_EQ(store->getFloat(info.key, std::stof(fallback)), std::stof(fallback)); break;
        case StoreKeyType::String: EXPECT_EQ(store->getString(info.key, fallback), fallback) << info.key; break;
        case StoreKeyType::SecureString:
            EXPECT_EQ(store->getSecureString(info.key, fallback), fallback) << info.key;
            break;
        }
    }
    EXPECT_EQ(seen.size(), 30u);
    EXPECT_TRUE(store->getBoolean(StoreKey::SCORE_FIRST_STEP_VALUE, true));
}

TEST_F(LocalStoreKeys, TheStoreKeyIsTwentyTwoLowerCaseLettersAndDigits) {
    const std::string& key = LocalStoreManager::getStoreKey();
    ASSERT_EQ(key.size(), 22u);
    for (char c : key) EXPECT_TRUE((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')) << key;
}

TEST_F(LocalStoreKeys, ProtectedEntriesWrittenUnderOneStoreKeyAreNotReadUnderAnother) {
    const std::string previous = LocalStoreManager::getStoreKey();
    LocalStoreManager* store = LocalStoreManager::getInstance();
    LocalStoreManager::setStoreKey("aaaaaaaaaaaaaaaaaaaaa1");
    store->setSecureString(StoreKey::CACHED_PASSPORT, "p");
    LocalStoreManager::setStoreKey("aaaaaaaaaaaaaaaaaaaaa2");
    // The entry is still stored but counts as absent under the second key; going back to the first
    // key makes "p" readable again.
    EXPECT_EQ(store->getSecureString(StoreKey::CACHED_PASSPORT, "none"), "none");
    LocalStoreManager::setStoreKey("aaaaaaaaaaaaaaaaaaaaa1");
    EXPECT_EQ(store->getSecureString(StoreKey::CACHED_PASSPORT, "none"), "p");
    LocalStoreManager::setStoreKey(previous);
}

} // namespace
} // namespace varnhelm::test
