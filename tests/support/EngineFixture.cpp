/*
 * Gives each test a freshly reset engine and checks afterwards that the test left nothing behind.
 * SetUp clears shared state, records how many engine objects are alive, then sets up folders,
 * clock, random seed and view before running an empty scene. Input helpers call the director's
 * dispatchers directly, and frames advance through stepFrame. TearDown compares counts with the
 * recorded baseline and restores process-wide state such as the working directory, so fixtures
 * cannot overlap within one process.
 */
#include "support/EngineFixture.h"

#include "support/WidgetInput.h"

#include <cmath>
#include <iostream>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <typeinfo>
#include <unistd.h>

#include <cxxabi.h>

#include "Java/JavaCallHelper.h"
#include "base/Application.h"
#include "base/AutoreleasePool.h"
#include "base/Clock.h"
#include "base/GLView.h"
#include "base/KeypadDispatcher.h"
#include "base/Random.h"
#include "base/Ref.h"
#include "base/SchedulerTypes.h"
#include "base/TouchDispatcher.h"
#include "platform/FileUtils.h"
#include "support/PlatformReset.h"

namespace varnhelm::test {

namespace {
constexpr float kDesignWidth = 720.f;
constexpr float kDesignHeight = 1280.f;
constexpr long kSeed = 20260101;

std::string className(const engine::Node* node) {
    int status = 0;
    const char* mangled = typeid(*node).name();
    // The demangler returns a malloc'd buffer, or null on failure, so the name is copied before
    // the free and the mangled form stands in when demangling fails.
    char* demangled = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
    std::string name = status == 0 && demangled ? demangled : mangled;
    std::free(demangled);
    return name;
}

void dumpNode(engine::Node* node, int depth, std::ostringstream& out) {
    out << std::string(depth * 2, ' ') << className(node) << " name=\"" << node->getName() << "\" tag="
        << node->getTag() << " z=" << node->getLocalZOrder() << " pos=(" << node->getPositionX() << ","
        << node->getPositionY() << ") size=(" << node->getContentSize().width << ","
        << node->getContentSize().height << ")" << (node->isVisible() ? "" : " hidden") << "\n";
    for (engine::Node* child : node->getChildren()) dumpNode(child, depth + 1, out);
}
}

void EngineFixture::SetUp() {
    m_logs = std::make_unique<engine::LogCapture>();
    engine::Director* d = director();
    d->reset();
    resetPlatformStandIns();
    engine::AutoreleasePool::getInstance().clear();
    // Counted only after the pool is emptied, so objects a previous test left waiting for release
    // do not raise the baseline that TearDown compares against.
    m_refBaseline = engine::Ref::liveCount();

    char pattern[] = "/tmp/varnhelm-test-XXXXXX";
    char* made = ::mkdtemp(pattern);
    // A failed assertion leaves SetUp at once, yet gtest still runs TearDown, which is why the
    // paths are tested for being empty there.
    ASSERT_NE(made, nullptr) << "no temporary directory";
    m_tempRoot = made;
    m_writableDir = m_tempRoot + "/writable/";
    m_workingDir = m_tempRoot + "/work/";
    std::filesystem::create_directories(m_writableDir);
    std::filesystem::create_directories(m_workingDir);
    char cwd[4096];
    m_previousDir = ::getcwd(cwd, sizeof cwd) ? cwd : "/";
    ASSERT_EQ(::chdir(m_workingDir.c_str()), 0);

    engine::FileUtils* files = engine::FileUtils::getInstance();
    files->reset();
    files->setDefaultResourceRootPath(VARNHELM_FIXTURES_DIR);
    files->setWritablePath(m_writableDir);

    engine::ManualClock::install();
    engine::srand48(kSeed);
    engine::Application::setCurrentLanguageCode("en");

    engine::GLView* view = engine::GLView::sharedOpenGLView();
    view->setFrameSize(kDesignWidth, kDesignHeight);
    view->setDesignResolutionSize(kDesignWidth, kDesignHeight, engine::ResolutionPolicy::SHOW_ALL);
    d->setOpenGLView(view);
    d->setAnimationInterval(1.0 / 60.0);
    d->runWithScene(engine::Scene::create());
}

void EngineFixture::TearDown() {
    engine::Director* d = director();
    // Dumped before end(), while the scene of the failed test is still running.
    if (HasFailure() && d->getRunningScene()) std::cerr << "Node tree:\n" << dump(d->getRunningScene());
    d->end();
    d->stepFrame(kFrame);
    d->reset();
    // These checks are EXPECT, not ASSERT, so a leak is reported and the cleanup below still runs.
    EXPECT_EQ(JavaCallHelper::localRefCount(), 0u) << "Java local references left alive";
    EXPECT_EQ(JavaCallHelper::pendingUtfChars(), 0u) << "Java string characters not released";
    // Text that checked JNI would abort on (an unconverted emoji, say) fails the test.
    for (const std::string& error : JavaCallHelper::jniErrors()) ADD_FAILURE() << "JNI error: " << error;
    // The platform singletons let go of what they hold (pending HTTP requests and the like).
    resetPlatformStandIns();
    engine::AutoreleasePool::getInstance().clear();
    EXPECT_EQ(engine::Ref::liveCount(), m_refBaseline) << "objects outlived the test";

    engine::ManualClock::uninstall();
    engine::FileUtils::getInstance()->reset();
    // The process steps out of the temporary tree before it is removed; the error_code overload
    // then keeps a failed removal from throwing.
    if (!m_previousDir.empty() && ::chdir(m_previousDir.c_str()) != 0) std::cerr << "cannot return to " << m_previousDir;
    if (!m_tempRoot.empty()) {
        std::error_code ignored;
        std::filesystem::remove_all(m_tempRoot, ignored);
    }
    m_logs.reset();
}

void EngineFixture::setFrameSize(float width, float height) {
    engine::GLView* view = director()->getOpenGLView();
    view->setFrameSize(width, height);
    view->setDesignResolutionSize(kDesignWidth, kDesignHeight, engine::ResolutionPolicy::SHOW_ALL);
}

void EngineFixture::step(int frames, float dt) {
    for (int i = 0; i < frames; ++i) director()->stepFrame(dt);
}

int EngineFixture::stepFor(double seconds, float dt) {
    double sum = 0.0;
    int frames = 0;
    // Rounding in the summed float steps could leave the total a hair short and cost an extra
    // frame, hence the epsilon. A span that is no multiple of dt is overshot: 0.25 s at 0.1 s
    // takes three frames. dt must be above zero, as the sum grows by nothing else.
    while (sum < seconds - engine::kTimeEpsilon) {
        director()->stepFrame(dt);
        sum += dt;
        ++frames;
    }
    return frames;
}

bool EngineFixture::stepUntil(const std::function<bool()>& predicate, int maxFrames, float dt) {
    // The predicate is asked before each frame, so one that already holds costs no frame; the call
    // after the loop covers the last frame stepped.
    for (int i = 0; i < maxFrames; ++i) {
        if (predicate()) return true;
        director()->stepFrame(dt);
    }
    return predicate();
}

void EngineFixture::down(const engine::Point& p, int id) { director()->getTouchDispatcher()->touchBegan(id, p); }
void EngineFixture::move(const engine::Point& p, int id) { director()->getTouchDispatcher()->touchMoved(id, p); }
void EngineFixture::up(const engine::Point& p, int id) { director()->getTouchDispatcher()->touchEnded(id, p); }
void EngineFixture::cancel(const engine::Point& p, int id) {
    director()->getTouchDispatcher()->touchCancelled(id, p);
}

void EngineFixture::tap(const engine::Point& p, int id) {
    down(p, id);
    step();
    // No frame follows the release, so a test waiting for work done in a frame must step once
    // more.
    up(p, id);
}

void EngineFixture::drag(const engine::Point& from, const engine::Point& to, int moves, int id) {
    down(from, id);
    for (int i = 1; i <= moves; ++i) {
        step();
        // Dragging from x 0 to 100 in five moves visits 20, 40, 60, 80 and 100, so the last move
        // already lies on the end point. With the frame before the release, that takes six frames.
        move(from + (to - from) * (static_cast<float>(i) / static_cast<float>(moves)), id);
    }
    step();
    up(to, id);
}

void EngineFixture::back() { director()->getKeypadDispatcher()->dispatchKeypadMSG(engine::KeypadKey::BACK); }
void EngineFixture::menu() { director()->getKeypadDispatcher()->dispatchKeypadMSG(engine::KeypadKey::MENU); }

engine::Node* EngineFixture::find(engine::Node* root, const std::string& path) {
    engine::Node* node = root;
    std::size_t start = 0;
    while (node && start <= path.size()) {
        std::size_t slash = path.find('/', start);
        std::string part = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        // Empty parts are skipped, so an empty path gives the root itself and "/a//b" finds the
        // same node as "a/b". A missing child makes node null, which ends the loop.
        if (!part.empty()) node = node->getChildByName(part);
        if (slash == std::string::npos) break;
        start = slash + 1;
    }
    return node;
}

bool EngineFixture::wasDrawn(const engine::Node* node) const {
    // The frame total is checked first so that a zero mark on a node cannot match a director that
    // has drawn nothing yet.
    return node && director()->getTotalFrames() > 0 && node->getLastDrawnFrame() == director()->getTotalFrames();
}

engine::Rect EngineFixture::worldRect(const engine::Node* node) {
    if (!node) return engine::Rect::ZERO;
    const engine::Size& size = node->getContentSize();
    return engine::RectApplyAffineTransform(engine::Rect(0.f, 0.f, size.width, size.height),
                                            node->nodeToWorldTransform());
}

std::string EngineFixture::dump(engine::Node* root) {
    if (!root) return "(null)\n";
    std::ostringstream out;
    dumpNode(root, 0, out);
    return out.str();
}

void EngineFixture::tapWidget(const engine::ui::Widget* widget) { tap(widgetWorldCenter(widget)); }

} // namespace varnhelm::test
