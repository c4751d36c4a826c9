#include "road/RoadPlayer.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <vector>

#include "Base/AppsFlyerJni.h"
#include "App/JniEntry.h"
#include "Java/HostJavaClasses.h"
#include "Java/JavaCallHelper.h"
#include "Java/JavaClasses.h"
#include "Net/AccountServerSettings.h"
#include "Net/NetSettings.h"
#include "base/Director.h"
#include "base/Log.h"
#include "platform/FileUtils.h"
#include "road/MainRoad.h"
#include "road/RoadDriver.h"
#include "road/RoadPeers.h"
#include "road/RoadReporter.h"

#ifndef VARNHELM_SOURCE_DIR
#define VARNHELM_SOURCE_DIR "."
#endif

namespace road {

namespace {

const char* const kMainRoad = "main-road";

std::string sourcePath(const std::string& relative) { return std::string(VARNHELM_SOURCE_DIR) + "/" + relative; }

// A new, empty directory of the user's own for the library's preferences.
std::string makeFreshDataDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "varnhelm-road-XXXXXX").string();
    std::vector<char> buffer(pattern.begin(), pattern.end());
    buffer.push_back('\0');
    return ::mkdtemp(buffer.data()) ? std::string(buffer.data()) : std::string();
}

// Every log line, kept for the secret check and written to the log file (stderr without one).
// The network thread logs too.
class LogJournal {
public:
    // False when the file cannot be written; the lines then go to stderr.
    bool install(const std::string& file) {
        if (!file.empty()) m_file = std::fopen(file.c_str(), "w");
        engine::setLogSink([this](const std::string& line) {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_lines.push_back(line);
            std::FILE* out = m_file ? m_file : stderr;
            std::fprintf(out, "%s\n", line.c_str());
            std::fflush(out);
        });
        return file.empty() || m_file;
    }
    ~LogJournal() {
        engine::setLogSink(nullptr);
        if (m_file) std::fclose(m_file);
    }
    std::vector<std::string> lines() const {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_lines;
    }

private:
    mutable std::mutex m_mutex;
    std::vector<std::string> m_lines;
    std::FILE* m_file = nullptr;
};

bool containsText(const std::vector<std::string>& lines, const std::string& secret) {
    if (secret.empty()) return false;
    for (const std::string& line : lines)
        if (line.find(secret) != std::string::npos) return true;
    return false;
}

// What the attribution side was handed: every argument of its calls, and what its native
// callback answers.
std::vector<std::string> attributionTexts(int& calls) {
    std::vector<std::string> texts;
    calls = 0;
    for (const JavaCallRecord& call : JavaCallHelper::callLog()) {
        if (call.className != java::kAppsFlyerUtilClass) continue;
        ++calls;
        for (const JavaValue& arg : call.args) texts.push_back(arg.describe());
    }
    texts.push_back(AppsFlyerJni::getInstallId());
    return texts;
}

// The secret the road logged in with appears nowhere it must not: the host's output, its
// logs, and what the attribution side was handed or answers.
bool checkSecret(RoadReporter& reporter, const LogJournal& logs, const std::string& secret) {
    bool ok = true;
    if (containsText(logs.lines(), secret) || containsText(reporter.lines(), secret)) {
        reporter.failed("the passport appears in the host's output or logs");
        ok = false;
    } else {
        reporter.check("no passport in the host's output or logs");
    }
    int calls = 0;
    if (containsText(attributionTexts(calls), secret)) {
        reporter.failed("the attribution side received the passport");
        ok = false;
    } else {
        reporter.check("the attribution side never received the passport (" + std::to_string(calls) +
                                     " calls, and its id callback)");
    }
    return ok;
}

void setUpAssets(const RoadOptions& options) {
    engine::FileUtils* files = engine::FileUtils::getInstance();
    if (!options.assetRoot.empty()) {
        files->setDefaultResourceRootPath(options.assetRoot);
        return;
    }
    // The project's fixtures, with the road's strings and sheet frame lists over them.
    files->setDefaultResourceRootPath(sourcePath("tests/fixtures/"));
    files->setSearchPaths({sourcePath("Host/road/assets/"), ""});
}

// The opening line: what the road plays and where its servers and the library's log are.
std::string openingLine(const RoadDriver& driver, const RoadPeers& peers, const std::string& logFile) {
    std::string servers = "account server at " + peers.accountBaseUrl();
    for (const std::string& name : RoadPeers::serverNames())
        servers += ", game server " + name + " at 127.0.0.1:" + std::to_string(peers.gamePort(name));
    return std::to_string(driver.stepCount()) + " steps, " + kMainRoadPlan + ", against servers this host starts (" +
           servers + "); the library's log goes to " + (logFile.empty() ? std::string("stderr") : logFile);
}

} // namespace

bool isKnownRoad(const std::string& road) { return road == kMainRoad; }

int playRoad(const RoadOptions& options) {
    if (!isKnownRoad(options.road)) {
        std::fprintf(stderr, "unknown road %s\n", options.road.c_str());
        return 2;
    }
    LogJournal logs;
    RoadReporter reporter;
    if (!logs.install(options.logFile)) {
        reporter.notStarted(options.road, "cannot write the log file " + options.logFile);
        return 2;
    }

    const std::string dataDir = makeFreshDataDir();
    if (dataDir.empty()) {
        reporter.notStarted(options.road, "no fresh data directory");
        return 2;
    }
    setUpAssets(options);
    engine::FileUtils::getInstance()->setWritablePath(dataDir + "/");

    RoadPeers peers;
    std::string error;
    const std::string script =
        options.script.empty() ? sourcePath("tests/fixtures/peer/main_road.json") : options.script;
    if (!peers.start(script, NetSettings::scrambleKey(), &error)) {
        peers.stop();
        std::error_code ignored;
        std::filesystem::remove_all(dataDir, ignored);
        reporter.notStarted(options.road, error);
        return 2;
    }
    AccountServerSettings::setBaseAddresses({peers.accountBaseUrl()});

    RoadDriver driver(peers, reporter);
    MainRoadState state;
    addMainRoadSteps(driver, peers, state);
    reporter.opening(options.road, openingLine(driver, peers, options.logFile));

    // What the app's Java side does before the renderer's first surface exists.
    JavaCallHelper::setJavaVM(nullptr);
    java::installHostJavaClasses(dataDir);

    nativeRendererInit(options.width, options.height);

    bool ok = driver.play(options.road);
    if (ok) ok = checkMainRoad(reporter, peers, state);
    // However far the road came, a passport it made never shows.
    if (!state.passport.empty() && !checkSecret(reporter, logs, state.passport)) ok = false;
    if (!ok) reporter.detail("peers", "received: " + peers.journalText());

    destroyGameApplication();
    engine::Director::getInstance()->reset();
    peers.stop();
    AccountServerSettings::setBaseAddresses({});
    std::error_code ignored;
    std::filesystem::remove_all(dataDir, ignored);
    reporter.verdict(options.road, driver.stepCount(), driver.stepsReached(), driver.missedStep());
    return ok ? 0 : 1;
}

} // namespace road
