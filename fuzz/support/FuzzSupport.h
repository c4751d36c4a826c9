#pragma once
// What the fuzz targets share: the tests' game fixture driven by hand (set up once per process),
// a fresh logged-in store per input, the catalogue's rows in a fixed order, and small byte helpers.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include <json/value.h>

namespace fuzz {

// The scrambling key both the targets and the corpus maker use.
extern const char* const kScrambleKey;

// The test fixture a target runs in, set up by hand outside a test run.
class Harness {
public:
    virtual ~Harness() = default;
    virtual void begin() = 0;
    virtual void clearLogs() = 0;
    virtual bool logged(const std::string& fragment) = 0;
    virtual const std::string& writable() const = 0;
    virtual void stepOnce() = 0;
};

// Any of the tests' fixtures (derived from the game fixture) as a harness.
template <class Fixture> class FixtureHarness : public Fixture, public Harness {
public:
    void TestBody() override {}
    void begin() override { this->SetUp(); }
    void clearLogs() override { this->logs().clear(); }
    bool logged(const std::string& fragment) override { return this->logs().contains(fragment); }
    const std::string& writable() const override { return this->writableDir(); }
    void stepOnce() override { this->step(1); }
};

// Sets the game fixture up once: director, fixture asset root, manual clock, memory preferences,
// temporary writable and working directories. Log lines are kept in memory (sent to stderr
// instead when VARNHELM_FUZZ_LOG is set).
void setUpOnce();
// The same with a fixture of the target's own (a scene fixture, say), which it keeps for the
// whole process; called before anything else of this file.
void setUpOnce(Harness* harness);
// Around each input: whatever the input made is let go again before it ends, so libFuzzer's
// per-input leak check stays quiet (and fast) unless something really leaked.
void beginInput();
void endInput();
// Whether a line logged during this input contains the fragment.
bool logged(const std::string& fragment);
const std::string& writableDir();
// Writes a file into a directory searched before the fixture's asset root, so the game's own
// loaders find it by name as they find their assets.
void writeAsset(const std::string& name, const uint8_t* data, std::size_t size);
void stepFrame();

// Fresh game singletons, the handlers registered, then the login reply of the tests' store
// fixture fed through the factory and dispatch: user "Ann" in city 205030.
void freshLoggedInStore();
void dropStore();

// Every (type, action) of the catalogue and every notification, sorted, so that a seed's index
// picks the same row in every build of the same catalogue.
struct Row {
    std::string type;
    std::string action;
    int notifyType = 0;
    bool notify = false;
};
const std::vector<Row>& catalogueRows();
// The row's index, or -1.
int rowIndex(const std::string& type, const std::string& action, int notifyType);

// Stops the run with the message, so libFuzzer keeps the input as a crash.
[[noreturn]] void fail(const std::string& message);

bool writeFile(const std::string& path, const uint8_t* data, std::size_t size);
bool writeFile(const std::string& path, const std::string& text);
std::string readFile(const std::string& path);

} // namespace fuzz
