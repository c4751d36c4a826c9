// The government dialog: its tabs, the tax slider, end buttons and typed rate with the income
// preview, the pacify and levy cooldowns, the city picture, and the pacify and levy dialogs with
// the gains announced after a successful reply.

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <string>
#include <vector>

#include "Admin/GovernmentFixture.h"
#include "Model/DataManager.h"
#include "Model/MemBuilding.h"
#include "View/Admin/CityInfoPanel.h"
#include "View/Admin/GovermentDialog.h"
#include "View/Admin/LevyResourceDialog.h"
#include "View/Admin/PacifyDialog.h"
#include "View/Admin/WildInfoPanel.h"
#include "View/City/Building/BuildingTaps.h"
#include "View/Dialog/BuildingInfoPanel.h"
#include "View/Dialog/FeatureDialogBase.h"
#include "View/Widget/DialogTypes.h"
#include "View/Widget/GeneralTabGroups.h"
#include "ui/Button.h"
#include "ui/ImageView.h"
#include "ui/LoadingBar.h"
#include "ui/Text.h"

namespace varnhelm::test {
namespace {

using Government = GovernmentFixture;

// Gives a server time that many seconds back. The clock is cut to whole seconds first, so the real
// age may be up to one second more, which can make a cooldown slightly shorter than the plain sum
// but not longer.
std::string lastTimeAgo(double now, int seconds) {
    return std::to_string(static_cast<long long>(std::floor(now)) - seconds);
}

TEST_F(Government, TabsAreNeverLockedAndSwitchByNumber) {
    // Level 0 is the lowest case: if a building level locked any of the tabs, it would show here.
    building(kGovernmentId)->level = 0;
    GovermentDialog* dialog = open();
    ASSERT_NE(dialog, nullptr);
    General3TabGroup* tabs = dialog->getTabs();
    ASSERT_NE(tabs, nullptr);
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(TabGroup::isTabLocked(tabs->getButtonAt(i))) << "tab " << i;
    EXPECT_NE(dynamic_cast<BuildingInfoPanel*>(dialog->getCurrentTabPanel()), nullptr);

    // The tab group counts from 0 and switchToTab from 1. Index 2 here is therefore the fields
    // tab, while number 2 below is the city detail, whose index is 1.
    dialog->onTabSwitch(tabs, 0, 2);
    step();
    EXPECT_NE(dynamic_cast<WildInfoPanel*>(dialog->getCurrentTabPanel()), nullptr);
    dialog->switchToTab(2);
    step();
    CityInfoPanel* panel = dynamic_cast<CityInfoPanel*>(dialog->getCurrentTabPanel());
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(tabs->getSelectedIndex(), 1);
    dialog->switchToTab(2);
    EXPECT_EQ(dialog->getCurrentTabPanel(), panel) << "the same class keeps its panel";
    // A number past the last tab is ignored and the present panel stays.
    dialog->switchToTab(7);
    EXPECT_EQ(dialog->getCurrentTabPanel(), panel);
    dialog->switchToTab(1);
    step();
    EXPECT_NE(dynamic_cast<BuildingInfoPanel*>(dialog->getCurrentTabPanel()), nullptr);
    EXPECT_EQ(tabs->getSelectedIndex(), 0);
}

// Goes through the map tap instead of creating the dialog directly. At level 10 it must start on
// the city detail, without a switch by the test.
TEST_F(Government, TheTapAtLevel10OpensOnTheCityDetail) {
    building(kGovernmentId)->level = 10;
    FeatureDialogBase* opened =
        BuildingTaps::openFeatureDialog(DialogTypes::kGoverment, kGovernmentId, BuildingTaps::TabRule::Never);
    auto* dialog = dynamic_cast<GovermentDialog*>(opened);
    ASSERT_NE(dialog, nullptr);
    step(2);
    EXPECT_NE(dynamic_cast<CityInfoPanel*>(dialog->getCurrentTabPanel()), nullptr);
    EXPECT_EQ(dialog->getTabs()->getSelectedIndex(), 1);
}

TEST_F(Government, OpeningTheCityTabAsksItsThreePieces) {
    // Drops what the setup sent, so the counts below belong to opening the tab.
    sent->take();
    CityInfoPanel* panel = openCityPanel();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(sent->count("City.getPacifyPeopleInfo"), 1);
    EXPECT_EQ(sent->count("City.getLevyInfo"), 1);
    EXPECT_EQ(sent->count("City.getCityProduct"), 1);
    EXPECT_EQ(panel->getNameLabel()->getStringValue(), "Harbour");
    EXPECT_FALSE(panel->getRenameButton()->isEnabled()) << "city type 2";
}

TEST_F(Government, ThePictureFollowsTheGovernmentLevel) {
    // Levels 4 and 5 lie on the two sides of the step at which the larger city picture begins.
    for (int level : {4, 5}) {
        SCOPED_TRACE(level);
        building(kGovernmentId)->level = level;
        CityInfoPanel* panel = openCityPanel();
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(panel->getCityIcon()->getTextureFile(),
                  level == 5 ? "world_tile_city_player_lv2.png" : "world_tile_city_player_lv1.png");
        // Clears the dialog of this round before the next level opens its own.
        view()->removeAllDialogs();
        step(2);
    }
}

TEST_F(Government, TheSliderAndEndButtonsSendOnlyAChangedRate) {
    setTax(30);
    CityInfoPanel* panel = openCityPanel();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->getSlider()->getPercent(), 30);
    EXPECT_EQ(panel->getTaxInput()->getStringValue(), "30");
    sent->take();

    // The slider is released without having moved, so its value equals the city's rate and there
    // is nothing to send.
    panel->onButtonClick(panel->getSlider(), engine::ui::TouchEventType::ENDED);
    EXPECT_EQ(sent->count("City.changeTax"), 0) << "released at the current rate";

    panel->getSlider()->setPercent(45);
    // The drag is played by hand: the percent is set, then the change handler is called as the
    // slider would call it.
    panel->taxChange(panel->getSlider(), engine::ui::SliderEventType::PERCENT_CHANGED);
    EXPECT_EQ(panel->getTaxInput()->getStringValue(), "45");
    EXPECT_EQ(sent->count("City.changeTax"), 0) << "nothing while dragging";
    // A cancelled touch, with the finger lifted outside the slider, counts as a release and sends
    // the rate as well.
    panel->onButtonClick(panel->getSlider(), engine::ui::TouchEventType::CANCELED);
    EXPECT_EQ(sent->take(), std::vector<std::string>{R"(City.changeTax {"cityId":205030,"newTax":45})"});

    // Only the model moves to 100 here while the slider still stands at 45. The add button jumps
    // to the end of the range, finds the city's rate already there and sends nothing. The reduce
    // button jumps to 0 in one touch, which differs from 100 and is sent.
    setTax(100);
    touch(panel, panel->getAddButton());
    EXPECT_EQ(sent->count("City.changeTax"), 0) << "the add button at 100";
    touch(panel, panel->getReduceButton());
    EXPECT_EQ(panel->getSlider()->getPercent(), 0);
    EXPECT_EQ(panel->getTaxInput()->getStringValue(), "0");
    EXPECT_EQ(sent->take(), std::vector<std::string>{R"(City.changeTax {"cityId":205030,"newTax":0})"});
}

TEST_F(Government, TypedRatesAreReadClampedAndSentAtTheEnd) {
    struct Case {
        const char* typed;
        int cityTax;
        const char* shown;
        int value;
        bool sent;
    };
    // The typed number is brought into 0 to 100 and then compared with the city's rate, so 150 is
    // sent as 100 at a rate of 30 but not at a rate of 100. The long number does not fit 32 bits
    // and must still end at 100.
    const Case cases[] = {
        {"150", 30, "100", 100, true},
        {"150", 100, "100", 100, false},
        {"-3", 30, "0", 0, true},
        {"99999999999", 30, "100", 100, true},
        {"42", 42, "42", 42, false},
    };
    CityInfoPanel* panel = openCityPanel();
    ASSERT_NE(panel, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        setTax(c.cityTax);
        // Empties the record in each round, so the last change request can only come from this
        // case.
        sent->take();
        panel->getTaxInput()->setText(c.typed, false);
        panel->onEditTextEvent(panel->getTaxInput(), EditTextEventTextChanged);
        EXPECT_EQ(panel->getTaxInput()->getStringValue(), c.shown);
        EXPECT_EQ(panel->getSlider()->getPercent(), c.value);
        EXPECT_EQ(sent->count("City.changeTax"), 0) << "only at the end of editing";
        panel->onEditTextEvent(panel->getTaxInput(), EditTextEventEditEnded);
        // When no such request was sent, last() gives an empty string, which is what the unsent
        // cases expect.
        EXPECT_EQ(sent->last("City.changeTax"),
                  c.sent ? R"(City.changeTax {"cityId":205030,"newTax":)" + std::to_string(c.value) + "}" : "");
    }
}

TEST_F(Government, TheIncomePreviewWaitsForTheProduction) {
    setTax(10);
    CityInfoPanel* panel = openCityPanel();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->getIncomeLabel()->getStringValue(), "--") << "the layout text before the first reply";
    // A refused request leaves the placeholder in place. It also uses up the listener, so
    // updateBaseRateNum has to ask again before a reply can count.
    errorReply("City", "getCityProduct");
    EXPECT_EQ(panel->getIncomeLabel()->getStringValue(), "--");
    panel->updateBaseRateNum();
    productReply(R"({"people": 1234, "goldRate": 120})");
    EXPECT_EQ(panel->getIncomeLabel()->getStringValue(), "  147 gold/h");
    // Income is worked out in two steps, each cutting the fraction: 1234 people at 10 percent give
    // 123, and 123 at a gold rate of 120 percent gives 147. A single division at the end would
    // give 148.
    EXPECT_EQ(CityInfoPanel::incomeOf(10, 1234, 120), 147);
    EXPECT_EQ(CityInfoPanel::incomeOf(100, 2000000000, 100), 2000000000LL) << "no 32-bit overflow";
}

TEST_F(Government, AReceivedTaxIsCutToTheSlidersRangeAndTheIncomeSaturates) {
    struct Case {
        int tax;
        const char* product;
        const char* shownTax;
        const char* income;
    };
    // The highest rate counts as 100: 2147483647 people times a gold rate of 2147483647, divided
    // by 100, is 46116860141324206. The lowest counts as 0 and gives no income. In the third case
    // 10 percent of the people is 214748364, and the negative gold rate gives a negative income,
    // cut towards zero. The lowest int is written as a subtraction because 2147483648 is no int
    // literal.
    const Case cases[] = {
        {2147483647, R"({"people": 2147483647, "goldRate": 2147483647})", "100", "  46116860141324206 gold/h"},
        {-2147483647 - 1, R"({"people": 2147483647, "goldRate": 2147483647})", "0", "  0 gold/h"},
        {10, R"({"people": 2147483647, "goldRate": -2147483648})", "10", "  -4611686001247518 gold/h"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tax);
        setTax(c.tax);
        CityInfoPanel* panel = openCityPanel();
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(panel->getTaxInput()->getStringValue(), c.shownTax);
        productReply(c.product);
        EXPECT_EQ(panel->getIncomeLabel()->getStringValue(), c.income);
        view()->removeAllDialogs();
        step(2);
    }
    // The calculation limits the tax by itself, so calling it directly with a huge rate gives the
    // same result as 100.
    EXPECT_EQ(CityInfoPanel::incomeOf(2147483647, 2147483647, 2147483647), 46116860141324206LL);
}

TEST_F(Government, ARefusedRateIsSentAgainAtTheNextRelease) {
    setTax(30);
    CityInfoPanel* panel = openCityPanel();
    ASSERT_NE(panel, nullptr);
    panel->getSlider()->setPercent(60);
    panel->taxChange(panel->getSlider(), engine::ui::SliderEventType::PERCENT_CHANGED);
    // The change of the slider is done before this point, so the next list holds only what the
    // release sends.
    sent->take();
    panel->onButtonClick(panel->getSlider(), engine::ui::TouchEventType::ENDED);
    EXPECT_EQ(sent->take().size(), 1u);
    errorReply("City", "changeTax");
    EXPECT_EQ(panel->getSlider()->getPercent(), 60);
    EXPECT_EQ(panel->getTaxInput()->getStringValue(), "60");
    EXPECT_EQ(sent->count("City.getCityProduct"), 0) << "a refusal asks nothing";
    // The refusal left the city's rate at 30 while the slider stays at 60. The two still differ,
    // so a release without any movement sends the rate again.
    panel->onButtonClick(panel->getSlider(), engine::ui::TouchEventType::ENDED);
    EXPECT_EQ(sent->take(), std::vector<std::string>{R"(City.changeTax {"cityId":205030,"newTax":60})"});
    reply("City", "changeTax", "");
    step();
    EXPECT_EQ(sent->count("City.getCityProduct"), 1) << "a success asks the production again";
}

// Follows both families of buttons from no information, through a finished cooldown, to a running
// one.
TEST_F(Government, CooldownsFromTheLastTime) {
    CityInfoPanel* panel = openCityPanel();
    ASSERT_NE(panel, nullptr);
    // Inert before their information.
    sent->take();
    // The touch goes straight to the handler, so it is the handler that must do nothing while the
    // information is missing.
    touch(panel, panel->getPacifyButton(0));
    touch(panel, panel->getLevyButton(2));
    EXPECT_EQ(topDialogOf<PacifyDialog>(), nullptr);
    EXPECT_EQ(topDialogOf<LevyResourceDialog>(), nullptr);

    // The cooldown lasts 900 seconds. One family is tested exactly at its end and the other a
    // second past it, and both must be free with no time shown.
    pacifyInfo(R"({"lastTime": )" + lastTimeAgo(now(), 900) + "}");
    levyInfo(R"({"lastTime": )" + lastTimeAgo(now(), 901) + "}");
    step(2);
    EXPECT_TRUE(panel->isPacifyLoaded());
    EXPECT_TRUE(panel->isLevyLoaded());
    EXPECT_EQ(panel->getPacifyCooldown(), 0.f);
    EXPECT_EQ(panel->getLevyCooldown(), 0.f);
    EXPECT_FALSE(panel->getPacifyTimeLabel()->isVisible());
    EXPECT_TRUE(panel->getPacifyButton(1)->isTouchEnabled());
    EXPECT_TRUE(panel->getPacifyButton(1)->isBright());
    EXPECT_TRUE(panel->getLevyButton(4)->isTouchEnabled());

    // A running cooldown counts down, greys the family and fills its bar.
    view()->removeAllDialogs();
    step(2);
    // The replies above used up the first panel's requests, so a new panel is opened to receive a
    // different last time.
    panel = openCityPanel();
    ASSERT_NE(panel, nullptr);
    levyInfo(R"({"lastTime": )" + lastTimeAgo(now(), 450) + "}");
    step(2);
    // With 450 of 900 seconds gone, up to 450 remain. The range leaves room for the frames that
    // run before the check, and the bar stands at half.
    EXPECT_GT(panel->getLevyCooldown(), 440.f);
    EXPECT_LE(panel->getLevyCooldown(), 450.f);
    EXPECT_TRUE(panel->getLevyTimeLabel()->isVisible());
    // Searching backwards from position 0 tests only the beginning, so the remaining time after it
    // may be any text.
    EXPECT_EQ(panel->getLevyTimeLabel()->getStringValue().rfind("Levy in ", 0), 0u);
    EXPECT_EQ(panel->getLevyBar()->getPercent(), 50);
    for (int i = 0; i < CityInfoPanel::kLevyKinds; ++i) {
        EXPECT_FALSE(panel->getLevyButton(i)->isTouchEnabled());
        EXPECT_FALSE(panel->getLevyButton(i)->isBright());
    }
    // This panel was given no pacify information. The check shows that a levy cooldown does not
    // lock the other family's buttons.
    EXPECT_TRUE(panel->getPacifyButton(0)->isTouchEnabled()) << "the families are apart";
}

TEST_F(Government, ARescueShowsThreeChangesAndRaisesThreeTexts) {
    CityInfoPanel* panel = openCityPanel();
    ASSERT_NE(panel, nullptr);
    // The reply holds the costs of several kinds at once, and the dialog must pick the one for its
    // own kind, here 800 food. A last time of 0 lies so far back that no cooldown runs.
    pacifyInfo(R"({"zzFood": 800, "qfGold": 50, "jtFood": 300, "jtGold": 200, "zdFood": 100, "zdPeople": 40,
                   "lastTime": 0})");
    // Touches the picture and not the button; both open the dialog.
    touch(panel, panel->getPacifyPicture(PacifyTypeRescue));
    PacifyDialog* dialog = topDialogOf<PacifyDialog>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->getChangeItemLabel(0)->getStringValue(), "Food");
    EXPECT_EQ(dialog->getChangeNumLabel(0)->getStringValue(), "-800");
    EXPECT_EQ(dialog->getChangeNumLabel(0)->getColor(), engine::Color3B(255, 0, 0));
    EXPECT_EQ(dialog->getChangeNumLabel(1)->getStringValue(), "+5");
    EXPECT_EQ(dialog->getChangeNumLabel(2)->getStringValue(), "-15");
    // The colour tells good from bad and not plus from minus: losing food is red, while a falling
    // complaint is green although its number is negative.
    EXPECT_EQ(dialog->getChangeNumLabel(2)->getColor(), engine::Color3B(0, 129, 6));
    EXPECT_EQ(dialog->getConfirmButton()->getTitleText(), "Rescue");
    sent->take();
    dialog->onButtonClick(dialog->getConfirmButton(), engine::ui::TouchEventType::ENDED);
    step();
    EXPECT_EQ(sent->take(), std::vector<std::string>{R"(City.pacifyPeople {"cityId":205030,"pacifyAction":0})"});
    EXPECT_TRUE(announced().empty()) << "nothing before the reply";

    reply("City", "pacifyPeople", "");
    step();
    EXPECT_EQ(sent->count("City.getPacifyPeopleInfo"), 1);
    // The success made the panel ask for its information again, and this answer starts the
    // cooldown. The texts are checked after it, and a gain appears there without the plus sign
    // that the dialog shows.
    pacifyInfo(R"({"zzFood": 800, "lastTime": )" + lastTimeAgo(now(), 0) + "}");
    EXPECT_EQ(announced(), (std::vector<std::string>{"Food -800", "Happiness 5", "Complaint -15"}));
    EXPECT_GT(panel->getPacifyCooldown(), 890.f);
}

TEST_F(Government, AGodPacifyRaisesTwoAndARefusalNothing) {
    CityInfoPanel* panel = openCityPanel();
    ASSERT_NE(panel, nullptr);
    pacifyInfo(R"({"jtFood": 300, "jtGold": 200, "lastTime": 0})");
    touch(panel, panel->getPacifyButton(PacifyTypeGod));
    PacifyDialog* dialog = topDialogOf<PacifyDialog>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->getChangeNumLabel(0)->getStringValue(), "-300");
    EXPECT_EQ(dialog->getChangeNumLabel(1)->getStringValue(), "-200");
    EXPECT_EQ(dialog->getChangeNumLabel(1)->getColor(), engine::Color3B(255, 0, 0));
    // This kind has two changes, so the third line must be empty and not keep a layout text.
    EXPECT_EQ(dialog->getChangeNumLabel(2)->getStringValue(), "");
    dialog->onButtonClick(dialog->getConfirmButton(), engine::ui::TouchEventType::ENDED);
    step();
    errorReply("City", "pacifyPeople");
    EXPECT_TRUE(announced().empty());
    // Nothing has been taken from the record in this test, so the one request counted is from
    // opening the tab.
    EXPECT_EQ(sent->count("City.getPacifyPeopleInfo"), 1) << "only the first ask";

    // The refusal started no cooldown, so the button opens the dialog a second time. The pointer
    // has to be fetched again for it.
    touch(panel, panel->getPacifyButton(PacifyTypeGod));
    dialog = topDialogOf<PacifyDialog>();
    ASSERT_NE(dialog, nullptr);
    dialog->onButtonClick(dialog->getConfirmButton(), engine::ui::TouchEventType::ENDED);
    step();
    reply("City", "pacifyPeople", "");
    step();
    // This answer leaves the costs out, yet the texts name 300 and 200. The amounts therefore have
    // to come from the information held when the player confirmed.
    pacifyInfo(R"({"lastTime": )" + lastTimeAgo(now(), 10) + "}");
    EXPECT_EQ(announced(), (std::vector<std::string>{"Food -300", "Gold -200"}));
}

TEST_F(Government, AWoodLevyShowsAndRaisesItsTwoChanges) {
    CityInfoPanel* panel = openCityPanel();
    ASSERT_NE(panel, nullptr);
    levyInfo(R"({"wood": 5000, "morale": 3, "lastTime": 0})");
    // The button's number is also the resource id in the request below, and 2 is wood.
    touch(panel, panel->getLevyButton(2));
    LevyResourceDialog* dialog = topDialogOf<LevyResourceDialog>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->getChangeItemLabel(0)->getStringValue(), "Wood");
    EXPECT_EQ(dialog->getChangeNumLabel(0)->getStringValue(), "+5000");
    EXPECT_EQ(dialog->getChangeItemLabel(1)->getStringValue(), "Public mind");
    // The information gives the morale as a positive cost, so 3 is shown as a loss of 3.
    EXPECT_EQ(dialog->getChangeNumLabel(1)->getStringValue(), "-3");
    EXPECT_EQ(dialog->getDetailLabel()->getStringValue(), "Levy 5000 Wood");
    EXPECT_EQ(dialog->getIcon()->getTextureFile(), "TarnholtUI/resource_ui/resource_dlg_wood_icon.png");
    sent->take();
    dialog->onButtonClick(dialog->getConfirmButton(), engine::ui::TouchEventType::ENDED);
    step();
    EXPECT_EQ(sent->take(), std::vector<std::string>{R"(City.levyResource {"cityId":205030,"resourceId":2})"});
    reply("City", "levyResource", R"({"value": 5000})");
    step();
    levyInfo(R"({"wood": 5000, "morale": 3, "lastTime": )" + lastTimeAgo(now(), 0) + "}");
    EXPECT_EQ(announced(), (std::vector<std::string>{"Wood 5000", "Public mind -3"}));
}

// The texts announced since the first `before` of them.
std::vector<std::string> announcedSince(const std::vector<std::string>& all, std::size_t before) {
    // The smaller of the two numbers keeps the start inside the list. When there are fewer texts
    // than `before`, the result is empty.
    return std::vector<std::string>(all.begin() + static_cast<std::ptrdiff_t>(std::min(before, all.size())), all.end());
}

// A cost is announced with its sign turned. The lowest int has no positive counterpart in 32 bits,
// so the gain must stop at 2147483647 instead of wrapping round.
TEST_F(Government, APacifyCostingTheLowestAmountAnnouncesTheSaturatedGain) {
    struct Case {
        PacifyType kind;
        std::string costs;
        std::vector<std::string> shown;
    };
    // Each amount that a kind negates gets the lowest value once, so the god kind appears twice,
    // for its food and for its gold. The ordinary amounts beside them must be unaffected. People
    // in the army kind are a gain and keep their sign.
    const Case cases[] = {
        {PacifyTypeRescue, R"("zzFood": -2147483648)", {"Food 2147483647", "Happiness 5", "Complaint -15"}},
        {PacifyTypePray, R"("qfGold": -2147483648)", {"Gold 2147483647", "Happiness 25", "Complaint -5"}},
        {PacifyTypeGod, R"("jtFood": -2147483648, "jtGold": 200)", {"Food 2147483647", "Gold -200"}},
        {PacifyTypeGod, R"("jtFood": 300, "jtGold": -2147483648)", {"Food -300", "Gold 2147483647"}},
        {PacifyTypeArmy, R"("zdFood": -2147483648, "zdPeople": 40)", {"Food 2147483647", "People 40"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.costs);
        view()->removeAllDialogs();
        step(2);
        CityInfoPanel* panel = openCityPanel();
        ASSERT_NE(panel, nullptr);
        pacifyInfo("{" + c.costs + R"(, "lastTime": 0})");
        touch(panel, panel->getPacifyButton(c.kind));
        PacifyDialog* dialog = topDialogOf<PacifyDialog>();
        ASSERT_NE(dialog, nullptr);
        // The texts pile up over the rounds because the fixture sets its mark once per test. The
        // count before confirming separates this round's texts from the earlier ones.
        const std::size_t before = announced().size();
        dialog->onButtonClick(dialog->getConfirmButton(), engine::ui::TouchEventType::ENDED);
        step();
        reply("City", "pacifyPeople", "");
        step();
        pacifyInfo(R"({"lastTime": )" + lastTimeAgo(now(), 0) + "}");
        EXPECT_EQ(announcedSince(announced(), before), c.shown);
    }
}

TEST_F(Government, ALevyAtAnyPublicMindAnnouncesItsSaturatedLoss) {
    struct Case {
        int morale;
        std::string shown;
    };
    // Turning the sign of INT_MAX still fits and gives -2147483647. For INT_MIN the result would
    // be one too large, so it stops at 2147483647.
    const Case cases[] = {{3, "Public mind -3"}, {INT_MAX, "Public mind -2147483647"}, {INT_MIN, "Public mind 2147483647"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.morale);
        view()->removeAllDialogs();
        step(2);
        CityInfoPanel* panel = openCityPanel();
        ASSERT_NE(panel, nullptr);
        levyInfo(R"({"wood": 5000, "morale": )" + std::to_string(c.morale) + R"(, "lastTime": 0})");
        touch(panel, panel->getLevyButton(2));
        LevyResourceDialog* dialog = topDialogOf<LevyResourceDialog>();
        ASSERT_NE(dialog, nullptr);
        const std::size_t before = announced().size();
        dialog->onButtonClick(dialog->getConfirmButton(), engine::ui::TouchEventType::ENDED);
        step();
        reply("City", "levyResource", R"({"value": 5000})");
        step();
        // The second answer carries no morale, so the announced loss must be the one known when
        // the levy was confirmed.
        levyInfo(R"({"wood": 5000, "lastTime": )" + lastTimeAgo(now(), 0) + "}");
        EXPECT_EQ(announcedSince(announced(), before), (std::vector<std::string>{"Wood 5000", c.shown}));
    }
}

TEST_F(Government, LeavingTheCityTabDropsItsListeners) {
    // Counts the listeners before any dialog exists, so the last check can ask for exactly the
    // same number.
    const std::size_t before = listenerCount();
    // Opens the dialog directly instead of through openCityPanel, because the test needs the
    // dialog itself to switch tabs.
    GovermentDialog* dialog = open();
    ASSERT_NE(dialog, nullptr);
    dialog->switchToNext();
    step(2);
    EXPECT_GT(listenerCount(), before);
    dialog->switchToTab(GovermentDialog::kInfoTab);
    step(2);
    // The frame's own ask may still be pending; the panel's three are gone.
    reply("City", "getCityProduct", R"({"productInfo": {"people": 1, "goldRate": 1}})");
    step();
    view()->removeAllDialogs();
    // Gives the closing dialogs time to go before the listeners are counted again.
    step(30);
    EXPECT_EQ(listenerCount(), before);
}

} // namespace
} // namespace varnhelm::test
