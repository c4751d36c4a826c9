#pragma once
// Barrack and wall tests: a city of three barracks (21, 22, 23) and a wall (30) from
// "store/barracks.json", the strings the screens fill, and the two building replies
// ("barrackInfo", "wallInfo") that the dialogs' first request is answered with.

#include <string>

#include "CityDialog/CityDialogFixture.h"

class BarrackDialog;
class WallDialog;

namespace varnhelm::test {

class ArmyFixture : public CityDialogFixture {
public:
    static constexpr const char* kArmyStore = "store/barracks.json";

protected:

    void SetUp() override;

    // The dialog of the building, prepared with its information tab, shown, and answered.
    BarrackDialog* openBarrack(int id = 21, bool answer = true);
    WallDialog* openWall(bool answer = true);
    // The building reply of the fixture with changes merged into its top level.
    void answer(const char* name, const std::string& changes = "{}");
    // A finished touch on a button of the owner, then a frame.
    template <class T> void click(T* owner, engine::ui::Widget* button) {
        ASSERT_NE(owner, nullptr);
        ASSERT_NE(button, nullptr);
        owner->onButtonClick(button, engine::ui::TouchEventType::ENDED);
        step();
    }
};

} // namespace varnhelm::test
