// Mail rows, the mail detail and the report detail: row layouts by report kind, place and body
// texts, a tick kept across recycling; the reply subject, button places and the card button; the
// report banners and result lines, the chat and union modes, the world jump from the city scene,
// and the report page shown only against the configured report server.

#include "Social/MailBoxFixture.h"

#include "Base/WebView.h"
#include "Java/JavaCallHelper.h"
#include "Java/JavaClasses.h"
#include "Util/ResourceName.h"
#include "CityBars/RecordingCityScene.h"
#include "View/Social/MailDetailDialog.h"
#include "View/Social/MailListItems.h"
#include "View/Social/MailListView.h"
#include "View/Social/ReportDetailDialog.h"
#include "View/Social/WriteMailDialog.h"
#include "View/Widget/WebServerSettings.h"
#include "Core/Overlay/EditText.h"
#include "Core/SubSceneFactory.h"
#include "common/GameFixture.h"
#include "ui/Button.h"
#include "ui/CheckBox.h"
#include "ui/ImageView.h"
#include "ui/ListView.h"
#include "ui/Text.h"

namespace varnhelm::test {
namespace {

// Gives the dialogs the outside world they need: a stubbed Java activity that takes the web view
// calls, and a configured report server. The server setting is static and would reach the next
// test, so TearDown clears it. The stubs draw nothing, which leaves the call log as the way to see
// a page.
class MailDetailsTest : public MailBoxFixture {
protected:
    void SetUp() override {
        MailBoxFixture::SetUp();
        const JavaHandler nothing = [](const JavaCall&) { return JavaValue(); };
        JavaCallHelper::registerSingleton(java::kActivityClass, "getJavaActivity", "()Ljava/lang/Object;");
        JavaCallHelper::registerInstance(java::kActivityClass, "displayWebView", "(IIIIZ)V", nothing);
        JavaCallHelper::registerInstance(java::kActivityClass, "updateHtml", "(Ljava/lang/String;Ljava/lang/String;)V",
                                         nothing);
        JavaCallHelper::clearCallLog();
        WebServerSettings::setReportWebServer("https://reports.test.example");
    }
    void TearDown() override {
        WebServerSettings::setReportWebServer("");
        MailBoxFixture::TearDown();
    }
    // Both place ids pack their coordinates as y * 1000 + x: 12034 shows as (34, 12) and 5006 as
    // (6, 5). The battle id is not zero by default because an ordinary report needs one for its
    // replay button.
    static MemReport reportOf(int title, int actionResult, int battleid = 3) {
        MemReport r;
        r.id = 40;
        r.title = title;
        r.actionResult = actionResult;
        r.battleid = battleid;
        r.happencid = 12034;
        r.origincid = 5006;
        r.happencity = "Oak";
        r.origincity = "Ash";
        return r;
    }
    // In these tests type 0 is a system mail and type 1 a player's; inOrOut is 0 for a received
    // mail and 1 for a sent one. A sender uid of 0 hides the check button, so the default is 7.
    static MemMail mailOf(int type, int inOrOut, const std::string& title, int fromUid = 7) {
        MemMail m;
        m.mid = 3;
        m.type = type;
        m.inOrOut = inOrOut;
        m.title = title;
        m.fromname = "Bo";
        m.fromUid = fromUid;
        return m;
    }
    // Returns the html of the pages handed to Java, oldest first, so back() is the page now on
    // view. The html is the second argument of updateHtml.
    std::vector<std::string> pages() {
        std::vector<std::string> html;
        for (const JavaCallRecord& call : JavaCallHelper::callsTo("updateHtml")) html.push_back(call.args.at(1).asString());
        return html;
    }
};

// One row widget is filled again for each case, as when the list recycles it, so a label left
// visible by the case before is caught. The title's height depends on the places shown: 67 with
// none, 90 with the destination alone, 104 with both.
TEST_F(MailDetailsTest, ReportRowsLayOutByTitle) {
    auto* row = BaseInfoItem::create();
    ASSERT_NE(row, nullptr);
    struct Case {
        int title;
        bool from;
        bool dest;
        float titleY;
        const char* text;
    };
    for (const Case& c : {Case{0, false, false, 67, "R0"}, Case{22, false, false, 67, "R22"}, Case{1, true, true, 104, "R1"},
                          Case{10, true, true, 104, "R10"}, Case{15, true, true, 104, "R15"},
                          Case{11, false, true, 90, "R11"}, Case{14, false, true, 90, "R14"},
                          Case{16, false, true, 90, "R16"}, Case{21, false, true, 90, "R21"},
                          Case{99, false, false, 67, "Unknown"}}) {
        SCOPED_TRACE(c.title);
        MemReport r = reportOf(c.title, 0);
        // Without a city name the place falls back to the word City: 12034 % 1000 = 34 and 12034 /
        // 1000 = 12 give City(34, 12).
        r.happencity = "";
        row->prepareShow(&r);
        EXPECT_EQ(row->getFrom()->isVisible(), c.from);
        EXPECT_EQ(row->getDest()->isVisible(), c.dest);
        EXPECT_TRUE(row->getTitle()->isVisible());
        EXPECT_FALSE(row->getDescriptionLabel()->isVisible());
        EXPECT_FLOAT_EQ(row->getTitle()->getPositionY(), c.titleY);
        EXPECT_FLOAT_EQ(row->getTitle()->getPositionX(), 128);
        EXPECT_EQ(row->getTitle()->getStringValue(), c.text);
        // Both texts are checked in each case, also where the label is hidden: the row fills them
        // whatever the title is.
        EXPECT_EQ(row->getDest()->getStringValue(), "City(34, 12)");
        EXPECT_EQ(row->getFrom()->getStringValue(), "Ash(6, 5)");
    }
}

// Newlines and br tags vanish from the body with no blank in their place. A system sender is red,
// and the title's font style is the read mark, 1 while unread and 0 once read. The second half
// shows the same mail as a sent one, where the receiver replaces the sender.
TEST_F(MailDetailsTest, MailRowsRunTheBodyTogetherAndMarkSystemSenders) {
    auto* row = BaseInfoItem::create();
    MemMail m = mailOf(0, 0, "Hi");
    m.content = "a\nb<br>c";
    row->prepareShow(&m);
    EXPECT_EQ(row->getDescriptionLabel()->getStringValue(), "abc");
    EXPECT_EQ(row->getFrom()->getColor(), engine::Color3B(255, 0, 0));
    EXPECT_FALSE(row->getDest()->isVisible());
    EXPECT_EQ(row->getTitle()->getFontStyle(), 1);
    row->setRead(true);
    EXPECT_EQ(row->getTitle()->getFontStyle(), 0);

    m.inOrOut = 1;
    m.toname = "Cy";
    row->prepareShow(&m);
    EXPECT_EQ(row->getDest()->getStringValue(), "To: Cy");
    EXPECT_FALSE(row->getFrom()->isVisible());
    EXPECT_FLOAT_EQ(row->getTitle()->getPositionY(), 80);
}

// A widget serves other rows as the list scrolls, so a tick has to live in the list's data and be
// written back by onItemShow. Two stand-alone rows play the scrolling here.
TEST_F(MailDetailsTest, ATickSurvivesRecyclingAndFavouriteRowsHaveNoFavouriteBox) {
    MainMailDialog* box = openBox(MailTabInbox);
    inboxPage(0, 3);
    MailListView* list = box->getList();
    auto* row = BaseInfoItem::create();
    list->onItemShow(list, 1, row);
    row->getSelectBox()->setSelectedState(true);
    // The list keeps its entry through the created-widget map; a stand-alone row reports by itself.
    list->setSelectState(1, true);
    auto* other = BaseInfoItem::create();
    // The new widget shows row 0 and then row 1, so its tick can only come from the entry's
    // selected flag, not from a state of its own.
    list->onItemShow(list, 0, other);
    list->onItemShow(list, 1, other);
    EXPECT_TRUE(other->getSelectBox()->getSelectedState());
    EXPECT_TRUE(list->getDataAt(1).selected);
    EXPECT_FALSE(list->getDataAt(0).selected);
    EXPECT_TRUE(other->getFavoriteBox()->isEnabled());

    MemReport r = reportOf(7, 0);
    // The mails have indexes 0 to 2, so the report pushed behind them is row 3. The widget comes
    // from row 1 with its favourite box enabled.
    list->pushBack(true, &r);
    list->onItemShow(list, 3, other);
    EXPECT_FALSE(other->getFavoriteBox()->isEnabled());
}

TEST_F(MailDetailsTest, ATappedRowOpensItsDetailAndCollectingRefreshesBoth) {
    MainMailDialog* box = openBox(MailTabInbox);
    page("Mail", "getInboxMail", "mailList",
         "[" + mail(1) + R"(,{"mid":2,"type":0,"inOrOut":0,"title":"Gift","goodsList":[{"gid":5,"count":3}]}])", 2, 1);
    MailListView* list = box->getList();
    auto* row = BaseInfoItem::create();
    list->onItemShow(list, 1, row);
    row->onButtonClick(row->getDetailButton(), engine::ui::TouchEventType::ENDED);
    auto* detail = view()->getDialogOf<MailDetailDialog>(MailDetailDialog::kDialogType);
    ASSERT_NE(detail, nullptr);
    EXPECT_EQ(detail->getMail().mid, 2);
    EXPECT_EQ(detail->getCounterLabel()->getStringValue(), "2/2");
    EXPECT_TRUE(list->getDataAt(1).mail.read) << "the box marks its row read";
    // The blank at the end closes the method name, so a method whose name merely starts the same
    // way is not counted.
    EXPECT_EQ(sentOf("Mail.readInboxMail "), std::vector<std::string>{R"(Mail.readInboxMail {"mailType":0,"mid":2})"});
    EXPECT_TRUE(detail->getReplyButton()->isTouchEnabled());

    // With goods attached the reply button collects: it sends getMailAttach instead of opening the
    // write dialog.
    tap(detail, detail->getReplyButton());
    EXPECT_EQ(sentOf("Mail.getMailAttach"), std::vector<std::string>{R"(Mail.getMailAttach {"mid":2})"});
    reply("Mail", "getMailAttach", R"({"mail":{"mid":2,"type":0,"inOrOut":0,"title":"Gift","goodsGet":1,
                                       "goodsList":[{"gid":5,"count":3}]}})");
    EXPECT_TRUE(list->getDataAt(1).mail.goodsGet);
    EXPECT_TRUE(detail->getMail().goodsGet);
    EXPECT_FALSE(detail->getReplyButton()->isTouchEnabled()) << "collected goods grey the button";
}

// One dialog shows several mails in turn, so each prepareShow must also undo what the last one
// set. The reply button decides the layout: with it the three buttons stand at 122, 360 and 597,
// without it the other two move to 240 and 480.
TEST_F(MailDetailsTest, ReplySubjectAndButtonPlaces) {
    auto* detail = open<MailDetailDialog>();
    ASSERT_NE(detail, nullptr);
    // The prefix is added once at most: Hello becomes Reply:Hello, and Reply:Hello stays as it is,
    // so it does not pile up in a long exchange.
    for (const char* title : {"Reply:Hello", "Hello"}) {
        MemMail m = mailOf(1, 0, title);
        detail->prepareShow(0, 1, &m, false);
        EXPECT_TRUE(detail->getReplyButton()->isVisible());
        EXPECT_FLOAT_EQ(detail->getReplyButton()->getPositionX(), 122);
        EXPECT_FLOAT_EQ(detail->getResendButton()->getPositionX(), 360);
        EXPECT_FLOAT_EQ(detail->getDeleteButton()->getPositionX(), 597);
        tap(detail, detail->getReplyButton());
        auto* write = view()->getDialogOf<WriteMailDialog>(WriteMailDialog::kDialogType);
        ASSERT_NE(write, nullptr);
        EXPECT_EQ(write->getSubjectInput()->getStringValue(), "Reply:Hello") << title;
        EXPECT_EQ(write->getTarget(), "Bo");
        view()->removeDialog(write);
    }
    MemMail system = mailOf(0, 0, "News", 0);
    detail->prepareShow(0, 1, &system, false);
    EXPECT_FALSE(detail->getReplyButton()->isVisible()) << "a system mail without goods";
    EXPECT_FLOAT_EQ(detail->getResendButton()->getPositionX(), 240);
    EXPECT_FLOAT_EQ(detail->getDeleteButton()->getPositionX(), 480);
    EXPECT_FALSE(detail->getCheckButton()->isVisible()) << "fromUid 0";
    EXPECT_FALSE(detail->getCheckButton()->isTouchEnabled());
    EXPECT_TRUE(detail->getContentLabel()->isHtmlEnabled());

    // Good 0 is gold, labelled with its amount, 1200 as 1,200. Goods bring the reply button back
    // on a system mail, but goodsGet keeps it grey because nothing is left to collect.
    MemGood gold;
    gold.gid = 0;
    gold.count = 1200;
    system.goodsList.push_back(gold);
    system.goodsGet = true;
    detail->prepareShow(0, 1, &system, false);
    EXPECT_TRUE(detail->getReplyButton()->isVisible());
    EXPECT_FALSE(detail->getReplyButton()->isTouchEnabled());
    EXPECT_TRUE(detail->getAttachPanel()->isVisible());
    auto* item = dynamic_cast<MailAttachGoodsItem*>(detail->getGoodsList()->getItem(0));
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->getNameLabel()->getStringValue(), "1,200");

    // This mail has no goods, so the empty goods list below also shows that the gold item of the
    // mail before was removed.
    MemMail sent = mailOf(1, 1, "Out");
    detail->prepareShow(0, 1, &sent, false);
    EXPECT_FALSE(detail->getReplyButton()->isVisible()) << "a sent mail";
    EXPECT_TRUE(detail->getCheckButton()->isVisible());
    EXPECT_FALSE(detail->getContentLabel()->isHtmlEnabled()) << "a player's text is plain";
    EXPECT_EQ(detail->getGoodsList()->getItems().size(), 0u);
}

// The banner follows from title and result together: title 7 gives the win banner and Won for
// result 0, but the war banner and no text for result 3. An empty line in the table means that the
// strip behind the result text is hidden.
TEST_F(MailDetailsTest, ReportBannersAndResultLines) {
    auto* detail = open<ReportDetailDialog>();
    ASSERT_NE(detail, nullptr);
    namespace Image = ResourceName::Image;
    struct Case {
        int title;
        int result;
        const char* banner;
        const char* line;
    };
    for (const Case& c : {Case{7, 3, Image::MAIL_UI_REPORT_BANNER_WAR, ""}, Case{7, 0, Image::MAIL_UI_REPORT_BANNER_BATTLE_WIN, "Won"},
                          Case{12, 0, Image::MAIL_UI_REPORT_BANNER_SCOUT_SUCCESS, "Scouted well"},
                          Case{5, 2, Image::MAIL_UI_REPORT_BANNER_SCOUT_FAIL, "Scout lost"},
                          Case{4, 0, Image::MAIL_UI_REPORT_BANNER_BACK, ""}, Case{18, 0, Image::MAIL_UI_REPORT_BANNER_BLESS, ""},
                          Case{22, 0, Image::MAIL_UI_REPORT_BANNER_WAR, ""}, Case{40, 0, Image::MAIL_UI_REPORT_BANNER_COMMON, ""}}) {
        SCOPED_TRACE(c.title * 10 + c.result);
        // The last flag marks a report opened from chat, the one before it a union report; both
        // are off here.
        detail->prepareShow(0, 1, reportOf(c.title, c.result), false, false, false);
        EXPECT_STREQ(ReportDetailDialog::bannerFor(c.title, c.result), c.banner);
        EXPECT_EQ(detail->getResultTextBack()->isVisible(), *c.line != '\0');
        if (*c.line) {
            EXPECT_EQ(detail->getResultLabel()->getStringValue(), c.line);
        }
    }
}

// The same dialog shows the report first from chat and then in the normal way. The second pass
// checks that the places, the counter and sharing come back, and that readReport goes out only
// then.
TEST_F(MailDetailsTest, FromChatHidesPlacesAndNavigationAndSendsNoRead) {
    auto* detail = open<ReportDetailDialog>();
    // sentOf takes the messages it returns, so this call clears earlier Report requests and the
    // checks below count only new ones.
    sentOf("Report.");
    detail->prepareShow(0, 1, reportOf(7, 0), false, false, true);
    EXPECT_EQ(detail->getDestinationPos()->getStringValue(), "( ???, ??? )");
    EXPECT_EQ(detail->getFromPos()->getStringValue(), "( ???, ??? )");
    EXPECT_FALSE(detail->getDestinationPos()->isTouchEnabled());
    EXPECT_FALSE(detail->getCounterLabel()->isVisible());
    EXPECT_FALSE(detail->getNextButton()->isVisible());
    EXPECT_FALSE(detail->getDeleteButton()->isTouchEnabled());
    EXPECT_FALSE(detail->getShareButton()->isTouchEnabled());
    EXPECT_TRUE(sentOf("Report.readReport").empty());

    detail->prepareShow(2, 5, reportOf(7, 0), false, false, false);
    EXPECT_EQ(detail->getDestinationPos()->getStringValue(), "(34, 12)");
    EXPECT_EQ(detail->getCounterLabel()->getStringValue(), "3/5");
    EXPECT_TRUE(detail->getShareButton()->isTouchEnabled());
    EXPECT_EQ(sentOf("Report.readReport"), std::vector<std::string>{R"(Report.readReport {"reportId":40})"});
}

// The battle id is 0 both times and only the union flag differs. Without it there is no replay;
// with it the button is on whatever the id.
TEST_F(MailDetailsTest, AUnionReportAlwaysOffersTheReplay) {
    auto* detail = open<ReportDetailDialog>();
    detail->prepareShow(0, 1, reportOf(9, 0, 0), false, false, false);
    EXPECT_FALSE(detail->getReplayButton()->isEnabled()) << "no battle";
    detail->prepareShow(0, 1, reportOf(9, 0, 0), false, true, false);
    EXPECT_TRUE(detail->getReplayButton()->isEnabled());
    EXPECT_FALSE(detail->getDeleteButton()->isTouchEnabled());
}


// The list item brings only an id here, so the dialog is filled when the reply comes. The reply
// becomes a MemReport with title 0, although it says type 2, and with the player's uid 501. Origin
// 1002 gives (2, 1).
TEST_F(MailDetailsTest, AUnionListItemAsksForItsReport) {
    auto* detail = open<ReportDetailDialog>();
    MemUnionReportListItem item;
    item.id = 61;
    detail->prepareShow(item);
    EXPECT_EQ(sentOf("Union.getUnionReportDetail"), std::vector<std::string>{R"(Union.getUnionReportDetail {"id":61})"});
    reply("Union", "getUnionReportDetail",
          R"({"report":{"id":61,"happencid":3004,"happencity":"Elm","origincid":1002,"origincity":"Fir","time":9,"type":2}})");
    EXPECT_TRUE(detail->isUnionReport());
    EXPECT_EQ(detail->getReport().id, 61);
    EXPECT_EQ(detail->getReport().title, 0);
    EXPECT_EQ(detail->getReport().uid, 501) << "the player";
    EXPECT_EQ(detail->getFromPos()->getStringValue(), "(2, 1)");
    EXPECT_TRUE(detail->getReplayButton()->isEnabled());
    EXPECT_TRUE(sentOf("Report.readReport").empty());
}

// The recording city scene tells when the world is to be loaded, which makes the order of load and
// jump visible. It must be registered before forceReplaceScene asks the factory for it.
TEST_F(MailDetailsTest, AJumpFromTheCitySceneLoadsTheWorldFirst) {
    SubSceneFactory::registerSubScene(SubSceneTypeCity, []() -> BaseSubScene* { return RecordingCityScene::create(); });
    auto* city = dynamic_cast<RecordingCityScene*>(gameScene()->forceReplaceScene(SubSceneTypeCity));
    ASSERT_NE(city, nullptr);
    step();
    // Each place's press takes the dialog down under its own handler: the stack holds the only
    // reference, as when a player taps it.
    for (const bool destination : {true, false}) {
        SCOPED_TRACE(destination ? "destination" : "origin");
        EventRecorder events(bus());
        events.listen({WorldMoveToTile});
        std::vector<std::size_t> eventsBeforeLoad;
        // Notes how many jump events had been raised at the moment of the load. The expected list
        // with a single 0 says that the world is loaded once and that no event came before.
        city->onLoadWorld = [&] { eventsBeforeLoad.push_back(events.events().size()); };
        auto* detail = open<ReportDetailDialog>();
        ASSERT_NE(detail, nullptr);
        detail->prepareShow(0, 1, reportOf(7, 0), false, false, false);
        step();
        // The press takes the dialog off the stack, so detail must not be used after this call;
        // the check below asks the view by type.
        detail->onTextClick(destination ? detail->getDestinationPos() : detail->getFromPos(),
                            engine::ui::TouchEventType::ENDED);
        EXPECT_EQ(eventsBeforeLoad, std::vector<std::size_t>{0u}) << "the world is loaded before the jump";
        EXPECT_EQ(events.events(), std::vector<std::string>{destination ? "WorldMoveToTile(12034)" : "WorldMoveToTile(5006)"});
        EXPECT_EQ(view()->getDialog(ReportDetailDialog::kDialogType), nullptr);
        // The callback refers to events and eventsBeforeLoad, which end with this round while the
        // city scene lives on. A later load would otherwise write to dead variables.
        city->onLoadWorld = nullptr;
        step();
    }
}

// A page reaches Java only if the reply's base address has the scheme and host of the configured
// server; the path may differ. Otherwise the loading text stays as the last page.
TEST_F(MailDetailsTest, ThePageIsShownOnlyAgainstTheReportServer) {
    auto* detail = open<ReportDetailDialog>();
    detail->prepareShow(0, 1, reportOf(7, 0), false, false, false);
    struct Case {
        const char* baseUrl;
        bool shown;
    };
    // The last address passes through two parsers: C++ turns its four backslashes into two, and
    // the JSON reader turns those into one.
    for (const Case& c : {Case{"https://reports.test.example/r/", true}, Case{"http://reports.test.example/r/", false},
                          Case{"https://evil.example/r/", false}, Case{"", false},
                          // A browser ends the host at the backslash and loads evil.example.
                          Case{"https://evil.example\\\\@reports.test.example/r/5", false}}) {
        SCOPED_TRACE(c.baseUrl);
        // Both logs are emptied in each round, since the checks below expect exactly one loading
        // page and one request.
        JavaCallHelper::clearCallLog();
        sentOf("Report.");
        detail->refreshWebView();
        EXPECT_EQ(pages(), std::vector<std::string>{"<p>Loading</p>"});
        EXPECT_EQ(sentOf("Report.getReportHtmlContent").size(), 1u);
        reply("Report", "getReportHtmlContent",
              std::string(R"({"baseUrl":")") + c.baseUrl + R"(","htmlContent":"<p>Battle</p>","isDelete":0})");
        EXPECT_EQ(pages().back(), c.shown ? "<p>Battle</p>" : "<p>Loading</p>");
    }
    // A report gone from the server keeps its page without replay, delete and share.
    detail->refreshWebView();
    reply("Report", "getReportHtmlContent",
          R"({"baseUrl":"https://reports.test.example/","htmlContent":"<p>Gone</p>","isDelete":1})");
    EXPECT_EQ(pages().back(), "<p>Gone</p>");
    for (engine::ui::Button* button : {detail->getReplayButton(), detail->getDeleteButton(), detail->getShareButton()}) {
        EXPECT_FALSE(button->isVisible());
        EXPECT_FALSE(button->isTouchEnabled());
    }
}

} // namespace
} // namespace varnhelm::test
