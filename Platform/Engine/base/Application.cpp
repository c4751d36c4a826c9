/*
 * Registers the most recently constructed application as the live one, turns its launch result
 * into an exit code and passes the frame interval on to the Director.
 */
#include "base/Application.h"

#include "base/Director.h"

namespace engine {

namespace {
Application* g_application = nullptr;
std::string& languageCode() {
    static std::string code = "en";
    return code;
}
}

Application::Application() { g_application = this; }

Application::~Application() {
    // Destroying an older application must not unregister a newer one that has taken its place.
    if (g_application == this) g_application = nullptr;
}

Application* Application::getInstance() { return g_application; }

int Application::run() { return applicationDidFinishLaunching() ? 0 : 1; }

void Application::setAnimationInterval(double interval) { Director::getInstance()->setAnimationInterval(interval); }

std::string Application::getCurrentLanguageCode() { return languageCode(); }

void Application::setCurrentLanguageCode(const std::string& code) { languageCode() = code; }

} // namespace engine
