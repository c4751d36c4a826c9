/*
 * Turns JSON text or a fixture's named reply into a typed message and dispatches it at once,
 * without a network. Each feeding function ends in feedReply(), which installs the handlers first,
 * so a test needs no set-up call of its own.
 */
#include "common/ReplyFeeder.h"

#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "Core/GameController.h"
#include "Handler/ErrorHandler.h"
#include "Net/AppMessageFactory.h"
#include "Dispatch/NetMessageController.h"
#include "Protocol/ProtocolModules.h"

namespace varnhelm::test {

Json::Value parseJson(const std::string& text) {
    Json::CharReaderBuilder builder;
    std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
    Json::Value value;
    std::string errors;
    // Records a failure but doesn't stop the test, so the caller still gets a value back.
    if (!reader->parse(text.data(), text.data() + text.size(), &value, &errors))
        ADD_FAILURE() << "fixture JSON does not parse: " << errors;
    return value;
}

Json::Value loadReply(const std::string& file, const std::string& name) {
    std::ifstream in(std::string(VARNHELM_FIXTURES_DIR) + "/" + file);
    if (!in) {
        ADD_FAILURE() << "missing fixture " << file;
        return Json::Value();
    }
    std::stringstream text;
    text << in.rdbuf();
    Json::Value all = parseJson(text.str());
    if (!all.isMember(name)) ADD_FAILURE() << "fixture " << file << " has no reply " << name;
    // A missing name yields a null value here, after the failure above has been recorded.
    return all[name];
}

void installHandlers() {
    NetMessageController* controller = GameController::getInstance()->getNetMessageController();
    // A registered "User" handler is the sign that init() has already run, so repeated feeding
    // doesn't run it again. The error handler is set each time.
    if (!controller->getNetHandler("User")) controller->init();
    controller->setErrorHandler(&ErrorHandler::onError);
}

std::shared_ptr<AppMessage> feedReply(Json::Value reply) {
    installHandlers();
    static const AppMessageFactory factory(Protocol::catalogue());
    std::shared_ptr<AppMessage> message = factory.createFromValue(reply);
    if (message) GameController::getInstance()->getNetMessageController()->dispatch(message);
    return message;
}

std::shared_ptr<AppMessage> feedFixture(const std::string& file, const std::string& name) {
    return feedReply(loadReply(file, name));
}

std::shared_ptr<AppMessage> feedLoginFixture() {
    return feedFixture("store/login_replies.json", "login");
}

} // namespace varnhelm::test
