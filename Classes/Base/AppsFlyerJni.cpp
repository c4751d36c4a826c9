/*
 * Keeps one random id per install. The first request makes a UUID and stores it, later ones read
 * it back, and both the push to Java and Java's own query go through the same getter.
 */
#include "Base/AppsFlyerJni.h"

#include <cstdio>
#include <random>

#include "Base/JniBridge.h"
#include "Base/LocalStoreManager.h"
#include "Java/ModifiedUtf8.h"

namespace {
constexpr const char* kInstallIdKey = StoreKey::CACHED_INSTALL_ID;
} // namespace

void AppsFlyerJni::saveNativeUUID() {
    jni::callStaticVoidWith(java::kAppsFlyerUtilClass, "onSaveNativeUUID", "(Ljava/lang/String;)V", getInstallId());
}

std::string AppsFlyerJni::getInstallId() {
    LocalStoreManager* store = LocalStoreManager::getInstance();
    std::string id = store->getSecureString(kInstallIdKey, "");
    // Empty is the default for a missing entry, so it means no id was made yet.
    if (id.empty()) {
        id = makeRandomUuid();
        store->setSecureString(kInstallIdKey, id);
    }
    return id;
}

std::string AppsFlyerJni::makeRandomUuid() {
    std::random_device entropy;
    unsigned char bytes[16];
    for (int i = 0; i < 16; i += 4) {
        const unsigned int word = entropy();
        // Splits the word into four bytes, lowest first: 0x11223344 becomes 44 33 22 11.
        for (int j = 0; j < 4; ++j) bytes[i + j] = static_cast<unsigned char>(word >> (8 * j));
    }
    // Only the high four bits are forced: 0xAB becomes 0x4B.
    bytes[6] = static_cast<unsigned char>((bytes[6] & 0x0F) | 0x40); // version 4
    bytes[8] = static_cast<unsigned char>((bytes[8] & 0x3F) | 0x80); // RFC 4122 variant
    // Room for 32 hex digits, 4 hyphens and the terminating zero.
    char text[37];
    std::snprintf(text, sizeof(text), "%02x%02x%02x%02x-%02x%02x-%02x%02x-%02x%02x-%02x%02x%02x%02x%02x%02x",
                  bytes[0], bytes[1], bytes[2], bytes[3], bytes[4], bytes[5], bytes[6], bytes[7], bytes[8], bytes[9],
                  bytes[10], bytes[11], bytes[12], bytes[13], bytes[14], bytes[15]);
    return text;
}

extern "C" jstring Java_com_hollowmere_varnhelm_AppsFlyerUtil_getUUID(JavaEnv* env, jclass) {
    if (!env) return nullptr;
    return env->NewStringUTF(java::toModifiedUtf8(AppsFlyerJni::getInstallId()).c_str());
}
