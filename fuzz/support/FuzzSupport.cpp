/*
 * Keeps one game fixture alive for the whole process and lets fuzz targets drive it through free
 * functions. The first call that reaches game() builds and begins the fixture; later calls get the
 * same object, so a target with its own harness must hand it over before using anything else. An
 * input runs between beginInput() and endInput(), which clear the captured log, and endInput()
 * also turns recorded JNI errors into an abort. freshLoggedInStore() and dropStore() reset the
 * game singletons, which are global state apart from the fixture. The catalogue's rows are
 * collected and sorted once, so an index stays valid for the whole run.
 */
#include "support/FuzzSupport.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <tuple>

#include "Core/GameController.h"
#include "Java/JavaCallHelper.h"
#include "Model/DataManager.h"
#include "Net/MessageRegistry.h"
#include "Net/NetSettings.h"
#include "Protocol/ProtocolModules.h"
#include "base/Log.h"
#include "platform/FileUtils.h"
#include "common/GameFixture.h"
#include "common/ReplyFeeder.h"

namespace fuzz {

const char* const kScrambleKey = "QWERTYUIOPASDFGHJ";

namespace {

// Null until game() first runs, and never deleted here. The exit handler still reads it, so a
// custom harness must outlive main().
Harness* instance = nullptr;

// The argument counts only on the call that creates the instance; afterwards it is ignored.
Harness& game(Harness* custom = nullptr)
{
    if (!instance) {
        // The fixture moves into its temporary working directory; libFuzzer opens the paths it
        // was given after this, so the caller's directory comes back.
        const std::filesystem::path callerDir = std::filesystem::current_path();
        instance = custom ? custom : new FixtureHarness<varnhelm::test::GameFixture>();
        instance->begin();
        std::filesystem::current_path(callerDir);
        // The fixture's temporary root (parent of the writable directory) goes at exit.
        std::atexit([] {
            std::error_code ignored;
            // The writable path ends in a slash, so the first parent_path() only drops that:
            // /tmp/x/w/ gives /tmp/x/w, then /tmp/x. The error_code overload keeps a failed
            // removal from throwing out of an exit handler, which would terminate the process.
            std::filesystem::remove_all(std::filesystem::path(game().writable()).parent_path().parent_path(), ignored);
        });
        NetSettings::setScrambleKey(kScrambleKey);
        if (std::getenv("VARNHELM_FUZZ_LOG")) {
            // Replaces the capture's sink: lines go to stderr only.
            engine::setLogSink([](const std::string& line) { std::fprintf(stderr, "%s\n", line.c_str()); });
        }
    }
    return *instance;
}

const Json::Value& loginReply()
{
    // Loaded on first use and then reused, so later inputs don't load the reply again.
    static const Json::Value reply = varnhelm::test::loadReply("store/login_replies.json", "login");
    return reply;
}

} // namespace

void setUpOnce()
{
    game();
}

void setUpOnce(Harness* harness)
{
    // Checked first because game() would silently ignore the harness and go on with the existing
    // fixture.
    if (instance)
        fail("setUpOnce(harness) after the game fixture was set up");
    game(harness);
}

void beginInput()
{
    game().clearLogs();
}

void endInput()
{
    // Text that checked JNI aborts on (an unconverted emoji, say) would end the app on a device.
    for (const std::string& error : JavaCallHelper::jniErrors())
        fail("JNI error: " + error);
    // Reached only when there were no errors, since fail() doesn't return.
    JavaCallHelper::clearCallLog();
    game().clearLogs();
}

bool logged(const std::string& fragment)
{
    return game().logged(fragment);
}

const std::string& writableDir()
{
    return game().writable();
}

void writeAsset(const std::string& name, const uint8_t* data, std::size_t size)
{
    // Runs on the first call only: it puts the new directory ahead of the existing search paths,
    // which keep their order. Later calls just write their file.
    static const std::string dir = [] {
        const std::string path = writableDir() + "fuzz-assets/";
        std::filesystem::create_directories(path);
        engine::FileUtils* files = engine::FileUtils::getInstance();
        std::vector<std::string> paths{path};
        for (const std::string& p : files->getSearchPaths())
            paths.push_back(p);
        files->setSearchPaths(paths);
        return path;
    }();
    // The name may hold directories of its own: a/b.png needs fuzz-assets/a before the file can be
    // opened.
    std::filesystem::create_directories(std::filesystem::path(dir + name).parent_path());
    if (!writeFile(dir + name, data, size))
        fail("cannot write " + dir + name);
}

void stepFrame()
{
    game().stepOnce();
}

void freshLoggedInStore()
{
    // The reset comes first so that init() works on new singletons, and the handlers must be in
    // place before the reply is fed.
    varnhelm::test::resetGameSingletons();
    GameController::getInstance()->init();
    DataManager::getInstance()->init();
    varnhelm::test::installHandlers();
    varnhelm::test::feedReply(loginReply());
}

void dropStore()
{
    varnhelm::test::resetGameSingletons();
}

const std::vector<Row>& catalogueRows()
{
    static const std::vector<Row> rows = [] {
        std::vector<Row> all;
        const MessageRegistry& registry = Protocol::catalogue();
        registry.forEach([&](const std::string& type, const std::string& action, MessageRegistry::Creator) {
            all.push_back(Row{type, action, 0, false});
        });
        registry.forEachNotify([&](int notifyType, MessageRegistry::Creator) {
            all.push_back(Row{"Notify", "Notify", notifyType, true});
        });
        // false sorts before true, so the ordinary rows come first. Notifications share one type
        // and action and are ordered by their number.
        std::sort(all.begin(), all.end(), [](const Row& a, const Row& b) {
            return std::tie(a.notify, a.type, a.action, a.notifyType) < std::tie(b.notify, b.type, b.action, b.notifyType);
        });
        return all;
    }();
    return rows;
}

int rowIndex(const std::string& type, const std::string& action, int notifyType)
{
    const std::vector<Row>& rows = catalogueRows();
    // A notification is matched by its number alone, an ordinary row by type and action, with
    // notifyType ignored.
    const bool notify = type == "Notify" && action == "Notify";
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const Row& row = rows[i];
        if (row.notify == notify && (notify ? row.notifyType == notifyType : row.type == type && row.action == action))
            return static_cast<int>(i);
    }
    return -1;
}

void fail(const std::string& message)
{
    // abort() skips the exit handlers, so the temporary directory stays behind after a finding.
    std::fprintf(stderr, "fuzz finding: %s\n", message.c_str());
    std::abort();
}

bool writeFile(const std::string& path, const uint8_t* data, std::size_t size)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    // Empty input may come with a null pointer. The file is still created, or cut to nothing, by
    // the open above.
    if (size > 0)
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    return static_cast<bool>(out);
}

bool writeFile(const std::string& path, const std::string& text)
{
    return writeFile(path, reinterpret_cast<const uint8_t*>(text.data()), text.size());
}

// A file that can't be opened gives "", the same as an empty one; callers can't tell them apart.
std::string readFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

} // namespace fuzz
