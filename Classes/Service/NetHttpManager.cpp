/*
 * Sends the account-server and translation GET requests and turns their replies into messages for
 * the inbox. An account request starts at host m_hostIndex and points to a record, owned by
 * m_outstanding, from which the response handler can repeat it on the next host. The request's tag
 * is its bare path, and that tag selects both the reply type and the error type. An accepted
 * account reply makes its host the starting point for later requests, and a failure with no try
 * left becomes an error message. init has to run before account requests, since it fills the host
 * list.
 */
#include "Service/NetHttpManager.h"

#include "Model/DataManager.h"

#include "Net/AccountServerSettings.h"
#include "Net/HttpRequestPath.h"
#include "Protocol/HttpResponses.h"
#include "Net/JsonRead.h"
#include "Net/NetDebugLog.h"
#include "Net/NetInbox.h"
#include "Net/UrlEncodeUtil.h"
#include "Protocol/ErrorResponse.h"

#include "Http/HttpClient.h"
#include "Http/HttpResponse.h"
#include "base/Log.h"

#include <algorithm>

using engine::network::HttpClient;
using engine::network::HttpRequest;
using engine::network::HttpResponse;

VARNHELM_DEFINE_SINGLETON(NetHttpManager)

namespace {

// Names and values are both encoded, so an ampersand in a chat text cannot split a parameter. One
// pair such as serverId and 7 gives "?serverId=7"; an empty list still gives "?".
std::string queryOf(const HttpParams& params)
{
    std::string query = "?";
    for (size_t i = 0; i < params.size(); ++i) {
        if (i > 0)
            query += '&';
        query += UrlEncodeUtil::UrlEncode(params[i].first) + '=' + UrlEncodeUtil::UrlEncode(params[i].second);
    }
    return query;
}

// Queries that name the player (an e-mail or social id) or carry chat text are logged by path.
bool queryIsPersonal(const std::string& path, const HttpParams& params)
{
    // Last-login requests count as personal whatever their parameters are. The server list depends
    // on them: it is personal with a bindingName and loggable in full without one.
    if (path == HttpRequestPath::GETSERVERLASTLOGIN)
        return true;
    for (const auto& param : params)
        if (param.first == "bindingName" || param.first == "text")
            return true;
    return false;
}

} // namespace

NetHttpManager::~NetHttpManager()
{
    HttpClient::destroyInstance();
}

void NetHttpManager::stop()
{
    // Requests carry raw pointers to the records in m_outstanding, so the worker ends before the
    // records are freed.
    HttpClient::stopWorker();
    m_outstanding.clear();
}

bool NetHttpManager::init()
{
    m_hosts = AccountServerSettings::baseAddresses();
    m_hostIndex = 0;
    return true;
}

int NetHttpManager::calcHostIndex(int start, int attempt) const
{
    // Wraps past the last host: with 3 hosts, start 2 and attempt 1 give (2 + 1) % 3 = 0. Without
    // hosts the plain sum is returned, which avoids a modulo by zero but is not a valid index.
    const int count = static_cast<int>(m_hosts.size());
    return count > 0 ? (start + attempt) % count : start + attempt;
}

void NetHttpManager::getServerList()
{
    requestAccountServer(HttpRequestPath::GETSERVERLIST, {});
}

void NetHttpManager::getServerList(const std::string& bindingName, int passType)
{
    requestAccountServer(HttpRequestPath::GETSERVERLIST,
                         {{"bindingName", bindingName}, {"passType", std::to_string(passType)}});
}

void NetHttpManager::getDefaultServer(const std::string& locale)
{
    requestAccountServer(HttpRequestPath::GETDEFAULTSERVER, {{"locale", locale}});
}

void NetHttpManager::getServerById(const std::string& serverId)
{
    requestAccountServer(HttpRequestPath::GETSERVERBYID, {{"serverId", serverId}});
}

void NetHttpManager::getLastLoginServer(const std::string& bindingName, int passType)
{
    requestAccountServer(HttpRequestPath::GETSERVERLASTLOGIN,
                         {{"bindingName", bindingName}, {"passType", std::to_string(passType)}});
}

void NetHttpManager::getTranslate(const std::string& id, const std::string& text, const std::string& to)
{
    if (text.empty())
        return;
    // The translation address comes with the login data, split into base and path by the store.
    const DataManager* store = DataManager::getInstance();
    const std::string path = store->getTranslateRequestPath();
    const std::string base = store->getTranslateTargetUrl();
    if (path.empty()) {
        engine::log("translation asked for before the translation address is known");
        return;
    }
    const HttpParams params = {{"id", id}, {"to", to}, {"text", text}};
    // This overload attaches no retry record, so a failed translation goes straight to an error
    // message and a successful one leaves m_hostIndex alone.
    HttpRequest* request = genHttpRequest(path, params, base, HttpRequest::Type::GET);
    // The loggable form leaves out the query and so differs from the full URL, which makes
    // sendRequest log the tag alone.
    sendRequest(request, base + path);
}

void NetHttpManager::requestAccountServer(const std::string& path, const HttpParams& params)
{
    // genHttpRequest indexes m_hosts without a check of its own, so an empty list has to be
    // stopped here.
    if (m_hosts.empty()) {
        engine::log("no account server is configured for %s", path.c_str());
        return;
    }
    HttpRequest* request = genHttpRequest(path, params, HttpRequest::Type::GET, m_hostIndex, 0);
    sendRequest(request, queryIsPersonal(path, params) ? path : request->getUrl());
}

HttpRequest* NetHttpManager::genHttpRequest(const std::string& path, const HttpParams& params,
                                            HttpRequest::Type method, int start, int attempt)
{
    const std::string& base = m_hosts[static_cast<size_t>(calcHostIndex(start, attempt))];
    HttpRequest* request = genHttpRequest(path, params, base, method);
    auto data = std::make_unique<RequestUserData>();
    data->attempt = attempt;
    // start stays the same through all tries of one request and only attempt grows; the host is
    // worked out from the two.
    data->start = start;
    data->path = path;
    data->retry = true;
    data->params = params;
    // The request gets a plain pointer while the list takes ownership. Moving the unique_ptr does
    // not move the record itself, so the pointer stays valid.
    request->setUserData(data.get());
    m_outstanding.push_back(std::move(data));
    return request;
}

HttpRequest* NetHttpManager::genHttpRequest(const std::string& path, const HttpParams& params,
                                            const std::string& base, HttpRequest::Type method)
{
    // The reference that comes with new is given up in sendRequest, so a request built here has to
    // be passed there once.
    auto* request = new HttpRequest();
    request->setRequestType(method);
    request->setUrl(base + path + queryOf(params));
    // The URL differs per host and query but the tag does not, so a reply from any host is matched
    // in the same way.
    request->setTag(path);
    // The callback captures a bare this, so the client must not outlive the manager.
    request->setResponseCallback([this](HttpClient* client, HttpResponse* response) { onHttpResponse(client, response); });
    return request;
}

// loggable acts as a permission: only a string equal to the request's URL lets the URL into the
// log. Callers pass something shorter to withhold it.
void NetHttpManager::sendRequest(HttpRequest* request, const std::string& loggable)
{
    // Full URLs only while debugging, and never those that name the player.
    const bool full = NetDebugLog::enabled() && loggable == request->getUrl();
    engine::log("Sent Http Request:\n%s", full ? request->getUrl().c_str() : request->getTag().c_str());
    HttpClient::getInstance()->send(request);
    request->release(); // the client holds it until its callback has returned
}

bool NetHttpManager::judgeResponseType(HttpResponse* response, const std::string& path) const
{
    return response && response->getHttpRequest() && response->getHttpRequest()->getTag() == path;
}

std::shared_ptr<AppMessage> NetHttpManager::genAppMessage(HttpResponse* response) const
{
    using namespace Protocol::Http;
    if (judgeResponseType(response, HttpRequestPath::GETSERVERLIST))
        return std::make_shared<GetServerListResponse>();
    if (judgeResponseType(response, HttpRequestPath::GETDEFAULTSERVER))
        return std::make_shared<GetDefaultServerResponse>();
    if (judgeResponseType(response, HttpRequestPath::GETSERVERBYID))
        return std::make_shared<GetServerByIdResponse>();
    if (judgeResponseType(response, HttpRequestPath::GETSERVERLASTLOGIN))
        return std::make_shared<GetServerLastLoginResponse>();
    const std::string translatePath = DataManager::getInstance()->getTranslateRequestPath();
    // The path is empty until the login data brings it, and an empty path would match a request
    // with an empty tag.
    if (!translatePath.empty() && judgeResponseType(response, translatePath))
        return std::make_shared<GetTranslateRespons>();
    return nullptr;
}

// Mirrors genAppMessage for failed requests. Only the server-list error carries the HTTP status,
// so a 503 arrives as ret 503 with an empty msg; the others name just the action.
std::shared_ptr<AppMessage> NetHttpManager::genErrorAppMessage(HttpResponse* response) const
{
    if (judgeResponseType(response, HttpRequestPath::GETSERVERLIST)) {
        auto error = std::make_shared<Protocol::ErrorResponse>("Http", "getServerList");
        Json::Value reply(Json::objectValue);
        reply["ret"] = static_cast<Json::Int>(response->getResponseCode());
        reply["msg"] = "";
        error->decode(reply);
        return error;
    }
    static const std::pair<const char*, const char*> kOthers[] = {
        {HttpRequestPath::GETDEFAULTSERVER, "getDefaultServer"},
        {HttpRequestPath::GETSERVERBYID, "getServerById"},
        {HttpRequestPath::GETSERVERLASTLOGIN, "getServerLastLogin"},
    };
    for (const auto& [path, action] : kOthers)
        if (judgeResponseType(response, path))
            return std::make_shared<Protocol::ErrorResponse>("Http", action);
    const std::string translatePath = DataManager::getInstance()->getTranslateRequestPath();
    if (!translatePath.empty() && judgeResponseType(response, translatePath))
        return std::make_shared<Protocol::ErrorResponse>("Http", "getTranslate");
    return nullptr;
}

std::unique_ptr<RequestUserData> NetHttpManager::takeUserData(HttpRequest* request)
{
    void* raw = request ? request->getUserData() : nullptr;
    // The raw pointer is only compared, never followed, so a record that has already been dropped
    // yields null.
    auto it = std::find_if(m_outstanding.begin(), m_outstanding.end(),
                           [raw](const std::unique_ptr<RequestUserData>& d) { return d.get() == raw; });
    if (!raw || it == m_outstanding.end())
        return nullptr;
    std::unique_ptr<RequestUserData> data = std::move(*it);
    m_outstanding.erase(it);
    request->setUserData(nullptr);
    return data;
}

namespace {

// The servers of a reply must be reachable: a host and a port from 1 to 65535.
bool keepUsableServers(AppMessage& message)
{
    using namespace Protocol::Http;
    if (auto* list = dynamic_cast<GetServerListResponse*>(&message)) {
        auto& servers = list->serverList;
        const size_t before = servers.size();
        // A list reply is accepted even if this leaves it empty; a single-server reply without a
        // usable address is refused further down.
        servers.erase(std::remove_if(servers.begin(), servers.end(),
                                     [](const ServerItem& s) { return !s.hasUsableAddress(); }),
                      servers.end());
        if (servers.size() != before)
            engine::log("server list: %zu servers without a usable address dropped", before - servers.size());
        return true;
    }
    const ServerItem* item = nullptr;
    if (auto* one = dynamic_cast<GetDefaultServerResponse*>(&message))
        item = &one->serverItem;
    else if (auto* byId = dynamic_cast<GetServerByIdResponse*>(&message))
        item = &byId->serverItem;
    else if (auto* last = dynamic_cast<GetServerLastLoginResponse*>(&message))
        item = &last->serverItem;
    // item stays null for a translation reply, which therefore passes unchecked.
    if (item && !item->hasUsableAddress()) {
        engine::log("%s: the server has no usable address", message.actionRef().c_str());
        return false;
    }
    return true;
}

} // namespace

void NetHttpManager::onHttpResponse(HttpClient*, HttpResponse* response)
{
    if (!response || !response->getHttpRequest())
        return;
    HttpRequest* request = response->getHttpRequest();
    // Taken before the outcome is known, so the record leaves the outstanding list on every path
    // below and is freed when this method returns.
    std::unique_ptr<RequestUserData> data = takeUserData(request);

    Json::Value body;
    std::shared_ptr<AppMessage> message;
    // The body is parsed only for status 200. Another status, a parse failure or an unknown tag
    // leaves message null, which is what counts as a failed try.
    if (response->getResponseCode() == 200 &&
        JsonRead::parseNetwork(response->getResponseDataString(), body))
        message = genAppMessage(response);
    if (message) {
        message->decode(body);
        if (keepUsableServers(*message)) {
            if (data)
                m_hostIndex = calcHostIndex(data->start, data->attempt);
            putMessage(message);
            return;
        }
    } else if (data && data->retry && data->attempt < static_cast<int>(m_hosts.size()) - 1) {
        // With 3 hosts and start 1 the tries go to hosts 1, 2 and 0, then attempt 2 fails the test
        // and the error is sent. A reply that decoded but held no usable address does not come
        // here: it becomes an error at once, without asking another host.
        HttpRequest* next = genHttpRequest(data->path, data->params, HttpRequest::Type::GET, data->start,
                                           data->attempt + 1);
        sendRequest(next, queryIsPersonal(data->path, data->params) ? data->path : next->getUrl());
        return;
    }
    // A tag that matches no known path gives null, and then nothing is delivered.
    if (std::shared_ptr<AppMessage> error = genErrorAppMessage(response))
        putMessage(error);
}

void NetHttpManager::putMessage(std::shared_ptr<AppMessage> message)
{
    NetInbox::deliver(std::move(message));
}
