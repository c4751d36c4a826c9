#include "View/Login/RequireUpgradeDialog.h"

#include "Core/SupportUtil.h"
#include "Util/UrlCheck.h"
#include "View/Login/AccountManager.h"
#include "View/Login/LoginReconnect.h"
#include "View/Widget/MyGUIReader.h"
#include "base/Log.h"
#include "ui/Button.h"

namespace {

void setUsable(engine::ui::Button* button, bool usable) {
    button->setTouchEnabled(usable);
    button->setBright(usable);
}

} // namespace

bool RequireUpgradeDialog::init() {
    if (!PopupDialog::init()) return false;
    engine::ui::Widget* root = loadLayout(kLayoutFile);
    if (!root) return false;
    addChild(root);
    setSize(root->getSize());
    MyGUIReader* reader = MyGUIReader::shareReader();
    m_upgrade = dynamic_cast<engine::ui::Button*>(reader->getChildByPath(root, "btn_upgrade"));
    m_later = dynamic_cast<engine::ui::Button*>(reader->getChildByPath(root, "btn_upgrade_later"));
    if (!m_upgrade || !m_later) {
        engine::log("RequireUpgradeDialog: layout %s lacks its buttons", kLayoutFile);
        return false;
    }
    m_upgrade->addTouchEventListener(this, &RequireUpgradeDialog::onButtonClicked);
    m_later->addTouchEventListener(this, &RequireUpgradeDialog::onButtonClicked);
    return true;
}

void RequireUpgradeDialog::prepareShow(AppUpgradeRequire kind, const std::string& url) {
    m_url = url;
    const float width = getSize().width;
    if (kind == AppUpgradeRequireForced) {
        setUsable(m_upgrade, true);
        setUsable(m_later, false);
        m_upgrade->setPositionX(width / 2);
    } else {
        setUsable(m_upgrade, true);
        setUsable(m_later, true);
        m_upgrade->setPositionX(width / 4);
        m_later->setPositionX(width * 3 / 4);
    }
}

void RequireUpgradeDialog::onButtonClicked(engine::Ref* sender, engine::ui::TouchEventType event) {
    if (event != engine::ui::TouchEventType::ENDED) return;
    if (sender == m_upgrade) {
        // The address comes from the game server: only https opens; otherwise the store page,
        // so that a forced upgrade is always possible.
        if (!m_url.empty() && UrlCheck::isHttps(m_url)) {
            SupportUtil::openLinkInBrowser(m_url);
        } else {
            if (!m_url.empty()) engine::log("upgrade: the address is not https; opening the store page");
            SupportUtil::openMarketLink();
        }
    } else if (sender == m_later) {
        AccountManager::getInstance()->setIsCheckVersion(false);
        retain();
        LoginReconnect::reconnectWithCurrentLogin();
        release();
    }
}
