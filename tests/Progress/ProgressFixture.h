#pragma once
// Tests of the player's progress screens (nobility, profile, sign-in, online reward, lottery):
// the city-bar fixture (logged-in store with Ann, uid 501; requests recorded; layout paths
// watched) with their strings and pictures, the toasts shown, and a dialog opened as the bars
// open it.

#include <string>
#include <utility>
#include <vector>

#include "CityBars/CityBarsFixture.h"
#include "Core/ViewController.h"

namespace varnhelm::test {

class ProgressFixture : public CityBarsFixture {
protected:
    void SetUp() override;

    // Made, shown, prepared and slid in.
    template <class D> D* open() {
        D* dialog = D::create();
        if (!dialog) return nullptr;
        view()->showDialog(dialog);
        dialog->prepareShow();
        stepFor(0.6);
        return dialog;
    }
    // An error reply of the pair.
    void refuse(const std::string& type, const std::string& action);
    void raise(LogicTriggerEvent event, std::initializer_list<TriggerArg> args) { bus()->trigger(event, args); }
    // The current whole second of the server clock.
    long long second();

    // (toast type, text) in the order shown.
    std::vector<std::pair<int, std::string>> toasts;
};

} // namespace varnhelm::test
