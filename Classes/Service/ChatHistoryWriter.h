#pragma once
// Writes the private chat history on a thread of its own, so the game thread never waits on the
// disk for it. The game thread hands over the whole file's text and goes on; the writer puts it
// on disk through a temporary file that is synced and renamed into place. A text that waits
// while a write runs is replaced by a newer one: at most one write runs and one waits.
// Nothing here throws into the game: a thread that cannot start logs a line and the text waits
// for the next try.

#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <thread>

class ChatHistoryWriter {
public:
    // Puts the text at the path; false when it could not (the step that failed logs a line).
    using WriteFile = std::function<bool(const std::string& path, const std::string& text)>;
    // Starts a thread running the body; may throw as std::thread's constructor does.
    using StartThread = std::function<std::thread(std::function<void()> body)>;

    // How long leaving the game waits for the last text.
    static constexpr std::chrono::milliseconds kLeaveWait{3000};
    // The writer thread's name, as the system lists it.
    static constexpr const char* kThreadName = "chat-history";

    // Without a write function: the temporary-file write, readable by the player's app only.
    // Without a start function: std::thread.
    explicit ChatHistoryWriter(WriteFile write = WriteFile(), StartThread start = StartThread());
    // Lets the thread write what it holds and end (bounded by kLeaveWait; a thread still
    // writing then is let go, to end on its own). A failed text is not tried again.
    ~ChatHistoryWriter();
    ChatHistoryWriter(const ChatHistoryWriter&) = delete;
    ChatHistoryWriter& operator=(const ChatHistoryWriter&) = delete;

    // Hands the text over and returns at once; starts the thread when it is not running.
    void write(std::string path, std::string text);
    // Waits until the last text handed over before the call is on disk. False, with a log
    // line, when its write failed, when no thread could start for it, or when the time runs
    // out first.
    bool waitUntilWritten(std::chrono::milliseconds limit = kLeaveWait);
    // Leaving the game: waitUntilWritten, and when the last text's write failed or found no
    // thread, that text is tried once more within the same limit.
    bool writeBeforeLeaving(std::chrono::milliseconds limit = kLeaveWait);
    // writeBeforeLeaving, then the thread ends; a later text starts it again. A thread that is
    // still writing when the time runs out is let go, to end on its own.
    void stop(std::chrono::milliseconds limit = kLeaveWait);
    // Waits without a bound until the thread has written what it holds and ended, so another
    // writer may take the same path. For tests and tools, never the game thread of a game.
    void join();
    // The state of a failed text, or of one that found no thread, is no longer wanted (another
    // account's history was read): it is not tried again and the waits no longer report it.
    void dropUnwritten();

    // Writes done (failed ones too) and the time they took on the writer, since construction.
    std::size_t writesDone() const;
    double secondsWriting() const;

private:
    struct Shared;
    enum class Outcome { Written, Failed, NoThread, TimedOut };
    Outcome waitFor(std::chrono::steady_clock::time_point deadline, std::chrono::milliseconds limit);
    // Tells the thread to end and joins it; one still writing is let go when asked.
    void endThread(bool letGoWhileWriting);
    // Starts the thread for a waiting text; the lock on the shared state is held.
    void startLocked();
    // The thread's loop; it holds the shared state, so a thread let go can finish on its own.
    static void run(std::shared_ptr<Shared> shared);
    std::shared_ptr<Shared> m_shared;
};
