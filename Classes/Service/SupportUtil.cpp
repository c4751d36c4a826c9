/*
 * Passes support actions on to static methods of one Java class through JNI. Only getVersionName
 * brings a value back; the other calls return nothing to the caller. The method names and
 * signature strings are matched at run time, so a change on the Java side has to be repeated here.
 */
#include "Service/SupportUtil.h"

#include "Base/CountlyJni.h"
#include "Service/GameServices.h"
#include "Base/JniBridge.h"
#include "Base/LocalStoreManager.h"
#include "Util/LocalizationManager.h"

void SupportUtil::openMarketLink() {
    jni::callStaticVoid(java::kSupportUtilClass, "openMarketLink");
}

void SupportUtil::openForum() {
    CountlyJni::sendEventClickForum();
    jni::callStaticVoid(java::kSupportUtilClass, "openForum");
}

void SupportUtil::openLinkInBrowser(const std::string& url) {
    // The signature reads as one String in and void out, and must agree with the argument that
    // follows.
    jni::callStaticVoidWith(java::kSupportUtilClass, "openLinkInBrowser", "(Ljava/lang/String;)V", url);
}

void SupportUtil::purchase(const std::string& productId) {
    jni::callStaticVoidWith(java::kSupportUtilClass, "purchase", "(Ljava/lang/String;)V", productId);
}

std::string SupportUtil::getVersionName() {
    // The method is probed first; if it is absent the error text comes back as it is, without the
    // "v" in front.
    if (!jni::hasStaticMethod(java::kSupportUtilClass, "getVersionName", "()Ljava/lang/String;")) {
        return "Error Get VersionName";
    }
    return "v" + jni::callStaticString(java::kSupportUtilClass, "getVersionName", "");
}

void SupportUtil::sendReportEMail(const std::string& text) {
    // The last server as the account store keeps it; the player's name and id join once the
    // player record exists (until then the report goes without them).
    const std::string serverId = LocalStoreManager::getInstance()->getString("last_server_id", "");
    const std::string playerName;
    const int playerId = 0;
    const std::string locale = LocalizationManager::getInstance()->getCurrentLocaleString();
    // The report carries the C++ side's numeric version, not the Java name that getVersionName
    // returns.
    const std::string version = std::to_string(GameServices::kGameVersion);
    sendEmail(serverId, playerName, locale, version, text, playerId);
}

void SupportUtil::sendEmail(const std::string& serverId, const std::string& playerName, const std::string& locale,
                            const std::string& version, const std::string& text, int playerId) {
    // Five strings, then the int, in the order of the signature. Two swapped strings would still
    // compile and arrive in the wrong fields.
    jni::callStaticVoidWith(java::kSupportUtilClass, "sendEmail",
                            "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/"
                            "String;I)V",
                            serverId, playerName, locale, version, text, playerId);
}
