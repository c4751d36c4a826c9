/*
 * Passes texts from callers to one writer thread through a single waiting slot guarded by a mutex.
 * write fills the slot and numbers the text, the loop in run empties it and does the disk work
 * unlocked, and the waits compare the number of the last ended write with the last number given
 * out. The thread holds its own share of the state, so it can outlive the writer object. A stop
 * lets the loop end once the slot is empty; a later write cancels the stop and starts a thread if
 * none runs.
 */
#include "Service/ChatHistoryWriter.h"

#include <condition_variable>
#include <cstdint>
#include <exception>
#include <mutex>
#include <pthread.h>
#include <utility>

#include "Java/AtomicFile.h"
#include "base/Log.h"

namespace {

// Personal data: readable by the player's app only.
constexpr mode_t kFileMode = 0600;

bool writeAtomically(const std::string& path, const std::string& text)
{
    return java::writeFileAtomically(path, text, kFileMode);
}

std::thread startStdThread(std::function<void()> body)
{
    return std::thread(std::move(body));
}

} // namespace

// The mutex guards the changing fields below it. The two functions are const, so the thread can
// call writeFile without the lock.
struct ChatHistoryWriter::Shared {
    Shared(WriteFile write, StartThread start) : writeFile(std::move(write)), startThread(std::move(start)) {}

    const WriteFile writeFile;
    const StartThread startThread;
    std::mutex mutex;
    std::condition_variable wake; // a text came, or the thread is to end
    std::condition_variable done; // a write ended, or the thread did
    // The one waiting text; a newer one replaces it.
    bool hasPending = false;
    std::string pendingPath;
    std::string pendingText;
    uint64_t pendingSeq = 0;
    // Texts are numbered as they come. endedSeq is the newest whose write ended (or that was
    // dropped); lastFailed says that write failed.
    uint64_t handedSeq = 0;
    // With text 4 being written and 5 waiting, a text 6 replaces 5 and this goes from 4 straight
    // to 6, so waits compare with >= and not ==.
    uint64_t endedSeq = 0;
    bool lastFailed = false;
    // The failed text, kept for leaving's second try while nothing newer came.
    bool hasFailed = false;
    std::string failedPath;
    std::string failedText;
    bool running = false;
    bool stopping = false;
    std::thread thread;
    std::size_t writes = 0;
    double seconds = 0.0;

    void forgetFailed()
    {
        hasFailed = false;
        failedPath.clear();
        failedText.clear();
    }
};

ChatHistoryWriter::ChatHistoryWriter(WriteFile write, StartThread start)
    : m_shared(std::make_shared<Shared>(write ? std::move(write) : WriteFile(writeAtomically),
                                        start ? std::move(start) : StartThread(startStdThread)))
{
}

ChatHistoryWriter::~ChatHistoryWriter()
{
    Shared& s = *m_shared;
    std::unique_lock<std::mutex> lock(s.mutex);
    s.stopping = true;
    s.forgetFailed();
    s.wake.notify_one();
    // The wait releases the lock, which the thread needs to finish its write and clear running.
    s.done.wait_for(lock, kLeaveWait, [&] { return !s.running; });
    // Taken out of the state because destroying a std::thread that is still joinable terminates
    // the process; it has to be joined or detached below.
    std::thread thread = std::move(s.thread);
    const bool ended = !s.running;
    lock.unlock();
    if (!thread.joinable())
        return;
    if (ended)
        thread.join();
    else
        thread.detach(); // still writing: it ends by itself and owns what it uses
}

void ChatHistoryWriter::write(std::string path, std::string text)
{
    Shared& s = *m_shared;
    std::lock_guard<std::mutex> lock(s.mutex);
    s.pendingPath = std::move(path);
    s.pendingText = std::move(text);
    s.hasPending = true;
    s.pendingSeq = ++s.handedSeq;
    s.forgetFailed();
    // Cancels an earlier stop: a thread let go in the middle of a write takes this text next and
    // then waits for more, and no second thread is started.
    s.stopping = false;
    if (!s.running)
        startLocked();
    s.wake.notify_one();
}

// Joining the old thread with the lock held cannot deadlock: callers come here only when running
// is false, and once the thread has cleared that and released the lock it does not take it again.
void ChatHistoryWriter::startLocked()
{
    Shared& s = *m_shared;
    // A thread that ended (a stop, or one let go that finished) is joined first: one writer at a time.
    if (s.thread.joinable())
        s.thread.join();
    try {
        // The body gets its own shared_ptr. It blocks on the mutex until the caller releases it,
        // so running is already true when the loop first looks at the state.
        std::thread started = s.startThread([shared = m_shared] { run(shared); });
        if (!started.joinable()) {
            engine::log("private chat history: the writer thread did not start, the text waits for the next try");
            return;
        }
        // Named here rather than on the thread, so it carries the name from the start.
        ::pthread_setname_np(started.native_handle(), kThreadName);
        s.thread = std::move(started);
        s.running = true;
    } catch (const std::exception& e) {
        // The text stays in the slot with running false, which waitFor reports as NoThread;
        // writeBeforeLeaving then tries to start a thread for it again.
        engine::log("private chat history: the writer thread did not start (%s), the text waits for the next try",
                    e.what());
    }
}

ChatHistoryWriter::Outcome ChatHistoryWriter::waitFor(std::chrono::steady_clock::time_point deadline,
                                                      std::chrono::milliseconds limit)
{
    Shared& s = *m_shared;
    std::unique_lock<std::mutex> lock(s.mutex);
    // Fixed at the call, so texts handed over during the wait do not prolong it.
    const uint64_t target = s.handedSeq;
    // Without this case the wait would last to the deadline for a text that no thread is going to
    // write.
    const auto noThread = [&] { return !s.running && s.hasPending; };
    s.done.wait_until(lock, deadline, [&] { return s.endedSeq >= target || noThread(); });
    // Before the first text both numbers are 0, so the answer is Written at once.
    if (s.endedSeq >= target) {
        if (!s.lastFailed)
            return Outcome::Written;
        engine::log("private chat history: the last text is not on disk, its write failed");
        return Outcome::Failed;
    }
    if (noThread()) {
        engine::log("private chat history: the last text is not on disk, no writer thread runs");
        return Outcome::NoThread;
    }
    engine::log("private chat history: the last write did not end within %lld ms, not waiting longer",
                static_cast<long long>(limit.count()));
    return Outcome::TimedOut;
}

bool ChatHistoryWriter::waitUntilWritten(std::chrono::milliseconds limit)
{
    return waitFor(std::chrono::steady_clock::now() + limit, limit) == Outcome::Written;
}

// Both tries share one deadline: with a limit of 3000 ms and a failure after 1000, the second has
// 2000 left. After a timeout there is no time for another try.
bool ChatHistoryWriter::writeBeforeLeaving(std::chrono::milliseconds limit)
{
    const auto deadline = std::chrono::steady_clock::now() + limit;
    const Outcome first = waitFor(deadline, limit);
    if (first == Outcome::Written || first == Outcome::TimedOut)
        return first == Outcome::Written;
    {
        Shared& s = *m_shared;
        std::lock_guard<std::mutex> lock(s.mutex);
        // The failed text needs a new number: endedSeq has already reached its old one, so the
        // second wait would return the first failure at once. A text that found no thread is still
        // in the slot and keeps its number.
        if (!s.hasPending && s.hasFailed) {
            s.pendingPath = std::move(s.failedPath);
            s.pendingText = std::move(s.failedText);
            s.hasPending = true;
            s.pendingSeq = ++s.handedSeq;
            s.forgetFailed();
        }
        s.stopping = false;
        if (s.hasPending && !s.running)
            startLocked();
        s.wake.notify_one();
    }
    return waitFor(deadline, limit) == Outcome::Written;
}

void ChatHistoryWriter::stop(std::chrono::milliseconds limit)
{
    writeBeforeLeaving(limit);
    endThread(true);
}

void ChatHistoryWriter::join()
{
    endThread(false);
}

// A thread let go here leaves its handle in the state, so a later startLocked, endThread or the
// destructor can still deal with it.
void ChatHistoryWriter::endThread(bool letGoWhileWriting)
{
    Shared& s = *m_shared;
    std::unique_lock<std::mutex> lock(s.mutex);
    s.stopping = true;
    s.wake.notify_one();
    // Still writing: let go. Otherwise the thread holds nothing and ends at once.
    if (letGoWhileWriting && s.running && s.endedSeq < s.handedSeq)
        return;
    std::thread thread = std::move(s.thread);
    // Joined without the lock, which the thread needs to write a waiting text and to end.
    lock.unlock();
    if (thread.joinable())
        thread.join();
}

void ChatHistoryWriter::dropUnwritten()
{
    Shared& s = *m_shared;
    std::lock_guard<std::mutex> lock(s.mutex);
    s.forgetFailed();
    s.lastFailed = false;
    // A running thread keeps its waiting text. Without one the slot is emptied and its number
    // counts as ended, so waitFor does not report the dropped text.
    if (s.hasPending && !s.running) {
        s.hasPending = false;
        s.pendingPath.clear();
        s.pendingText.clear();
        s.endedSeq = s.pendingSeq;
    }
    s.done.notify_all();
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
        // Looks at the slot and not at stopping, so a text that waits when the stop comes is still
        // written.
        if (!s->hasPending)
            break;
        std::string path = std::move(s->pendingPath);
        std::string text = std::move(s->pendingText);
        const uint64_t seq = s->pendingSeq;
        s->hasPending = false;
        lock.unlock();

        const auto start = std::chrono::steady_clock::now();
        // A failure logged its line and left the old file.
        const bool ok = s->writeFile(path, text);
        const double took = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

        lock.lock();
        ++s->writes;
        s->seconds += took;
        s->endedSeq = seq;
        s->lastFailed = !ok;
        // With a newer text in the slot the failed one is outdated and is not kept.
        if (!ok && !s->hasPending) {
            s->hasFailed = true;
            s->failedPath = std::move(path);
            s->failedText = std::move(text);
        }
        s->done.notify_all();
    }
    // Cleared under the same lock that found the slot empty, so a write coming now sees false and
    // starts a new thread; its text cannot be left behind.
    s->running = false;
    s->done.notify_all();
}
