#pragma once
// Support links of the Java side: store page, forum, browser, version name, report e-mail, and
// the platform store's purchase of a gold pack.

#include <string>

class SupportUtil {
public:
    static void openMarketLink();
    // Records the forum click first.
    static void openForum();
    static void openLinkInBrowser(const std::string& url);
    // "v" and the Java side's version name; "Error Get VersionName" when it cannot be asked.
    static std::string getVersionName();
    // A report to the game's support with the last server, the player, the locale and the version.
    // Hands the store product id to the platform's purchase flow; what follows is the Java side's.
    static void purchase(const std::string& productId);
    static void sendReportEMail(const std::string& text);
    // The Java call itself, as sendReportEMail makes it.
    static void sendEmail(const std::string& serverId, const std::string& playerName, const std::string& locale,
                          const std::string& version, const std::string& text, int playerId);
};
