#include "View/Social/SocialScreens.h"

#include "Base/BundleData.h"
#include "Core/Dialog/ListenerCleanup.h"
#include "Core/ViewController.h"
#include "Core/Layout/MyGUIReader.h"
#include "Core/Overlay/ToastManager.h"
#include "Service/ServiceHooks.h"
#include "Util/LocalizationManager.h"
#include "Util/MarkupEscape.h"
#include "Util/StringUtil.h"
#include "base/Log.h"
#include "ui/Text.h"

namespace SocialScreens {

std::string text(const std::string& key) { return LocalizationManager::getInstance()->getString(key); }

void toast(int type, const std::string& key) { ToastManager::getInstance()->addToast(type, text(key), true); }

void send(std::shared_ptr<AppMessage> request) { ServiceHooks::sendRequest(std::move(request)); }

std::string withCommas(long long value) { return StringUtil::formatIntWithComma(value); }

std::string tagged(const std::string& tag, const std::string& name) { return "[" + tag + "]" + name; }

void setOuterText(engine::ui::Text* label, const std::string& text) {
    if (label) label->setText(label->isHtmlEnabled() ? MarkupEscape::escape(text) : text);
}

void openWriteMail(const std::string& target) {
    constexpr int kWriteMailDialogType = -44;
    BundleData args;
    args.addString("target", target);
    args.addString("subject", "");
    args.addString("content", "");
    ViewController::getInstance()->openDialog(kWriteMailDialogType, args);
}

void placeAfter(engine::ui::Widget* value, engine::ui::Widget* title, float gap) {
    if (value && title) value->setPositionX(title->getPositionX() + title->getSize().width + gap);
}

} // namespace SocialScreens

void SocialLayout::onExit() {
    ListenerCleanup::removeAllListenersOf(dynamic_cast<const void*>(this));
    Layout::onExit();
}

bool SocialLayout::initWithLayoutFile(const char* layoutFile) {
    m_layoutFile = layoutFile;
    if (!Layout::init()) return false;
    if (!MyGUIReader::shareReader()->initWidgetFromJsonFile(this, layoutFile)) {
        engine::log("social: layout %s cannot be read", layoutFile);
        return false;
    }
    return true;
}
