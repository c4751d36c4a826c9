#pragma once
// The fixture of game tests: the engine fixture plus fresh game singletons, the memory
// preference store, and a recorder of game events.

#include <memory>
#include <string>
#include <vector>

#include "Service/LogicMessageController.h"
#include "Java/Prefs.h"
#include "support/EngineFixture.h"

class GameController;

namespace varnhelm::test {

// Destroys every game singleton, so the next getInstance() builds a fresh one.
void resetGameSingletons();

// Subscribes to the events it is given and records each delivery as "Name(arg, ...)".
class EventRecorder {
public:
    explicit EventRecorder(LogicMessageController* bus) : m_bus(bus) {}
    ~EventRecorder() { m_bus->removeTriggers(this); }
    EventRecorder(const EventRecorder&) = delete;
    EventRecorder& operator=(const EventRecorder&) = delete;

    void listen(std::initializer_list<LogicTriggerEvent> events);
    void onTriggerEvent(LogicTriggerEvent event, int count, const TriggerArgs& args);

    const std::vector<std::string>& events() const { return m_events; }
    // The events recorded since the last take, then forgotten.
    std::vector<std::string> take();

private:
    LogicMessageController* m_bus;
    std::vector<std::string> m_events;
};

class GameFixture : public EngineFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    // The hooks every test starts with: the ones the app installs for the view.
    static void installAppHooks();

    GameController* controller();
    LogicMessageController* bus();
    // init() and start() of the game controller, as a successful launch does.
    void startController();
    // The launch the Java side makes: a fresh surface, then the application's run.
    void launch(int width = 720, int height = 1280);
    // Writes an asset (a string file, say) into a fresh asset root that replaces the fixtures.
    void provideAsset(const std::string& name, const std::string& content);
    void provideStringFile(const std::string& name, const std::string& json) { provideAsset(name, json); }
    // Another screen's request under the requesting overlay, with the usual 20 s time-out of
    // the real dispatcher; a test waits part of it, starts the wait it checks, then lets
    // timeOutOverlayRequest() pass the rest: the once-a-second check drops every listener and
    // raises event 39 naming (type, action), and one frame follows.
    void askWithOverlay(const std::string& type = "City", const std::string& action = "getCityInfo");
    void timeOutOverlayRequest();

    std::shared_ptr<java::MemoryPrefs> prefs;

private:
    int64_t m_overlayAskedAt = 0;
};

} // namespace varnhelm::test
