/*
 * Checks the extra options that a guide sub-step can carry, and the choice of the battle script,
 * on a running scene with real dialogs and top bars. showOption writes a one-step guide as JSON,
 * makes a new layer the guide's target and prepares it, which runs the option at once. The option
 * looks for the open dialog or the top bar at that moment, so a test must have them in place
 * before it calls showOption. Results are read from the bar, the dialog or the layer's own
 * sub-step.
 */
#include <string>

#include "Scene/SceneFixture.h"
#include "View/City/Bar/CityTopBar.h"
#include "View/Guide/GuideLayer.h"
#include "View/Guide/GuideManager.h"
#include "View/Guide/GuideSignals.h"
#include "View/World/SwitchCityDialog.h"
#include "View/World/WorldTopBar.h"
#include "common/ReplyFeeder.h"
#include "ui/UILayer.h"

namespace varnhelm::test {
namespace {

// The choice of the battle script recognises the task dialog by this type number. The -5 and -6 in
// the cases are other dialogs that only take up places in the stack.
constexpr int kTaskDialog = -123;

// The guide on a running game scene, where dialogs open on the current sub-scene.
class GuideExtraOptions : public SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        guide()->init();
        guide()->setCityScene(subScene());
    }
    GuideManager* guide() { return GuideManager::getInstance(); }
    // A layer showing a one-step guide whose only sub-step runs the option over rectangle 10,20 30x40.
    GuideLayer* showOption(int option) {
        GuideLayer* layer = GuideLayer::create();
        subScene()->getUILayer()->addWidget(layer);
        guide()->setTargetLayer(layer);
        MemGuideConfig config;
        config.decode(parseJson(R"({"id": 1, "nextId": 2, "optionList": [{"id": 1, "showArrow": 1, "extraOption": )" +
                                std::to_string(option) +
                                R"(, "touchRectX": 10, "touchRectY": 20, "touchRectW": 30, "touchRectH": 40}]})"));
        // The layer is already on the scene and known to the guide here, because preparing it runs
        // the option, which may change the layer's rectangle and arrow.
        layer->prepareShow(config);
        return layer;
    }
};

// Only the two ends of the stack count: a task dialog at the bottom or on top selects
// guidebattle.json. In the last case it lies between -5 and -6, so the result is the same as
// without one.
TEST_F(GuideExtraOptions, BattleScriptFollowsTheDialogStack) {
    struct Case {
        const char* name;
        std::vector<int> dialogs;
        const char* script;
    };
    const Case cases[] = {
        {"no dialog", {}, "Guide/guidebattle_1.json"},
        {"task dialog on top", {-5, kTaskDialog}, "Guide/guidebattle.json"},
        {"task dialog first, another above", {kTaskDialog, -5}, "Guide/guidebattle.json"},
        {"task dialog alone", {kTaskDialog}, "Guide/guidebattle.json"},
        {"task dialog in the middle", {-5, kTaskDialog, -6}, "Guide/guidebattle_1.json"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The view is shared by all cases, so the dialogs of the previous one are closed and a
        // frame is run before new ones open.
        view()->removeAllDialogs();
        step();
        for (int type : c.dialogs) view()->showDialog(TestDialog::create(type));
        EXPECT_EQ(guide()->getScriptPath(GuideTypeBattle), c.script);
    }
}

TEST_F(GuideExtraOptions, SwitchCityOptionLightsTheOpenDialog) {
    auto* dialog = SwitchCityDialog::create();
    view()->showDialog(dialog);
    showOption(GuideExtraOptionSwitchCityEffect);
    EXPECT_TRUE(dialog->isShowGuideEffect());
}

TEST_F(GuideExtraOptions, BattleOptionMovesTheRectangleToTheTopBar) {
    auto* worldBar = WorldTopBar::create();
    subScene()->getUILayer()->addWidget(worldBar);
    guide()->setTargetCityTopBar(worldBar);
    GuideLayer* layer = showOption(GuideExtraOptionFireBattleGuide);
    EXPECT_TRUE(worldBar->isBattleGlowOn());
    // The script asked for a y of 20; the option overwrites it with the place of the battle button
    // on this kind of bar.
    EXPECT_EQ(layer->getSubStep().touchRectY, 900);
    EXPECT_FLOAT_EQ(layer->getTouchRect()->getPosition().y, 900.f);
    // The arrow stands at the middle of the rectangle's top edge: x is 10 + 30 / 2 = 25 and y is
    // 900 + 40 = 940.
    EXPECT_EQ(layer->getArrow()->getPosition(), engine::Point(25, 940));

    auto* cityBar = CityTopBar::create();
    ASSERT_NE(cityBar, nullptr);
    subScene()->getUILayer()->addWidget(cityBar);
    guide()->setTargetCityTopBar(cityBar);
    // A new layer starts again from the script's 20, so 856 comes from the city bar alone and is
    // no shift from the 900 before.
    layer = showOption(GuideExtraOptionFireBattleGuide);
    EXPECT_EQ(layer->getSubStep().touchRectY, 856);
}

TEST_F(GuideExtraOptions, TopBarOptionShowsHiddenGuideButtons) {
    auto* cityBar = CityTopBar::create();
    ASSERT_NE(cityBar, nullptr);
    subScene()->getUILayer()->addWidget(cityBar);
    // Hidden first, so that visible buttons afterwards can only be the option's work.
    cityBar->hideGuideEffectButtons();
    guide()->setTargetCityTopBar(cityBar);
    showOption(GuideExtraOptionShowTopBarButtons);
    EXPECT_TRUE(cityBar->isShowGuideButtons());
}

// No dialog is open and no top bar was handed to the guide, so every option must cope without its
// target and leave the rectangle at the script's y of 20.
TEST_F(GuideExtraOptions, OptionsWithoutTheirTargetDoNothing) {
    for (int option : {0, 1, 2, 3, 4, 5, 6, -1}) {
        SCOPED_TRACE(option);
        GuideLayer* layer = showOption(option);
        EXPECT_EQ(layer->getSubStep().touchRectY, 20);
    }
}

} // namespace
} // namespace varnhelm::test
