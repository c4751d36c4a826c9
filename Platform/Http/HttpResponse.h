#pragma once
// What a request's callback receives, on the game thread.

#include <string>
#include <vector>

#include "base/Ref.h"

namespace engine::network {

class HttpRequest;

class HttpResponse : public engine::Ref {
public:
    // Retains the request for the response's life.
    explicit HttpResponse(HttpRequest* request);
    ~HttpResponse() override;

    HttpRequest* getHttpRequest() const { return m_request; }
    // The HTTP status, or -1 when there was none (refused, unresolved, timed out, cancelled).
    long getResponseCode() const { return m_responseCode; }
    // The status was 200 to 299.
    bool isSucceed() const { return m_responseCode >= 200 && m_responseCode <= 299; }
    // The body; never null, empty when nothing arrived.
    std::vector<char>* getResponseData() { return &m_data; }
    std::string getResponseDataString() const { return std::string(m_data.begin(), m_data.end()); }
    // Why the transfer failed; empty when a status arrived.
    const char* getErrorBuffer() const { return m_error.c_str(); }

    void setResponseCode(long code) { m_responseCode = code; }
    void setResponseData(std::vector<char> data) { m_data = std::move(data); }
    void setErrorBuffer(const std::string& error) { m_error = error; }

private:
    HttpRequest* m_request;
    long m_responseCode = -1;
    std::vector<char> m_data;
    std::string m_error;
};

} // namespace engine::network
