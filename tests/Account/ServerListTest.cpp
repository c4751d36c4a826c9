// The server list: asked by the account's binding, filtered, the last server shown apart.
#include <gtest/gtest.h>

#include "Account/AccountFixture.h"
#include "Http/FakeTransport.h"
#include "Protocol/ErrorResponse.h"
#include "Util/ResourceName.h"
#include "Service/AccountManager.h"
#include "View/Login/SelectServerDialog.h"
#include "View/Login/ServerSelectItem.h"
#include "View/Widget/DynamicAnimateVListView.h"
#include "ui/ImageView.h"
#include "ui/Layout.h"
#include "ui/Text.h"

namespace varnhelm::test {
namespace {

// Opens the server dialog with s2 already saved as the last server, feeds it list replies and
// checks the request, the filtered list and the single item kept apart from it. The saved server
// decides which entry is taken out of the list, so it is stored in SetUp, before any dialog
// exists.
class ServerList : public AccountFixture {
protected:
    void SetUp() override {
        AccountFixture::SetUp();
        LoginInfo last;
        last.host = "127.0.0.1";
        last.port = 9002;
        last.serverId = "s2";
        AccountManager::getInstance()->saveSuccessLoginServer(last);
        for (const char* picture : {ResourceName::Image::SETTING_UI_CURRENT_SERVER_ITEM_BG,
                                    ResourceName::Image::SETTING_UI_CURRENT_SERVER_ICON,
                                    ResourceName::Image::SETTING_UI_SERVERITEM__BG,
                                    ResourceName::Image::SETTING_UI_SERVER_ICON})
            addPicture(picture, 40, 40);
    }
    SelectServerDialog* open() {
        auto* dialog = show<SelectServerDialog>();
        if (dialog) dialog->prepareShow();
        return dialog;
    }
    std::vector<std::string> listedNames(SelectServerDialog* dialog) {
        std::vector<std::string> names;
        for (const ServerItem& s : dialog->getListedServers()) names.push_back(s.name);
        return names;
    }
    // Null stands both for an empty panel and for a first child of another class, so one assertion
    // in the caller covers both.
    ServerSelectItem* currentItem(SelectServerDialog* dialog) {
        const auto& children = dialog->getCurrentServerPanel()->getChildren();
        return children.empty() ? nullptr : dynamic_cast<ServerSelectItem*>(children.front());
    }
};

TEST_F(ServerList, IsAskedByTheBindingEmailFirst) {
    struct Case {
        bool mail, facebook;
        const char* query; // "" for a request without query
    };
    // With both bindings the mail wins and passType is 0; the Facebook name with passType 1 is
    // used only when there is no mail. The @ of the address travels as %40.
    const Case cases[] = {
        {true, true, "bindingName=ann%40example.test&passType=0"},
        {true, false, "bindingName=ann%40example.test&passType=0"},
        {false, true, "bindingName=fb-ann&passType=1"},
        {false, false, ""},
    };
    for (const Case& c : cases) {
        setBinding(c.mail, c.facebook);
        // Cleared after the binding is set and before the dialog opens, so the count of one below
        // belongs to this opening alone.
        engine::network::FakeTransport::current()->clearUrls();
        ASSERT_NE(open(), nullptr);
        const std::vector<std::string> urls = accountServerUrls();
        ASSERT_EQ(urls.size(), 1u);
        EXPECT_NE(urls[0].find("/server!list.action"), std::string::npos);
        if (*c.query) {
            EXPECT_NE(urls[0].find(c.query), std::string::npos) << urls[0];
        } else {
            // Searching for an empty query would succeed in any address, so this case checks that
            // the parameter is absent.
            EXPECT_EQ(urls[0].find("bindingName"), std::string::npos) << urls[0];
        }
        view()->removeAllDialogs();
        step();
    }
}

TEST_F(ServerList, HidesTestServersAndShowsTheLastServerApart) {
    SelectServerDialog* dialog = open();
    ASSERT_NE(dialog, nullptr);
    ServerItem busy = server("s5", "Busy", 9005);
    busy.fullness = 2;
    ServerItem unreachable = server("s6", "Nowhere", 0);
    // Six servers go in and three stay listed: Home is s2 and moves to its own panel, test_a is
    // hidden, and Nowhere, with port 0, is dropped. TEST_a stays because the test prefix is
    // matched by case.
    serverListReply({server("s1", "Alpha", 9001), server("s2", "Home", 9002), server("s3", "test_a"),
                     server("s4", "TEST_a"), busy, unreachable});
    EXPECT_EQ(listedNames(dialog), (std::vector<std::string>{"Alpha", "TEST_a", "Busy"}));

    ServerSelectItem* current = currentItem(dialog);
    ASSERT_NE(current, nullptr);
    EXPECT_EQ(current->getServerItem().serverId, "s2");
    EXPECT_TRUE(current->isCurrentServer());
    EXPECT_FALSE(current->isTouchEnabled());
    EXPECT_EQ(current->getBackImage()->getTextureFile(), ResourceName::Image::SETTING_UI_CURRENT_SERVER_ITEM_BG);

    // The list view creates its rows over time, so the rows are fetched by index only once all
    // three exist.
    ASSERT_TRUE(stepUntil([&] { return dialog->getListView()->getCreatedWidgetCount() == 3; }));
    for (int i = 0; i < 3; ++i) {
        auto* row = dynamic_cast<ServerSelectItem*>(dialog->getListView()->getCreatedWidgetAt(i));
        ASSERT_NE(row, nullptr) << i;
        EXPECT_NE(row->getServerItem().serverId, "s2");
        EXPECT_TRUE(row->isTouchEnabled());
        EXPECT_EQ(row->getIconImage()->getTextureFile(), ResourceName::Image::SETTING_UI_SERVER_ICON);
    }
    // Filtering keeps the order of the reply, which puts Busy at index 2. Its fullness of 2 is
    // what reads as "full".
    auto* busyRow = dynamic_cast<ServerSelectItem*>(dialog->getListView()->getCreatedWidgetAt(2));
    ASSERT_NE(busyRow, nullptr);
    EXPECT_EQ(busyRow->getBurdenText()->getStringValue(), "Load: <font color='#ff0000'>full</font>");
}

TEST_F(ServerList, RowShowsTheServerAsPlainText) {
    ServerSelectItem* row = ServerSelectItem::create();
    ASSERT_NE(row, nullptr);
    // The tags in the name and language must come through letter by letter, whereas the load line
    // carries font markup of its own.
    ServerItem item = server("s9", "<b>Nine</b>");
    item.language = "en<br>";
    item.hasRecord = true;
    item.status = 1;
    row->prepareShow(&item);
    EXPECT_EQ(row->getServerNameText()->getStringValue(), "<b>Nine</b>");
    EXPECT_EQ(row->getLanguageText()->getStringValue(), "Language: en<br>");
    EXPECT_EQ(row->getCreateTimeText()->getStringValue(), "Opened: 2026-01-01");
    EXPECT_EQ(row->getBurdenText()->getStringValue(), "Load: <font color='#ff0000'>quiet</font>");
    EXPECT_TRUE(row->getAccountPanel()->isEnabled());
    EXPECT_TRUE(row->getNewServerImage()->isEnabled());
    // The same row is filled a second time with both flags off, which shows that prepareShow also
    // switches off what an earlier server had switched on.
    item.hasRecord = false;
    item.status = 0;
    row->prepareShow(&item);
    EXPECT_FALSE(row->getAccountPanel()->isEnabled());
    EXPECT_FALSE(row->getNewServerImage()->isEnabled());
}

TEST_F(ServerList, FailedReplyLeavesTheListAsItWas) {
    SelectServerDialog* dialog = open();
    ASSERT_NE(dialog, nullptr);
    serverListReply({server("s1", "Alpha")});
    // Alpha is already listed when the dialog is prepared again, so a list emptied either by that
    // step or by the error would show up in the last check.
    dialog->prepareShow();
    auto error = std::make_shared<Protocol::ErrorResponse>("Http", "getServerList");
    error->setRetCode(500);
    dispatch(error);
    EXPECT_EQ(listedNames(dialog), std::vector<std::string>{"Alpha"});
}

} // namespace
} // namespace varnhelm::test
