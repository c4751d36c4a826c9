/*
 * Thin wrappers that give the social screens one short call for texts, toasts, sending and mail,
 * plus a layout helper; they keep no state of their own.
 */
#include "View/Social/SocialScreens.h"

#include "Core/Dialog/ListenerCleanup.h"
#include "Core/Layout/MyGUIReader.h"
#include "Core/Overlay/ToastManager.h"
#include "Service/ServiceHooks.h"
#include "Util/LocalizationManager.h"
#include "Util/MarkupEscape.h"
#include "Util/StringUtil.h"
#include "View/Widget/PlayerCard.h"
#include "base/Log.h"
#include "ui/Text.h"

namespace SocialScreens {

std::string text(const std::string& key) { return LocalizationManager::getInstance()->getString(key); }

void toast(int type, const std::string& key) { ToastManager::getInstance()->addToast(type, text(key), true); }

void send(std::shared_ptr<AppMessage> request) { ServiceHooks::sendRequest(std::move(request)); }

std::string withCommas(long long value) { return StringUtil::formatIntWithComma(value); }

std::string tagged(const std::string& tag, const std::string& name) { return "[" + tag + "]" + name; }

void openWriteMail(const std::string& target) { PlayerCard::openWriteMail(target); }

// Leaves the value where it is if either widget is null. A title at x 100 with width 80 and gap 5
// puts the value at 185, so the title's x has to be its left edge.
void placeAfter(engine::ui::Widget* value, engine::ui::Widget* title, float gap) {
    if (value && title) value->setPositionX(title->getPositionX() + title->getSize().width + gap);
}

} // namespace SocialScreens

