// The chat row: widths and heights by share type and sender, the union marks and colours, the
// resource request's items, the action buttons and what they open, the avatar's card, markup
// in outside text shown literally, system lines read as text, translations (long, failed,
// cached) and the loading mark that waits for the store's confirmation.

#include "Social/ChatRowsFixture.h"

#include "Core/GameController.h"
#include "Core/ViewController.h"
#include "Service/LogicMessageController.h"
#include "Model/DataManager.h"
#include "Model/MemUser.h"
#include "Model/ServerItem.h"
#include "Service/TriggerArgs.h"
#include "View/Social/ChatMessagePanel.h"
#include "View/Social/ChatUnionRequestResourceItem.h"
#include "View/Social/HeroRankInfoDialog.h"
#include "View/Social/ReportDetailDialog.h"
#include "View/Social/UserRankInfoDialog.h"
#include "View/Widget/DialogTypes.h"
#include "View/Widget/FaceBase.h"
#include "Http/FakeTransport.h"
#include "Http/HttpClient.h"
#include "sprites/Sprite.h"
#include "ui/Button.h"
#include "ui/ImageView.h"
#include "ui/Text.h"

namespace varnhelm::test {
namespace {

using engine::ui::TouchEventType;

// The tests share one pattern: build a message, hand it to row() and read the widgets of the
// finished panel. Button presses and translation replies are fed in directly, and every result is
// read back through the panel's getters, the dialog on top or what was recorded as sent.
class ChatMessagePanelTest : public ChatRowsFixture {
protected:
    // Copies the message into held and lays the row out from that copy. A second call overwrites
    // held, so a test that needs several rows at once has to keep their messages elsewhere, as the
    // confirmation test does. The result is null when the panel could not be created.
    ChatMessagePanel* row(MemChatMessageItem m) {
        held = m;
        ChatMessagePanel* panel = stage(ChatMessagePanel::create());
        if (panel) panel->prepareShow(&held, 0);
        return panel;
    }
    // Calls the click handler with the event that ends a touch. There is no hit test and no check
    // that the button is visible, so tests assert visibility separately.
    static void tap(ChatMessagePanel* panel, engine::Ref* sender) { panel->onButtonClick(sender, TouchEventType::ENDED); }
    // Raises the event a translation reply causes, with a pointer to a local item. That pointer is
    // good until raise() returns, so a row has to take what it needs during the call.
    void translation(int retCode, const std::string& id, const std::string& text) {
        ChatTranslateItem item;
        item.retCode = retCode;
        item.id = id;
        item.text = text;
        raise(ChatShowTranslation, {&item});
    }
    // A member and not a local of row(), so that the pointer given to prepareShow() still points
    // to a live message after row() has returned.
    MemChatMessageItem held;
};

TEST_F(ChatMessagePanelTest, WidthsHeightsAndSidesBySenderAndShareType) {
    struct Case {
        const char* name;
        int uid;
        const char* sender;
        int shareType;
        const char* invite;
        float width;
        bool translate;
        float minBubble;
        float minRow;
        bool right;
    };
    // In these cases the text area is 550 wide for the player's own text, 480 for another's text
    // and 410 for shares. Another's report offers translation when it comes with words, and that
    // raises its smallest bubble from 136 to 186 and its row from 150 to 200, 14 above the bubble
    // both times.
    const Case cases[] = {
        {"own text", kAnnUidRows, "Ann", 0, "", 550, false, 136, 150, true},
        {"other text", kBobUid, "Bob", 0, "", 480, true, 136, 150, false},
        {"other report with words", kBobUid, "Bob", 1, "see", 410, true, 186, 200, false},
        {"other report without words", kBobUid, "Bob", 1, "", 410, false, 136, 150, false},
        {"own city", kAnnUidRows, "Ann", 4, "here", 410, false, 136, 150, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MemChatMessageItem m = message(c.uid, c.sender, "hello", c.shareType);
        m.inviteContent = c.invite;
        ChatMessagePanel* panel = row(m);
        ASSERT_NE(panel, nullptr);
        EXPECT_FLOAT_EQ(panel->getContentLabel()->getTextAreaSize().width, c.width);
        EXPECT_EQ(panel->getTranslateButton()->isVisible(), c.translate);
        // Heights are lower bounds because the bubble may grow with its text. The widget's own
        // size, however, must equal the height the row reports.
        EXPECT_GE(panel->getBubble()->getSize().height, c.minBubble);
        EXPECT_GE(panel->getRowHeight(), c.minRow);
        EXPECT_FLOAT_EQ(panel->getSize().height, panel->getRowHeight());
        EXPECT_EQ(panel->getBubble()->isFlipX(), c.right);
        EXPECT_FLOAT_EQ(panel->getAvatarPanel()->getPositionX(), c.right ? 632.f : 24.f);
        // The bubble's x is that of its middle, hence the half width. For a bubble 300 wide this
        // expects 632 - 20 - 150 = 462 on the right and 24 + 90 + 20 + 150 = 284 on the left.
        const float half = panel->getBubble()->getSize().width / 2;
        EXPECT_FLOAT_EQ(panel->getBubble()->getPositionX(), c.right ? 632 - 20 - half : 24 + 90 + 20 + half);
    }
}

// Three senders separate the rules: Ann herself, Bob in her union 12 and Bob without a union. The
// first two share the blue, while the last gets brown and no union icon.
TEST_F(ChatMessagePanelTest, OwnAndUnionNamesAreBlueOthersBrownTagsOutsideTheUnionChannel) {
    MemChatMessageItem own = message(kAnnUidRows, "Ann", "hi");
    own.unionTag = "AB";
    own.unionId = 12;
    ChatMessagePanel* panel = row(own);
    EXPECT_EQ(panel->getNameLabel()->getStringValue(), "[AB]Ann");
    EXPECT_EQ(panel->getNameLabel()->getColor(), engine::Color3B(68, 100, 153));
    EXPECT_TRUE(panel->getUnionIcon()->isVisible());

    MemChatMessageItem mate = message(kBobUid, "Bob", "hi");
    // The tag is set although the name must come out without it, so its absence is the work of the
    // channel and not of an empty field.
    mate.unionTag = "AB";
    mate.unionId = 12;
    mate.channel = ChatChannelUnion;
    panel = row(mate);
    EXPECT_EQ(panel->getNameLabel()->getStringValue(), "Bob") << "no tag in the union channel";
    EXPECT_EQ(panel->getNameLabel()->getColor(), engine::Color3B(68, 100, 153));

    MemChatMessageItem stranger = message(kBobUid, "Bob", "hi");
    stranger.unionId = 0;
    panel = row(stranger);
    EXPECT_EQ(panel->getNameLabel()->getColor(), engine::Color3B(120, 76, 60));
    EXPECT_FALSE(panel->getUnionIcon()->isVisible());
}

// The text counts as an emotion when the code is the whole message. With "[smile] hi" the row
// falls back to ordinary text and the animation stays hidden.
TEST_F(ChatMessagePanelTest, AnEmotionShowsOnlyItsAnimation) {
    ChatMessagePanel* panel = row(message(kBobUid, "Bob", "[smile]"));
    EXPECT_TRUE(panel->getEmotionImage()->isVisible());
    EXPECT_FALSE(panel->getContentLabel()->isVisible());
    EXPECT_FALSE(panel->getTranslateButton()->isVisible());
    // Exactly one action: the animation has to run, and it must not be started twice on the same
    // image.
    EXPECT_EQ(panel->getEmotionImage()->getNumberOfRunningActions(), 1u);
    panel = row(message(kBobUid, "Bob", "[smile] hi"));
    EXPECT_FALSE(panel->getEmotionImage()->isVisible());
    EXPECT_TRUE(panel->getContentLabel()->isVisible());
}

TEST_F(ChatMessagePanelTest, AResourceRequestShowsOneItemPerAmountAboveZero) {
    struct Case {
        int uid;
        const char* sender;
        float offset;
        bool action;
    };
    // The same request is shown once from Bob and once from Ann. Hers has no action button, and
    // its first item sits at x 20 instead of 20 + 130 = 150.
    for (const Case& c : {Case{kBobUid, "Bob", 130, true}, Case{kAnnUidRows, "Ann", 0, false}}) {
        SCOPED_TRACE(c.sender);
        MemChatMessageItem m = message(c.uid, c.sender, "", ChatShareUnionRequest);
        m.channel = ChatChannelUnion;
        m.unionRequest.helpType = RequestReinforceResource;
        // The text is a pair count followed by type and amount pairs. Here 5 announces (1,0),
        // (2,300), (3,0), (4,0) and (5,0), so type 2 with 300 is the one pair above zero.
        m.unionRequest.resNeed = "5,1,0,2,300,3,0,4,0,5,0";
        ChatMessagePanel* panel = row(m);
        ASSERT_EQ(panel->getRequestItems().size(), 1u);
        ChatUnionRequestResourceItem* item = panel->getRequestItems()[0];
        EXPECT_EQ(item->getResourceType(), 2);
        EXPECT_EQ(item->getCountLabel()->getStringValue(), "300");
        EXPECT_FLOAT_EQ(item->getPositionX(), 20 + c.offset);
        ASSERT_NE(panel->getRequestLabel(), nullptr);
        EXPECT_EQ(panel->getRequestLabel()->getStringValue(), "Send resources");
        EXPECT_EQ(panel->getOptionButton()->isVisible(), c.action) << "no action on the player's own request";
        if (c.action) {
            EXPECT_EQ(panel->getOptionButton()->getTitleText(), "Transport");
        }
    }
    // A troop request has no resource items and puts its text in the content label, not in the
    // request label. Its button leads to the dialog for starting a troop.
    MemChatMessageItem troops = message(kBobUid, "Bob", "", ChatShareUnionRequest);
    troops.unionRequest.helpType = RequestReinforceTroop;
    troops.unionRequest.cityId = 40010;
    ChatMessagePanel* panel = row(troops);
    EXPECT_TRUE(panel->getRequestItems().empty());
    EXPECT_EQ(panel->getContentLabel()->getStringValue(), "Send troops");
    EXPECT_EQ(panel->getOptionButton()->getTitleText(), "Dispatch");
    tap(panel, panel->getOptionButton());
    EXPECT_EQ(topDialogType(), DialogTypes::kStartTroop);
}

// A request shows one item per resource type the game knows, in type order; other types are
// skipped with one log line, however many pairs the text holds.
TEST_F(ChatMessagePanelTest, AResourceRequestShowsAtMostOneItemPerKnownResourceType) {
    // Builds "100000,0,1,1,1,2,1" and so on: a count, then each type from 0 to 99999 with amount
    // 1. Types 0 to 5 are expected as items, and the other 99,994 must share a single log line.
    std::string everyType = "100000";
    for (int type = 0; type < 100000; ++type) everyType += "," + std::to_string(type) + ",1";
    struct Case {
        const char* name;
        std::string resNeed;
        std::vector<int> types;
        std::size_t logged; // lines naming skipped types
    };
    // The second text reads as (7,10), (-2147483648,5), (3,20) and (2147483647,1), so type 3
    // remains between an unknown type and both ends of the int range. In the first, types 4 and 0
    // are given in that order but shown as 0, 4.
    const Case cases[] = {
        {"known types only", "2,4,10,0,20", {0, 4}, 0},
        {"unknown types skipped", "4,7,10,-2147483648,5,3,20,2147483647,1", {3}, 1},
        {"a type named twice shows once", "3,2,1,2,5,2,9", {2}, 0},
        {"100,000 pairs", everyType, {0, 1, 2, 3, 4, 5}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Earlier cases may have logged the same line, so the log is emptied before each row is
        // built.
        logs().clear();
        MemChatMessageItem m = message(kBobUid, "Bob", "", ChatShareUnionRequest);
        m.channel = ChatChannelUnion;
        m.unionRequest.helpType = RequestReinforceResource;
        m.unionRequest.resNeed = c.resNeed;
        ChatMessagePanel* panel = row(m);
        ASSERT_NE(panel, nullptr);
        std::vector<int> shown;
        for (ChatUnionRequestResourceItem* item : panel->getRequestItems()) shown.push_back(item->getResourceType());
        EXPECT_EQ(shown, c.types);
        std::size_t lines = 0;
        for (const std::string& line : logs().lines())
            if (line.find("unknown resource types skipped") != std::string::npos) ++lines;
        EXPECT_EQ(lines, c.logged);
    }
}

TEST_F(ChatMessagePanelTest, TheAvatarOpensThePlayerCardExceptForTheSystem) {
    ChatMessagePanel* panel = row(message(kBobUid, "Bob", "hi"));
    tap(panel, panel->getFace());
    auto* card = dynamic_cast<UserRankInfoDialog*>(topDialog());
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->getUid(), kBobUid);
    // The card has to be gone before the system row is tapped, or the check for no dialog on top
    // would find Bob's card.
    view()->removeAllDialogs();
    MemChatMessageItem system = message(1, "System", "maintenance", ChatShareSystem);
    panel = row(system);
    tap(panel, panel->getFace());
    EXPECT_EQ(topDialog(), nullptr);
    EXPECT_EQ(panel->getFace()->getFaceTextureKey(), ChatMessagePanel::kSystemAvatar);
}

// For a system line the words are in the message text and inviteContent is empty. Both the label
// and the translation request must therefore use the message text, and the row is as wide as
// another player's text.
TEST_F(ChatMessagePanelTest, ASystemLineReadsAndTranslatesItsOwnTextWithoutInviteContent) {
    MemChatMessageItem system = message(1, "System", "maintenance", ChatShareSystem);
    system.inviteContent = "";
    ChatMessagePanel* panel = row(system);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->getContentLabel()->getStringValue(), "maintenance");
    EXPECT_FLOAT_EQ(panel->getContentLabel()->getTextAreaSize().width, 480);
    EXPECT_TRUE(panel->getTranslateButton()->isVisible());
    EXPECT_FALSE(panel->getOptionButton()->isVisible());
    // Forgets requests made so far, so that the single address expected below can come from the
    // tap alone. The wait then lets the request reach the transport before the addresses are read.
    engine::network::FakeTransport::current()->clearUrls();
    tap(panel, panel->getTranslateButton());
    engine::network::HttpClient::getInstance()->waitIdle(1000);
    const std::vector<std::string> urls = engine::network::FakeTransport::current()->urls();
    ASSERT_EQ(urls.size(), 1u);
    EXPECT_NE(urls[0].find("text=maintenance"), std::string::npos) << urls[0];
}

TEST_F(ChatMessagePanelTest, ActionButtonsOpenTheSharedThings) {
    MemChatMessageItem report = message(kBobUid, "Bob", "", ChatShareReport);
    report.sharedReport.id = 9001;
    // The title is an index from 0 into the fixture's report_title list of eight entries, so 7
    // picks the last, "Scout of <b>". The text expected below shows that its angle brackets
    // survive as plain characters, with the sender's words after an empty line.
    report.sharedReport.title = 7;
    report.inviteContent = "look";
    ChatMessagePanel* panel = row(report);
    EXPECT_EQ(panel->getOptionButton()->getTitleText(), "Check");
    EXPECT_EQ(panel->getContentLabel()->getPlainText(), "Report Scout of <b>\n\nlook");
    tap(panel, panel->getOptionButton());
    auto* detail = dynamic_cast<ReportDetailDialog*>(topDialog());
    ASSERT_NE(detail, nullptr);
    EXPECT_EQ(detail->getReport().id, 9001);
    EXPECT_FALSE(detail->isUnionReport());
    // Each part starts with no dialog open, so the dialog found on top must come from its own tap.
    view()->removeAllDialogs();

    MemChatMessageItem hero = message(kBobUid, "Bob", "", ChatShareHero);
    hero.sharedHero.hid = 33;
    hero.sharedHero.name = "Ulf";
    hero.sharedHero.affairsBase = 50;
    hero.sharedHero.affairsAdd = 7;
    panel = row(hero);
    // Drops whatever has been sent so far. The list taken after the tap then holds one request,
    // the question about hero 33.
    sent->take();
    tap(panel, panel->getOptionButton());
    ASSERT_NE(dynamic_cast<HeroRankInfoDialog*>(topDialog()), nullptr);
    const std::vector<std::string> asked = sent->take();
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_NE(asked[0].find("\"hid\":33"), std::string::npos) << asked[0];
    view()->removeAllDialogs();

    MemChatMessageItem city = message(kBobUid, "Bob", "", ChatShareCity);
    // The three values agree with each other: 205 * 1000 + 30 = 205030. The event is expected to
    // carry this tile number.
    city.sharedTileId = 205030;
    city.sharedX = 30;
    city.sharedY = 205;
    panel = row(city);
    EXPECT_EQ(panel->getOptionButton()->getTitleText(), "Jump");
    // The recorder has to listen before the tap, since it can note just the events raised after
    // that. It writes each one as its name with the argument in brackets.
    EventRecorder seen(GameController::getInstance()->getLogicMessageController());
    seen.listen({WorldMoveToTile});
    tap(panel, panel->getOptionButton());
    EXPECT_EQ(seen.take(), std::vector<std::string>{"WorldMoveToTile(205030)"});
}

TEST_F(ChatMessagePanelTest, OutsideTextInMarkupIsShownLiterally) {
    // In XML, "]]>" ends a character data section, so text wrapped in one would break out here and
    // the font tag would take effect. The string is used as hero name, as added words and as a
    // plain message, and has to come back unchanged each time.
    const std::string hostile = "]]><font color='#ff0000'>X";
    MemChatMessageItem m = message(kBobUid, "Bob", "", ChatShareHero);
    m.sharedHero.name = hostile;
    m.inviteContent = hostile;
    ChatMessagePanel* panel = row(m);
    EXPECT_EQ(panel->getContentLabel()->getPlainText(), "Hero " + hostile + "\n\n" + hostile);
    MemChatMessageItem text = message(kBobUid, "Bob", hostile);
    panel = row(text);
    EXPECT_EQ(panel->getContentLabel()->getPlainText(), hostile);
}

TEST_F(ChatMessagePanelTest, TranslationsLongFailedAndCached) {
    ChatMessagePanel* panel = row(message(kBobUid, "Bob", "hej"));
    const float before = panel->getRowHeight();
    tap(panel, panel->getTranslateButton());
    EXPECT_GT(panel->getTranslateLoad()->getNumberOfRunningActions(), 0u) << "spins while waiting";

    // The id is the row's own, so the error code is the reason for refusing this reply. The
    // spinner must stop as well, or the row would seem to wait for ever.
    translation(5, panel->getMessage().id, "nope");
    EXPECT_FALSE(panel->isTranslationShown());
    EXPECT_EQ(panel->getMessage().extraText, "") << "a failed reply is not cached";
    EXPECT_EQ(panel->getTranslateLoad()->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(panel->getContentLabel()->getStringValue(), "hej");

    // A reply that succeeded but belongs to another message. Every row hears the event, so each
    // has to compare the id with its own.
    translation(0, "another", "other");
    EXPECT_FALSE(panel->isTranslationShown());

    // Long enough to wrap over many lines, which forces the row to be laid out again at a greater
    // height. This reply is accepted without a second tap after the failed one.
    const std::string long2000(2000, 'w');
    translation(0, panel->getMessage().id, long2000);
    EXPECT_TRUE(panel->isTranslationShown());
    EXPECT_EQ(panel->getContentLabel()->getStringValue(), long2000);
    EXPECT_GT(panel->getRowHeight(), before);
    EXPECT_EQ(panel->getTranslateButton()->getNormalFile(), ChatMessagePanel::kTranslateCancelTexture);

    // Back to the original, then again from the cache without asking.
    tap(panel, panel->getTranslateButton());
    EXPECT_FALSE(panel->isTranslationShown());
    EXPECT_EQ(panel->getContentLabel()->getStringValue(), "hej");
    sent->take();
    tap(panel, panel->getTranslateButton());
    // No reply is raised between the tap and this check, so the text can come from nowhere but the
    // copy the message kept.
    EXPECT_TRUE(panel->isTranslationShown());
}

TEST_F(ChatMessagePanelTest, ARowWaitsForTheStoresConfirmationOfItsOwnMessage) {
    DataManager::ChatList& world = data()->getGlobalChatList();
    world.clear();
    // Makes a line as it stands right after sending: no id yet and storeLocally false. The store's
    // list takes over the pointer and frees it when cleared. Rows are built here and not with
    // row(), because three must wait at once and each needs its own message in the store.
    auto pending = [&](const std::string& text) {
        auto* m = new MemChatMessageItem(message(kAnnUidRows, "Ann", text));
        m->id.clear();
        m->storeLocally = false;
        world.emplace_back(m);
        ChatMessagePanel* panel = stage(ChatMessagePanel::create());
        panel->prepareShow(m, 0);
        return panel;
    };
    ChatMessagePanel* a = pending("A");
    ChatMessagePanel* b = pending("B");
    ChatMessagePanel* a2 = pending("A");
    EXPECT_TRUE(a->isLoading());
    EXPECT_TRUE(a->getLoadingSprite()->isVisible());
    // The server's echo carries Ann's uid, the text "A" and the id s1. Two waiting lines match it
    // and one does not, which shows both how a line is found and that the older one wins.
    reply("Chat", "GlobalChat", R"({"userName":"Ann","uid":501,"chatMessage":"A","channel":0,"id":"s1"})");
    for (ChatMessagePanel* p : {a, b, a2}) p->update(1.0f);
    EXPECT_FALSE(a->isLoading());
    EXPECT_EQ(a->getMessage().id, "s1");
    EXPECT_TRUE(b->isLoading());
    EXPECT_TRUE(a2->isLoading()) << "one echo confirms the oldest copy only";

    // A relogin frees the store's lines; the rows keep showing their copies.
    world.clear();
    // The rows update once more after their store records are freed, so an update that still
    // followed the old pointer would read freed memory. No echo came for "B", so it goes on
    // waiting.
    for (ChatMessagePanel* p : {a, b, a2}) p->update(1.0f);
    EXPECT_EQ(b->getMessage().chatMessage, "B");
    EXPECT_TRUE(b->isLoading());
}

// The line comes from sharedText, while sender and message text are empty. The row has the fixed
// height 106, without avatar, name or buttons.
TEST_F(ChatMessagePanelTest, ANoticeIsACentredLineWithNothingElse) {
    MemChatMessageItem m = message(0, "", "", ChatShareNotice);
    m.sharedText = "Bob joined";
    ChatMessagePanel* panel = row(m);
    EXPECT_FLOAT_EQ(panel->getSize().height, 106);
    EXPECT_EQ(panel->getContentLabel()->getStringValue(), "Bob joined");
    // A braced list in a range-for needs elements of one type, so the label and the buttons are
    // cast to their common base.
    for (engine::ui::Widget* hidden : {panel->getAvatarPanel(), static_cast<engine::ui::Widget*>(panel->getNameLabel()),
                                       static_cast<engine::ui::Widget*>(panel->getOptionButton()),
                                       static_cast<engine::ui::Widget*>(panel->getTranslateButton())})
        EXPECT_FALSE(hidden->isVisible());
}

} // namespace
} // namespace varnhelm::test
