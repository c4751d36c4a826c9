/*
 * Guards the name field of a rename dialog: bind wires the widgets, check is called repeatedly
 * with the current time and returns a name to ask the server about, and showCheckReply colours the
 * hint by the answer. bind must have succeeded before the other two run, as they use its pointers
 * untested.
 */
#include "View/Shop/UserNameInput.h"

#include "Model/DataManager.h"
#include "Model/MemUser.h"
#include "Protocol/UserMessages.h"
#include "Util/LocalizationManager.h"
#include "Util/StringUtil.h"
#include "View/Dialog/BuildingDialogUtil.h"
#include "ui/Button.h"
#include "ui/Layout.h"
#include "ui/Text.h"

using BuildingDialogUtil::widgetAt;

namespace {
constexpr int kAlignCentre = 1;
constexpr int kFontSize = 20;
constexpr int kDuplicate = 1;

// Without a user the current name is empty, so any name that is long enough counts as new.
std::string currentName() {
    const MemUser* user = DataManager::getInstance()->getUser();
    return user ? user->name : std::string();
}
} // namespace

bool UserNameInput::bind(engine::ui::Widget* layout, const Paths& paths, engine::ui::Button* confirm,
                         const char* owner, const char* file) {
    m_confirm = confirm;
    m_clear = widgetAt<engine::ui::Button>(layout, paths.clear);
    m_notification = widgetAt<engine::ui::Text>(layout, paths.notification);
    auto* holder = widgetAt<engine::ui::Layout>(layout, paths.holder);
    m_input = EditText::create();
    if (!BuildingDialogUtil::foundAll(owner, file, {m_confirm, m_clear, m_notification, holder, m_input}))
        return false;
    m_input->setParentRect(holder);
    m_input->setAttr(kAlignCentre, kAlignCentre, false, kMaxLength, EditTextFilterNone, EditTextIMEOptionDefault);
    m_input->setFontSize(kFontSize);
    return true;
}

std::string UserNameInput::check(bool throttled, int64_t nowSeconds) {
    const std::string name = getName();
    const bool sendable = name != currentName() && StringUtil::countUTF8(name) >= kMinCharacters;
    BuildingDialogUtil::setActive(m_notification, sendable);
    BuildingDialogUtil::setLit(m_confirm, sendable);
    // Only the last name asked about is remembered, so typing A, then B, then A again asks about A
    // twice.
    if (!sendable || name.empty() || name == m_lastChecked) return std::string();
    if (throttled) {
        // After an asking at second 100, second 101 is still refused and 102 passes. A refused
        // name isn't stored in m_lastChecked, so a later call can still return it.
        if (nowSeconds - m_lastCheckSecond <= 1) return std::string();
        m_lastCheckSecond = nowSeconds;
    }
    m_lastChecked = name;
    return name;
}

// Only the hint changes here; whether confirm is lit is decided in check.
void UserNameInput::showCheckReply(const Protocol::User::CheckNameExistRespons& reply) {
    LocalizationManager* strings = LocalizationManager::getInstance();
    if (reply.duplicate == kDuplicate) {
        m_notification->setColor(engine::Color3B(175, 5, 19));
        m_notification->setText(strings->getString("main_info_change_name_name_notqualify"));
    } else {
        m_notification->setColor(engine::Color3B(2, 118, 3));
        m_notification->setText(strings->getString("main_info_change_name_name_qualify"));
    }
}
