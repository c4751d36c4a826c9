#pragma once
// The account-server HTTP client: the server-list, default-server, server-by-id and
// last-login requests with fail-over across the configured hosts, and the chat translation
// request. Replies arrive as ("Http", action) messages, or error responses, through the same
// queue as the socket's messages. Game thread only.

#include "Base/Singleton.h"

#include "Http/HttpRequest.h"

#include <list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class AppMessage;

namespace engine::network {
class HttpClient;
class HttpResponse;
} // namespace engine::network

// Query parameters in the order they are written.
using HttpParams = std::vector<std::pair<std::string, std::string>>;

// What an account-server request keeps for its next try.
struct RequestUserData {
    int attempt = 0;   // 0 for the first try
    int start = 0;     // host index of the first try
    std::string path;  // also the request's tag
    bool retry = true; // whether a failed try goes on to the next host
    HttpParams params;
};

class NetHttpManager {
    VARNHELM_DECLARE_SINGLETON(NetHttpManager)

public:
    // Also destroys the engine's HTTP client, so no reply reaches a destroyed manager.
    virtual ~NetHttpManager();
    virtual bool init();
    // Ends the HTTP client's worker thread: requests in flight are dropped, their callbacks never
    // run, and forgotten here. The next request starts the worker again.
    void stop();

    void getServerList();
    void getServerList(const std::string& bindingName, int passType);
    void getDefaultServer(const std::string& locale);
    void getServerById(const std::string& serverId);
    void getLastLoginServer(const std::string& bindingName, int passType);
    // Does nothing for an empty text or while no translation address is known.
    void getTranslate(const std::string& id, const std::string& text, const std::string& to);

    // The translation service's address as the login reply delivers it ("translatorUrl").
    const std::vector<std::string>& getHosts() const { return m_hosts; }
    int getHostIndex() const { return m_hostIndex; }
    // (start + attempt) modulo the number of hosts.
    int calcHostIndex(int start, int attempt) const;

    void onHttpResponse(engine::network::HttpClient* client, engine::network::HttpResponse* response);

private:
    NetHttpManager() = default;

    void requestAccountServer(const std::string& path, const HttpParams& params);
    engine::network::HttpRequest* genHttpRequest(const std::string& path, const HttpParams& params,
                                                 engine::network::HttpRequest::Type method, int start, int attempt);
    engine::network::HttpRequest* genHttpRequest(const std::string& path, const HttpParams& params,
                                                 const std::string& base, engine::network::HttpRequest::Type method);
    void sendRequest(engine::network::HttpRequest* request, const std::string& loggable);
    bool judgeResponseType(engine::network::HttpResponse* response, const std::string& path) const;
    std::shared_ptr<AppMessage> genAppMessage(engine::network::HttpResponse* response) const;
    std::shared_ptr<AppMessage> genErrorAppMessage(engine::network::HttpResponse* response) const;
    // Takes the request's user data back from the outstanding list; null when it has none.
    std::unique_ptr<RequestUserData> takeUserData(engine::network::HttpRequest* request);
    void putMessage(std::shared_ptr<AppMessage> message);

    std::vector<std::string> m_hosts;
    int m_hostIndex = 0;
    std::list<std::unique_ptr<RequestUserData>> m_outstanding;
};
