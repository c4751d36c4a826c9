/*
 * Tests the HTTP client first against a fake transport and then with the libcurl one against a
 * small loopback server. A sent request is carried out by the client's worker, and its response
 * waits in the game-thread queue until the test runs the deliveries, which is when the callback
 * fires. Waiting for the worker and running the queue are separate steps, so tests can look at the
 * state between them. The fixture compares the number of live reference-counted objects before and
 * after each test to find leaks.
 */
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "Http/CurlTransport.h"
#include "Http/FakeTransport.h"
#include "Http/HttpClient.h"
#include "PlatformTest.h"
#include "base/GameThreadQueue.h"
#include "base/Ref.h"

using engine::network::FakeTransport;
using engine::network::HttpClient;
using engine::network::HttpRequest;
using engine::network::HttpResponse;

namespace {

// Holds copies of what the response carried, because the response itself is released after its
// callback and the tests look at the results later.
struct Delivered {
    std::string tag;
    long code = 0;
    bool succeed = false;
    std::string body;
    std::string error;
    std::thread::id thread;
};

class HttpClientTest : public PlatformTest {
protected:
    void SetUp() override {
        PlatformTest::SetUp();
        // Deliveries left in the queue are dropped before the baseline is taken, so that objects
        // they hold are not counted in it.
        engine::clearGameThreadDeliveries();
        fake = FakeTransport::current();
        baseline = engine::Ref::liveCount();
    }
    void TearDown() override {
        // The client is destroyed and the queue run before the count is compared, since both can
        // hold references to requests and responses.
        HttpClient::destroyInstance();
        engine::runGameThreadDeliveries();
        EXPECT_EQ(engine::Ref::liveCount(), baseline) << "requests or responses leaked";
        PlatformTest::TearDown();
    }

    // Sends a GET whose callback records what arrived; the test's reference is dropped at once.
    void get(const std::string& url, const std::string& tag) {
        auto* request = new HttpRequest();
        request->setRequestType(HttpRequest::Type::GET);
        request->setUrl(url);
        request->setTag(tag);
        // The callback captures the fixture; TearDown destroys the client while the fixture still
        // exists.
        request->setResponseCallback([this](HttpClient* client, HttpResponse* response) {
            EXPECT_EQ(client, HttpClient::getInstance());
            Delivered d;
            d.tag = response->getHttpRequest()->getTag();
            d.code = response->getResponseCode();
            d.succeed = response->isSucceed();
            d.body = response->getResponseDataString();
            d.error = response->getErrorBuffer();
            d.thread = std::this_thread::get_id();
            delivered.push_back(d);
        });
        HttpClient::getInstance()->send(request);
        // From here the request lives on the client's own reference, so send() must have taken
        // one.
        request->release();
    }

    // One frame's delivery stage, after the worker is done.
    void frame() {
        // A failed ASSERT leaves only this helper, not the test that called it.
        ASSERT_TRUE(HttpClient::getInstance()->waitIdle());
        engine::runGameThreadDeliveries();
    }

    std::shared_ptr<FakeTransport> fake;
    // Filled by callbacks during the delivery stage, on the thread that runs it, so the tests read
    // it without a lock.
    std::vector<Delivered> delivered;
    std::size_t baseline = 0;
};

TEST_F(HttpClientTest, ResponsesArriveOnTheGameThreadAtTheNextDeliveryInOrder) {
    // Covers three outcomes: a success, an error status that still has a body, and a URL without a
    // reply, which gives code -1 and an error text.
    fake->setReply("http://a.test/server!list.action?", 200, "[{\"serverId\":\"s1\"}]");
    fake->setReply("http://b.test/server!one.action?locale=en", 503, "busy");
    get("http://a.test/server!list.action?", "/server!list.action");
    get("http://b.test/server!one.action?locale=en", "/server!one.action");
    get("http://c.test/unknown", "/unknown");
    ASSERT_TRUE(HttpClient::getInstance()->waitIdle());
    EXPECT_TRUE(delivered.empty()); // the worker never calls back itself

    engine::runGameThreadDeliveries();
    ASSERT_EQ(delivered.size(), 3u);
    EXPECT_EQ(delivered[0].tag, "/server!list.action");
    EXPECT_EQ(delivered[0].code, 200);
    EXPECT_TRUE(delivered[0].succeed);
    EXPECT_EQ(delivered[0].body, "[{\"serverId\":\"s1\"}]");
    EXPECT_EQ(delivered[1].code, 503);
    EXPECT_FALSE(delivered[1].succeed);
    EXPECT_EQ(delivered[1].body, "busy");
    EXPECT_EQ(delivered[2].code, -1); // a URL the fake does not know
    EXPECT_FALSE(delivered[2].succeed);
    EXPECT_FALSE(delivered[2].error.empty());
    for (const Delivered& d : delivered) EXPECT_EQ(d.thread, std::this_thread::get_id());
    // The fake lists the URLs in the order they were sent, including the one it has no reply for.
    EXPECT_EQ(fake->urls(), (std::vector<std::string>{"http://a.test/server!list.action?",
                                                     "http://b.test/server!one.action?locale=en",
                                                     "http://c.test/unknown"}));
}

// The account-server client retries the next host from inside the callback.
TEST_F(HttpClientTest, CallbackMaySendTheNextTryWhichArrivesAFrameLater) {
    fake->setReply("http://host3.test/p", 200, "ok");
    std::vector<std::string> seen;
    // A named std::function lets the callback call the sender again. It is captured by reference,
    // so it has to outlive both frames, as this local does.
    std::function<void(const std::string&)> send = [&](const std::string& url) {
        auto* request = new HttpRequest();
        request->setRequestType(HttpRequest::Type::GET);
        request->setUrl(url);
        request->setResponseCallback([&](HttpClient*, HttpResponse* response) {
            seen.push_back(response->getHttpRequest()->getUrl() + " " + std::to_string(response->getResponseCode()));
            // Sending during a delivery only queues the request: the first frame shows the -1 of
            // host2, and the 200 of host3 comes with the second.
            if (!response->isSucceed()) send("http://host3.test/p");
        });
        HttpClient::getInstance()->send(request);
        request->release();
    };
    send("http://host2.test/p");
    frame();
    EXPECT_EQ(seen, (std::vector<std::string>{"http://host2.test/p -1"}));
    frame();
    EXPECT_EQ(seen, (std::vector<std::string>{"http://host2.test/p -1", "http://host3.test/p 200"}));
}

TEST_F(HttpClientTest, HeldRequestTimesOutWithoutAStatusAndLaterOnesFollow) {
    fake->hold("http://slow.test/");
    fake->setReply("http://fast.test/x", 200, "{}");
    get("http://slow.test/x", "slow");
    get("http://fast.test/x", "fast");
    // waitIdle also returns true while a transfer is held, so a true result does not mean that
    // every request has finished.
    ASSERT_TRUE(HttpClient::getInstance()->waitIdle());
    EXPECT_EQ(fake->heldCount(), 1u);
    engine::runGameThreadDeliveries();
    EXPECT_TRUE(delivered.empty()); // one worker, in order: the fast one waits behind the slow one

    // Ending the held transfer frees the worker, and the frame that follows delivers both
    // responses in the order they were sent.
    fake->timeOutHeld();
    frame();
    ASSERT_EQ(delivered.size(), 2u);
    EXPECT_EQ(delivered[0].tag, "slow");
    EXPECT_EQ(delivered[0].code, -1);
    EXPECT_EQ(delivered[0].error, "Timeout was reached");
    EXPECT_EQ(delivered[1].tag, "fast");
    EXPECT_EQ(delivered[1].code, 200);
}

// Catches one request at each stage: finished but undelivered, held in the worker, and still
// queued. None of the three may reach its callback once the client is destroyed.
TEST_F(HttpClientTest, DestroyDropsQueuedAndUndeliveredResponses) {
    fake->setReply("http://a.test/1", 200, "one");
    fake->hold("http://a.test/held");
    get("http://a.test/1", "done");      // finished, not yet delivered
    get("http://a.test/held", "held");   // in the worker
    get("http://a.test/1", "queued");    // never started
    ASSERT_TRUE(HttpClient::getInstance()->waitIdle());
    HttpClient::destroyInstance(); // must not hang on the held transfer
    // Running the queue after the destruction shows that no response was left in it.
    engine::runGameThreadDeliveries();
    EXPECT_TRUE(delivered.empty());
    EXPECT_EQ(engine::Ref::liveCount(), baseline);
}

// A counted object with a member callback; it keeps the codes so they can be read after the
// responses are gone.
class Target : public engine::Ref {
public:
    void onResponse(HttpClient*, HttpResponse* response) { codes.push_back(response->getResponseCode()); }
    std::vector<long> codes;
};

TEST_F(HttpClientTest, MemberCallbackKeepsItsTargetAliveUntilDelivered) {
    fake->setReply("http://a.test/", 204, "");
    auto* target = new Target();
    auto* request = new HttpRequest();
    request->setRequestType(HttpRequest::Type::GET);
    request->setUrl("http://a.test/");
    request->setResponseCallback(target, &Target::onResponse);
    HttpClient::getInstance()->send(request);
    request->release();
    // One reference is the test's and the other belongs to the callback, which the client keeps
    // alive through the request.
    EXPECT_EQ(target->getReferenceCount(), 2u);
    frame();
    ASSERT_EQ(target->codes.size(), 1u);
    EXPECT_EQ(target->codes[0], 204);
    // Delivery gives up the callback's reference, so the count drops from 2 to 1 and the test's
    // release below is the last.
    EXPECT_EQ(target->getReferenceCount(), 1u);
    target->release();
}

TEST_F(HttpClientTest, DefaultTimeOutsAreThirtyAndSixtySeconds) {
    // The next getInstance() builds a new client, so the values read below are its defaults and
    // not settings from the fixture.
    HttpClient::destroyInstance();
    EXPECT_EQ(HttpClient::getInstance()->getTimeoutForConnect(), 30);
    EXPECT_EQ(HttpClient::getInstance()->getTimeoutForRead(), 60);
    EXPECT_NE(std::dynamic_pointer_cast<engine::network::CurlTransport>(HttpClient::getInstance()->getTransport()),
              nullptr);
}

// A one-shot HTTP server on 127.0.0.1 that gives up after a few seconds, so no test can hang.
class LoopbackServer {
public:
    // The address has port 0, which makes the system pick a free port, and getsockname reads the
    // number back. If a socket call fails, the port stays 0 and no thread starts. The socket
    // already listens before the thread runs, so a client may connect as soon as the constructor
    // returns.
    explicit LoopbackServer(std::string response) : m_response(std::move(response)) {
        m_listen = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t len = sizeof addr;
        if (m_listen < 0 || ::bind(m_listen, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 ||
            ::listen(m_listen, 1) != 0 || ::getsockname(m_listen, reinterpret_cast<sockaddr*>(&addr), &len) != 0)
            return;
        m_port = ntohs(addr.sin_port);
        m_thread = std::thread([this] { serve(); });
    }
    ~LoopbackServer() {
        // The thread uses the listening socket, so it has to end before the socket is closed.
        if (m_thread.joinable()) m_thread.join();
        if (m_listen >= 0) ::close(m_listen);
    }
    int port() const { return m_port; }
    // Waits for the serving thread first, so the request text can be read without a lock. The
    // destructor's joinable check then finds nothing left to join. Without a line end in the
    // request, the whole text is returned.
    std::string requestLine() {
        if (m_thread.joinable()) m_thread.join();
        return m_request.substr(0, m_request.find("\r\n"));
    }

private:
    void serve() {
        // Waits up to five seconds for a client and gives up if none comes, which lets the joins
        // above return.
        pollfd p{m_listen, POLLIN, 0};
        if (::poll(&p, 1, 5000) != 1) return;
        const int conn = ::accept(m_listen, nullptr, nullptr);
        if (conn < 0) return;
        char buffer[1024];
        // TCP may split the request, so reading goes on until the blank line that ends the
        // headers. It also stops at 16384 bytes, after five quiet seconds, or when the client
        // closes.
        while (m_request.find("\r\n\r\n") == std::string::npos && m_request.size() < 16384) {
            pollfd c{conn, POLLIN, 0};
            if (::poll(&c, 1, 5000) != 1) break;
            const ssize_t n = ::recv(conn, buffer, sizeof buffer, 0);
            if (n <= 0) break;
            m_request.append(buffer, static_cast<std::size_t>(n));
        }
        ::send(conn, m_response.data(), m_response.size(), MSG_NOSIGNAL);
        ::close(conn);
    }

    std::string m_response;
    std::string m_request;
    int m_listen = -1;
    int m_port = 0;
    // Started at the end of the constructor, when the members that serve() uses have been
    // initialised.
    std::thread m_thread;
};

// A port that nothing listens on: bound once to learn a free number, then closed.
int refusedPort() {
    const int s = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t len = sizeof addr;
    ::bind(s, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
    ::getsockname(s, reinterpret_cast<sockaddr*>(&addr), &len);
    ::close(s);
    return ntohs(addr.sin_port);
}

// Runs the same fixture with the real transport, so delivery and the leak check work as they do
// with the fake.
class CurlTransportTest : public HttpClientTest {
protected:
    void SetUp() override {
        HttpClientTest::SetUp();
        HttpClient::getInstance()->setTransport(std::make_shared<engine::network::CurlTransport>());
        // Five seconds instead of the defaults of 30 and 60, so a transfer that hangs fails the
        // test sooner.
        HttpClient::getInstance()->setTimeoutForConnect(5);
        HttpClient::getInstance()->setTimeoutForRead(5);
    }
};

TEST_F(CurlTransportTest, LoopbackServerBodyIsDeliveredOnTheGameThread) {
    const std::string body = "{\"ip\":\"127.0.0.1\",\"port\":8001}";
    // Content-Length is computed from the body, 30 bytes here, so the two cannot drift apart when
    // the text changes.
    LoopbackServer server("HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nContent-Length: " +
                          std::to_string(body.size()) + "\r\nConnection: close\r\n\r\n" + body);
    // Port 0 would mean that the server failed to start.
    ASSERT_GT(server.port(), 0);
    get("http://127.0.0.1:" + std::to_string(server.port()) + "/server!one.action?locale=en", "/server!one.action");
    frame();
    ASSERT_EQ(delivered.size(), 1u);
    EXPECT_EQ(delivered[0].code, 200);
    EXPECT_EQ(delivered[0].body, body);
    EXPECT_EQ(delivered[0].thread, std::this_thread::get_id());
    // The path and the query must reach the server unchanged.
    EXPECT_EQ(server.requestLine(), "GET /server!one.action?locale=en HTTP/1.1");
}

TEST_F(CurlTransportTest, RedirectIsNotFollowed) {
    // The Location points to another port, so a client that followed it would not end with the 302
    // expected below.
    LoopbackServer server("HTTP/1.1 302 Found\r\nLocation: http://127.0.0.1:1/elsewhere\r\nContent-Length: 0\r\n"
                          "Connection: close\r\n\r\n");
    get("http://127.0.0.1:" + std::to_string(server.port()) + "/", "redirect");
    frame();
    ASSERT_EQ(delivered.size(), 1u);
    EXPECT_EQ(delivered[0].code, 302);
    EXPECT_FALSE(delivered[0].succeed);
}

TEST_F(CurlTransportTest, RefusedConnectionDeliversNoStatusAndAnError) {
    get("http://127.0.0.1:" + std::to_string(refusedPort()) + "/server!list.action?", "/server!list.action");
    frame();
    ASSERT_EQ(delivered.size(), 1u);
    // Without an HTTP answer the code is -1, as with the fake transport, so callers can treat both
    // alike.
    EXPECT_EQ(delivered[0].code, -1);
    EXPECT_FALSE(delivered[0].succeed);
    EXPECT_FALSE(delivered[0].error.empty());
    EXPECT_TRUE(delivered[0].body.empty());
}

TEST_F(CurlTransportTest, OnlyHttpSchemesAreFetched) {
    get("file:///etc/passwd", "file");
    frame();
    ASSERT_EQ(delivered.size(), 1u);
    EXPECT_EQ(delivered[0].code, -1);
    // The path names a file present on Unix systems, so an empty body shows that its contents were
    // not delivered.
    EXPECT_TRUE(delivered[0].body.empty());
}

} // namespace
