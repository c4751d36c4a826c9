#pragma once
// Building dialog tests: the game scene over the fixture assets, a city logged in from
// "store/city_buildings.json" (farmland 11 at level 15, government 12 at level 4, hotel 13 and
// farmland 14 upgrading in the two building queues), the strings the dialogs fill, and a
// recorder of the requests sent.

#include <memory>
#include <string>

#include <json/json.h>

#include "Overlays/OverlayFixture.h"
#include "common/LayoutPathWatch.h"
#include "common/SentRequests.h"

class AppMessage;
class BaseDialog;
struct MemBuilding;

namespace varnhelm::test {

class CityDialogFixture : public OverlayFixture {
protected:
    LayoutPathWatch layoutPaths;

    static constexpr const char* kStoreFile = "store/city_buildings.json";

    void SetUp() override;
    void TearDown() override;

    // Shows the dialog and steps until its opening has ended.
    void showAndOpen(BaseDialog* dialog);
    // The topmost dialog of the class on the stack, or null.
    template <class T> T* topDialogOf() {
        for (int i = view()->getDialogCount() - 1; i >= 0; --i)
            if (auto* dialog = dynamic_cast<T*>(view()->getDialogAtIndex(i))) return dialog;
        return nullptr;
    }
    // Whether a dialog of the class is on the stack and not closing.
    template <class T> bool isOpen() {
        T* dialog = topDialogOf<T>();
        return dialog && dialog->getDialogShowState() < 2;
    }

    // A reply of the type and action with these members, fed through the real pipeline.
    std::shared_ptr<AppMessage> reply(const std::string& type, const std::string& action, const std::string& members);

    MemBuilding* building(int id);
    double now();
    // Sets the store's building and its queue entry running for the span around now.
    void setRunning(int id, int state, double secondsLeft, double originalSpan, int helpId = 0);
    void setCityType(int type);
    // How many things still aim at the object: response listeners, event subscriptions and
    // warning holders are counted together against the fixture's baseline.
    // Over every game event (the shared leave counters).
    std::size_t listenerCount();
    std::size_t subscriptionCount();

    std::unique_ptr<SentRequests> sent;
};

} // namespace varnhelm::test
