// The public cards: the player card's union, position, nobility icon and buttons, with outside
// text escaped; the union card opened only once its detail arrives, its texts and applications;
// the hero card's salary and level label; the city card's look by city type.

#include "Social/SocialCardsFixture.h"
#include "Util/MarkupEscape.h"
#include "View/Social/CityRankInfoDialog.h"
#include "View/Social/HeroRankInfoDialog.h"
#include "View/Social/UnionRankInfoDialog.h"
#include "View/Social/UserRankInfoDialog.h"
#include "View/Widget/RecruitHeroBufInfo.h"
#include "View/Widget/UnionDetailManager.h"
#include "View/Widget/UnionFlagNode.h"
#include "common/ReplyFeeder.h"
#include "particles/ParticleSystemQuad.h"
#include "spine/SkeletonAnimation.h"
#include "ui/Button.h"
#include "ui/ImageView.h"
#include "ui/Text.h"

namespace varnhelm::test {
namespace {

using engine::ui::TouchEventType;

// Opens a player card and answers its detail request, so a test can look at the card before and
// after the reply.
class PlayerCardTest : public SocialCardsFixture {
protected:
    UserRankInfoDialog* openCard(int uid = 77) {
        auto* card = UserRankInfoDialog::create();
        view()->showDialog(card);
        card->prepareShow(uid);
        return card;
    }
    // The caller gives the members without braces. The reply carries uid 77 whichever uid the card
    // was opened with.
    void detail(const std::string& members) { reply("User", "loadUserDetail", R"({"user":{"uid":77,)" + members + "}}"); }
};

// A dimmed button loses both brightness and touch, so a usable one must have both.
bool lit(engine::ui::Widget* w) { return w->isBright() && w->isTouchEnabled(); }

TEST_F(PlayerCardTest, UnionPositionAndInviteFollowTheUnion) {
    UserRankInfoDialog* card = openCard();
    EXPECT_EQ(sent->take(), std::vector<std::string>{R"(User.loadUserDetail {"uid":77})"});
    EXPECT_FALSE(card->getLabel("lbl_city")->isVisible()) << "empty until the detail comes";
    // Empty union fields stand for a player without a union: both labels show "--" and the invite
    // button is usable. The rank 1234 appears with a thousands separator.
    detail(R"("name":"Bo","unionName":"","unionTag":"","rank":1234,"cityCount":3)");
    EXPECT_EQ(card->getLabel("lbl_union")->getStringValue(), "--");
    EXPECT_EQ(card->getLabel("lbl_position")->getStringValue(), "--");
    EXPECT_TRUE(lit(card->getButton("btn_invite")));
    EXPECT_EQ(card->getLabel("lbl_rank")->getStringValue(), "1,234");
    EXPECT_TRUE(card->getLabel("lbl_city")->isVisible());

    // The same card is loaded again, so the values of the first reply must be replaced and the
    // invite button dimmed.
    card->prepareShow(77);
    detail(R"("name":"Bo","unionName":"Bears","unionTag":"BR","unionPos":2)");
    // The label holds markup, so the plain text is compared to see what the player reads.
    EXPECT_EQ(card->getLabel("lbl_union")->getPlainText(), "[BR]Bears");
    EXPECT_EQ(card->getLabel("lbl_position")->getStringValue(), "Vice");
    EXPECT_FALSE(card->getButton("btn_invite")->isBright());
    EXPECT_FALSE(card->getButton("btn_invite")->isTouchEnabled());
    EXPECT_TRUE(lit(card->getButton("btn_whisper")));
}

TEST_F(PlayerCardTest, AnUnknownUnionPositionShowsNoName) {
    UserRankInfoDialog* card = openCard();
    // A position without a name leaves the label empty instead of showing "--", which means no
    // union, and writes a log line.
    detail(R"("name":"Bo","unionName":"Bears","unionTag":"BR","unionPos":7)");
    EXPECT_EQ(card->getLabel("lbl_position")->getStringValue(), "");
    EXPECT_TRUE(logs().contains("union position 7 has no name"));
}

TEST_F(PlayerCardTest, AnOutsideTagShowsLiterally) {
    UserRankInfoDialog* card = openCard();
    detail(R"("name":"Bo","unionName":"Bears","unionTag":"<font color='#f00'>A"})" "," R"("unionPos":0)");
    engine::ui::Text* label = card->getLabel("lbl_union");
    EXPECT_TRUE(label->isHtmlEnabled());
    // The label interprets HTML, so the card has to escape the tag before setting it. The stored
    // string is the escaped form, and the plain text gives back the characters as they came.
    EXPECT_EQ(label->getStringValue(), MarkupEscape::escape("[<font color='#f00'>A]Bears"));
    EXPECT_EQ(label->getPlainText(), "[<font color='#f00'>A]Bears");
}

TEST_F(PlayerCardTest, TheOwnCardDimsOnlyThePrivateChat) {
    // 501 is the player's own uid. Mail, friend, black list and report stay usable on the own
    // card; the private chat is the one button dimmed here.
    UserRankInfoDialog* card = openCard(501);
    detail(R"("name":"Ann","unionName":"Wolves","unionTag":"WLF")");
    EXPECT_FALSE(card->getButton("btn_whisper")->isBright());
    EXPECT_FALSE(card->getButton("btn_whisper")->isTouchEnabled());
    for (const char* name : {"btn_email", "btn_add_friend", "btn_blacklist", "btn_report"})
        EXPECT_TRUE(lit(card->getButton(name))) << name;
}

TEST_F(PlayerCardTest, NobilityIdsOutsideTheTableShowIconZero) {
    struct Case {
        int id;
        const char* icon;
    };
    // 11 still has its own icon and 12 doesn't, so the table ends at 11; -1 covers the lower side,
    // and both outside ids fall back to icon 0.
    for (const Case& c : {Case{12, "nobility_ui_icon_0.png"}, Case{-1, "nobility_ui_icon_0.png"},
                          Case{11, "nobility_ui_icon_11.png"}, Case{4, "nobility_ui_icon_4.png"}}) {
        SCOPED_TRACE(c.id);
        UserRankInfoDialog* card = openCard();
        detail(R"("name":"Bo","nobilityId":)" + std::to_string(c.id));
        EXPECT_EQ(card->getNobilityIcon()->getTextureFile(),
                  std::string("TarnholtUI/nobility_ui/nobilityicon/") + c.icon);
        // Each case opens a new card, so the old one is taken off the view first.
        card->removeFromParent();
    }
}

TEST_F(PlayerCardTest, FriendAndBlackListAnswerWithTheirOwnToasts) {
    UserRankInfoDialog* card = openCard();
    detail(R"("name":"Bo")");
    // Drops the detail request, so the next take holds nothing but the button's own request.
    sent->take();
    card->onButtonClick(card->getButton("btn_add_friend"), TouchEventType::ENDED);
    // Friend and black list share one action and differ in the type, 0 for a friend and 1 for the
    // black list.
    EXPECT_EQ(sent->take(), std::vector<std::string>{R"(Friend.addUserRelation {"friendType":0,"tName":"Bo"})"});
    reply("Friend", "addUserRelation", R"({"friend":{"tname":"Bo","type":0}})");
    EXPECT_EQ(lastToast(), "Friend added");
    card->onButtonClick(card->getButton("btn_blacklist"), TouchEventType::ENDED);
    EXPECT_EQ(sent->take(), std::vector<std::string>{R"(Friend.addUserRelation {"friendType":1,"tName":"Bo"})"});
    // The action is the same as before, so the type inside the reply has to select the toast.
    reply("Friend", "addUserRelation", R"({"friend":{"tname":"Bo","type":1}})");
    EXPECT_EQ(lastToast(), "Black-listed");
    // The invitation names the player by the name from the detail and not by the uid.
    card->onButtonClick(card->getButton("btn_invite"), TouchEventType::ENDED);
    EXPECT_EQ(sent->take(), std::vector<std::string>{R"(Union.inviteUser {"username":"Bo"})"});
}

TEST_F(PlayerCardTest, MailChatAndReportOpenTheirDialogsByType) {
    UserRankInfoDialog* card = openCard();
    detail(R"("name":"Bo")");
    card->onButtonClick(card->getButton("btn_email"), TouchEventType::ENDED);
    EXPECT_NE(view()->getDialog(-44), nullptr);
    card->onButtonClick(card->getButton("btn_whisper"), TouchEventType::ENDED);
    EXPECT_NE(view()->getDialog(-142), nullptr);
    // Clears the log so that the message looked for below can come just from the report button.
    logs().clear();
    card->onButtonClick(card->getButton("btn_report"), TouchEventType::ENDED);
    // Passes if the report dialog opened or if the view logged that no dialog of that type is
    // registered. Either outcome proves that the card asked for type -226.
    EXPECT_TRUE(view()->getDialog(-226) != nullptr || logs().contains("no dialog of type -226"))
        << "the report dialog is asked for by type";
}

TEST_F(PlayerCardTest, BeforeTheFirstReplyTheButtonsActOnAnEmptyName) {
    UserRankInfoDialog* card = openCard();
    sent->take();
    // The name comes from the detail reply, so until then a tap is sent with an empty name instead
    // of being held back.
    card->onButtonClick(card->getButton("btn_add_friend"), TouchEventType::ENDED);
    EXPECT_EQ(sent->take(), std::vector<std::string>{R"(Friend.addUserRelation {"friendType":0,"tName":""})"});
}

TEST_F(PlayerCardTest, TheCardByNameAsksByNameAndAnErrorLeavesItEmpty) {
    auto* card = UserRankInfoDialog::create();
    view()->showDialog(card);
    // Given a string instead of a uid, the card uses another request, loadUserDetailByName, with
    // the name as its parameter.
    card->prepareShow(std::string("Bo"));
    EXPECT_EQ(sent->take(), std::vector<std::string>{R"(User.loadUserDetailByName {"userName":"Bo"})"});
    // An error reply fills nothing in: the labels stay hidden and the detail keeps its empty name.
    feedReply(parseJson(R"({"type":"User","action":"loadUserDetailByName","ret":5,"msg":"no"})"));
    EXPECT_FALSE(card->getLabel("lbl_hero")->isVisible());
    EXPECT_EQ(card->getDetail().name, "");
}

class UnionCardTest : public SocialCardsFixture {
protected:
    // The card can't be created directly here: the manager asks for the detail and opens the card
    // when the reply comes, so it is then looked up by its type, -140.
    UnionRankInfoDialog* openCard(const std::string& members) {
        UnionDetailManager::getInstance()->showUnion(41);
        unionReply("loadUnionDetail", R"({"unionInfo":{"id":41,"name":"Bears","tag":"BR",)" + members + "}}");
        return view()->getDialogOf<UnionRankInfoDialog>(-140);
    }
};

TEST_F(UnionCardTest, OpensOnlyOnceTheDetailArrivesAndTwoCallsOpenTwoCards) {
    UnionDetailManager::getInstance()->showUnion(41);
    EXPECT_EQ(sent->take(), std::vector<std::string>{R"(Union.loadUnionDetail {"unionId":41})"});
    // The request has gone out but nothing is on the view yet; the card waits for the reply.
    EXPECT_EQ(view()->getDialog(-140), nullptr);
    feedReply(parseJson(R"({"type":"Union","action":"loadUnionDetail","ret":5,"msg":"gone"})"));
    EXPECT_EQ(view()->getDialog(-140), nullptr) << "an error opens none";

    // Counting dialogs is needed here because a lookup by type would find one card whether one or
    // two had opened.
    const int before = view()->getDialogCount();
    UnionDetailManager::getInstance()->showUnion(41);
    // The second call comes before the first reply, and still each of the two requests leads to
    // its own card.
    UnionDetailManager::getInstance()->showUnion(42);
    unionReply("loadUnionDetail", R"({"unionInfo":{"id":41,"name":"Bears"}})");
    unionReply("loadUnionDetail", R"({"unionInfo":{"id":42,"name":"Owls"}})");
    EXPECT_EQ(view()->getDialogCount(), before + 2);
}

TEST_F(UnionCardTest, ShowsTheDetailWithItsPlaceholders) {
    // Covers the placeholders: no language gives "--" and no introduction gives a default text in
    // its own colour. The leader's name contains markup that must show as text.
    UnionRankInfoDialog* card = openCard(R"("leader":"<b>Bo","member":12,"maxMember":30,"prestige":12345,)"
                                         R"("rank":3,"language":"","intro":"","leastprestige":500,)"
                                         R"("leastprestigesetting":0,"flag":102030405)");
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->getLabel("lbl_name")->getStringValue(), "[BR]Bears");
    EXPECT_EQ(card->getLabel("lbl_leader")->getPlainText(), "<b>Bo") << "the leader's name stays text";
    EXPECT_EQ(card->getLabel("lbl_member")->getStringValue(), "12/30");
    EXPECT_EQ(card->getLabel("lbl_prestige")->getStringValue(), "12,345");
    EXPECT_EQ(card->getLabel("lbl_language")->getStringValue(), "--");
    // With the setting at 0 the required prestige of 500 is ignored; the second card below has the
    // setting at 1 and names the 500.
    EXPECT_EQ(card->getLabel("lbl_condition")->getStringValue(), "Anyone may join");
    engine::ui::Text* intro = card->getLabel("img_intro_back/lbl_intro_content");
    EXPECT_EQ(intro->getStringValue(), "No introduction");
    EXPECT_EQ(intro->getColor(), UnionRankInfoDialog::kNoIntroColor);
    ASSERT_NE(card->getFlag(), nullptr);
    EXPECT_EQ(card->getFlag()->getFlagId(), 102030405);

    // The first card is still open, so the lookup by type has to return the newer one for the
    // checks below to hold.
    card = openCard(R"("language":"en","intro":"Hi","leastprestige":500,"leastprestigesetting":1)");
    EXPECT_EQ(card->getLabel("lbl_language")->getStringValue(), "English");
    EXPECT_EQ(card->getLabel("lbl_condition")->getStringValue(), "Needs 500 prestige");
    EXPECT_EQ(card->getLabel("img_intro_back/lbl_intro_content")->getColor(), UnionRankInfoDialog::kIntroColor);
}

TEST_F(UnionCardTest, AViewerInAUnionCannotApply) {
    data()->getUser()->unionId = 12;
    // 41 is another union and 12 the viewer's own; belonging to a union is what disables the
    // button, whichever union the card shows.
    for (int id : {41, 12}) {
        UnionDetailManager::getInstance()->showUnion(id);
        unionReply("loadUnionDetail", R"({"unionInfo":{"id":)" + std::to_string(id) + "}}");
        auto* card = view()->getDialogOf<UnionRankInfoDialog>(-140);
        ASSERT_NE(card, nullptr);
        EXPECT_FALSE(card->getApplyButton()->isEnabled()) << id;
        // Takes the card off so that the next round's lookup can't return it.
        card->removeFromParent();
    }
}

TEST_F(UnionCardTest, EachAcceptedApplicationRaisesEvent91) {
    // Union 0 means that the viewer belongs to none, which is what enables the button.
    data()->getUser()->unionId = 0;
    UnionRankInfoDialog* card = openCard("");
    ASSERT_NE(card, nullptr);
    ASSERT_TRUE(card->getApplyButton()->isEnabled());
    EventRecorder events(bus());
    events.listen({UnionApplied});
    sent->take();
    card->onButtonClick(card->getApplyButton(), TouchEventType::ENDED);
    // The button isn't held between tap and reply, so a second tap sends a second application.
    card->onButtonClick(card->getApplyButton(), TouchEventType::ENDED);
    EXPECT_EQ(sent->count("Union.applyJoin"), 2);
    unionReply("applyJoin", "{}");
    unionReply("applyJoin", "{}");
    // Two replies raise two events; the event follows the server's acceptance and not the tap.
    EXPECT_EQ(events.events().size(), 2u);
    feedReply(parseJson(R"({"type":"Union","action":"applyJoin","ret":5,"msg":"no"})"));
    EXPECT_EQ(events.events().size(), 2u) << "a refusal raises nothing";
    // After a refusal the viewer can still apply again from the same card.
    EXPECT_TRUE(card->getApplyButton()->isEnabled());
}

class HeroCardTest : public SocialCardsFixture {
protected:
    HeroRankInfoDialog* openCard() {
        BundleData args;
        args.addInt("hid", 7);
        // Opened through its type with the hero's id in the bundle, so the card sends its own
        // request. The cast gives null if another dialog comes back.
        return dynamic_cast<HeroRankInfoDialog*>(view()->openDialog(-138, args));
    }
    // Affairs, bravery and wisdom get the same base and addition, so a salary check can multiply
    // one attribute by three. Command is set apart because it must not count.
    void detail(int level, int base, int add, int command) {
        const std::string b = std::to_string(base), a = std::to_string(add);
        reply("User", "loadHeroDetail",
              R"({"userName":"Bo","hero":{"name":"Lin","level":)" + std::to_string(level) + R"(,"affairsBase":)" + b +
                  R"(,"affairsAdd":)" + a + R"(,"braveryBase":)" + b + R"(,"braveryAdd":)" + a +
                  R"(,"wisdomBase":)" + b + R"(,"wisdomAdd":)" + a + R"(,"commandBase":)" + std::to_string(command) +
                  R"(,"face":4,"star":3,"introduce":"A scholar"}})");
    }
    // These labels lie deep in the layout and are found by their full path from the root.
    std::string label(HeroRankInfoDialog* card, const std::string& name) {
        return card->getLabel("img_back/pnl_infor/img_head_back/pnl_info/" + name)->getStringValue();
    }
};

TEST_F(HeroCardTest, TheSalaryCountsPointsAbove90OfThreeAttributes) {
    HeroRankInfoDialog* card = openCard();
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(sent->take(), std::vector<std::string>{R"(User.loadHeroDetail {"hid":7})"});
    // The three attributes come to 80 + 10 = 90, which is not above 90, so they add nothing. What
    // remains is 20 for each of the 10 levels, 200. Command at 99 would have added to it if it
    // counted.
    detail(10, 80, 10, 99);
    EXPECT_EQ(card->getLabel("img_salary_back/lbl_capture_info")->getStringValue(), "200 an hour");
    EXPECT_EQ(label(card, "text_hero_politic"), "90");
    EXPECT_EQ(label(card, "text_hero_command"), "99");
    card->prepareShow(7);
    // Now each attribute is 85 + 10 = 95, so 5 points above 90 three times at 50 each give 750,
    // and with the 200 for the level the label reads "950 an hour".
    detail(10, 85, 10, 99);
    EXPECT_EQ(card->getLabel("img_salary_back/lbl_capture_info")->getStringValue(),
              std::to_string(3 * 5 * 50 + 20 * 10) + " an hour");
    ASSERT_NE(card->getBonusInfo(), nullptr);
    // The bonus view hangs directly on the card and exists after the reply; a refused detail
    // leaves it null, as a later test checks.
    EXPECT_EQ(card->getBonusInfo()->getParent(), card);
    EXPECT_EQ(card->getOwnerName(), "Bo");
    EXPECT_EQ(card->getLabel("img_back/lbl_intro")->getStringValue(), "A scholar");
}

TEST_F(HeroCardTest, TheLevelLabelFollowsTheNameDirectly) {
    HeroRankInfoDialog* card = openCard();
    detail(1, 50, 0, 50);
    EXPECT_EQ(label(card, "txt_hero_level"), "(Level 1)");
    engine::ui::Text* name = card->getLabel("img_back/pnl_infor/img_head_back/pnl_info/text_hero_name");
    engine::ui::Text* level = card->getLabel("img_back/pnl_infor/img_head_back/pnl_info/txt_hero_level");
    // The level label has no fixed place: it starts where the name ends, so it must be placed
    // after the name's text has set its width.
    EXPECT_FLOAT_EQ(level->getPositionX(), name->getPositionX() + name->getSize().width);
}

TEST_F(HeroCardTest, ARefusedDetailLeavesTheCardBlank) {
    HeroRankInfoDialog* card = openCard();
    // An error reply for this action must not build the bonus view or put texts in the labels.
    feedReply(parseJson(R"({"type":"User","action":"loadHeroDetail","ret":5,"msg":"no"})"));
    EXPECT_EQ(label(card, "text_hero_name"), "");
    EXPECT_EQ(card->getBonusInfo(), nullptr);
}

TEST_F(HeroCardTest, TheMailGoesToTheOwner) {
    HeroRankInfoDialog* card = openCard();
    // The tap comes before the detail reply, and the mail dialog opens all the same.
    card->onButtonClick(card->getMailButton(), TouchEventType::ENDED);
    EXPECT_NE(view()->getDialog(-44), nullptr) << "before the reply, to an empty name";
}

TEST_F(SocialCardsFixture, CityCardLooksByCityType) {
    struct Case {
        int type;
        const char* skin;
        const char* animation;
        const char* plate;
        bool particles;
        bool crown;
    };
    // Type 0 has no plate, particles or crown. Types 2 to 4 share the skin "rank2" and the
    // animation "rank3" and differ in the plate's text, with particles from type 3 on.
    const Case cases[] = {
        {0, "rank1", "rank1", nullptr, false, false},
        {2, "rank2", "rank3", "Shire", false, true},
        {3, "rank2", "rank3", "Province", true, true},
        {4, "rank2", "rank3", "Capital", true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        CityRankInfoDialog* card = CityRankInfoDialog::create();
        ASSERT_NE(card, nullptr);
        view()->showDialog(card);
        card->prepareShow(1200, "Bo", "Harbour", c.type);
        // The city card asks for its owner by name, as it was given no uid.
        EXPECT_EQ(sent->take(), std::vector<std::string>{R"(User.loadUserDetailByName {"userName":"Bo"})"});
        ASSERT_NE(card->getAnimation(), nullptr);
        EXPECT_EQ(card->getAnimation()->getSkin(), c.skin);
        ASSERT_NE(card->getAnimation()->getCurrent(0), nullptr);
        EXPECT_EQ(card->getAnimation()->getCurrent(0)->animation, c.animation);
        EXPECT_TRUE(card->getAnimation()->getCurrent(0)->loop);
        ASSERT_NE(card->getParticles(), nullptr);
        // The particle node exists for each type in the table; the type just decides whether it is
        // visible.
        EXPECT_EQ(card->getParticles()->isVisible(), c.particles);
        // The crown column is read from the enabled state of this image.
        EXPECT_EQ(card->getImage("img_back/pnl_city/img_city_back")->isEnabled(), c.crown);
        EXPECT_EQ(card->getTypePlate()->isEnabled(), c.plate != nullptr);
        if (c.plate) {
            EXPECT_EQ(card->getLabel("img_back/img_type_back/lbl_city_type")->getStringValue(), c.plate);
        }
        // Type 0 alone is checked for its own ground picture and height of the city panel.
        if (c.type == 0) {
            EXPECT_EQ(card->getImage("img_back/pnl_city/img_city_ground")->getTextureFile(),
                      CityRankInfoDialog::kLowGround);
            EXPECT_FLOAT_EQ(card->getCityPanel()->getPositionY(), CityRankInfoDialog::kPlayerCityY);
        }
        // The population comes from the call and is shown before a reply, without a separator; the
        // prestige comes from the reply and is grouped as "4,500".
        EXPECT_EQ(card->getLabel("img_back/pnl_content/lbl_population")->getStringValue(), "1200");
        reply("User", "loadUserDetailByName", R"({"user":{"name":"Bo","prestige":4500}})");
        // The reply has no union members, so both tag and name are empty and just the brackets
        // remain, unlike the "--" of the player card.
        EXPECT_EQ(card->getLabel("img_back/pnl_content/lbl_union")->getStringValue(), "[]") << "no union";
        EXPECT_EQ(card->getLabel("img_back/pnl_content/lbl_prestige")->getStringValue(), "4,500");
        EXPECT_TRUE(card->getImage("img_back/pnl_content/img_inavatar")->isVisible());
        card->removeFromParent();
    }
}

} // namespace
} // namespace varnhelm::test
