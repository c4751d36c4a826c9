#pragma once
// One HTTP request of the engine's client. The client retains it from send() until its response
// callback has returned.

#include <functional>
#include <string>

#include "base/Ref.h"

namespace engine::network {

class HttpClient;
class HttpResponse;

class HttpRequest : public engine::Ref {
public:
    enum class Type { GET, UNKNOWN };
    using Callback = std::function<void(HttpClient*, HttpResponse*)>;

    HttpRequest() = default;
    ~HttpRequest() override;

    void setRequestType(Type type) { m_type = type; }
    Type getRequestType() const { return m_type; }
    void setUrl(const std::string& url) { m_url = url; }
    const std::string& getUrl() const { return m_url; }
    void setTag(const std::string& tag) { m_tag = tag; }
    const std::string& getTag() const { return m_tag; }
    // Not owned: whoever attaches it frees it when the response has been handled.
    void setUserData(void* data) { m_userData = data; }
    void* getUserData() const { return m_userData; }

    void setResponseCallback(Callback callback);
    // A member of an engine object; the target is retained while the request holds it.
    template <class T> void setResponseCallback(T* target, void (T::*member)(HttpClient*, HttpResponse*)) {
        setTarget(target);
        m_callback = target ? Callback([target, member](HttpClient* c, HttpResponse* r) { (target->*member)(c, r); })
                            : Callback();
    }
    const Callback& getCallback() const { return m_callback; }
    engine::Ref* getTarget() const { return m_target; }

private:
    void setTarget(engine::Ref* target);

    Type m_type = Type::UNKNOWN;
    std::string m_url;
    std::string m_tag;
    void* m_userData = nullptr;
    Callback m_callback;
    engine::Ref* m_target = nullptr;
};

} // namespace engine::network
