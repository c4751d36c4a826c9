#pragma once
// The cached account: the values of the next login, the passport kept in the protected
// store, the last game server logged into, and whether the next connection asks the server
// for its version first. Game thread only.

#include "Base/Singleton.h"

#include <string>

enum LoginType {
    LoginTypePassport = 1,
    LoginTypeEmail = 2,
    LoginTypeFacebook = 3,
};

struct LoginInfo {
    std::string host;
    int port = 0;                  // handed to the socket as a 16-bit unsigned value
    std::string serverId;
    int loginType = LoginTypePassport;
    std::string email;
    std::string password;          // of an e-mail login only; never stored
    std::string facebookUserName;
    std::string passport;
};

class AccountManager {
    VARNHELM_DECLARE_SINGLETON(AccountManager)

public:
    virtual ~AccountManager() = default;
    // No login set yet; the next connection checks the version.
    virtual bool init();

    // Each sets a whole login; the credentials of the other kinds stay as they were.
    void setPassportLoginInfo(const std::string& host, int port, const std::string& serverId,
                              const std::string& passport);
    void setEmailLoginInfo(const std::string& host, int port, const std::string& serverId,
                           const std::string& passport, const std::string& email, const std::string& password);
    void setFacebookLoginInfo(const std::string& host, int port, const std::string& serverId,
                              const std::string& passport, const std::string& facebookUserName);
    void setBaseLoginInfo(const std::string& host, int port, const std::string& serverId,
                          const std::string& passport);
    // Another server for the current login; type, credentials and passport stay.
    void changeLoginInfoServer(const std::string& host, int port, const std::string& serverId);
    const LoginInfo& getLoginInfo() const { return m_loginInfo; }
    bool isLoginInfoSet() const { return m_loginInfoSet; }

    // The server of a login request, saved as it goes out.
    void saveSuccessLoginServer(const LoginInfo& info);
    void getLastServerLogined(std::string& host, int& port, std::string& serverId);
    // A stored server counts only with a host, a port other than 0 and an id.
    bool isLastServerLogined();

    std::string getPassportFromFile();
    // Caches the passport in the protected store and hands the attribution service the
    // separate install id, never the passport.
    void savePassportToFile(const std::string& passport);
    bool isPassportExists();
    // A new version-4 UUID from the system's entropy; nothing is stored.
    static std::string createPassport();

    bool isCheckVersion() const { return m_checkVersion; }
    void setIsCheckVersion(bool check) { m_checkVersion = check; }

private:
    AccountManager() = default;

    LoginInfo m_loginInfo;
    bool m_loginInfoSet = false;
    bool m_checkVersion = true;
};
