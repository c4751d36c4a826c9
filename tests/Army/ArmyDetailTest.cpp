// The army detail over the drafting tab and dissolving: technic bonuses, conditions, the draft
// time factors with and without a chief, and what a dissolve gives back.

#include <gtest/gtest.h>

#include "Army/ArmyFixture.h"
#include "Core/Dialog/CommonWarningDialog.h"
#include "Core/Overlay/ToastManager.h"
#include "Core/ViewController.h"
#include "Model/DataManager.h"
#include "Model/MemTechnic.h"
#include "View/Army/ArmyDetailDialog.h"
#include "View/Army/ArmyDraftNeedItem.h"
#include "View/Army/ArmyItem.h"
#include "View/Army/BarrackDialog.h"
#include "View/Army/DissolveArmyDialog.h"
#include "View/Army/DraftArmyDialog.h"
#include "View/Army/DraftPanel.h"
#include "View/Army/WallDialog.h"
#include "Util/GraphicsUtil.h"
#include "View/Widget/ArmyAvatar.h"
#include "common/ReplyFeeder.h"
#include "ui/ImageView.h"
#include "ui/Button.h"
#include "ui/Text.h"

namespace varnhelm::test {
namespace {

// The tests open a barrack or wall dialog through the fixture and reach a detail with detailOf().
// The expected texts combine values from the store file with the strings loaded in
// ArmyFixture.cpp, so a change in either place shows up here.
class ArmyDetail : public ArmyFixture {
protected:
    // The detail of the open dialog's army at the index, slid in over its drafting tab.
    template <class Dialog> ArmyDetailDialog* detailOf(Dialog* dialog, std::size_t index) {
        // Switching to the drafting tab closes a detail that is already open there, even when the
        // tab is the current one. A pointer from an earlier detailOf() call must therefore not be
        // used after the next call.
        dialog->switchToPanel(BarrackTabDraft);
        auto* panel = dynamic_cast<DraftPanel*>(dialog->getCurrentTabPanel());
        if (!panel) return nullptr;
        panel->showArmyDetail(dialog->getArmysList()[index].get());
        // The detail slides in, so its time has to pass before the test looks at it.
        stepFor(0.6);
        return dynamic_cast<ArmyDetailDialog*>(panel->getChildByName(ArmyDetailDialog::kNodeName));
    }
    static std::string green(const std::string& bonus) { return "<font color='#18ff00'>+" + bonus + "</font>"; }
    static std::vector<std::string> toasts() {
        std::vector<std::string> texts;
        // A toast without a label still adds an empty text, so the list keeps one entry for each
        // toast and back() is the newest one's text.
        for (Toast* toast : ToastManager::getInstance()->getToasts())
            texts.push_back(toast->getTextLabel() ? toast->getTextLabel()->getStringValue() : "");
        return texts;
    }
};

// The bonus is shown beside the base value and not added to it. 150 on 1000 at level 3 comes to 5
// percent a level, and so does 5 on 20 at level 5. Without a technic that applies, the label holds
// the bare number with no markup.
TEST_F(ArmyDetail, TechnicBonusesAreShownInGreen) {
    BarrackDialog* dialog = openBarrack();
    ArmyDetailDialog* militia = detailOf(dialog, 0);
    ASSERT_NE(militia, nullptr);
    EXPECT_EQ(militia->getAttributeLabel("hp")->getStringValue(), "1000" + green("150")) << "t16 = 3";
    EXPECT_EQ(militia->getAttributeLabel("rng")->getStringValue(), "1") << "kind 1 has no range bonus";
    EXPECT_EQ(militia->getAttributeLabel("def")->getStringValue(), "40") << "no t10";
    EXPECT_FALSE(militia->getAttributeIcon("area")->isVisible());
    // For a soldier the range stands in the row of the attack. The wall's detail puts it in the
    // row of the hit points instead, as the wall test below checks.
    EXPECT_EQ(militia->getAttributeIcon("rng")->getPositionY(), militia->getAttributeIcon("atk")->getPositionY());

    ArmyDetailDialog* archer = detailOf(dialog, 1);
    ASSERT_NE(archer, nullptr);
    EXPECT_EQ(archer->getAttributeLabel("rng")->getStringValue(), "20" + green("5")) << "kind 6 with t14 = 5";
    ArmyDetailDialog* rider = detailOf(dialog, 2);
    EXPECT_EQ(rider->getAttributeLabel("rng")->getStringValue(), "20") << "kind 7 plainly";
    EXPECT_EQ(dialog->getCurrentTabPanel()->getChildrenCount() > 0, true);
}

// The option panel and the condition panel exclude each other. The rider meets its first
// condition, shown in green, but not the second, shown in red, and that one is enough to take the
// buttons away.
TEST_F(ArmyDetail, ALockedKindShowsItsConditionsAndNoButtons) {
    BarrackDialog* dialog = openBarrack();
    ArmyDetailDialog* rider = detailOf(dialog, 2);
    ASSERT_NE(rider, nullptr);
    EXPECT_FALSE(rider->getOptionPanel()->isVisible());
    EXPECT_TRUE(rider->getConditionPanel()->isVisible());
    ASSERT_EQ(rider->getConditionLabels().size(), 2u);
    EXPECT_EQ(rider->getConditionLabels()[0]->getStringValue(), "Need Barracks Lv.3");
    EXPECT_EQ(rider->getConditionLabels()[0]->getColor(), engine::Color3B(0, 255, 0));
    EXPECT_EQ(rider->getConditionLabels()[1]->getColor(), engine::Color3B(255, 0, 0));

    ArmyDetailDialog* militia = detailOf(dialog, 0);
    EXPECT_TRUE(militia->getOptionPanel()->isVisible());
    EXPECT_FALSE(militia->getConditionPanel()->isVisible());
}

// Level 2 of the drill gives 20 percent, ten for each level. The chief's bravery is 40 + 10 = 50,
// and the 20 percent from goods raises it to 60, which is the hero's reduction. The label keeps
// the 50 and the 20 percent apart, while the reduction shows them combined.
TEST_F(ArmyDetail, DraftTimeFactorsWithAndWithoutAChief) {
    BarrackDialog* dialog = openBarrack();
    ArmyDetailDialog* militia = detailOf(dialog, 0);
    ASSERT_NE(militia, nullptr);
    EXPECT_EQ(militia->getLabel("lbl_tech_title")->getStringValue(), "Drill: ");
    EXPECT_EQ(militia->getLabel("lbl_tech_level")->getStringValue(), "Lv.2");
    EXPECT_EQ(militia->getLabel("lbl_tech_buf")->getStringValue(), "-20%");
    EXPECT_EQ(militia->getLabel("lbl_hero_affair")->getStringValue(), "50 +20%") << "bravery 40 + 10";
    EXPECT_EQ(militia->getLabel("lbl_hero_buf")->getStringValue(), "-60%");

    Json::Value noChief = loadReply(kArmyStore, "barrackInfo");
    // With the key gone from the reply the chief is dropped, and the labels that described him are
    // set to a single space so that no old numbers stay.
    noChief.removeMember("chiefHero");
    dialog->refreshLists(noChief);
    // The detail has to be opened again here, since the check needs labels built from the new
    // lists.
    militia = detailOf(dialog, 0);
    EXPECT_EQ(militia->getLabel("lbl_hero_title")->getStringValue(), "No chief");
    EXPECT_EQ(militia->getLabel("lbl_hero_affair")->getStringValue(), " ");
    EXPECT_EQ(militia->getLabel("lbl_hero_buf")->getStringValue(), " ");
}

// Results past the range of an int stop at its end. Level 2147483647 times ten stays at
// 2147483647, and the lowest level stays at -2147483648, whose own minus follows the one in the
// text and gives two. Bravery 2147483647 + 1 stays at the top. Bravery below zero is shown as it
// is, but its reduction stops at 0. A goods percent of 0 leaves out the suffix, so the label reads
// "50" alone.
TEST_F(ArmyDetail, TimeFactorsAtTheLimitsSaturateInsteadOfWrapping) {
    struct Case {
        const char* name;
        int technicLevel;
        int braveryBase, braveryAdd, percent;
        const char* technicBuf;
        const char* hero;
        const char* heroBuf;
    };
    const Case cases[] = {
        {"a level whose tenfold passes an int", 2147483647, 40, 10, 20, "-2147483647%", "50 +20%", "-60%"},
        {"the lowest level", -2147483647 - 1, 40, 10, 0, "--2147483648%", "50", "-50%"},
        {"bravery at the top plus one", 2, 2147483647, 1, 0, "-20%", "2147483647", "-2147483647%"},
        {"bravery at the bottom less one", 2, -2147483647 - 1, -1, 0, "-20%", "-2147483648", "-0%"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The technic is changed in place in the shared DataManager, so the level has to be set
        // before the detail that reads it is built.
        MemSysTechnic* drill = DataManager::getInstance()->getSysTechnisById(8);
        ASSERT_NE(drill, nullptr);
        drill->level = c.technicLevel;
        Json::Value reply = loadReply(kArmyStore, "barrackInfo");
        Json::Value& chief = reply["chiefHero"];
        chief["braveryBase"] = c.braveryBase;
        chief["braveryAdd"] = c.braveryAdd;
        chief["braveryGoodsAddPercent"] = c.percent;
        // Opened without the usual answer, so that the changed reply is the first one the dialog
        // gets.
        BarrackDialog* dialog = openBarrack(21, false);
        ASSERT_NE(dialog, nullptr);
        feedReply(reply);
        step();
        ArmyDetailDialog* militia = detailOf(dialog, 0);
        ASSERT_NE(militia, nullptr);
        EXPECT_EQ(militia->getLabel("lbl_tech_buf")->getStringValue(), c.technicBuf);
        EXPECT_EQ(militia->getLabel("lbl_hero_affair")->getStringValue(), c.hero);
        EXPECT_EQ(militia->getLabel("lbl_hero_buf")->getStringValue(), c.heroBuf);
        // Closes this case's dialogs and gives them frames to go, so that the next case does not
        // find them still open.
        ViewController::getInstance()->removeAllDialogs();
        step(2);
    }
}

// A defence shows an area and no speed, the reverse of a soldier. Its hit points follow another
// technic than the militia's: 200 on 2000 at level 1.
TEST_F(ArmyDetail, TheWallShowsItsDefenceAttributes) {
    WallDialog* wall = openWall();
    ArmyDetailDialog* tower = detailOf(wall, 1);
    ASSERT_NE(tower, nullptr);
    EXPECT_EQ(tower->getAttributeLabel("hp")->getStringValue(), "2000" + green("200")) << "defence 3 with t18 = 1";
    EXPECT_EQ(tower->getAttributeLabel("rng")->getStringValue(), "30" + green("7"));
    EXPECT_EQ(tower->getAttributeLabel("area")->getStringValue(), "5");
    EXPECT_FALSE(tower->getAttributeIcon("spd")->isVisible());
    EXPECT_TRUE(tower->getAttributeIcon("area")->isVisible());
    EXPECT_EQ(tower->getAttributeIcon("rng")->getPositionY(), tower->getAttributeIcon("hp")->getPositionY());
}

TEST_F(ArmyDetail, TheWallTabShowsItsUsedAreaAndTheAvatarTurnsGrey) {
    WallDialog* wall = openWall();
    wall->switchToPanel(BarrackTabDraft);
    auto* panel = dynamic_cast<DraftPanel*>(wall->getCurrentTabPanel());
    ASSERT_NE(panel, nullptr);
    // The used area is the whole less what is left, 300 - 100 = 200.
    EXPECT_EQ(panel->getPeopleLabel()->getStringValue(), "Used 200/300");
    EXPECT_TRUE(panel->getWallRepairLabel()->isVisible());
    EXPECT_EQ(panel->getWallRepairLabel()->getStringValue(), "Repairs 0%") << "without technic 19";

    ArmyAvatar* avatar = ArmyAvatar::create();
    ASSERT_NE(avatar, nullptr);
    // A locked avatar shows the lock's backing and is tinted to 150. Grey mode then swaps the
    // shader and sets its own tint of 200. Leaving grey mode restores the shader and goes to full
    // white, not back to the tint of the lock.
    avatar->prepareShow(7, 2, true, false);
    EXPECT_TRUE(avatar->getLockBack()->isVisible());
    EXPECT_EQ(avatar->getAvatar()->getColor(), engine::Color3B(150, 150, 150));
    avatar->setGrayScale(true);
    EXPECT_EQ(avatar->getAvatar()->getVirtualRenderer()->getShaderProgramName(), GraphicsUtil::kGrayProgramKey);
    EXPECT_EQ(avatar->getAvatar()->getColor(), engine::Color3B(200, 200, 200));
    avatar->setGrayScale(false);
    EXPECT_NE(avatar->getAvatar()->getVirtualRenderer()->getShaderProgramName(), GraphicsUtil::kGrayProgramKey);
    EXPECT_EQ(avatar->getAvatar()->getColor(), engine::Color3B(255, 255, 255));
}

TEST_F(ArmyDetail, DissolvingGivesBackAThirdAndThePeople) {
    BarrackDialog* dialog = openBarrack();
    ArmyDetailDialog* archer = detailOf(dialog, 1);
    ASSERT_NE(archer, nullptr);
    // The archer has a count of 0, so the click ends in a toast and no dissolve dialog opens.
    archer->onButtonClick(archer->getDissolveButton(), engine::ui::TouchEventType::ENDED);
    step();
    EXPECT_EQ(topDialogOf<DissolveArmyDialog>(), nullptr) << "none owned";
    ASSERT_FALSE(toasts().empty());
    EXPECT_EQ(toasts().back(), "None left");

    // A copy, so the needs can be set to round numbers without touching the dialog's own list.
    MemBarrackArmy owned = *dialog->getArmysList()[0];
    owned.foodNeed = 100;
    owned.woodNeed = 0;
    owned.peopleNeed = 5;
    DissolveArmyDialog* dissolve = DissolveArmyDialog::create();
    ASSERT_NE(dissolve, nullptr);
    dissolve->prepareShow(21, owned, false);
    showAndOpen(dissolve);
    // A need of 0 gets no item, so wood is missing; 1 is food and 9 is the people.
    EXPECT_EQ(dissolve->getNeedTypes(), (std::vector<int>{1, 9}));
    EXPECT_EQ(dissolve->getMaxCount(), 20);
    dissolve->setCount(10);
    // Ten militia cost 10 * 100 = 1000 food, of which 330 comes back, so the third is counted as
    // 33 percent. The people come back in full: 10 * 5 = 50.
    dissolve->updateNeedItems();
    EXPECT_EQ(dissolve->getNeedItem(1)->getCountLabel()->getStringValue(), "330");
    EXPECT_EQ(dissolve->getNeedItem(9)->getCountLabel()->getStringValue(), "50");

    sent->take();
    // The button only asks for confirmation; the request follows after the warning's confirm
    // button is tapped.
    dissolve->onButtonClick(dissolve->getDissolveButton(), engine::ui::TouchEventType::ENDED);
    step();
    auto* warning = topDialogOf<CommonWarningDialog>();
    ASSERT_NE(warning, nullptr);
    EXPECT_EQ(warning->getContentLabel()->getStringValue(), "Dismiss 10 Militia?");
    tapWidget(warning->getConfirmButton());
    step();
    // The show states are ordered, so this accepts a dialog that is hiding as well as one that is
    // already gone.
    EXPECT_GE(dissolve->getDialogShowState(), DialogShowHiding);
    step(30);
    EXPECT_EQ(sent->count("Army.dissolveSoldier"), 1);

    // The reply refreshes the lists and the drafting tab, and the detail goes.
    Json::Value reply = loadReply(kArmyStore, "barrackInfo");
    // The building reply serves as the answer to the dissolve once its type and action are
    // changed, because both carry the same lists.
    reply["type"] = "Army";
    reply["action"] = "dissolveSoldier";
    feedReply(reply);
    step();
    EXPECT_EQ(dialog->getCurrentTabPanel()->getChildByName(ArmyDetailDialog::kNodeName), nullptr);
}

TEST_F(ArmyDetail, TouchingARowOpensTheDetailOnlyOnTheDraftTab) {
    BarrackDialog* dialog = openBarrack();
    ArmyItem* row = ArmyItem::create();
    ASSERT_NE(row, nullptr);
    // No parent holds the row, so the test keeps its own reference until the release() at the end.
    // Without it the autorelease pool could free the row.
    row->retain();
    row->prepareShow(21, dialog->getArmysList()[1].get(), false);
    EXPECT_EQ(row->getNameLabel()->getStringValue(), "Archer");
    EXPECT_EQ(row->getOwnCountLabel()->getStringValue(), "0");
    row->onButtonClick(row, engine::ui::TouchEventType::ENDED);
    EXPECT_EQ(dialog->getCurrentTabPanel()->getChildByName(ArmyDetailDialog::kNodeName), nullptr)
        << "the information tab has no detail";
    dialog->switchToPanel(BarrackTabDraft);
    row->onButtonClick(row, engine::ui::TouchEventType::ENDED);
    // Looked up without waiting for the slide, since the detail is a child of the panel as soon as
    // the click returns.
    auto* detail =
        dynamic_cast<ArmyDetailDialog*>(dialog->getCurrentTabPanel()->getChildByName(ArmyDetailDialog::kNodeName));
    ASSERT_NE(detail, nullptr);
    EXPECT_EQ(detail->getMem().sid, 6);
    dialog->switchToPanel(BarrackTabDraft);
    EXPECT_EQ(dialog->getCurrentTabPanel()->getChildByName(ArmyDetailDialog::kNodeName), nullptr)
        << "showing the tab again closes the detail";
    row->release();
}

TEST_F(ArmyDetail, TheDetailFollowsThePanelAndOpensTheDraft) {
    BarrackDialog* dialog = openBarrack();
    ArmyDetailDialog* militia = detailOf(dialog, 0);
    ASSERT_NE(militia, nullptr);
    Json::Value more = loadReply(kArmyStore, "barrackInfo");
    more["armys"][0]["count"] = 77;
    // This refresh leaves the tab as it is, so the open detail survives, the pointer stays valid
    // and the detail takes the new count from the lists.
    dialog->refreshListsWithoutQueue(more);
    EXPECT_EQ(militia->getMem().count, 77) << "the owned count follows the lists";

    militia->onButtonClick(militia->getTrainButton(), engine::ui::TouchEventType::ENDED);
    step();
    auto* draft = topDialogOf<DraftArmyDialog>();
    ASSERT_NE(draft, nullptr);
    EXPECT_EQ(draft->getArmy().sid, 1);

    // A click without a button matches none of the detail's actions. Changing the tab then takes
    // the drafting tab away under the open draft dialog, which must not depend on the detail or
    // its panel.
    militia->onButtonClick(nullptr, engine::ui::TouchEventType::ENDED);
    dialog->switchToPanel(BarrackTabQueue);
    step();
    EXPECT_EQ(draft->getArmy().sname, "Militia") << "the draft dialog keeps its copy";
}

} // namespace
} // namespace varnhelm::test
