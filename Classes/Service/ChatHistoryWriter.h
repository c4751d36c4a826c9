#pragma once
// Writes the private chat history on a thread of its own, so the game thread never waits on the
// disk for it. The game thread hands over the whole file's text and goes on; the writer puts it
// on disk through a temporary file that is synced and renamed into place. A text that waits
// while a write runs is replaced by a newer one: at most one write runs and one waits.

#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>

class ChatHistoryWriter {
public:
    // Puts the text at the path; false when it could not (the step that failed logs a line).
    using WriteFile = std::function<bool(const std::string& path, const std::string& text)>;

    // How long leaving the game waits for the last text.
    static constexpr std::chrono::milliseconds kLeaveWait{3000};

    // Without a write function: the temporary-file write, readable by the player's app only.
    explicit ChatHistoryWriter(WriteFile write = WriteFile());
    // Waits for the last text (bounded), then ends the thread.
    ~ChatHistoryWriter();
    ChatHistoryWriter(const ChatHistoryWriter&) = delete;
    ChatHistoryWriter& operator=(const ChatHistoryWriter&) = delete;

    // Hands the text over and returns at once; starts the thread when it is not running.
    void write(std::string path, std::string text);
    // Waits until every text handed over before the call has been written (or has failed).
    // False, with a log line, when the time runs out first.
    bool waitUntilWritten(std::chrono::milliseconds limit = kLeaveWait);
    // waitUntilWritten, then the thread ends; a later text starts it again. A thread that is
    // still writing when the time runs out is let go, to end on its own.
    void stop(std::chrono::milliseconds limit = kLeaveWait);

    // Writes done (failed ones too) and the time they took on the writer, since construction.
    std::size_t writesDone() const;
    double secondsWriting() const;

private:
    struct Shared;
    // The thread's loop; it holds the shared state, so a thread let go can finish on its own.
    static void run(std::shared_ptr<Shared> shared);
    std::shared_ptr<Shared> m_shared;
};
