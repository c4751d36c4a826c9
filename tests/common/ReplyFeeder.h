#pragma once
// Feeds server replies through the real pipeline: the message factory builds the typed
// response, the message controller hands it to the registered handler (errors to the error
// handler) and then to the waiting listener. Screen tests start from a logged-in store with
// feedLoginFixture().

#include <memory>
#include <string>

#include <json/json.h>

class AppMessage;

namespace varnhelm::test {

// One reply of a fixture file under tests/fixtures: an object of named replies.
Json::Value loadReply(const std::string& file, const std::string& name);
Json::Value parseJson(const std::string& text);

// Registers the handlers and the error handler with the game controller's message controller
// when that has not happened yet.
void installHandlers();

// Builds the reply's message and dispatches it as the per-frame drain does; returns the
// message, or null when the factory dropped the reply.
std::shared_ptr<AppMessage> feedReply(Json::Value reply);
std::shared_ptr<AppMessage> feedFixture(const std::string& file, const std::string& name);
// The login reply of "store/login_replies.json": user "Ann" (uid 501) in city 205030 with
// three buildings, a second city 310040, chat, tasks, union and nobility.
std::shared_ptr<AppMessage> feedLoginFixture();

} // namespace varnhelm::test
