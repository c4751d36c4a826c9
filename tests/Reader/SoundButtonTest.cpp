#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Audio/AudioStandIn.h"
#include "Reader/ReaderFixture.h"
#include "Core/Layout/UISoundButton.h"
#include "support/WidgetInput.h"

namespace varnhelm::test {
namespace {

struct ClickCase {
    const char* name;
    const char* sound;  // "" keeps the default
    bool enabled;
    bool cloned;        // tap a clone instead of the button itself
    std::vector<std::string> played;
};

class SoundButtonClick : public ReaderFixture, public ::testing::WithParamInterface<ClickCase> {};

TEST_P(SoundButtonClick, PlaysItsSoundOnlyWhenATouchEndsOnIt) {
    const ClickCase& c = GetParam();
    UISoundButton* button = UISoundButton::create();
    button->ignoreContentAdaptWithSize(false);
    button->setSize(engine::Size(100, 60));
    button->setPosition(engine::Point(300, 600));
    button->setTouchEnabled(true);
    if (*c.sound) button->setClickSound(c.sound);
    button->toggleClickSound(c.enabled);
    // Cloning comes after the sound and the switch are set, so the copy has to carry them over.
    // The cast also fails if clone() returns a plainer class.
    UISoundButton* target = c.cloned ? dynamic_cast<UISoundButton*>(button->clone()) : button;
    ASSERT_NE(target, nullptr);
    uiLayer()->addWidget(target);

    // A touch that leaves the button before it ends plays nothing.
    const engine::Point centre = widgetWorldCenter(target);
    down(centre);
    // The button reaches 50 to each side of its centre, so 200 to the right is well outside.
    move(engine::Point(centre.x + 200, centre.y));
    up(engine::Point(centre.x + 200, centre.y));
    EXPECT_TRUE(audio::StandIn::channels().empty());

    tapWidget(target);
    std::vector<std::string> played;
    for (const audio::ChannelInfo& info : audio::StandIn::channels()) played.push_back(info.sound);
    EXPECT_EQ(played, c.played);
}

INSTANTIATE_TEST_SUITE_P(
    SoundButton, SoundButtonClick,
    ::testing::Values(ClickCase{"Default", "", true, false, {"music/click_button.ogg"}},
                      ClickCase{"OwnSound", "music/click_tab_first.ogg", true, false, {"music/click_tab_first.ogg"}},
                      ClickCase{"SwitchedOff", "", false, false, {}},
                      ClickCase{"CloneKeepsItsSound", "music/click_back.ogg", true, true, {"music/click_back.ogg"}}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace varnhelm::test
