#pragma once
// Mail, private message, report and share dialog tests: the city-bar fixture (logged-in store:
// Ann, uid 501, union 12; requests recorded; layout paths watched) with the dialogs' strings and
// toasts, and replies fed through the real handlers.

#include <string>
#include <vector>

#include "CityBars/CityBarsFixture.h"
#include "Core/Dialog/BaseDialog.h"
#include "Model/DataManager.h"

class EditText;

namespace varnhelm::test {

class MessageDialogsFixture : public CityBarsFixture {
protected:
    void SetUp() override;

    template <class D> D* open() {
        D* dialog = D::create();
        if (dialog) view()->showDialog(dialog, nullptr);
        return dialog;
    }
    template <class D> static void tap(D* dialog, engine::ui::Widget* button) {
        dialog->onButtonClick(button, engine::ui::TouchEventType::ENDED);
    }
    static bool closing(BaseDialog* dialog) { return dialog->getDialogShowState() >= DialogShowHiding; }
    static bool touchable(const engine::ui::Widget* button) { return button->isTouchEnabled(); }
    // An error reply of the pair, as the server refuses.
    void refuse(const std::string& type, const std::string& action);
    // Game event 39, as the once-a-second check raises it.
    void timeOut(const std::string& type, const std::string& action);
    // Game event 68 with a friend of that name.
    void pickFriend(const std::string& name);
    std::string lastToast();
    void clearToasts();
    // The requests sent since the last call, only those of the pair.
    std::vector<std::string> sentOf(const std::string& typeAndAction);
    std::size_t listenerCount();
    DataManager* data() { return DataManager::getInstance(); }
};

} // namespace varnhelm::test
