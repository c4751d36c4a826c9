// The city summary's pages: the official's figures, warnings and remedies, the hero slots and
// where they lead, and the troop groups.

#include <gtest/gtest.h>

#include "Admin/CitySummaryFixture.h"
#include "Model/DataManager.h"
#include "View/Admin/CityItemDialogs.h"
#include "View/Admin/CitySummaryInfoDialog.h"
#include "View/Admin/CitySummaryInfoHeroPanel.h"
#include "View/Admin/CitySummaryInfoOfficialPanel.h"
#include "View/Admin/CitySummaryInfoSoldierPanel.h"
#include "View/Army/AppointHeroDialog.h"
#include "View/Army/HotelDialog.h"
#include "View/Army/RecruitHallDialog.h"
#include "View/Dialog/FeatureDialogBase.h"
#include "View/Widget/DialogTypes.h"
#include "View/Widget/GeneralTabGroups.h"
#include "View/Widget/HeroFace.h"
#include "View/Widget/TabGroup.h"
#include "particles/ParticleSystemQuad.h"
#include "ui/Button.h"
#include "ui/ImageView.h"
#include "ui/ScrollView.h"
#include "ui/Text.h"

namespace varnhelm::test {

namespace {

using engine::ui::Text;

// Most tests here build a panel directly on the sub-scene's layer instead of opening the dialog,
// so the input is exactly what the helper or the test sets.
class CitySummaryPages : public CitySummaryFixture {
protected:
    // The name may be a path such as "panel_info/text_tax_rate". A wrong path or a widget of
    // another class gives null, which the tests use without checking.
    Text* label(CitySummaryInfoOfficialPanel* page, const char* name) {
        return dynamic_cast<Text*>(page->getWidget(name));
    }
    // Writes the shared city record before the page is created. The stable values equal the
    // current ones, so both trends start out steady, and with nobody building the free population
    // is simply people minus working: 300 and 301 give -1.
    CitySummaryInfoOfficialPanel* officialWith(int morale, int tax, int people, int working) {
        MemCityResource* city = DataManager::getInstance()->getCityResource();
        city->morale = morale;
        city->moraleStable = morale;
        city->tax = tax;
        city->people = people;
        city->peopleStable = people;
        city->peopleBuilding = 0;
        city->peopleWorking = working;
        CitySummaryInfoOfficialPanel* page = CitySummaryInfoOfficialPanel::create();
        if (page) subScene()->getUILayer()->addWidget(page);
        return page;
    }
    // Starts at the second button, so a group of four tabs gives three letters: "oxx" means the
    // second is open and the last two are locked. An empty result means the dialog has no such tab
    // group.
    static std::string tabLocks(FeatureDialogBase* dialog) {
        std::string out;
        auto* group = dynamic_cast<TabGroup*>(dialog->getTabGroup());
        if (!group) return out;
        for (int i = 1; i < group->getButtonsCount(); ++i) out += TabGroup::isTabLocked(group->getButtonAt(i)) ? 'x' : 'o';
        return out;
    }
    // Ids count from 1, so the hero at index 9 has hid 10. State 0 is the value these tests use
    // for a hero without a post.
    std::vector<MemHero> heroes(int count) {
        std::vector<MemHero> out(count);
        for (int i = 0; i < count; ++i) {
            out[i].hid = i + 1;
            out[i].name = "H" + std::to_string(i + 1);
            out[i].face = 1;
            out[i].state = 0;
        }
        return out;
    }
    // The panel is given pointers to the elements of the caller's vector. Tests with heroes
    // therefore hold that vector in a named local for as long as they read the slots.
    CitySummaryInfoHeroPanel* heroPanelWith(const std::vector<MemHero>& list) {
        CitySummaryInfoHeroPanel* page = CitySummaryInfoHeroPanel::create();
        if (!page) return nullptr;
        subScene()->getUILayer()->addWidget(page);
        std::vector<const MemHero*> pointers;
        for (const MemHero& hero : list) pointers.push_back(&hero);
        page->prepareShow(pointers);
        return page;
    }
    // One letter per slot: h for a hero, f for free, x for locked. The hero is tested first, so an
    // occupied slot reads h whatever its lock state.
    static std::string slots(CitySummaryInfoHeroPanel* page) {
        std::string out;
        for (int i = 0; i < CitySummaryInfoHeroPanel::kSlots; ++i) {
            CitySummaryInfoHeroItem* item = page->getItem(i);
            out += item->getHero() ? 'h' : item->isUnlocked() ? 'f' : 'x';
        }
        return out;
    }
};

// Each case sits on a threshold. Morale 29 warns even though tax 80 would too, which shows the
// order; morale 30 passes and tax 71 warns; tax 70 passes and 301 workers out of 300 people warn;
// 300 workers leave exactly 0 free, which is neither a warning nor red.
TEST_F(CitySummaryPages, TheWarningTakesMoraleThenTaxThenPeople) {
    const struct {
        int morale, tax, working;
        const char* warning;
        bool freeRed;
    } cases[] = {
        {29, 80, 0, "Morale low", false},
        {30, 71, 0, "Tax high", false},
        {30, 70, 301, "Too few people", true},
        {30, 70, 300, "", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.morale) + " " + std::to_string(c.tax) + " " + std::to_string(c.working));
        CitySummaryInfoOfficialPanel* page = officialWith(c.morale, c.tax, 300, c.working);
        ASSERT_NE(page, nullptr);
        page->refreshResource();
        EXPECT_EQ(label(page, "lbl_warning")->getStringValue(), c.warning);
        Text* free = label(page, "panel_info/text_population_free");
        EXPECT_EQ(free->getStringValue(), std::to_string(300 - c.working));
        EXPECT_EQ(free->getColor() == engine::Color3B(216, 0, 0), c.freeRed);
        EXPECT_EQ(label(page, "panel_info/text_tax_rate")->getStringValue(), std::to_string(c.tax) + "%");
        // Each case gets a fresh page, so the old one is taken off the layer before the next is
        // added.
        page->removeFromParent();
    }
}

// First checks the neutral look with stable equal to current, then changes the city behind the
// page's back.
TEST_F(CitySummaryPages, TrendsFollowTheStableValuesAndTheFiguresFollowTheCityEverySecond) {
    CitySummaryInfoOfficialPanel* page = officialWith(50, 10, 300, 0);
    ASSERT_NE(page, nullptr);
    step();
    auto* arrow = dynamic_cast<engine::ui::ImageView*>(page->getWidget("panel_info/imageview_population_trend"));
    auto* moraleArrow = dynamic_cast<engine::ui::ImageView*>(page->getWidget("panel_info/imageview_happiness_trend"));
    page->refreshResource();
    EXPECT_EQ(label(page, "panel_info/text_population")->getColor(), engine::Color3B(0, 0, 0));
    EXPECT_EQ(arrow->getTextureFile(), "TarnholtUI/resource_ui/resource_ui_trend_steady.png");
    MemCityResource* city = DataManager::getInstance()->getCityResource();
    // People head from 320 to 400, so their trend is up and green; morale heads from 50 to 20, so
    // its trend is down and red.
    city->peopleStable = 400;
    city->moraleStable = 20;
    city->people = 320;
    // No refreshResource call follows the change, so the new figures can only come from the page's
    // own timed update; 70 frames are meant to span one such update.
    step(70);
    EXPECT_EQ(label(page, "panel_info/text_population")->getStringValue(), "320") << "read again each second";
    EXPECT_EQ(label(page, "panel_info/text_population")->getColor(), engine::Color3B(54, 255, 0));
    EXPECT_EQ(arrow->getTextureFile(), "TarnholtUI/resource_ui/resource_ui_trend_up.png");
    EXPECT_EQ(label(page, "panel_info/text_happiness")->getColor(), engine::Color3B(216, 0, 0));
    EXPECT_EQ(moraleArrow->getTextureFile(), "TarnholtUI/resource_ui/resource_ui_trend_down.png");
}

// Resources and building both use affairs: base 80 plus 10 is 90, and 20 percent more makes 108.
// Training shows bravery, 50, and research shows wisdom, 60.
TEST_F(CitySummaryPages, TheOfficialsBonusesFollowTheHeroRulesAndTheFourFiresBurn) {
    CitySummaryInfoOfficialPanel* page = officialWith(50, 10, 300, 0);
    ASSERT_NE(page, nullptr);
    MemHero chief;
    chief.hid = 7;
    chief.name = "Ada";
    chief.level = 12;
    chief.face = 4;
    chief.star = 3;
    chief.state = 1;
    chief.affairsBase = 80;
    chief.affairsAdd = 10;
    chief.affairsGoodsAddPercent = 20;
    chief.braveryBase = 50;
    chief.wisdomBase = 60;
    page->prepareShow(&chief);
    // The two panels exclude each other: an official enables the information panel and disables
    // the one for an empty post.
    EXPECT_FALSE(page->getWidget("pnl_no_official")->isEnabled());
    EXPECT_TRUE(page->getWidget("pnl_official_info")->isEnabled());
    EXPECT_EQ(label(page, "pnl_official_info/lbl_resource")->getStringValue(),
              "<font color='#e8d3b5'>Resources </font><font color='#36ff00'>+108%</font>");
    EXPECT_EQ(label(page, "pnl_official_info/lbl_building")->getStringValue(),
              "<font color='#e8d3b5'>Building </font><font color='#36ff00'>+108%</font>");
    EXPECT_EQ(label(page, "pnl_official_info/lbl_train")->getStringValue(),
              "<font color='#e8d3b5'>Training </font><font color='#36ff00'>+50%</font>");
    EXPECT_EQ(label(page, "pnl_official_info/lbl_research")->getStringValue(),
              "<font color='#e8d3b5'>Research </font><font color='#36ff00'>+60%</font>");
    EXPECT_EQ(label(page, "pnl_official_info/lbl_name")->getStringValue(), "Ada(Lv.12)");
    EXPECT_EQ(page->getFace()->getHeroFaceNumber(), 4);

    for (const char* holder : {"ing_left/img_fire_bottom", "img_right/img_fire_bottom"}) {
        SCOPED_TRACE(holder);
        std::vector<engine::ParticleSystemQuad*> fires;
        // Fires are collected in node order, and the checks below rely on it: the first must be
        // huopeng1 and the second huopen. Two per holder over two holders make the four.
        for (engine::Node* node : page->getWidget(holder)->getNodes())
            if (auto* p = dynamic_cast<engine::ParticleSystemQuad*>(node)) fires.push_back(p);
        ASSERT_EQ(fires.size(), 2u);
        EXPECT_NE(fires[0]->getFile().find("huopeng1.plist"), std::string::npos);
        EXPECT_EQ(fires[0]->getEmissionRate(), 2.f);
        EXPECT_EQ(fires[0]->getPosition(), engine::Point(0, 32));
        EXPECT_NE(fires[1]->getFile().find("huopen.plist"), std::string::npos);
        EXPECT_EQ(fires[1]->getEmissionRate(), 12.f);
        EXPECT_EQ(fires[1]->getPosition(), engine::Point(0, 11));
        EXPECT_EQ(fires[1]->getScale(), 2.f);
        EXPECT_EQ(fires[1]->getPositionType(), engine::ParticleSystemQuad::PositionType::GROUPED);
    }
}

// Goes through the dialog and its hero reply, since the page must find out for itself that nobody
// holds the post: the one hero sent has state 0, whereas the chief in the test above has state 1.
TEST_F(CitySummaryPages, WithoutAnOfficialTheFaceOpensTheAppointmentWithNone) {
    CitySummaryInfoDialog* summary = openSummary();
    ASSERT_NE(summary, nullptr);
    heroReply(hero(1, 0));
    CitySummaryInfoOfficialPanel* page = officialPage(summary);
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->getWidget("pnl_no_official")->isEnabled());
    EXPECT_FALSE(page->getWidget("pnl_official_info")->isEnabled());
    EXPECT_EQ(label(page, "pnl_official_info/lbl_resource")->getStringValue(), "") << "the bonuses are left alone";
    click(page, page->getWidget("pnl_face"));
    auto* appoint = topDialogOf<AppointHeroDialog>();
    ASSERT_NE(appoint, nullptr);
    // Compares by order of the show states, so a summary that is hiding passes, and so does one in
    // a state that comes later.
    EXPECT_GE(summary->getDialogShowState(), DialogShowHiding);
}

// The four buttons are clicked in turn on the same page without closing anything, so each check
// looks for the dialog that the latest click put on top.
TEST_F(CitySummaryPages, TheRemediesOpenTheGovernmentOnTheTaxTabAndTheItemDialogs) {
    CitySummaryInfoOfficialPanel* page = officialWith(50, 10, 300, 0);
    ASSERT_NE(page, nullptr);
    click(page, page->getWidget("panel_info/btn_change_tax"));
    auto* government = dynamic_cast<FeatureDialogBase*>(view()->getDialog(DialogTypes::kGoverment));
    ASSERT_NE(government, nullptr);
    EXPECT_EQ(government->getBuildingId(), 12);
    // Tabs count from 0, so 1 is the second.
    EXPECT_EQ(government->getCurrentTab(), 1) << "the second tab, the city detail";
    EXPECT_EQ(sent->count("Building.getBuildingInfo"), 1);

    click(page, page->getWidget("panel_info/btn_pacify_people"));
    EXPECT_NE(topDialogOf<IncreaseMoraleDialog>(), nullptr);
    click(page, page->getWidget("panel_info/btn_add_population"));
    EXPECT_NE(topDialogOf<AddPopulationDialog>(), nullptr);
    click(page, page->getWidget("panel_info/btn_detail"));
    auto* intro = topDialogOf<IntroductionDialog>();
    ASSERT_NE(intro, nullptr);
    // Paragraphs also count from 0, which is why index 7 holds the eighth text.
    EXPECT_TRUE(intro->getParagraph(7)->isHtmlEnabled());
    EXPECT_EQ(intro->getParagraph(7)->getStringValue(), "Paragraph 8");
}

// Changing the kind of the stored building from 6 to 99 takes the government out of lookups by
// kind while the record itself stays in the city. The dialog count is compared before and after,
// so opening a dialog of another type would fail the test too.
TEST_F(CitySummaryPages, WithoutAGovernmentTheTaxButtonOpensNothing) {
    DataManager::getInstance()->getFirstBuildingInCity(6)->bid = 99;
    CitySummaryInfoOfficialPanel* page = officialWith(50, 10, 300, 0);
    ASSERT_NE(page, nullptr);
    const int before = view()->getDialogCount();
    click(page, page->getWidget("panel_info/btn_change_tax"));
    EXPECT_EQ(view()->getDialogCount(), before);
}

// With an office of level 5 and three heroes, slots 0 to 2 hold heroes, 3 and 4 are free, and 5 to
// 9 are locked: the level counts the occupied slots as well.
TEST_F(CitySummaryPages, HeroSlotsAreHeroesThenFreeUpToTheOfficeThenLocked) {
    addBuilding(9011, 11, 5);
    const std::vector<MemHero> three = heroes(3);
    CitySummaryInfoHeroPanel* page = heroPanelWith(three);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(slots(page), "hhhffxxxxx");
    CitySummaryInfoHeroItem* free = page->getItem(3);
    EXPECT_TRUE(free->getAddButton()->isTouchEnabled());
    EXPECT_EQ(free->getDescriptionLabel()->getStringValue(), "Recruit");
    EXPECT_FALSE(page->getItem(5)->getAddButton()->isTouchEnabled());
    EXPECT_EQ(page->getItem(5)->getDescriptionLabel()->getStringValue(), "Upgrade the office");
    EXPECT_TRUE(page->getItem(0)->getHeroPanel()->isEnabled());
    EXPECT_FALSE(page->getItem(0)->getBlankPanel()->isEnabled());

    const float width = page->getScrollView()->getSize().width;
    // Slots lie two to a row, and each row is 18 taller than its item, with 9 of that below it.
    // Slot 3 is therefore in the right column of the second row, at inner - 2 * rowHeight + 9, and
    // slot 9 in the fifth row.
    const float rowHeight = page->getItem(0)->getSize().height + 18.f;
    // The next check expects the inner height to equal the view's height, which holds just when
    // five rows are shorter than the view.
    ASSERT_LT(5 * rowHeight, page->getScrollView()->getSize().height) << "the fixture's rows fill less than the view";
    const float inner = page->getScrollView()->getInnerContainerSize().height;
    EXPECT_EQ(inner, page->getScrollView()->getSize().height);
    EXPECT_EQ(page->getItem(0)->getPosition(), engine::Point(8, inner - rowHeight + 9));
    EXPECT_EQ(page->getItem(3)->getPosition(), engine::Point(8 + width * 0.5f, inner - 2 * rowHeight + 9));
    EXPECT_EQ(page->getItem(9)->getPosition(), engine::Point(8 + width * 0.5f, inner - 5 * rowHeight + 9));

    // Showing again on the same page replaces the slots. Heroes fill all ten even though the
    // office is only level 5, and the eleventh and twelfth are dropped.
    const std::vector<MemHero> twelve = heroes(12);
    page->prepareShow({&twelve[0], &twelve[1], &twelve[2], &twelve[3], &twelve[4], &twelve[5], &twelve[6],
                       &twelve[7], &twelve[8], &twelve[9], &twelve[10], &twelve[11]});
    EXPECT_EQ(slots(page), "hhhhhhhhhh");
    EXPECT_EQ(page->getItem(9)->getHero()->hid, 10);
}

// No building of kind 11 is added here, so no slot is free after the two heroes, and neither a
// locked slot nor the manage button has an office to open.
TEST_F(CitySummaryPages, WithoutAnOfficeTheFurtherSlotsAreLockedAndToast) {
    const std::vector<MemHero> two = heroes(2);
    CitySummaryInfoHeroPanel* page = heroPanelWith(two);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(slots(page), "hhxxxxxxxx");
    // An item handles its own touch, so it is passed as both the owner and the button.
    click(page->getItem(4), page->getItem(4));
    EXPECT_EQ(lastToast(), "No office");
    click(page, page->getManageButton());
    EXPECT_EQ(view()->getDialog(DialogTypes::kRecruitHall), nullptr);
}

TEST_F(CitySummaryPages, AFreeSlotOpensTheHotelOnRecruitingWithTheUpperTabsLockedBelowLevelFive) {
    // The office is needed for slot 0 to be free; without it the click would lead to a locked slot
    // instead of the hotel.
    addBuilding(9011, 11, 5);
    for (int level : {4, 5}) {
        SCOPED_TRACE(level);
        // The level is set before the click, so the hotel opens with it. Level 4 locks the last
        // two tabs, and level 5 opens all three that tabLocks reads.
        DataManager::getInstance()->getFirstBuildingInCity(10)->level = level;
        CitySummaryInfoHeroPanel* page = heroPanelWith({});
        ASSERT_NE(page, nullptr);
        click(page->getItem(0), page->getItem(0));
        auto* hotel = topDialogOf<HotelDialog>();
        ASSERT_NE(hotel, nullptr);
        EXPECT_EQ(hotel->getBuildingId(), 13);
        EXPECT_EQ(hotel->getCurrentTab(), 1) << "recruiting";
        EXPECT_EQ(tabLocks(hotel), level <= 4 ? "oxx" : "ooo");
        // The hotel of level 4 is closed before the next pass, so topDialogOf cannot return it in
        // place of the one for level 5.
        hotel->instantHideDialog();
        step(2);
    }
}

// Level 1 frees slot 0 alone, so slot 5 is locked. Both ways lead to the same office but to
// different panels: a locked slot to information, the manage button to management.
TEST_F(CitySummaryPages, LockedSlotsAndManageOpenTheOfficeUnlessItIsOpen) {
    addBuilding(9011, 11, 1);
    CitySummaryInfoHeroPanel* page = heroPanelWith({});
    ASSERT_NE(page, nullptr);
    click(page->getItem(5), page->getItem(5));
    auto* office = topDialogOf<RecruitHallDialog>();
    ASSERT_NE(office, nullptr);
    EXPECT_EQ(office->getBuildingId(), 9011);
    EXPECT_FALSE(office->isOpenManage()) << "the information panel";
    // The count and the identity of the top dialog are both checked, so neither a second office
    // nor a replacement of the first goes unnoticed.
    const int count = view()->getDialogCount();
    click(page, page->getManageButton());
    EXPECT_EQ(view()->getDialogCount(), count) << "one is open: nothing";
    EXPECT_EQ(topDialogOf<RecruitHallDialog>(), office);
    office->instantHideDialog();
    step(2);
    click(page, page->getManageButton());
    office = topDialogOf<RecruitHallDialog>();
    ASSERT_NE(office, nullptr);
    EXPECT_TRUE(office->isOpenManage()) << "the management panel";
}

// Tests the troop panel on its own. The four lists given to prepareShow go in order to groups 0 to
// 3: defences are in group 0, soldiers in 1 and outside troops in 2, although soldiers are the
// first argument.
class CitySummaryTroops : public CitySummaryFixture {
protected:
    CitySummaryInfoSoldierPanel* page = nullptr;
    void SetUp() override {
        CitySummaryFixture::SetUp();
        page = CitySummaryInfoSoldierPanel::create();
        // A fatal failure here makes the test framework skip the test body, so the tests can use
        // the page without checking it.
        ASSERT_NE(page, nullptr);
        subScene()->getUILayer()->addWidget(page);
    }
    // Keeps the order of the children, so an index into the result is the place of the cell in the
    // group.
    static std::vector<CitySummaryInfoSoldierItem*> cells(engine::ui::Widget* group) {
        std::vector<CitySummaryInfoSoldierItem*> out;
        for (engine::Node* child : group->getChildren())
            if (auto* cell = dynamic_cast<CitySummaryInfoSoldierItem*>(child)) out.push_back(cell);
        return out;
    }
    // Looks at direct children only, so texts inside a cell do not count; a group with troops is
    // expected to give an empty list.
    static std::vector<Text*> labels(engine::ui::Widget* group) {
        std::vector<Text*> out;
        for (engine::Node* child : group->getChildren())
            if (auto* text = dynamic_cast<Text*>(child)) out.push_back(text);
        return out;
    }
};

TEST_F(CitySummaryTroops, SoldiersWrapFourToARowWithoutEmptyKinds) {
    std::vector<MemSoldierOwned> soldiers(6);
    for (int i = 0; i < 6; ++i) {
        soldiers[i].sid = i + 1;
        // Kind 3 gets count 0 and drops out, which closes the gap: kinds 1, 2, 4 and 5 fill the
        // first row and kind 6 starts the second.
        soldiers[i].count = i == 2 ? 0 : 100 * (i + 1);
    }
    page->prepareShow(soldiers, {}, {}, {});
    engine::ui::Widget* group = page->getGroups()[1];
    // One row takes 70 and a second adds 60. Cells start at x 18 and are 148 apart; the first row
    // sits at y 70 and the second at y 10.
    EXPECT_EQ(group->getSize().height, 130.f);
    const auto shown = cells(group);
    ASSERT_EQ(shown.size(), 5u);
    EXPECT_EQ(shown[2]->getUnitType(), 4) << "the kind of count 0 is left out";
    EXPECT_EQ(shown[0]->getPosition(), engine::Point(18, 70));
    EXPECT_EQ(shown[3]->getPosition(), engine::Point(18 + 3 * 148, 70));
    EXPECT_EQ(shown[4]->getPosition(), engine::Point(18, 10));
    EXPECT_EQ(shown[4]->getIcon()->getTextureFile(), "TarnholtUI/barrack_ui/soldier_icon_small_6.png");
    EXPECT_TRUE(labels(group).empty());
}

TEST_F(CitySummaryTroops, DefencesStayInOneRowWithTheirSmallIcons) {
    std::vector<MemDefenceOwned> defences(7);
    for (int i = 0; i < 7; ++i) {
        // Kinds run 1 to 5 and then 1 and 2 again, so seven entries exist without a sixth kind;
        // repeated kinds keep separate cells.
        defences[i].did = i % 5 + 1;
        defences[i].count = 3;
    }
    page->prepareShow({}, defences, {}, {});
    engine::ui::Widget* group = page->getGroups()[0];
    EXPECT_EQ(group->getSize().height, 70.f);
    const auto shown = cells(group);
    ASSERT_EQ(shown.size(), 7u);
    // Defences are 120 apart and do not wrap: the seventh is at 18 + 6 * 120 = 738. Their unit
    // type is the defence kind plus 12, so kind 1 reads 13 and kind 5 reads 17.
    EXPECT_EQ(shown[6]->getPosition(), engine::Point(738, 10));
    EXPECT_EQ(shown[0]->getUnitType(), 13);
    EXPECT_EQ(shown[4]->getUnitType(), 17);
    EXPECT_EQ(shown[1]->getIcon()->getTextureFile(), "TarnholtUI/battlecontrol_ui/defence_gold_icon_small_2.png");
    EXPECT_EQ(shown[4]->getIcon()->getTextureFile(), "TarnholtUI/battlecontrol_ui/defence_gold_icon_small_5.png");
}

TEST_F(CitySummaryTroops, NothingAtAllStacksFourEmptyGroupsUnderTheirTitlesFromTheTop) {
    page->prepareShow({}, {}, {}, {});
    ASSERT_EQ(page->getGroups().size(), 4u);
    engine::ui::ScrollView* scroll = page->getScrollView();
    const float titles = page->getTitle(0)->getSize().height * 4;
    // Four titles and four empty groups of 70 make the content height, but the inner container is
    // at least as tall as the view, so short content still begins at the top.
    const float total = std::max(titles + 4 * 70.f, scroll->getSize().height);
    EXPECT_EQ(scroll->getInnerContainerSize().height, total);
    // Walks down from the top edge. A position is the lower edge of its widget, so each height is
    // subtracted before the comparison: title, then its group, then the next title.
    float top = total;
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        engine::ui::Widget* title = page->getTitle(i);
        engine::ui::Widget* group = page->getGroups()[i];
        top -= title->getSize().height;
        EXPECT_EQ(title->getPositionY(), top);
        top -= 70.f;
        EXPECT_EQ(group->getPositionY(), top);
        EXPECT_EQ(group->getSize().height, 70.f);
        const auto none = labels(group);
        ASSERT_EQ(none.size(), 1u);
        EXPECT_EQ(none[0]->getStringValue(), "No troops");
        EXPECT_EQ(none[0]->getFontSize(), 23.f);
        // The text is centred in the group, and 35 is half of the empty height of 70.
        EXPECT_EQ(none[0]->getPosition(), engine::Point(group->getSize().width / 2, 35));
    }
}

// The first fill sets the expected number of children. Were the old groups kept, the second fill
// would leave four more.
TEST_F(CitySummaryTroops, AFillReplacesTheGroupsOfTheLastOne) {
    engine::ui::ScrollView* scroll = page->getScrollView();
    page->prepareShow({}, {}, {}, {});
    const std::size_t once = scroll->getInnerContainer()->getChildrenCount();
    std::vector<MemOutTroopOwned> outs(1);
    outs[0].sid = 3;
    outs[0].count = 12;
    page->prepareShow({}, {}, outs, {});
    EXPECT_EQ(scroll->getInnerContainer()->getChildrenCount(), once) << "four titles and four groups";
    // The groups are fetched again after the second fill, because those of the first have been
    // replaced.
    EXPECT_EQ(cells(page->getGroups()[2]).size(), 1u);
}

} // namespace

} // namespace varnhelm::test
