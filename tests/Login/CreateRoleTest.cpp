// The create-role scene: what it sends, and when its confirm button is usable.
#include <gtest/gtest.h>

#include "Core/GameScene.h"
#include "Login/LoginFixture.h"
#include "View/Login/SceneCreateRole.h"
#include "common/ReplyFeeder.h"
#include "ui/Button.h"
#include "ui/CheckBox.h"
#include "ui/TextField.h"
#include "support/CaseName.h"

namespace varnhelm::test {
namespace {

// Starts each test inside the create-role scene with nothing typed. The tests work through the
// scene's own fields and button and judge it by the requests that were sent.
class CreateRoleScene : public LoginFixture {
protected:
    void SetUp() override {
        LoginFixture::SetUp();
        // The cast gives null if another kind of scene was made; the assertion then keeps the test
        // body from running on it.
        scene = dynamic_cast<SceneCreateRole*>(
            view()->getRunningScene()->forceReplaceScene(SubSceneTypeCreateRole, BundleData()));
        ASSERT_NE(scene, nullptr);
        step();
    }

    void fill(const std::string& province, bool genderSelected) {
        scene->getFlagField()->setText("K");
        scene->getPlayerNameField()->setText("Kell");
        scene->getCityNameField()->setText("Brae");
        scene->getProvinceField()->setText(province);
        scene->getGenderBox()->setSelectedState(genderSelected);
    }

    // Touch is what decides whether a tap can send, so it is the measure here; the bright look is
    // checked separately where it matters.
    bool confirmUsable() { return scene->getConfirmButton()->isTouchEnabled(); }

    SceneCreateRole* scene = nullptr;
};

// One way of filling in the form and the sex expected from it. A selected box means 0 and an
// unselected one 1.
struct FormCase {
    const char* province;
    bool genderSelected;
    int sex;
};

class CreateRoleForm : public CreateRoleScene, public ::testing::WithParamInterface<FormCase> {};

TEST_P(CreateRoleForm, SendsProvinceOneAndTheSexOfTheBox) {
    fill(GetParam().province, GetParam().genderSelected);
    tapWidget(scene->getConfirmButton());
    // Comparing the whole list also shows that the tap sent nothing besides this request.
    ASSERT_EQ(sentPairs(), (std::vector<std::string>{"User.createRole"}));
    const Json::Value request = lastSent("User.createRole");
    EXPECT_EQ(request["flagChar"].asString(), "K");
    EXPECT_EQ(request["userName"].asString(), "Kell");
    EXPECT_EQ(request["cityName"].asString(), "Brae");
    // What was typed as province does not count: nothing, "x" and "7" are all sent as 1.
    EXPECT_EQ(request["province"].asInt(), 1);
    EXPECT_EQ(request["sex"].asInt(), GetParam().sex);
    EXPECT_EQ(request["face"].asInt(), 0);
}

INSTANTIATE_TEST_SUITE_P(Forms, CreateRoleForm,
                         ::testing::Values(FormCase{"", true, 0}, FormCase{"x", true, 0}, FormCase{"", false, 1},
                                           FormCase{"7", false, 1}),
                         CaseNameFrom([](const FormCase& c) {
                             // The two cases with nothing typed get "None" in their names, so that
                             // they too read clearly in the results.
                             return caseName("Province", *c.province ? c.province : "None",
                                             c.genderSelected ? "GenderChosen" : "NoGender");
                         }));

TEST_F(CreateRoleScene, EmptyNamesAreSentForTheServerToJudge) {
    // The form is left untouched here: the scene does not check the names itself and sends the
    // request all the same.
    tapWidget(scene->getConfirmButton());
    ASSERT_EQ(sentPairs().size(), 1u);
    EXPECT_EQ(lastSent("User.createRole")["userName"].asString(), "");
}

TEST_F(CreateRoleScene, TwoQuickTapsSendOneRequest) {
    fill("", false);
    tapWidget(scene->getConfirmButton());
    // The first tap has already switched the button's touch off, so this one finds nothing to
    // press.
    tapWidget(scene->getConfirmButton());
    EXPECT_EQ(sentPairs().size(), 1u);
    EXPECT_FALSE(confirmUsable());
}

TEST_F(CreateRoleScene, RefusalOrAnyTimeOutGivesTheButtonBack) {
    fill("", false);
    tapWidget(scene->getConfirmButton());
    ASSERT_FALSE(confirmUsable());
    // A refusal must free the button, or the player could not try again with another name.
    refuse("User", "createRole", 1201);
    EXPECT_TRUE(confirmUsable());
    EXPECT_TRUE(scene->getConfirmButton()->isBright());
    // Another request's overlay times out while the second try waits: that drops this scene's
    // listener too, so the button comes back long before its own wait is over.
    askWithOverlay("User", "getCityInfo");
    // The other request gets a head start of 15 seconds, so when its time is up the second try has
    // only just begun to wait.
    stepFor(15.0);
    tapWidget(scene->getConfirmButton());
    EXPECT_EQ(sentPairs().size(), 2u);
    EXPECT_FALSE(confirmUsable());
    timeOutOverlayRequest();
    EXPECT_TRUE(confirmUsable());
    EXPECT_TRUE(scene->getConfirmButton()->isBright());
}

TEST_F(CreateRoleScene, AReplyThatNeverComesGivesTheButtonBack) {
    fill("", false);
    tapWidget(scene->getConfirmButton());
    // The two steps stand on either side of 20 seconds: at 19.9 the button is still locked, at
    // 20.1 it is back.
    stepFor(19.9);
    EXPECT_FALSE(confirmUsable());
    stepFor(0.2);
    EXPECT_TRUE(confirmUsable());
    EXPECT_TRUE(scene->getConfirmButton()->isBright());
}

TEST_F(CreateRoleScene, AcceptedCreationMovesOnToTheCity) {
    fill("", false);
    tapWidget(scene->getConfirmButton());
    feedFixture("store/login_replies.json", "createRole");
    // The city is not there in the same frame as the reply, so frames are stepped until it becomes
    // the current sub-scene.
    ASSERT_TRUE(stepUntil([&] { return subSceneType() == SubSceneTypeCity; }));
}

} // namespace
} // namespace varnhelm::test
