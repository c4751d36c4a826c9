#include "Service/ChatHistoryWriter.h"

#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <thread>
#include <utility>

#include "Java/AtomicFile.h"
#include "base/Log.h"

namespace {

// Personal data: readable by the player's app only.
constexpr mode_t kFileMode = 0600;

} // namespace

struct ChatHistoryWriter::Shared {
    explicit Shared(WriteFile write) : writeFile(std::move(write)) {}

    const WriteFile writeFile;
    std::mutex mutex;
    std::condition_variable wake; // a text came, or the thread is to end
    std::condition_variable done; // a write ended, or the thread did
    // The one waiting text; a newer one replaces it.
    bool hasPending = false;
    std::string pendingPath;
    std::string pendingText;
    uint64_t pendingSeq = 0;
    // Texts are numbered as they come; the number of the last one written.
    uint64_t handedSeq = 0;
    uint64_t writtenSeq = 0;
    bool running = false;
    bool stopping = false;
    std::thread thread;
    std::size_t writes = 0;
    double seconds = 0.0;
};

namespace {

bool writeAtomically(const std::string& path, const std::string& text)
{
    return java::writeFileAtomically(path, text, kFileMode);
}

} // namespace

ChatHistoryWriter::ChatHistoryWriter(WriteFile write)
    : m_shared(std::make_shared<Shared>(write ? std::move(write) : WriteFile(writeAtomically)))
{
}

ChatHistoryWriter::~ChatHistoryWriter()
{
    stop();
    std::lock_guard<std::mutex> lock(m_shared->mutex);
    // Still writing after the wait: it ends by itself and owns what it uses.
    if (m_shared->thread.joinable())
        m_shared->thread.detach();
}

void ChatHistoryWriter::write(std::string path, std::string text)
{
    Shared& s = *m_shared;
    std::lock_guard<std::mutex> lock(s.mutex);
    s.pendingPath = std::move(path);
    s.pendingText = std::move(text);
    s.hasPending = true;
    s.pendingSeq = ++s.handedSeq;
    s.stopping = false;
    if (!s.running) {
        // A thread let go by an earlier stop has ended by now; one writer at a time.
        if (s.thread.joinable())
            s.thread.join();
        s.running = true;
        s.thread = std::thread(run, m_shared);
    }
    s.wake.notify_one();
}

bool ChatHistoryWriter::waitUntilWritten(std::chrono::milliseconds limit)
{
    Shared& s = *m_shared;
    std::unique_lock<std::mutex> lock(s.mutex);
    const uint64_t target = s.handedSeq;
    if (s.done.wait_for(lock, limit, [&] { return s.writtenSeq >= target; }))
        return true;
    engine::log("private chat history: the last write did not end within %lld ms, not waiting longer",
                static_cast<long long>(limit.count()));
    return false;
}

void ChatHistoryWriter::stop(std::chrono::milliseconds limit)
{
    const bool written = waitUntilWritten(limit);
    Shared& s = *m_shared;
    std::unique_lock<std::mutex> lock(s.mutex);
    s.stopping = true;
    s.wake.notify_one();
    if (!written || !s.thread.joinable())
        return;
    std::thread idle = std::move(s.thread);
    lock.unlock();
    idle.join();
}

std::size_t ChatHistoryWriter::writesDone() const
{
    std::lock_guard<std::mutex> lock(m_shared->mutex);
    return m_shared->writes;
}

double ChatHistoryWriter::secondsWriting() const
{
    std::lock_guard<std::mutex> lock(m_shared->mutex);
    return m_shared->seconds;
}

void ChatHistoryWriter::run(std::shared_ptr<Shared> s)
{
    std::unique_lock<std::mutex> lock(s->mutex);
    for (;;) {
        s->wake.wait(lock, [&] { return s->hasPending || s->stopping; });
        if (!s->hasPending)
            break;
        const std::string path = std::move(s->pendingPath);
        const std::string text = std::move(s->pendingText);
        const uint64_t seq = s->pendingSeq;
        s->hasPending = false;
        lock.unlock();

        const auto start = std::chrono::steady_clock::now();
        // A failure logged its line and left the old file; the next text tries again.
        s->writeFile(path, text);
        const double took = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

        lock.lock();
        ++s->writes;
        s->seconds += took;
        s->writtenSeq = seq;
        s->done.notify_all();
    }
    s->running = false;
    s->done.notify_all();
}
