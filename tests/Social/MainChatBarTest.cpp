// The bottom chat strip: its first lines from the store and the stored private history, the
// lines by share type with outside text kept out of the markup, the new-message marks, the
// channel switch, the dialog it opens, and a world message from the send to the echo.

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <json/writer.h>

#include "Social/ChatDialogFixture.h"
#include "View/Social/ChatDialogBase.h"
#include "View/Social/ChatMessageListView.h"
#include "View/Social/ChatMessagePanel.h"
#include "View/Social/ChatUtil.h"
#include "View/Social/MainChatBar.h"
#include "View/Social/MainChatDialog.h"
#include "sprites/Sprite.h"
#include "ui/Button.h"
#include "ui/ImageView.h"
#include "ui/Text.h"

namespace varnhelm::test {
namespace {

class MainChatBarTest : public ChatDialogFixture {
protected:
    // Each call makes a new strip. It picks up its first lines when it is created, so a test that
    // wants stored lines has to fill the lists or load the history before calling this.
    MainChatBar* strip() { return stage(MainChatBar::create()); }
    static bool marked(MainChatBar* bar, int channel) { return bar->getMark(channel)->isVisible(); }
    static std::string line(const MemChatMessageItem& m) {
        std::string emotion;
        return MainChatBar::formatLine(m, emotion);
    }
    // Replaces the history file with a single line. The uid at the root names the player the file
    // belongs to and decides whether its lines are used. The stream is a temporary, so the file is
    // closed and complete when the statement ends and can be loaded at once.
    void writeHistory(int uid, const MemChatMessageItem& line) {
        Json::Value root;
        root["uid"] = uid;
        root["msg"].append(ChatUtil::encodeMessage(line));
        std::ofstream(ChatUtil::filePath(), std::ios::trunc) << Json::FastWriter().write(root);
    }
};

// Blanks and newlines are dropped only at the front. Further in, each newline becomes one blank
// and nothing is merged, so a blank, a newline and a blank turn into three blanks. A tab is not
// treated as a blank and stays even at the front.
TEST_F(MainChatBarTest, TrimsLeadingBlanksAndBreaksAndTurnsInnerBreaksIntoBlanks) {
    struct Case {
        const char* in;
        const char* out;
    };
    for (const Case& c : {Case{"  \nab\ncd", "ab cd"}, Case{"ab", "ab"}, Case{"\n \n", ""}, Case{"", ""},
                          Case{"a \n b", "a   b"}, Case{"\tx", "\tx"}})
        EXPECT_EQ(MainChatBar::trimMessage(c.in), c.out) << c.in;
}

// The player is Ann of union 12. Text lines by her or by a member of her union get the second
// colour, and the name decides, since the sender uid is Bob's in each row. Names and texts of text
// lines stand in CDATA, while the notice shows its & escaped. A union request keeps its brackets
// even around an empty tag, and the unknown share type 42 gives an empty line.
TEST_F(MainChatBarTest, FormatsEachShareTypeWithTheSendersColourAndTag) {
    struct Case {
        int shareType;
        const char* tag;
        int unionId;
        const char* name;
        const char* expected;
    };
    const Case cases[] = {
        {ChatShareText, "T", 40, "Bob", "<font color='#cca87a'><![CDATA[[T]Bob]]></font>: <![CDATA[hi there]]>"},
        {ChatShareText, "", 12, "Bob", "<font color='#93e3f7'><![CDATA[Bob]]></font>: <![CDATA[hi there]]>"},
        {ChatShareText, "", 0, "Ann", "<font color='#93e3f7'><![CDATA[Ann]]></font>: <![CDATA[hi there]]>"},
        {ChatShareCity, "T", 0, "Bob", "<font color='#cca87a'>[T]Bob</font>: City 3,4"},
        {ChatShareCity, "", 0, "Bob", "<font color='#cca87a'>Bob</font>: City 3,4"},
        {ChatShareReport, "", 0, "Bob", "<font color='#cca87a'>Bob</font>: Report Scout of &lt;b&gt;"},
        {ChatShareNotice, "T", 0, "Bob", "<font color='#c8c8c8'>Bob &amp; Cy joined</font>"},
        {ChatShareUnionRequest, "", 0, "Bob", "<font color='#cca87a'>[]Bob</font>: Asks for resources"},
        {ChatShareSystem, "T", 0, "Sys", "<font color='#c8c8c8'>Sys</font>: hi there"},
        {42, "T", 0, "Bob", ""},
    };
    for (const Case& c : cases) {
        // Each message carries the fields of several share types at once, so a format that reads a
        // field of another type shows up in the result.
        MemChatMessageItem m = message(kBobUid, c.name, "\n hi\nthere", c.shareType);
        m.unionTag = c.tag;
        m.unionId = c.unionId;
        m.sharedX = 3;
        m.sharedY = 4;
        m.sharedReport.title = 7;
        m.sharedText = "Bob & Cy joined";
        EXPECT_EQ(line(m), c.expected) << c.shareType << " " << c.name;
    }

    MemChatMessageItem help = message(kBobUid, "Bob", "", ChatShareUnionRequest);
    help.unionRequest.helpType = 1;
    EXPECT_EQ(line(help), "<font color='#cca87a'>[]Bob</font>: Send troops");
    std::string emotion;
    // A text that is just an emotion in brackets leaves the label empty after the name; the
    // emotion's name comes back through the second parameter.
    MemChatMessageItem smile = message(kBobUid, "Bob", "[smile]");
    EXPECT_EQ(MainChatBar::formatLine(smile, emotion), "<font color='#cca87a'><![CDATA[Bob]]></font>: ");
    EXPECT_EQ(emotion, "smile");
}

// The plain text is what remains once the label has parsed its markup. If it equals the raw input,
// no tag from outside was taken as markup. The second case also carries the end mark of a CDATA
// section in name, tag and text, which would close the section early if passed on as it is.
TEST_F(MainChatBarTest, OutsideNamesTagsAndTextsShowLiterally) {
    data()->getGlobalChatList().clear();
    MainChatBar* bar = strip();
    ASSERT_NE(bar, nullptr);
    struct Case {
        int shareType;
        const char* name;
        const char* tag;
        const char* text;
        const char* plain;
    };
    const Case cases[] = {
        {ChatShareText, "<font color='#f00'>x", "", "hi", "<font color='#f00'>x: hi"},
        {ChatShareText, "a]]><font color='#f00'>b", "t]]>", "c]]><b>d",
         "[t]]>]a]]><font color='#f00'>b: c]]><b>d"},
        {ChatShareCity, "<font color='#f00'>x", "<i>", "", "[<i>]<font color='#f00'>x: City 3,4"},
    };
    for (const Case& c : cases) {
        MemChatMessageItem m = message(kBobUid, c.name, c.text, c.shareType);
        m.unionTag = c.tag;
        m.sharedX = 3;
        m.sharedY = 4;
        bar->refresh(GlobalChatArrived, &m);
        EXPECT_EQ(bar->getBottomLabel()->getPlainText(), c.plain) << c.name;
    }
}

// With a single world line the top label holds a lone blank and the line stands at the bottom. Of
// the four union lines the last two are kept, the older one first. Lines taken over at the start
// are not news, so no channel is marked.
TEST_F(MainChatBarTest, StartsFromTheLastTwoLinesOfEachChannelAndTheStoredHistory) {
    fillList(data()->getGlobalChatList(), 1, "w", ChatChannelWorld);
    fillList(data()->getUnionChatList(), 4, "u", ChatChannelUnion);
    // privateLine hands over a new object. The unique_ptr owns it just long enough for the copy
    // and frees it at the end of the statement.
    MemChatMessageItem stored = *std::unique_ptr<MemChatMessageItem>(privateLine("Bob", "Ann", "from the file"));
    stored.targetUid = 501;
    writeHistory(501, stored);
    ChatUtil::loadLocalMessage();
    MainChatBar* bar = strip();
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->getShownChannel(), ChatChannelWorld);
    EXPECT_EQ(bar->getTopLabel()->getStringValue(), " ");
    EXPECT_EQ(bar->getBottomLabel()->getPlainText(), "Bob: w0");
    const auto& unionList = data()->getUnionChatList();
    EXPECT_EQ(bar->getLines(ChatChannelUnion).lines[0], line(**std::prev(unionList.end(), 2)));
    EXPECT_EQ(bar->getLines(ChatChannelUnion).lines[1], line(*unionList.back()));
    EXPECT_EQ(bar->getLines(ChatChannelPrivate).lines[1], line(stored));
    for (int channel = 0; channel < 3; ++channel) EXPECT_FALSE(marked(bar, channel)) << channel;

    // Another player's history file: none of its lines.
    writeHistory(999, stored);
    ChatUtil::loadLocalMessage();
    MainChatBar* other = strip();
    EXPECT_EQ(other->getLines(ChatChannelPrivate).lines[0], " ");
    EXPECT_EQ(other->getLines(ChatChannelPrivate).lines[1], " ");
}

// A mark means news the player has not seen, and it goes when the channel is shown in the strip or
// in the dialog. The switch button goes round from union to private, world and back to union, so
// the world line that arrived out of view appears on the second tap.
TEST_F(MainChatBarTest, MarksNewsOfChannelsNotInViewAndSwitchesRoundTheThree) {
    MainChatBar* bar = strip();
    ASSERT_NE(bar, nullptr);
    bar->switchToChannel(ChatChannelUnion);
    arrive("GlobalChat", "Bob", "news");
    EXPECT_TRUE(marked(bar, ChatChannelWorld));
    EXPECT_FALSE(marked(bar, ChatChannelUnion));
    arrive("UnionChat", "Bob", "seen", 12);
    EXPECT_FALSE(marked(bar, ChatChannelUnion)) << "shown in the strip";
    EXPECT_EQ(bar->getBottomLabel()->getPlainText(), "Bob: seen");

    std::vector<int> shown;
    for (int tap = 0; tap < 3; ++tap) {
        // The loop counter is called tap and hides the fixture's method of that name, so the call
        // has to be qualified.
        MessageDialogsFixture::tap(bar, bar->getSwitchButton());
        shown.push_back(bar->getShownChannel());
        if (bar->getShownChannel() == ChatChannelWorld) {
            EXPECT_FALSE(marked(bar, ChatChannelWorld)) << "shown again";
            EXPECT_EQ(bar->getBottomLabel()->getPlainText(), "Bob: news");
        }
    }
    EXPECT_EQ(shown, (std::vector<int>{ChatChannelPrivate, ChatChannelWorld, ChatChannelUnion}));

    // The dialog open on the union tab: no union mark; a world one still, until the tab is shown.
    bar->switchToChannel(ChatChannelWorld);
    MainChatDialog* dialog = openChat(ChatTabUnion);
    ASSERT_NE(dialog, nullptr);
    arrive("UnionChat", "Bob", "in the dialog", 12);
    EXPECT_FALSE(marked(bar, ChatChannelUnion));
    arrive("PrivateChat", "Bob", "psst");
    EXPECT_TRUE(marked(bar, ChatChannelPrivate));
    dialog->switchToTab(ChatTabPrivate);
    EXPECT_FALSE(marked(bar, ChatChannelPrivate)) << "read in the dialog";
}

// The emotion belongs to its line, not to a label: the next message pushes the line up and the
// sprite goes with it. The second text is smile without brackets, which is ordinary text and plays
// nothing.
TEST_F(MainChatBarTest, AnEmotionLinePlaysBesideItsLabelUntilPushedOut) {
    MainChatBar* bar = strip();
    ASSERT_NE(bar, nullptr);
    MemChatMessageItem smile = message(kBobUid, "Bob", "[smile]");
    bar->refresh(GlobalChatArrived, &smile);
    EXPECT_FALSE(bar->getTopEmotion()->isVisible());
    EXPECT_TRUE(bar->getBottomEmotion()->isVisible());
    EXPECT_EQ(bar->getBottomEmotion()->getNumberOfRunningActions(), 1);
    MemChatMessageItem text = message(kBobUid, "Bob", "smile");
    bar->refresh(GlobalChatArrived, &text);
    EXPECT_TRUE(bar->getTopEmotion()->isVisible()) << "moved up with its line";
    EXPECT_FALSE(bar->getBottomEmotion()->isVisible());
    bar->switchToChannel(ChatChannelUnion);
    EXPECT_FALSE(bar->getTopEmotion()->isVisible());
}

// A chat dialog is already open when the strip is tapped. There must be one dialog afterwards, not
// two, and it shows the strip's channel.
TEST_F(MainChatBarTest, ATapOpensTheChatDialogOnTheShownChannel) {
    MainChatBar* bar = strip();
    ASSERT_NE(bar, nullptr);
    bar->switchToChannel(ChatChannelPrivate);
    open<MainChatDialog>();
    tap(bar, bar->getChatButton());
    step(60);
    ASSERT_EQ(view()->getDialogCount(), 1);
    auto* dialog = view()->getDialogOf<MainChatDialog>(MainChatDialog::kDialogType);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->getCurrentTab(), ChatTabPrivate);
}

// The sender's own dialog shows the message at once as a loading row, while the strip waits for
// the echo. The echo confirms the filed copy, gives it the server's id and must not add a second
// row.
TEST_F(MainChatBarTest, AWorldMessageFromTheSendToTheEchoInTheBottomBarsStrip) {
    MainChatBar* bar = addChatStrip();
    ASSERT_NE(bar, nullptr);
    MainChatDialog* dialog = openChat(ChatTabWorld);
    ChatDialogBase* world = channelPanel(dialog);
    ASSERT_NE(world, nullptr);
    sent->take();
    world->onSendMessage(nullptr, "on my way");
    EXPECT_EQ(sentOf("Chat.GlobalChat").size(), 1u);
    step(10);
    ASSERT_EQ(world->getListView()->getRows().size(), 1u);
    // This pointer is read again after the echo, so the echo has to update the row in place; a
    // rebuilt row would leave the pointer dangling.
    ChatMessagePanel* row = world->getListView()->getRows()[0];
    EXPECT_TRUE(row->isLoading());
    EXPECT_EQ(bar->getBottomLabel()->getStringValue(), " ") << "not before the echo";

    echo("GlobalChat", "on my way", "srv-9");
    EXPECT_TRUE(data()->getGlobalChatList().back()->storeLocally);
    EXPECT_EQ(bar->getBottomLabel()->getPlainText(), "Ann: on my way");
    EXPECT_EQ(world->getShownMessages().size(), 1u) << "the echo is no second row";
    step(70);
    EXPECT_FALSE(row->isLoading());
    EXPECT_EQ(row->getMessage().id, "srv-9");
}

} // namespace
} // namespace varnhelm::test
