/*
 * Takes the place of the request sender and keeps each request as one line of text, "Type.action
 * {fields}", in the order sent. The hook holds a pointer to this object, so the destructor removes
 * it, leaving no sender installed rather than the earlier one.
 */
#include "common/SentRequests.h"

#include "Service/ServiceHooks.h"
#include "Net/AppMessage.h"

#include <json/json.h>

namespace varnhelm::test {

SentRequests::SentRequests() {
    ServiceHooks::requestSender.install([this](std::shared_ptr<AppMessage> request) { record(request); });
}

SentRequests::~SentRequests() { ServiceHooks::requestSender.install(nullptr); }

void SentRequests::record(const std::shared_ptr<AppMessage>& request) {
    if (!request) return;
    std::string line = request->getType() + "." + request->getAction();
    Json::Value fields(Json::objectValue);
    request->encode(fields);
    // A request without fields stays a bare "Type.action", with no empty braces after it.
    if (!fields.empty()) {
        Json::StreamWriterBuilder builder;
        builder["indentation"] = "";
        line += " " + Json::writeString(builder, fields);
    }
    m_sent.push_back(line);
}

std::vector<std::string> SentRequests::take() {
    std::vector<std::string> taken;
    taken.swap(m_sent);
    return taken;
}

namespace {
// The space after the name keeps a shorter action from matching a longer one: "City.get" doesn't
// count "City.getCityInfo {...}".
bool carries(const std::string& line, const std::string& typeAndAction) {
    return line == typeAndAction || line.rfind(typeAndAction + " ", 0) == 0;
}
} // namespace

int SentRequests::count(const std::string& typeAndAction) const {
    int n = 0;
    for (const std::string& line : m_sent)
        if (carries(line, typeAndAction)) ++n;
    return n;
}

std::string SentRequests::last(const std::string& typeAndAction) const {
    for (auto it = m_sent.rbegin(); it != m_sent.rend(); ++it)
        if (carries(*it, typeAndAction)) return *it;
    return "";
}

} // namespace varnhelm::test
