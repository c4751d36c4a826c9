// The star-hero tab: an offer that has run out asks for the next once, the hire button follows
// the free slot and the gold, and the success dialog names the hero just hired.

#include "Army/HotelFixture.h"

#include "Core/Dialog/CommonWarningDialog.h"
#include "Model/DataManager.h"
#include "View/Army/HotelDialog.h"
#include "View/Army/StarHeroPanel.h"
#include "View/Widget/THNeedPanel.h"
#include "ui/Button.h"
#include "ui/Text.h"

namespace varnhelm::test {
namespace {

class StarHero : public HotelFixture {
protected:
    // The log is emptied before the switch, so the tab's own request is the first entry left in
    // it. Null means that the hotel or the panel did not come up.
    StarHeroPanel* openStarTab(int level = 6) {
        HotelDialog* hotel = openHotel(level);
        if (!hotel) return nullptr;
        feedInfo();
        sent->take();
        hotel->switchToTab(HotelDialog::TabStarHero);
        return dynamic_cast<StarHeroPanel*>(hotel->getCurrentTabPanel());
    }
    // The name is pasted into the JSON text unescaped, so it must not hold a quote or a backslash.
    // The hero id is fixed at 55, which the hire request later sends back.
    static std::string offer(int freshTime, int moneyNeed, const char* name = "Sora") {
        return R"({"freshTime": )" + std::to_string(freshTime) + R"(, "hero": {"id": 55, "name": ")" + name +
               R"(", "level": 12, "star": 4, "moneyNeed": )" + std::to_string(moneyNeed) +
               R"(, "affairsBase": 91, "braveryBase": 95, "wisdomBase": 90}})";
    }
};

TEST_F(StarHero, AnOfferEndingAtOnceAsksOnceWhileTheRequestRuns) {
    StarHeroPanel* panel = openStarTab();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(sent->take(), (std::vector<std::string>{"Hotel.getStarHero {\"cityId\":205030}"}))
        << "the dialog had already shown";
    // With no time left, the offer runs out in the next frame: the panel asks again and its
    // countdown rests at -1, which keeps later frames from asking too.
    reply("Hotel", "getStarHero", offer(0, 100));
    step();
    EXPECT_EQ(sent->count("Hotel.getStarHero"), 1);
    EXPECT_EQ(panel->getCountdown(), -1.f);
    step(30);
    EXPECT_EQ(sent->count("Hotel.getStarHero"), 1) << "no second ask while the first runs";

    reply("Hotel", "getStarHero", offer(90, 100));
    step();
    // After one frame slightly less than 90 seconds remain, and the fraction is dropped: 89
    // seconds are 1 minute 29.
    EXPECT_EQ(panel->getLabel("lbl_leave_time")->getStringValue(), "00:01:29");
    EXPECT_EQ(panel->getLabel("lbl_level")->getStringValue(), "(Lv 12)");
    EXPECT_EQ(panel->getLabel("img_salary_back/lbl_salary")->getStringValue(), "540 an hour");
}

TEST_F(StarHero, TheHireButtonNeedsAFreeSlotAndEnoughGold) {
    struct Case {
        int hallLevel;
        int heroes;
        int moneyNeed;
        bool enabled;
    };
    // The player holds 900 gold: exactly the price is enough.
    const Case cases[] = {{3, 3, 900, false}, {3, 2, 900, true}, {3, 2, 901, false}, {0, 0, 900, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.hallLevel << " " << c.heroes << " " << c.moneyNeed);
        // The numbers are set before the tab opens, so the panel is built from them.
        setCityHeroes(c.hallLevel, c.heroes);
        StarHeroPanel* panel = openStarTab();
        ASSERT_NE(panel, nullptr);
        reply("Hotel", "getStarHero", offer(600, c.moneyNeed));
        EXPECT_EQ(panel->getRecruitButton()->isTouchEnabled(), c.enabled);
        EXPECT_EQ(panel->getRecruitButton()->isBright(), c.enabled);
        // The first need item speaks for the slot alone: in the third case it is met although the
        // price keeps the button off.
        THNeedItem* slots = panel->getNeedPanel() ? panel->getNeedPanel()->getItem(0) : nullptr;
        ASSERT_NE(slots, nullptr);
        EXPECT_EQ(slots->isMet(), c.hallLevel > c.heroes);
        // This ends the case's panel, so the next case opens a new one.
        view()->removeAllDialogs();
        step();
    }
}

TEST_F(StarHero, TheSuccessDialogNamesTheHiredHeroAndTheNextOfferFollowsItsClose) {
    setCityHeroes(5, 1);
    StarHeroPanel* panel = openStarTab();
    ASSERT_NE(panel, nullptr);
    reply("Hotel", "getStarHero", offer(600, 300, "Sora <b>"));
    sent->take();
    panel->onButtonClick(panel->getRecruitButton(), engine::ui::TouchEventType::ENDED);
    EXPECT_EQ(sent->take(), (std::vector<std::string>{"Hotel.recruitStarHero {\"cityId\":205030,\"heroId\":55}"}));
    reply("Hotel", "recruitStarHero",
          R"({"freshTime": 500, "user": {"uid": 501, "name": "Ann", "money": 600},
              "newHero": {"id": 55, "name": "Sora"}, "hero": {"id": 56, "name": "Next", "moneyNeed": 700}})");
    EXPECT_EQ(DataManager::getInstance()->getUser()->money, 600);
    auto* success = topDialogOf<CommonWarningDialog>();
    ASSERT_NE(success, nullptr);
    // The name comes from the offer that was shown, since newHero in the reply says just "Sora".
    // Its angle brackets are escaped here, while lbl_name shows them raw.
    EXPECT_EQ(success->getContentLabel()->getStringValue(), "Sora &lt;b&gt; joins you");
    EXPECT_EQ(panel->getLabel("lbl_name")->getStringValue(), "Sora <b>") << "the next offer waits for the close";
    // The confirm button is tapped only once the dialog has finished opening.
    stepUntil([success] { return success->getDialogShowState() == DialogShowShown; }, 120);
    tapWidget(success->getConfirmButton());
    EXPECT_EQ(panel->getLabel("lbl_name")->getStringValue(), "Next");
    // The earlier 900 gold would have covered 700, so the button follows the money from the hire
    // reply.
    EXPECT_FALSE(panel->getRecruitButton()->isTouchEnabled()) << "600 gold for 700";
}

} // namespace
} // namespace varnhelm::test
