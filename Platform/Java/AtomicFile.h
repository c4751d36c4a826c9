#pragma once
// Whole-file writes that a crash cannot tear: the data goes to "<path>.tmp", is synced, and is
// renamed over the old file, so a reader sees either the old file or the new one. Every writer
// here reads its result after the file is closed: a write, a sync or a close that fails is a
// failed write, never one reported done.

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <sys/types.h>

namespace java {

// The file gets exactly `mode` (the umask does not widen or narrow it). False, with a log line
// naming the call that failed and its reason, when any step fails: before the rename the old
// file is untouched; when only the folder's sync fails the new file is in place but may not
// survive a power cut. One writer per path at a time: "<path>.tmp" is the writer's own.
bool writeFileAtomically(const std::string& path, const std::string& data, mode_t mode);

// Truncates path and writes data into it, with no temporary file and no sync: for copies whose
// loss costs nothing (the debug copies of replies). False, with a log line, when the open, a
// write or the close fails; a file that cannot be opened is left as it was.
bool writeFileInPlace(const std::string& path, const std::string& data, mode_t mode);

// Makes the folder dir (not its parents) with `mode` when it is missing; true when it is there
// afterwards. False, with a log line, when it cannot be made.
bool makeFolderIfMissing(const std::string& dir, mode_t mode);

// The calls the writers above make, each answering as the system call of its name does (-1 with
// errno set when it fails). The real file system unless a test installs another: tests stand for
// a file system that fails a chosen call (a full disk, an I/O error) by overriding some of them.
class FileCalls {
public:
    virtual ~FileCalls() = default;
    virtual int open(const char* path, int flags, mode_t mode);
    virtual int fchmod(int fd, mode_t mode);
    virtual ssize_t write(int fd, const void* data, std::size_t size);
    virtual int fsync(int fd);
    virtual int close(int fd);
    virtual int rename(const char* from, const char* to);
    virtual int unlink(const char* path);
    virtual int mkdir(const char* path, mode_t mode);
};

// Installs the calls the writers make from their next write on; null restores the real file
// system. May be swapped while another thread writes: a write that has begun keeps its calls.
void setFileCallsForTest(std::shared_ptr<FileCalls> calls);

// Tests stand for a crash between the write and the rename: a hook that returns false stops
// the write there, leaving the temporary file as a crash would. An empty hook restores normal writes.
void setAtomicWriteHookForTest(std::function<bool(const std::string& tmpPath)> hook);
// Tests stand for a folder that cannot be synced: the hook runs in place of fsync on the open
// folder and answers as fsync does (-1 with errno set). An empty hook restores the real sync.
// Both hooks may be swapped while another thread writes.
void setFolderSyncForTest(std::function<int(int folderFd)> sync);

} // namespace java
