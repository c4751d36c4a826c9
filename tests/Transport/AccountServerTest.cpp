// The account-server client against four loopback account servers, over the real HTTP client.
#include "TransportSupport.h"

#include "Core/GameController.h"
#include "Net/AccountServerSettings.h"
#include "Protocol/HttpResponses.h"
#include "Net/NetDebugLog.h"
#include "Model/DataManager.h"
#include "Service/NetHttpManager.h"
#include "Protocol/ErrorResponse.h"
#include "peer/AccountPeer.h"

#include "Http/CurlTransport.h"
#include "Http/HttpClient.h"
#include "base/GameThreadQueue.h"
#include "base/Log.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <thread>

using namespace transport_test;
using varnhelm::peer::AccountPeer;
using varnhelm::peer::kServerListPath;
using varnhelm::peer::kLastLoginPath;

namespace {

// Each test prepares answers on the peers, sends through http, takes the resulting message with
// next(), and then checks which peers were asked and for what. Peer i is host i of the client,
// which is what lets the host index be compared with positions in the array.
class AccountServers : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Empties the queue of anything left from before, since nextMessage() would otherwise hand
        // it over as the reply to this test's first request.
        GameController::getInstance()->receiveFromNetwork();
        takeQueued();
        std::vector<std::string> bases;
        for (AccountPeer& peer : peers) {
            // A fatal failure in SetUp() keeps the test body from running, so no test works with a
            // list that lacks a host.
            ASSERT_NE(peer.start(), 0);
            bases.push_back(peer.baseUrl());
        }
        AccountServerSettings::setBaseAddresses(bases);
        engine::network::HttpClient::getInstance()->setTransport(std::make_shared<engine::network::CurlTransport>());
        http = NetHttpManager::getInstance();
        http->init();
    }

    void TearDown() override
    {
        NetHttpManager::destroyInstance();
        // The addresses are set statically and would otherwise outlast the peers, which end with
        // this fixture.
        AccountServerSettings::setBaseAddresses({});
        takeSettled();
    }

    // Runs the HTTP client's deliveries (and the retries they send) until a message is queued.
    std::shared_ptr<AppMessage> nextMessage()
    {
        // Each round polls first, so a message already queued returns at once. Otherwise it lets
        // transfers finish and runs their callbacks on this thread. A callback may send a retry to
        // the next host, so one pass is not enough. Null means that nothing arrived before the
        // deadline.
        auto* queue = GameController::getInstance()->getNetMessageController()->getMessageQueue();
        const auto deadline = std::chrono::steady_clock::now() + kWait;
        std::shared_ptr<AppMessage> message;
        while (!queue->poll(message) && std::chrono::steady_clock::now() < deadline) {
            engine::network::HttpClient::getInstance()->waitIdle(1000);
            engine::runGameThreadDeliveries();
        }
        return message;
    }

    // Returns null both on a timeout and when the message has another type. In the second case the
    // message has been taken off the queue all the same.
    template <class T>
    std::shared_ptr<T> next()
    {
        return std::dynamic_pointer_cast<T>(nextMessage());
    }

    // Which peers were asked, in the order of asking, from request number `from` on.
    std::vector<int> askedHosts(uint64_t from = 0) const
    {
        // The order numbers are compared across all peers, so sorting the pairs by them
        // interleaves the peers' separate records into one sequence. from is exclusive: a request
        // with that same number is left out.
        std::vector<std::pair<uint64_t, int>> all;
        for (int i = 0; i < 4; ++i)
            for (const auto& request : peers[i].requests())
                if (request.order > from)
                    all.push_back({request.order, i});
        std::sort(all.begin(), all.end());
        std::vector<int> hosts;
        for (const auto& entry : all)
            hosts.push_back(entry.second);
        return hosts;
    }

    // Returns 0 when nothing was asked yet. Taken before a request and passed to askedHosts(), it
    // hides all earlier traffic, such as that of settleOn().
    uint64_t lastOrder() const
    {
        uint64_t last = 0;
        for (const AccountPeer& peer : peers)
            for (const auto& request : peer.requests())
                last = std::max(last, request.order);
        return last;
    }

    static Json::Value serverList()
    {
        Json::Value list(Json::arrayValue);
        list.append(AccountPeer::serverItem("s1", "10.0.0.1", 7001, "North"));
        list.append(AccountPeer::serverItem("s2", "10.0.0.2", 7002, "South"));
        return list;
    }

    // Moves the host index to `index` with a list request that only that host answers.
    void settleOn(int index)
    {
        // For index 2, hosts 0 and 1 answer 500, so the client moves on until host 2 replies and
        // becomes the index. These answers stay set on the peers, so a test has to override those
        // it needs changed.
        for (int i = 0; i < 4; ++i)
            if (i == index)
                peers[i].answerJson(kServerListPath, serverList());
            else
                peers[i].answer(kServerListPath, 500, "");
        http->getServerList();
        // Takes the list reply off the queue, so the test's own request doesn't receive it
        // instead.
        ASSERT_NE(nextMessage(), nullptr);
        ASSERT_EQ(http->getHostIndex(), index);
    }

    std::array<AccountPeer, 4> peers;
    NetHttpManager* http = nullptr;
};

} // namespace

TEST_F(AccountServers, ServerListDecodesEveryServerInOrder)
{
    // Only host 0 needs an answer, because a fresh client starts there.
    peers[0].answerJson(kServerListPath, serverList());
    http->getServerList();
    auto list = next<Protocol::Http::GetServerListResponse>();
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->serverList.size(), 2u);
    EXPECT_EQ(list->serverList[0].serverId, "s1");
    EXPECT_EQ(list->serverList[1].port, 7002);
    EXPECT_EQ(list->getType(), "Http");
    EXPECT_EQ(list->getAction(), "getServerList");
    // The question mark is sent even when the request has no parameters.
    EXPECT_EQ(peers[0].targets(), std::vector<std::string>{"/server!list.action?"});
}

TEST_F(AccountServers, FailingEverywhereTriesEachHostFromTheIndexAndReportsTheLastStatus)
{
    settleOn(2);
    const uint64_t before = lastOrder();
    // From index 2 the order is 2, 3, 0, 1, giving 503, 502, 500 and 404. The error carries 404
    // because it came last, not because of its value.
    const int statuses[] = {500, 404, 503, 502}; // by host; host 1 is asked last
    for (int i = 0; i < 4; ++i)
        peers[i].answer(kServerListPath, statuses[i], "{}");
    http->getServerList();
    auto error = next<Protocol::ErrorResponse>();
    ASSERT_NE(error, nullptr);
    EXPECT_EQ(error->getAction(), "getServerList");
    EXPECT_EQ(error->getRetCode(), 404);
    EXPECT_EQ(askedHosts(before), (std::vector<int>{2, 3, 0, 1}));
    EXPECT_EQ(http->getHostIndex(), 2) << "no host answered, so the index stays";
}

TEST_F(AccountServers, TheHostThatAnswersBecomesTheStartOfTheNextRequest)
{
    settleOn(2);
    uint64_t before = lastOrder();
    // Host 2 answered while settling but now fails, so the request moves on to host 3 and the
    // index follows.
    peers[2].answer(kServerListPath, 500, "");
    peers[3].answerJson(kServerListPath, serverList());
    http->getServerList();
    ASSERT_NE(next<Protocol::Http::GetServerListResponse>(), nullptr);
    EXPECT_EQ(askedHosts(before), (std::vector<int>{2, 3}));
    EXPECT_EQ(http->getHostIndex(), 3);

    before = lastOrder();
    // This is a different kind of request, yet it begins at host 3 too: the index is shared by the
    // requests and not kept for each path.
    peers[3].answerJson(varnhelm::peer::kServerByIdPath, AccountPeer::serverItem("s9", "10.0.0.9", 7009));
    http->getServerById("s9");
    auto byId = next<Protocol::Http::GetServerByIdResponse>();
    ASSERT_NE(byId, nullptr);
    EXPECT_EQ(byId->serverItem.ip, "10.0.0.9");
    EXPECT_EQ(askedHosts(before), std::vector<int>{3});
}

TEST_F(AccountServers, OkStatusWithABodyThatIsNoJsonMovesOnToTheNextHost)
{
    // The status is a success, so only the unreadable body can cause the move to host 1. A reply
    // counts as an answer once it parses, and only then does the index change.
    peers[0].answer(varnhelm::peer::kDefaultServerPath, 200, "<html>maintenance</html>");
    peers[1].answerJson(varnhelm::peer::kDefaultServerPath, AccountPeer::serverItem("s1", "10.0.0.1", 7001));
    http->getDefaultServer("en_us");
    auto reply = next<Protocol::Http::GetDefaultServerResponse>();
    ASSERT_NE(reply, nullptr);
    EXPECT_EQ(reply->serverItem.serverId, "s1");
    EXPECT_EQ(http->getHostIndex(), 1);
    EXPECT_EQ(peers[1].targets(), std::vector<std::string>{"/server!one.action?locale=en_us"});
}

TEST_F(AccountServers, QueryKeysAndValuesAreUrlEncodedInTheirOrder)
{
    peers[0].answerJson(kLastLoginPath, AccountPeer::serverItem("s1", "10.0.0.1", 7001));
    // A space becomes "+", while "&", "=" and "/" are escaped so that they can't split the query.
    // The two bytes of the accented letter are escaped one by one as %C3%A9, and "~" passes
    // unchanged.
    http->getLastLoginServer("a b&c=d/\xC3\xA9~x", 2);
    ASSERT_NE(nextMessage(), nullptr);
    EXPECT_EQ(peers[0].targets(),
              std::vector<std::string>{"/user!getLastLoginServer.action?bindingName=a+b%26c%3Dd%2F%C3%A9~x&passType=2"});
}

TEST_F(AccountServers, ServerWithoutAUsableAddressIsAnErrorReply)
{
    // Usable ports run from 1 to 65535, so 0 and 65536 are the nearest values outside on either
    // side.
    const struct {
        const char* name;
        std::string ip;
        int port;
    } cases[] = {{"empty host", "", 7001}, {"port 0", "10.0.0.1", 0}, {"port above 65535", "10.0.0.1", 65536}};
    for (const auto& c : cases) {
        // All four hosts give the same unusable address, so the outcome is an error whichever host
        // is asked.
        for (AccountPeer& peer : peers)
            peer.answerJson(varnhelm::peer::kServerByIdPath, AccountPeer::serverItem("s1", c.ip, c.port));
        http->getServerById("s1");
        auto error = next<Protocol::ErrorResponse>();
        ASSERT_NE(error, nullptr) << c.name;
        EXPECT_EQ(error->getAction(), "getServerById") << c.name;
    }
}

TEST_F(AccountServers, TranslationGoesOnceToItsOwnAddressAndAnEmptyTextSendsNothing)
{
    // Peer 1 gets the translation although the host index is 0, which shows that the translation
    // address is used in place of the host list.
    DataManager::getInstance()->setTranslateUrl(peers[1].baseUrl() + "/translate");
    http->getTranslate("7", "", "de");
    // Nothing is expected here, so nextMessage() would only run to its deadline. One wait and one
    // delivery pass are enough to bring out a message sent by mistake.
    engine::network::HttpClient::getInstance()->waitIdle(1000);
    engine::runGameThreadDeliveries();
    // The request that follows is the sentinel: its target is the only one the peer sees.
    EXPECT_TRUE(takeQueued().empty());
    EXPECT_TRUE(peers[1].requests().empty());

    Json::Value translated;
    translated["retCode"] = 0;
    translated["id"] = "7";
    translated["text"] = "Hallo";
    peers[1].answerJson("/translate", translated);
    http->getTranslate("7", "hi there", "de");
    auto reply = next<Protocol::Http::GetTranslateRespons>();
    ASSERT_NE(reply, nullptr);
    EXPECT_EQ(reply->translateItem.text, "Hallo");
    // A list with exactly one target also proves that the call with the empty text sent nothing.
    EXPECT_EQ(peers[1].targets(), std::vector<std::string>{"/translate?id=7&to=de&text=hi+there"});

    peers[1].answer("/translate", 503, "");
    http->getTranslate("8", "again", "de");
    auto error = next<Protocol::ErrorResponse>();
    ASSERT_NE(error, nullptr);
    EXPECT_EQ(error->getAction(), "getTranslate");
    // The two requests are the successful translation and the failed one. A retry would make
    // three, and a move to another host would have changed the index from 0.
    EXPECT_EQ(peers[1].requests().size(), 2u) << "a failed translation is not retried";
    EXPECT_EQ(http->getHostIndex(), 0);
}

TEST_F(AccountServers, FullUrlsAreLoggedOnlyWhileDebuggingAndNeverWhenTheyNameThePlayer)
{
    // Every host can answer both requests, so each case is settled by the first host asked, with
    // no retries adding to the log.
    for (AccountPeer& peer : peers) {
        peer.answerJson(kServerListPath, serverList());
        peer.answerJson(kLastLoginPath, AccountPeer::serverItem("s1", "10.0.0.1", 7001));
    }
    // Only debugging on and personal off gives the full address. With personal on, debugging makes
    // no difference.
    const struct {
        bool debug;
        bool personal;
        bool fullUrl;
    } cases[] = {{false, false, false}, {true, false, true}, {true, true, false}, {false, true, false}};
    for (const auto& c : cases) {
        NetDebugLog::setEnabled(c.debug);
        std::vector<std::string> lines;
        {
            // The capture has to cover the wait for the reply as well as the call, so that lines
            // written during delivery are included. The lines are copied out before it ends with
            // this block.
            engine::LogCapture log;
            if (c.personal)
                http->getLastLoginServer("someone@example.com", 1);
            else
                http->getServerList();
            ASSERT_NE(nextMessage(), nullptr);
            lines = log.lines();
        }
        std::string sent;
        // rfind() with position 0 can match only at the start of the line, so this is a prefix
        // test.
        for (const std::string& line : lines)
            if (line.rfind("Sent Http Request:", 0) == 0)
                sent += line;
        // Without this check, the searches for text that must be absent would also pass when
        // nothing was logged at all.
        EXPECT_FALSE(sent.empty());
        EXPECT_EQ(sent.find("http://") != std::string::npos, c.fullUrl) << sent;
        // The search uses only the leading letters of the player's name, which URL encoding leaves
        // as they are, so it finds the name in raw and in encoded form.
        EXPECT_EQ(sent.find("someone"), std::string::npos) << sent;
    }
    // The switch is static, so it is turned off again for the tests that follow.
    NetDebugLog::setEnabled(false);
}
