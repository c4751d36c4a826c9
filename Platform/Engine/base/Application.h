#pragma once
// The application the host drives: launch, background and foreground.

#include <string>

namespace engine {

class Application {
public:
    Application();
    virtual ~Application();

    // The live application, or null.
    static Application* getInstance();

    virtual bool applicationDidFinishLaunching() = 0;
    virtual void applicationDidEnterBackground() = 0;
    virtual void applicationWillEnterForeground() = 0;

    // Calls applicationDidFinishLaunching; 0 on success.
    int run();

    void setAnimationInterval(double interval);

    // Two-letter language code of the device ("en" unless a test sets another).
    static std::string getCurrentLanguageCode();
    static void setCurrentLanguageCode(const std::string& code);
};

} // namespace engine
