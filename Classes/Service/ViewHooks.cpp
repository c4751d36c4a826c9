#include "Service/ViewHooks.h"

namespace ViewHooks {

Hook<void()> gotoInCityScene("ViewHooks::gotoInCityScene");
Hook<bool(int dialogType)> isDialogShown("ViewHooks::isDialogShown");
Hook<void()> removeAllDialogs("ViewHooks::removeAllDialogs");
Hook<void()> showRequesting("ViewHooks::showRequesting");
Hook<void()> hideRequesting("ViewHooks::hideRequesting");

} // namespace ViewHooks
