#include "Service/AccountManager.h"

#include "Base/AppsFlyerJni.h"
#include "Base/LocalStoreManager.h"

VARNHELM_DEFINE_SINGLETON(AccountManager)

bool AccountManager::init()
{
    m_loginInfoSet = false;
    m_checkVersion = true;
    return true;
}

void AccountManager::setPassportLoginInfo(const std::string& host, int port, const std::string& serverId,
                                          const std::string& passport)
{
    m_loginInfo.loginType = LoginTypePassport;
    setBaseLoginInfo(host, port, serverId, passport);
    m_loginInfoSet = true;
}

void AccountManager::setEmailLoginInfo(const std::string& host, int port, const std::string& serverId,
                                       const std::string& passport, const std::string& email,
                                       const std::string& password)
{
    m_loginInfo.loginType = LoginTypeEmail;
    m_loginInfo.email = email;
    m_loginInfo.password = password;
    setBaseLoginInfo(host, port, serverId, passport);
    m_loginInfoSet = true;
}

void AccountManager::setFacebookLoginInfo(const std::string& host, int port, const std::string& serverId,
                                          const std::string& passport, const std::string& facebookUserName)
{
    m_loginInfo.loginType = LoginTypeFacebook;
    m_loginInfo.facebookUserName = facebookUserName;
    setBaseLoginInfo(host, port, serverId, passport);
    m_loginInfoSet = true;
}

void AccountManager::setBaseLoginInfo(const std::string& host, int port, const std::string& serverId,
                                      const std::string& passport)
{
    m_loginInfo.host = host;
    m_loginInfo.port = port;
    m_loginInfo.serverId = serverId;
    m_loginInfo.passport = passport;
}

void AccountManager::changeLoginInfoServer(const std::string& host, int port, const std::string& serverId)
{
    m_loginInfo.host = host;
    m_loginInfo.port = port;
    m_loginInfo.serverId = serverId;
}

void AccountManager::saveSuccessLoginServer(const LoginInfo& info)
{
    LocalStoreManager* store = LocalStoreManager::getInstance();
    store->setString(StoreKey::LAST_SERVER_IP, info.host);
    store->setInt(StoreKey::LAST_SERVER_PORT, info.port);
    store->setString(StoreKey::LAST_SERVER_ID, info.serverId);
}

void AccountManager::getLastServerLogined(std::string& host, int& port, std::string& serverId)
{
    LocalStoreManager* store = LocalStoreManager::getInstance();
    host = store->getString(StoreKey::LAST_SERVER_IP, "");
    port = store->getInt(StoreKey::LAST_SERVER_PORT, 0);
    serverId = store->getString(StoreKey::LAST_SERVER_ID, "");
}

bool AccountManager::isLastServerLogined()
{
    std::string host;
    int port = 0;
    std::string serverId;
    getLastServerLogined(host, port, serverId);
    return !host.empty() && port != 0 && !serverId.empty();
}

std::string AccountManager::getPassportFromFile()
{
    return LocalStoreManager::getInstance()->getSecureString(StoreKey::CACHED_PASSPORT, "");
}

void AccountManager::savePassportToFile(const std::string& passport)
{
    AppsFlyerJni::saveNativeUUID();
    LocalStoreManager::getInstance()->setSecureString(StoreKey::CACHED_PASSPORT, passport);
}

bool AccountManager::isPassportExists()
{
    return !getPassportFromFile().empty();
}

std::string AccountManager::createPassport()
{
    return AppsFlyerJni::makeRandomUuid();
}
