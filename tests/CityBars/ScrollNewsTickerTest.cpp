/*
 * Checks the announcement ticker: the order and number of its passes, its scrolling geometry, the
 * city status shown beside the text, and the dialogs its touches open. Announcements are pushed
 * into the ScrollNewsManager singleton, from which the ticker takes its next text once
 * showNextScrollNews, the announcement event or the top bar's prepareShow asks for it. Time moves
 * only through the fixture's step calls, so passes() can watch the ticker frame by frame. The
 * status tests change the shared city record instead and let a second go by for the ticker to pick
 * it up.
 */
#include <climits>

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "CityBars/CityBarsFixture.h"
#include "Model/DataManager.h"
#include "Model/MemCity.h"
#include "Model/SocialRecords.h"
#include "Util/ResourceName.h"
#include "View/Admin/CitySummaryInfoDialog.h"
#include "View/City/Bar/CityTopBar.h"
#include "View/City/Bar/ScrollNewsDialog.h"
#include "View/City/Bar/ScrollNewsTopBar.h"
#include "Service/ScrollNewsManager.h"
#include "ui/ImageView.h"
#include "ui/Text.h"
#include "ui/UILayer.h"

namespace varnhelm::test {
namespace {

class ScrollNewsTickerTest : public CityBarsFixture {
protected:
    // The ticker is put into the sub-scene's UI layer so that it takes part in the stepped frames
    // and can be touched. The top bar test makes a bar with a second ticker of its own.
    void SetUp() override {
        CityBarsFixture::SetUp();
        ticker = ScrollNewsTopBar::create();
        ASSERT_NE(ticker, nullptr);
        subScene()->getUILayer()->addWidget(ticker);
    }
    // round is the number of passes the text gets; with 0 it is skipped altogether.
    static void system(const std::string& text, int round) {
        MemAnnounceContent record;
        record.content = text;
        record.round = round;
        ScrollNewsManager::getInstance()->pushSysAnnounce(record);
    }
    // The player's own lines go through a separate push and get one pass each.
    static void own(const std::string& text) {
        MemAnnounceContent record;
        record.content = text;
        record.round = 1;
        ScrollNewsManager::getInstance()->pushMyAnnounce(record);
    }
    // Every pass that starts while the clock runs, as (text, pass number), until the ticker
    // has been idle or the seconds are up.
    std::vector<std::pair<std::string, int>> passes(double seconds) {
        std::vector<std::pair<std::string, int>> seen;
        auto note = [&] {
            const AnnounceData& now = ticker->getCurrentAnnounce();
            std::pair<std::string, int> pass{now.content, now.shown};
            // A pass is new when its text or its number differs from the last one noted. The same
            // text pushed twice with round 1 would therefore show up as a single entry if the two
            // ran back to back.
            if (ticker->isScrolling() && (seen.empty() || seen.back() != pass)) seen.push_back(pass);
        };
        // The pass already under way before the first step has to be noted too.
        note();
        // Sixty steps make a second, so 120 seconds allow at most 7200 steps; the loop ends sooner
        // once the ticker is idle. A limit set too low would cut the list of passes short.
        const int frames = static_cast<int>(seconds * 60);
        for (int i = 0; i < frames && ticker->isScrolling(); ++i) {
            step();
            note();
        }
        return seen;
    }

    ScrollNewsTopBar* ticker = nullptr;
};

using Passes = std::vector<std::pair<std::string, int>>;

// All passes of one announcement run before the next one starts; the two texts do not alternate.
TEST_F(ScrollNewsTickerTest, RoundThreeScrollsThreePassesThenTheNext) {
    system("Siege at dawn", 3);
    system("Market open", 1);
    ticker->showNextScrollNews();
    EXPECT_EQ(passes(120),
              (Passes{{"Siege at dawn", 1}, {"Siege at dawn", 2}, {"Siege at dawn", 3}, {"Market open", 1}}));
    EXPECT_FALSE(ticker->isScrolling());
    EXPECT_EQ(ticker->getTickerLabel()->getStringValue(), "Market open") << "the last text stays";
}

// The skipped entry doesn't hold up the queue: the same call goes on to the next text, and no pass
// of the hidden one is seen.
TEST_F(ScrollNewsTickerTest, RoundZeroIsNeverShown) {
    system("hidden", 0);
    system("shown", 1);
    ticker->showNextScrollNews();
    EXPECT_EQ(passes(60), (Passes{{"shown", 1}}));
}

TEST_F(ScrollNewsTickerTest, OwnLinesFollowTheSystemOneInArrivalOrder) {
    system("news", 1);
    ticker->showNextScrollNews();
    // These arrive while the system text is running, so they have to wait for its pass to end and
    // then keep their order.
    own("one");
    own("two");
    own("three");
    EXPECT_EQ(passes(120), (Passes{{"news", 1}, {"one", 1}, {"two", 1}, {"three", 1}}));
}

TEST_F(ScrollNewsTickerTest, OnePassMovesAtEightyPointsASecondBetweenPauses) {
    system("abcdefghij", 1);
    ticker->showNextScrollNews();
    engine::ui::Text* label = ticker->getTickerLabel();
    const float areaWidth = ticker->getContentArea()->getSize().width;
    const float iconWidth = ticker->getLoudspeaker()->getSize().width;
    const float textWidth = label->getTextRenderedSize().width;
    // The text starts outside the right edge of the area, behind the width of the loudspeaker and
    // a gap of 10.
    EXPECT_FLOAT_EQ(label->getPositionX(), areaWidth + iconWidth + 10);
    EXPECT_TRUE(ticker->getLoudspeaker()->isVisible());
    // The text rests for half a second before it moves, so this leaves exactly one second of
    // movement.
    stepFor(0.5 + 1.0);
    // A second of moving at the pass's own speed: its whole way over its duration.
    const float way = textWidth + areaWidth + iconWidth + 20;
    // The duration leaves out the icon and the gaps, so the real speed is a little over 80. With
    // an area of 400, an icon of 30 and a text of 100, the way is 550 and the duration 6.25
    // seconds, which makes 88 points a second: from 440 the label gets to 352. The tolerance of 3
    // covers about two frames.
    const float duration = (textWidth + areaWidth) / 80.f;
    EXPECT_NEAR(label->getPositionX(), areaWidth + iconWidth + 10 - way / duration, 3.f);
}

// The event starts a ticker that is idle and leaves a running one alone. Five rounds make sure
// that the first text is still running when the second arrives.
TEST_F(ScrollNewsTickerTest, AnnouncementEventStartsAnIdleTickerOnly) {
    system("first", 5);
    bus()->trigger(SysAnnounceReceived);
    EXPECT_EQ(ticker->getCurrentAnnounce().content, "first");
    system("second", 1);
    bus()->trigger(SysAnnounceReceived);
    EXPECT_EQ(ticker->getCurrentAnnounce().content, "first") << "a running pass is not cut";
}

// Unlike the announcement event, prepareShow of the top bar cuts a running text: "long" has most
// of its nine rounds left when "urgent" takes its place, without a frame in between.
TEST_F(ScrollNewsTickerTest, TopBarPrepareShowReplacesARunningTextAtOnce) {
    CityTopBar* bar = addTopBar();
    ASSERT_NE(bar, nullptr);
    ScrollNewsTopBar* barTicker = bar->getScrollNewsTopBar();
    ASSERT_NE(barTicker, nullptr);
    EXPECT_FLOAT_EQ(barTicker->getPositionY(), 820);
    system("long", 9);
    barTicker->showNextScrollNews();
    stepFor(1.0);
    system("urgent", 1);
    bar->prepareShow();
    EXPECT_EQ(barTicker->getTickerLabel()->getStringValue(), "urgent");
}

TEST_F(ScrollNewsTickerTest, StatusTakesTheFirstMatchingRule) {
    struct Case {
        int morale, tax, people, peopleStable, peopleBuilding, peopleWorking;
        const char* icon;
        const char* text;
        bool glow;
    };
    // The rules in order: morale below 30, tax above 70, then a shortage of idle people, which are
    // people less building less working. Row three gives 100 - 60 - 50 = -10. Row four would be
    // short as well, but its 99 people are below the stable 100, so it falls through to plain
    // morale without glow. The sixth row gives 0 - 0 - INT_MIN = 2147483648, one more than an int
    // holds; wrapped round it would look like a shortage.
    const Case cases[] = {
        {29, 10, 100, 100, 0, 0, ResourceName::Image::COMMON_UI_ICON_POPULAR_FEELINGS, "29/4", true},
        {30, 71, 100, 100, 0, 0, ResourceName::Image::RESOURCE_UI_ICON_TAX, "71%", true},
        {30, 70, 100, 100, 60, 50, ResourceName::Image::RESOURCE_UI_ICON_POPULATION_FREE, "-10", true},
        {30, 70, 99, 100, 60, 50, ResourceName::Image::COMMON_UI_ICON_POPULAR_FEELINGS, "30/4", false},
        {80, 20, 100, 100, 10, 10, ResourceName::Image::COMMON_UI_ICON_POPULAR_FEELINGS, "80/4", false},
        // The idle people of extreme counts, as the true difference.
        {80, 20, 0, 0, 0, INT_MIN, ResourceName::Image::COMMON_UI_ICON_POPULAR_FEELINGS, "80/4", false},
        {80, 20, INT_MIN, INT_MIN, INT_MAX, INT_MAX, ResourceName::Image::RESOURCE_UI_ICON_POPULATION_FREE,
         "-6442450942", true},
        {80, 20, INT_MAX, 0, INT_MIN, INT_MIN, ResourceName::Image::COMMON_UI_ICON_POPULAR_FEELINGS, "80/4", false},
    };
    // All cases run on the same ticker and record, so every field is set each time and no value is
    // left over from the case before.
    for (const Case& c : cases) {
        MemCityResource* city = resource();
        city->morale = c.morale;
        // Fixed, because it takes part in no rule here; it is the 4 behind the slash in the morale
        // texts.
        city->complaint = 4;
        city->tax = c.tax;
        city->people = c.people;
        city->peopleStable = c.peopleStable;
        city->peopleBuilding = c.peopleBuilding;
        city->peopleWorking = c.peopleWorking;
        stepFor(1.0);
        EXPECT_EQ(ticker->getSummaryIconFile(), c.icon) << c.morale << " " << c.tax;
        EXPECT_EQ(ticker->getMoraleLabel()->getStringValue(), c.text);
        EXPECT_EQ(ticker->isGlowOn(), c.glow);
    }
}

TEST_F(ScrollNewsTickerTest, GlowPulsesTheSummaryButtonAndStopsWithItsShader) {
    engine::Node* renderer = ticker->getSummaryButton()->getVirtualRenderer();
    ASSERT_NE(renderer, nullptr);
    resource()->morale = 10;
    stepFor(1.0);
    // The first second lets the ticker notice the low morale and switch the glow on, the second
    // gives the pulse time to rise above 1.
    stepFor(1.0);
    EXPECT_GT(renderer->getBrightness(), 1.f);
    EXPECT_EQ(renderer->getShaderProgramName(), "ShaderPositionTextureColorBrightnessChange");
    // The glow goes out when none of the three rules applies, so morale, tax and people are all
    // changed.
    resource()->morale = 90;
    resource()->tax = 10;
    resource()->people = 0;
    stepFor(1.0);
    EXPECT_FALSE(ticker->isGlowOn());
    // Stopping has to put back both brightness and shader, or the button would stay frozen at some
    // point of the pulse.
    EXPECT_FLOAT_EQ(renderer->getBrightness(), 1.f);
    EXPECT_EQ(renderer->getShaderProgramName(), "ShaderPositionTextureColor");
}

TEST_F(ScrollNewsTickerTest, TouchingTheStripOpensTheNewsAtSystemNews) {
    // The point is given in the ticker's own coordinates and turned into world ones, so the tap
    // doesn't depend on where the ticker sits.
    tap(ticker->convertToWorldSpace(engine::Point(200, 26)));
    auto* dialog = dynamic_cast<ScrollNewsDialog*>(topDialog());
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->getShownTab(), 0);
    // The news dialog has to go first, or it would be the one to take the next tap.
    view()->removeAllDialogs();
    step();
    tapWidget(ticker->getSummaryButton());
    EXPECT_EQ(topDialogType(), -201);
    EXPECT_NE(dynamic_cast<CitySummaryInfoDialog*>(topDialog()), nullptr) << "the type is the hero popup's too";
}

} // namespace
} // namespace varnhelm::test
