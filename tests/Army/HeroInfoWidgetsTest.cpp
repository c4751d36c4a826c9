// The two hero widgets the hero screens share: the six bonus lines (a bonus of 0 still shows
// its sign) and the hero card with effective attributes and the optional countdown.

#include "Army/HotelFixture.h"

#include "Model/MemHero.h"
#include "Model/MemHotelHero.h"
#include "View/Army/RecruitHeroInfo.h"
#include "View/Widget/RecruitHeroBufInfo.h"
#include "ui/Text.h"

namespace varnhelm::test {
namespace {

using HeroInfoWidgets = HotelFixture;

// The three arguments each feed two lines: 7 goes to Training and Attack, 0 to Resources and
// Building, 12 to Defence and Research. Three different values make a swapped line fail.
TEST_F(HeroInfoWidgets, BonusLinesShowEachAttributeWithItsSign) {
    RecruitHeroBufInfo* buf = RecruitHeroBufInfo::create();
    ASSERT_NE(buf, nullptr);
    // The widget is never put under a parent, so the test holds its own reference until the
    // release at the end.
    buf->retain();
    buf->prepareShow(7, 0, 12);
    const char* expected[] = {
        "<font color='#e8d3b5'>Resources </font><font color='#36ff00'>+0%</font>",
        "<font color='#e8d3b5'>Training </font><font color='#36ff00'>+7%</font>",
        "<font color='#e8d3b5'>Attack </font><font color='#36ff00'>+7%</font>",
        "<font color='#e8d3b5'>Defence </font><font color='#36ff00'>+12%</font>",
        "<font color='#e8d3b5'>Building </font><font color='#36ff00'>+0%</font>",
        "<font color='#e8d3b5'>Research </font><font color='#36ff00'>+12%</font>",
    };
    for (int i = 0; i < RecruitHeroBufInfo::kLabelCount; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(buf->getBonusLabel(i)->getStringValue(), expected[i]);
        EXPECT_TRUE(buf->getBonusLabel(i)->isHtmlEnabled());
    }
    // The second overload takes its numbers from the hero: bravery 40 + 5 gives the 45 on the
    // Attack line. Plain text is compared, so the font tags drop out.
    MemHotelHero hotelHero;
    hotelHero.braveryBase = 40;
    hotelHero.braveryAdd = 5;
    buf->prepareShow(&hotelHero);
    EXPECT_EQ(buf->getBonusLabel(2)->getPlainText(), "Attack +45%");
    buf->release();
}

TEST_F(HeroInfoWidgets, AnOwnHeroShowsRaisedAttributesInGreenAndItsCountdown) {
    RecruitHeroInfo* info = RecruitHeroInfo::create();
    ASSERT_NE(info, nullptr);
    scene()->addChild(info);
    MemHero hero;
    hero.name = "Ivo";
    hero.level = 10;
    hero.affairsBase = 95;
    hero.braveryBase = 100;
    // Only bravery has a goods bonus: 100 raised by 10 percent gives 110, and that raise is what
    // turns its label green. The politic label has nothing added and stays white.
    hero.braveryGoodsAddPercent = 10;
    hero.wisdomBase = 80;
    hero.commandBase = 50;
    const int end = static_cast<int>(now()) + 90;
    info->prepareShow(&hero, end, true);
    EXPECT_EQ(info->getLabel("text_hero_strength")->getStringValue(), "110");
    EXPECT_EQ(info->getLabel("text_hero_strength")->getColor(), engine::Color3B(54, 255, 0));
    EXPECT_EQ(info->getLabel("text_hero_politic")->getColor(), engine::Color3B(255, 255, 255));
    // 20 x 10 for the level plus 50 x (5 + 10 + 0) for the points above ninety. With the raised
    // bravery of 110 it would be 1450.
    EXPECT_EQ(info->getLabel("img_salary_back/lbl_capture_info")->getStringValue(), "950 an hour")
        << "the salary counts the raw points";
    EXPECT_TRUE(info->getLabel("lbl_leave_time")->isVisible());
    EXPECT_EQ(info->getLabel("lbl_leave_time_title")->getColor(), engine::Color3B(255, 0, 0));
    EXPECT_FLOAT_EQ(info->getLabel("img_salary_back/lbl_capture_info")->getParent()->getPositionY(), 49.f);
    EXPECT_EQ(info->getLabel("lbl_leave_time")->getStringValue(), "1m30s");

    // The same widget is prepared again without an end time, so the countdown must be hidden again
    // and the salary box moved back from 49 to 23.
    info->prepareShow(&hero, 0, false);
    EXPECT_FALSE(info->getLabel("lbl_leave_time")->isVisible());
    EXPECT_FLOAT_EQ(info->getLabel("img_salary_back/lbl_capture_info")->getParent()->getPositionY(), 23.f);
    info->removeFromParent();
}

} // namespace
} // namespace varnhelm::test
